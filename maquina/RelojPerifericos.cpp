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

void RelojPerifericos::finPeriodo() {
    ColaDibujo::Diferido diferido(colaDibujo);
    cuenta_ = 0;
    ++periodos_;
    enganchesMaquina.avanza(PUESTO_TIMER);
    if (estado.configuracion() != CONFIGURACION_4)
        enganchesMaquina.avanza(PUESTO_IMP_PARAL);
    else
        enganchesMaquina.avanza(PUESTO_IMP_SERIE);
    enganchesMaquina.avanza(PUESTO_F10);
    enganchesMaquina.avanza(PUESTO_PIO);
}
