// What the two printers share: a ring of five byte slots (four usable) of characters received and
// not yet printed, the print pace (a print slot every `divisorImpresion` clock periods, every
// period at 0), and the printer's picture on the peripherals screen, hidden while the paper
// window is shown. The printers have no ports.
#pragma once

#include <cstdint>

#include "grafico/BufferCircular.h"
#include "grafico/CajaComposicion.h"

struct PlantillaImpresora {
    PlantillaCajaComposicion caja;
    PlantillaCaja partes[4];
};

class Impresora : public CajaComposicion {
  public:
    static constexpr int DIVISOR_INICIAL = 5;
    using Anillo = BufferCircular<uint8_t, 5>;

    constexpr explicit Impresora(const PlantillaImpresora& p)
        : CajaComposicion(p.caja), partes_{Caja(p.partes[0]), Caja(p.partes[1]), Caja(p.partes[2]),
                                           Caja(p.partes[3])} {}
    Impresora(const Impresora&) = delete;
    Impresora& operator=(const Impresora&) = delete;

    // While present, visible, the paper hidden and outside timing-diagram mode: the box and its
    // label, the four parts, then the paper's edge "-|-" five times.
    void pinta() override;
    // The printer's control lines, after every micro-operation.
    virtual void actualizaLineas() {}
    // At the start of a run: what the printer's arrows show, lit again.
    virtual void muestraLineas() {}

    // 1 while the ring holds characters.
    int tienePendientes() const { return pendientes_.estaVacio() ? 0 : 1; }
    // The print divider: 0 after Esc (print at every period), 5 again at a run's end.
    int& divisor() { return divisorImpresion_; }
    const Anillo& pendientes() const { return pendientes_; }

  protected:
    // The print slot's count: true when this period is a print slot (and the count starts again).
    bool ranuraImpresion() {
        if (cuentaImpresion_ != divisorImpresion_ && divisorImpresion_ != 0) return false;
        cuentaImpresion_ = 0;
        return true;
    }
    // The oldest character of the ring onto the paper, when there is one.
    void imprimeSiguiente();
    // RESET's common part: the ring emptied, the count 0.
    void reiniciaAnillo();

    Anillo pendientes_;
    Caja partes_[4];
    int cuentaImpresion_ = 0;
    int divisorImpresion_ = DIVISOR_INICIAL;
};
