// The time base of the peripherals: one clock count each time the cycle-step flag of `estado` is
// read or written through `pasoCiclo`, and at no other time. Eight counts make a clock period. Each count
// gives the serial link between the serial port and the serial printer one turn each way; each period steps
// the timer, the printer of the configuration, the F10 push-button and the parallel port; and the clock's
// level is a control line. No count is made while a bus or arrow animation runs. Main thread only.
#pragma once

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

    // One clock count: unless an animation runs, the count and a turn of the serial link, and at
    // a period boundary the devices' period steps; then the display level the level is read at.
    // Inline: the run makes some forty counts an instruction, and a count without a serial
    // device, or with the link at rest (ReposoSerie), is a few additions.
    void avanza() {
        // The count only moves here, so the boundary (the fixed count of a period, whatever
        // `periodo` holds) is only reached here.
        if (estado.animacionEnCurso() == 0) {
            ++cuenta_;
            if (enganchesMaquina.hayEnlaceSerie() && !reposoSerie.saltaCuenta()) turnoSerieDiferido();
            if (cuenta_ == CUENTAS_PERIODO) finPeriodo();
        } else {
            ++sinCuenta_;
        }
        nivelPantalla_ = estado.nivelActual();
    }
    // After every micro-operation, before the devices write their lines: one more serial-link
    // turn in display levels 0 to 2, then control line LINEA_CLK from the level.
    void actualizaLinea() {
        if (estado.nivelActual() <= NIVEL_LINEAS && enganchesMaquina.hayEnlaceSerie() &&
            !reposoSerie.saltaCuenta())
            turnoSerie();
        lineasControl.fija(LINEA_CLK, nivel());
    }

    // The cycle-step flag of `estado`, after one clock count: every read and every write of the
    // flag goes through here, so that the clock counts exactly one per access.
    decltype(auto) pasoCiclo() {
        avanza();
        return estado.pasoCiclo();
    }

    // How many times avanza has been called since the program started.
    long long avances() const { return periodos_ * CUENTAS_PERIODO + cuenta_ + sinCuenta_; }

    int periodo() const { return CUENTAS_PERIODO; }
    int cuenta() const { return cuenta_; }
    int periodoAnimado() const { return PERIODO_ANIMADO; }
    // The level from the count and the display level at the last count: high for counts up to
    // half the period (the animated period in display levels 0 to 2), low after. Worked out when
    // read, so that a count only keeps the display level.
    int nivel() const {
        const int limite = nivelPantalla_ > NIVEL_LINEAS ? CUENTAS_PERIODO / 2 : PERIODO_ANIMADO / 2;
        return cuenta_ <= limite ? 1 : 0;
    }

  private:
    // One turn each way: serial port to serial printer, serial printer to serial port; the second
    // form with the devices' drawing held back, as inside a count.
    static void turnoSerie();
    static void turnoSerieDiferido();
    // The period boundary: the count back to 0 and the devices' period steps.
    void finPeriodo();

    // The periods ended, the counts of this one and the calls made while an animation ran: the
    // calls of avanza, kept without a sum of their own.
    long long periodos_ = 0;
    int cuenta_ = 0;
    long long sinCuenta_ = 0;
    // The display level at the last count (before the first, one at which the level is high).
    int nivelPantalla_ = NIVEL_NINGUNO;
};

extern RelojPerifericos relojPerifericos;
