// The timer: an 8-bit counter that counts clock periods without stopping and compares itself
// with a programmable value. At equality it raises input INT1 of the interrupt controller and
// gives an OUT pulse of two periods. It is never reloaded: it wraps from FFh to 0 and matches
// again 256 periods later. It answers the ports 10h (counter) and 11h (compare value) in every
// configuration, and draws itself as a box with its two register boxes on the peripherals
// screen. One global object, `timer`. Main thread only.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RegB.h"
#include "maquina/DispositivoPuertos.h"
#include "maquina/LineasControl.h"

struct PlantillaTimer {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegB cont, comp;
    int lineaPic;
};

class Timer : public CajaConEtiqueta, public DispositivoPuertos {
  public:
    // Periods that OUT stays high after a match.
    static constexpr int PERIODOS_PULSO = 2;

    constexpr explicit Timer(const PlantillaTimer& p)
        : CajaConEtiqueta(p.caja), cont_(p.cont), comp_(p.comp), lineaPic_(p.lineaPic) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // One clock period: the OUT pulse ends after its two periods, the counter goes up by one
    // (the CLK2 box and the clock arrow lit meanwhile), and at a match OUT rises and the
    // interrupt controller gets a request (the OUT arrow lit meanwhile). In fast mode the CLK2
    // box and the arrows would only be marked lit and put out again at once: the step leaves them
    // alone there, and nothing repaints CONT, so a step without a match is the count alone.
    // Inline: the clock steps the timer every period.
    void avanza() {
        if (salida_ == 1 && ++cuentaPulso_ == PERIODOS_PULSO) {
            cuentaPulso_ = 0;
            fijaSalida(0);
        }
        const auto siguiente = static_cast<uint8_t>(cont_.valor() + 1);
        if (estado.modoActual() == NIVEL_NINGUNO && siguiente != comp_.valor()) {
            cont_ = siguiente;
            return;
        }
        avanzaContador(siguiente);
    }

    // An even port is the counter, an odd one the compare value. A write repaints its box.
    // Never sets an error code.
    uint8_t leePuerto(uint8_t puerto) override;
    void escribePuerto(uint8_t puerto, uint8_t valor) override;

    // Control line INT1 = OUT, after every micro-operation.
    void actualizaLineas() { lineasControl.fija(LINEA_INT1, salida_); }
    // RESET: OUT low, counter and compare value 0, then repainted.
    void reinicia();

    // While visible, below display level 4 and outside timing-diagram mode: the labelled box (on
    // full repaints), then the counter and compare boxes.
    void pinta() override;

    const RegB& cont() const { return cont_; }
    const RegB& comp() const { return comp_; }
    int salida() const { return salida_; }
    // OUT (INT1) as its bit of byte 3, kept with the state it shows.
    unsigned bitLinea() const { return bitLinea_; }

  private:
    // The counter to `siguiente`, with what is shown of it, and the match. Kept out of line, so
    // that the idle step saves no registers.
    [[gnu::noinline]] void avanzaContador(uint8_t siguiente);
    void repinta(RegB& caja);

    RegB cont_;
    RegB comp_;
    int lineaPic_;
    int cuentaPulso_ = 0;
    int salida_ = 0;
    uint8_t bitLinea_ = 0;
    void fijaSalida(int salida) {
        salida_ = salida;
        bitLinea_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_INT1, salida));
    }
};

extern Timer timer;
