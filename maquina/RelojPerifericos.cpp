#include "maquina/RelojPerifericos.h"

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"

constinit RelojPerifericos relojPerifericos;

void RelojPerifericos::turnoSerie() {
    enganchesMaquina.turnoEnlaceSerie();
}

// The serial link's and the devices' drawing inside a count waits in the drawing ring for the
// main thread's next drawing (ColaDibujo::Diferido), however much one step queues.
void RelojPerifericos::turnoSerieDiferido() {
    ColaDibujo::Diferido diferido(colaDibujo);
    enganchesMaquina.turnoEnlaceSerie();
}

void RelojPerifericos::cuentaDelEnlace(bool diferido) {
    if (!reposoSerie.activo()) {
        if (!enganchesMaquina.hayEnlaceSerie()) {
            reposoSerie.sinEnlace();
            return;
        }
        reposoSerie.activa();
    }
    if (diferido)
        turnoSerieDiferido();
    else
        turnoSerie();
}

void RelojPerifericos::suceso() {
    // This count is `cuentaAlSuceso_`: those before it since the last event went by alone, and
    // the link has this one.
    const int tomadas = planificadas_;
    planificadas_ = 0;
    if (!reposoSerie.tomaCuentas(tomadas)) cuentaDelEnlace(true);
    // The boundary is the fixed count of a period, whatever `periodo` holds.
    const int cuenta = this->cuenta();
    if (cuenta == CUENTAS_PERIODO) {
        finPeriodo();
    } else if (reposoSerie.activo()) {
        // While an end may move, the next count is the next event.
        restantes_ = planificadas_ = 1;
        cuentaAlSuceso_ = cuenta + 1;
        return;
    }
    planifica();
}

void RelojPerifericos::turnoAdicional() {
    entregaCuentas();
    if (!reposoSerie.tomaCuentas(1)) cuentaDelEnlace(false);
    planifica();
}

void RelojPerifericos::finPeriodo() {
    ColaDibujo::Diferido diferido(colaDibujo);
    // The count back to 0, the countdown as it is.
    cuentaAlSuceso_ = restantes_;
    ++periodos_;
    enganchesMaquina.avanza(PUESTO_TIMER);
    if (estado.configuracion() != CONFIGURACION_4)
        enganchesMaquina.avanza(PUESTO_IMP_PARAL);
    else
        enganchesMaquina.avanza(PUESTO_IMP_SERIE);
    enganchesMaquina.avanza(PUESTO_F10);
    enganchesMaquina.avanza(PUESTO_PIO);
}
