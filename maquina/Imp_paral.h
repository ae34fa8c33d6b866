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

class Imp_paral : public Impresora {
  public:
    constexpr explicit Imp_paral(const PlantillaImpresora& p) : Impresora(p) {}

    // The data bus at an edge of STROBE: `strobe` 1 is the strobe's start (the byte is latched),
    // 0 its end. The parallel port gives only the start; the handshake port both.
    void recibe(uint8_t octeto, int strobe = 1);
    // One clock period (configurations 0 to 3): the pulses of the control lines, then, at a print
    // slot, the oldest character printed.
    void avanza();
    // STB (36), BUSY (37) and the printer bus (58), while present.
    void actualizaLineas() override;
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
