// The parallel printer: fed byte by byte over its data bus with a STROBE line, answering with
// BUSY, by the parallel port in configuration 1 and by the handshake port in configurations 2
// and 3. It latches a byte at the start of a strobe while its ring has room (a byte strobed into
// a full ring is lost) and raises BUSY; the end of a strobe drops BUSY while the ring has room;
// each print slot prints one character and drops BUSY. BUSY is the printer's own state; the BUSY
// arrow only shows it. One global object, `impParal`.
//
// Main thread only.
#pragma once

#include "maquina/Impresora.h"
#include "maquina/LineasControl.h"

class Imp_paral : public Impresora {
  public:
    constexpr explicit Imp_paral(const PlantillaImpresora& p) : Impresora(p) {}

    // The data bus at an edge of STROBE: `strobe` 1 is the strobe's start (the byte is latched),
    // 0 its end. The parallel port gives only the start; the handshake port both.
    void recibe(uint8_t octeto, int strobe = 1);
    // One clock period (configurations 0 to 3): the pulses of the control lines, then, at a print
    // slot, the oldest character printed. Inline: the clock steps the printer every period, and
    // a period without a pulse or a slot is a few tests.
    void avanza() {
        ++cuentaImpresion_;
        if ((pulsoStb_ | pulsoBusy_ | pulsoBus_) != 0) avanzaPulsos();
        if (ranuraImpresion()) imprimeEnRanura();
    }
    // STB (36), BUSY (37) and the printer bus (58), while present.
    void actualizaLineas() override {
        if (presente_ != 0) escribeLineas();
    }
    // The same writes, for the registry's writer of a configuration that has the printer.
    void escribeLineas() {
        static_assert(LINEA_STB / 8 == LINEA_BUSY / 8);
        lineasControl.fijaOcteto(LINEA_STB / 8,
                                 LineasControl::bitDe(LINEA_STB) | LineasControl::bitDe(LINEA_BUSY),
                                 LineasControl::bitDeNivel(LINEA_STB, pulsoStb_) |
                                     LineasControl::bitDeNivel(LINEA_BUSY, pulsoBusy_));
        // A BUSY pulse shows for one period.
        if (pulsoBusy_ == 1 && cuentaBusy_ == 1) pulsoBusy_ = cuentaBusy_ = 0;
        lineasControl.fija(LINEA_BUS_PERIF, pulsoBus_);
    }
    // BUSY's arrow lit again while BUSY is up; a full ring shows a BUSY pulse.
    void muestraLineas() override;
    // RESET, while present: the ring emptied, the pulses 0, BUSY down.
    void reinicia();

    // The BUSY line.
    int ocupado() const { return ocupado_; }
    int pulsoStb() const { return pulsoStb_; }
    int pulsoBusy() const { return pulsoBusy_; }
    int pulsoBus() const { return pulsoBus_; }

  private:
    // Both kept out of line, so that the idle period saves no registers.
    [[gnu::noinline]] void avanzaPulsos();
    // At a print slot: the oldest character printed, and the handshake port's request.
    [[gnu::noinline]] void imprimeEnRanura();
    // BUSY set or dropped, its arrow lit or put out, and in configurations 2 and 3 the handshake
    // port told.
    void fijaOcupado(int ocupado);

    int pulsoStb_ = 0;
    int cuentaStb_ = 0;
    int cuentaBusy_ = 0;
    int pulsoBusy_ = 0;
    int cuentaBus_ = 0;
    int pulsoBus_ = 0;
    int ocupado_ = 0;
};

extern Imp_paral impParal;
