// The time base of the peripherals: one clock count each time the cycle-step flag of `estado` is
// read or written through `pasoCiclo`, and at no other time. Eight counts make a clock period. Each count
// gives the serial link between the serial port and the serial printer one turn each way; each period steps
// the timer, the printer of the configuration, the F10 push-button and the parallel port; and the clock's
// level is a control line. No count is made while a bus or arrow animation runs. Main thread only.
#pragma once

#include <algorithm>

#include "grafico/EstadoSimulacion.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"
#include "maquina/ReposoSerie.h"

class RelojPerifericos {
  public:
    // Counts per period: the boundary, and the level's period in display levels 3 and 4.
    static constexpr int CUENTAS_PERIODO = 8;
    // The level's period in display levels 0 to 2.
    static constexpr int PERIODO_ANIMADO = 5;

    constexpr RelojPerifericos() = default;
    RelojPerifericos(const RelojPerifericos&) = delete;
    RelojPerifericos& operator=(const RelojPerifericos&) = delete;

    // One clock count: unless an animation runs, the count and the serial link's turn, and at a
    // period boundary the devices' period steps; then the display level the level is read at.
    //
    // The clock counts down to its next event (`suceso`): the period's end, or the next count
    // that the serial link needs, every count while a serial device may move, the port's next bit
    // slot while the link rests (ReposoSerie), none without a serial device. Every count between
    // is one decrement. Anything that changes what the link needs (a presence, a port write, a
    // rate, RESET, a turn called directly) goes through `ReposoSerie::sal`, which makes the next
    // count an event. Inline: the run makes some forty counts an instruction.
    void avanza() {
        if (estado.animacionEnCurso() != 0)
            ++sinCuenta_;
        else if (--restantes_ == 0)
            suceso();
        nivelPantalla_ = estado.nivelActual();
    }
    // After every micro-operation, before the devices write their lines: one more serial-link
    // turn in display levels 0 to 2, then control line LINEA_CLK from the level.
    void actualizaLinea() {
        if (estado.nivelActual() <= NIVEL_LINEAS) turnoAdicional();
        lineasControl.fija(LINEA_CLK, nivel());
    }

    // The cycle-step flag of `estado`, after one clock count: every read and every write of the
    // flag goes through here, so that the clock counts exactly one per access.
    decltype(auto) pasoCiclo() {
        avanza();
        return estado.pasoCiclo();
    }

    // How many times avanza has been called since the program started.
    long long avances() const { return periodos_ * CUENTAS_PERIODO + cuenta() + sinCuenta_; }

    int periodo() const { return CUENTAS_PERIODO; }
    int cuenta() const { return cuentaAlSuceso_ - restantes_; }
    int periodoAnimado() const { return PERIODO_ANIMADO; }
    // The level from the count and the display level at the last count: high for counts up to
    // half the period (the animated period in display levels 0 to 2), low after. Worked out when
    // read, so that a count only keeps the display level.
    int nivel() const {
        const int limite = nivelPantalla_ > NIVEL_LINEAS ? CUENTAS_PERIODO / 2 : PERIODO_ANIMADO / 2;
        return cuenta() <= limite ? 1 : 0;
    }

    // For the link's rest: the counts taken since the last event, handed to it
    // (`ReposoSerie::pasan`); and the next event planned again from what the link needs now.
    void entregaCuentas() {
        reposoSerie.pasan(planificadas_ - restantes_);
        planificadas_ = restantes_;
    }
    void planifica() {
        const int cuenta = this->cuenta();
        restantes_ = planificadas_ = std::min(CUENTAS_PERIODO - cuenta, reposoSerie.libres() + 1);
        cuentaAlSuceso_ = cuenta + restantes_;
    }

  private:
    // One turn each way: serial port to serial printer, serial printer to serial port; the second
    // form with the devices' drawing held back, as inside a count.
    static void turnoSerie();
    static void turnoSerieDiferido();
    // The period boundary: the count back to 0 and the devices' period steps.
    void finPeriodo();
    // The count the countdown reached: the counts before it handed to the link's rest, the
    // link's turn for this one, the period's end, and the next event.
    void suceso();
    // The step's extra link turn in display levels 0 to 2.
    void turnoAdicional();
    // One count of the link that needs more than the rest gives: with a serial device a full turn
    // each way, without one nothing.
    static void cuentaDelEnlace(bool diferido);

    // The periods ended, the calls made while an animation ran, and the countdown: counts left
    // to the next event, counts planned at the last event and the period's count at the next
    // event, so that the count is `cuentaAlSuceso_ - restantes_`. The first count is an event.
    long long periodos_ = 0;
    long long sinCuenta_ = 0;
    int restantes_ = 1;
    int planificadas_ = 1;
    int cuentaAlSuceso_ = 1;
    // The display level at the last count (before the first, one at which the level is high).
    int nivelPantalla_ = NIVEL_NINGUNO;
};

extern RelojPerifericos relojPerifericos;
