#include "grafico/RedBuses.h"

#include "grafico/Caminos.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBusesDatos.h"

constinit RedBuses redBuses;

void RedBuses::recorreTransferencia(unsigned origen, int destino) {
    const FilaTransferencia* fila = buscaTransferencia(origen, destino);
    if (fila == nullptr) return;
    // The point numbers of a row's runs belong to the paths of one screen; on the other screen
    // they would run the marker along the wrong stretch.
    const bool conTramos = pantallaDeTransferencia(origen) == estado.pantalla();
    for (int32_t k = 0; k < fila->nPasos; ++k) {
        const PasoRed& p = fila->pasos[k];
        if (p.tipo == PASO_FLECHA) {
            if (BusFlecha* f = flecha(p.cable)) f->activa();
        } else if (conTramos) {
            if (Bus* b = bus(p.cable)) b->activaTramo(p.primero, p.ultimo, p.inverso, p.union0);
        }
    }
}

void colocaCables(int n) {
    const int configuracion = estado.configuracion();
    flecha00.asignaCamino(*caminoDeFlecha(0, n));
    flecha01.asignaCamino(*caminoDeFlecha(1, n));
    bus01.asignaCamino(*caminoDeBus(1, n, configuracion));
    for (int b : {3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 2, 0, 15, 16, 17, 18})
        RedBuses::bus(b)->asignaCamino(*caminoDeBus(b, n, configuracion));
}
