// The serial link at rest: the serial port neither sends nor receives a character, the serial
// printer receives none and, in DTR mode, never sends; both lines stay at 1. A turn of the link
// at rest does only two things: it steps the four bit counters of the two ends, and at each bit
// slot of the port's transmitter it passes the port's turn flag on (`EstadoSimulacion::turnoUsart`
// to `bitUsart`); TxD already rests at 1. So while the link rests the clock takes its counts here,
// one decrement a count, and does the slot's work alone; the ends' counters catch up, all at
// once, when the link leaves the rest.
//
// The rest begins after a full turn that leaves both ends at rest (`entra`, from the registry's
// turn) and ends (`sal`) before anything that could change the link: a character or control byte
// written to the port, the port's or the printer's rate or protocol, RESET, or a turn called on a
// device directly. Main thread only.
#pragma once

#include "grafico/EstadoSimulacion.h"

class ReposoSerie {
  public:
    constexpr ReposoSerie() = default;
    ReposoSerie(const ReposoSerie&) = delete;
    ReposoSerie& operator=(const ReposoSerie&) = delete;

    // One count of the link, taken here while the link rests: at the port's bit slot its work,
    // the turn flag passed on as the port's transmitter passes it (`Usart::transmiteBit`; TxD is
    // already at 1). Inline: the clock asks at every count.
    bool saltaCuenta() {
        if (faltan_ > 1) {
            --faltan_;
            return true;
        }
        if (faltan_ == 0) return false;
        int& turno = estado.turnoUsart();
        estado.bitUsart() = turno != 0 ? 1 : 0;
        turno = 0;
        faltan_ = divisor_;
        ++ranuras_;
        return true;
    }
    // After a full turn: the rest begins if both ends are at rest.
    void entra();
    // The rest ends: the ends' counters advanced by the counts taken here.
    void sal() {
        if (faltan_ != 0) alcanza();
    }
    bool enReposo() const { return faltan_ != 0; }
    // A bit counter of one end after `cuentas` more counts, at `divisor` counts a bit.
    static int cuentaTras(int cuenta, long long cuentas, int divisor) {
        if (cuentas == 0) return cuenta;
        return divisor == 1 ? 0 : static_cast<int>((cuenta + cuentas) % divisor);
    }

  private:
    void alcanza();

    // Counts up to and including the port's next bit slot; 0 while the link does not rest.
    int faltan_ = 0;
    // `faltan_` when the rest began, the port's slots since and its counts a bit.
    int inicial_ = 0;
    long long ranuras_ = 0;
    int divisor_ = 1;
};

extern ReposoSerie reposoSerie;
