#include "maquina/RelojPerifericos.h"

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"

constinit RelojPerifericos relojPerifericos;

void RelojPerifericos::turnoSerie() {
    enganchesMaquina.turnoSerie(PUESTO_USART, PUESTO_IMP_SERIE);
    enganchesMaquina.turnoSerie(PUESTO_IMP_SERIE, PUESTO_USART);
}

// The serial link's and the devices' drawing inside a count waits in the drawing ring for the
// main thread's next drawing (ColaDibujo::Diferido), however much one step queues.
void RelojPerifericos::avanza() {
    ++avances_;
    if (estado.animacionEnCurso() == 0) {
        ++cuenta_;
        ColaDibujo::Diferido diferido(colaDibujo);
        turnoSerie();
    }
    // The boundary is the fixed count of a period, whatever `periodo` holds.
    if (cuenta_ == CUENTAS_PERIODO) {
        ColaDibujo::Diferido diferido(colaDibujo);
        cuenta_ = 0;
        enganchesMaquina.avanza(PUESTO_TIMER);
        enganchesMaquina.avanza(estado.configuracion() != CONFIGURACION_4 ? PUESTO_IMP_PARAL
                                                                          : PUESTO_IMP_SERIE);
        enganchesMaquina.avanza(PUESTO_F10);
        enganchesMaquina.avanza(PUESTO_PIO);
    }
    calculaNivel();
}

void RelojPerifericos::calculaNivel() {
    const int limite = estado.modoActual() > NIVEL_LINEAS ? periodo_ / 2 : periodoAnimado_ / 2;
    nivel_ = cuenta_ <= limite ? 1 : 0;
}

void RelojPerifericos::actualizaLinea() {
    if (estado.modoActual() <= NIVEL_LINEAS) turnoSerie();
    if (nivel_ == 1)
        lineasControl.pone(LINEA_CLK);
    else
        lineasControl.quita(LINEA_CLK);
}
