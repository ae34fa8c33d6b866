// The serial link at rest: the serial port neither sends nor receives a character, the serial
// printer receives none and, in DTR mode, never sends; both lines stay at 1. A turn of the link
// at rest does only two things: it steps the four bit counters of the two ends, and at each bit
// slot of the port's transmitter it passes the port's turn flag on (`EstadoSimulacion::turnoUsart`
// to `bitUsart`); TxD already rests at 1. So while the link rests the clock takes its counts
// alone and comes here only at the port's bit slots, to do the slot's work; the ends' counters
// catch up, all at once, when the link leaves the rest.
//
// The rest begins after a full turn that leaves both ends at rest (`entra`, from the registry's
// turn) and ends (`sal`) before anything that could change the link: a character or control byte
// written to the port, the port's or the printer's rate or protocol, RESET, a change of presence
// of either end, stand-ins in the registry, or a turn called on a device directly. Without a
// serial device in the configuration the link needs no count at all until `sal`; with one that
// may move, every count is a full turn, and whether a serial device is in is looked at again
// only after a change of presence or of the registry (`revisa`). Main thread only.
#pragma once

#include "grafico/EstadoSimulacion.h"

class ReposoSerie {
  public:
    // What `libres` answers without a serial device: more counts than a run makes between two
    // changes of presence, and room to add one.
    static constexpr int SIN_LIMITE = 1 << 30;

    constexpr ReposoSerie() = default;
    ReposoSerie(const ReposoSerie&) = delete;
    ReposoSerie& operator=(const ReposoSerie&) = delete;

    // The counts the clock may take from now on before one that the link needs: none while an
    // end may move (every count is a full turn), those before the port's next bit slot at rest,
    // any number without a serial device.
    int libres() const {
        if (modo_ == REPOSO) return faltan_ - 1;
        return modo_ == SIN_ENLACE ? SIN_LIMITE : 0;
    }
    // `n` counts taken by the clock alone, no more than `libres`.
    void pasan(int n) {
        if (modo_ == REPOSO) faltan_ -= n;
    }
    // `n` counts, no more than `libres` + 1, the last one given to the link: at rest it is the
    // port's bit slot when it falls there, and the slot's work is done here, the turn flag passed
    // on as the port's transmitter passes it (`Usart::transmiteBit`; TxD is already at 1). False
    // when the last count needs more: a full turn while an end may move, or a look at whether a
    // serial device is in.
    bool tomaCuentas(int n) {
        if (modo_ != REPOSO) return modo_ == SIN_ENLACE;
        faltan_ -= n;
        if (faltan_ == 0) {
            int& turno = estado.turnoUsart();
            estado.bitUsart() = turno != 0 ? 1 : 0;
            turno = 0;
            faltan_ = divisor_;
            ++ranuras_;
        }
        return true;
    }
    // What the clock saw when it looked: no serial device in the configuration, so no count
    // needs the link until `sal`; or one, and an end that may move, so every count is a full turn.
    void sinEnlace() { modo_ = SIN_ENLACE; }
    void activa() { modo_ = ACTIVO; }
    // Whether the clock must look at the serial devices before the next full turn: not while it
    // knows one is in and may move.
    bool activo() const { return modo_ == ACTIVO; }
    // After a full turn: the rest begins if both ends are at rest.
    void entra();
    // The rest ends: the ends' counters advanced by the counts taken at rest, and every count a
    // full turn again until the link is seen to rest; without a serial device, the link is
    // looked at again at the next count. Inline: each end asks before each of its turns.
    void sal() {
        if (modo_ >= REPOSO) termina();
    }
    // The same, and the serial devices looked at again at the next count, whatever the link was
    // doing: before a change of presence of either end, and with stand-ins in the registry.
    void revisa() { termina(); }
    bool enReposo() const { return modo_ == REPOSO; }
    // A bit counter of one end after `cuentas` more counts, at `divisor` counts a bit.
    static int cuentaTras(int cuenta, long long cuentas, int divisor) {
        if (cuentas == 0) return cuenta;
        return divisor == 1 ? 0 : static_cast<int>((cuenta + cuentas) % divisor);
    }

  private:
    void termina();

    // DESCONOCIDO: the clock looks at the serial devices at the next count. The two that `sal`
    // ends come last.
    enum Modo { DESCONOCIDO, ACTIVO, REPOSO, SIN_ENLACE };
    Modo modo_ = DESCONOCIDO;
    // At rest: counts up to and including the port's next bit slot, that number when the rest
    // began, the port's slots since and its counts a bit.
    int faltan_ = 0;
    int inicial_ = 0;
    long long ranuras_ = 0;
    int divisor_ = 1;
};

extern ReposoSerie reposoSerie;
