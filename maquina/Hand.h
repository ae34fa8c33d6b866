// The handshake port: the parallel printer's interface with a hardware handshake. A data register
// whose every write strobes the byte into the printer, and a status and control register that
// shows the printer's BUSY and the STROBE line and enables a request whenever the printer is
// ready: input INT2 of the interrupt controller in configuration 2, the DMA controller's request
// in configuration 3. It is present in those two configurations and answers the ports 40h (data)
// and 41h (status and control). The request is the port's own state; its arrows only show it.
// One global object, `hand`.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/RegB.h"
#include "maquina/DispositivoPuertos.h"
#include "maquina/LineasControl.h"

struct PlantillaHand {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegB dato, est;
    int lineaPic;
};

class Hand : public CajaConEtiqueta, public DispositivoPuertos {
  public:
    // Bits of the status and control register.
    static constexpr uint8_t BIT_BUSY = 0x01;
    static constexpr uint8_t BIT_STROBE = 0x02;
    static constexpr uint8_t BIT_RETIRADA = 0x40; // 1: the request drops when the printer turns busy
    static constexpr uint8_t BIT_PETICION = 0x80; // the request is enabled

    constexpr explicit Hand(const PlantillaHand& p)
        : CajaConEtiqueta(p.caja), dato_(p.dato), est_(p.est), lineaPic_(p.lineaPic) {}
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;

    // An even port is the data register, an odd one the status register. While absent every
    // access sets `codigoError` to 2 and a read answers 0.
    uint8_t leePuerto(uint8_t puerto) override;
    void escribePuerto(uint8_t puerto, uint8_t valor) override;

    // The printer latched a byte (1) or saw the strobe end with room (0): the BUSY bit follows.
    void fijaOcupado(int ocupado);
    // The printer before (1) and after (0) a print slot: the BUSY bit follows, and when ready an
    // enabled request rises again.
    void notificaOcupado(int ocupado);
    // INT2 (38, the DMA request in configuration 3) and the printer data bus (byte 5), while
    // present.
    void actualizaLineas() {
        if (presente_ != 0) escribeLineas();
    }
    // The same writes, for the registry's writer of a configuration that has the port.
    void escribeLineas() {
        lineasControl.fija(LINEA_INT2, peticion_);
        lineasControl.octeto(LINEA_OCTETO5 / 8).fija(dato_.valor());
    }
    // At the start of a run, in configuration 2: the request's arrows lit again while it is up.
    void muestraLineas();
    // RESET, while present: both registers 0, the request down and its path put out; repainted.
    void reinicia();

    // While present, visible, below display level 4 and outside timing-diagram mode: the labelled
    // box (on full repaints), then both registers.
    void pinta() override;

    int peticion() const { return peticion_; }
    int strobe() const { return strobe_; }
    const RegB& dato() const { return dato_; }
    const RegB& est() const { return est_; }

  private:
    void escribeDato(uint8_t valor);
    void escribeEst(uint8_t valor);
    void levantaPeticion();
    void retiraPeticion();
    void repinta(RegB& caja);

    RegB dato_;
    RegB est_;
    int lineaPic_;
    int peticion_ = 0;
    // The STROBE line, up only within a data write.
    int strobe_ = 0;
};

extern Hand hand;
