#include "grafico/RedBuses.h"

#include "grafico/Caminos.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBusesDatos.h"

constinit RedBuses redBuses;

void RedBuses::activaTransferencia(unsigned origen, int destino) {
    if (PintarVirtual::nivelSinAnimacion()) {
        // Display levels 3 and 4 run no marker: only the arrows' lit flags change. The table's
        // arrow numbers are checked where the rows are defined.
        const FlechasPar& l = flechasTransferencia(origen, destino);
        for (int32_t k = 0; k < l.n; ++k)
            flechas_[l.flechas[k]]->activa();
        return;
    }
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

void RedBuses::desactivaTransferencia(unsigned origen, int destino) {
    const FlechasPar& l = flechasApagado(origen, destino);
    for (int32_t k = 0; k < l.n; ++k)
        flechas_[l.flechas[k]]->desactiva();
}

void colocaCables(int n) {
    const int configuracion = estado.configuracion();
    flecha00.asignaCamino(*caminoDeFlecha(0, n));
    flecha01.asignaCamino(*caminoDeFlecha(1, n));
    bus01.asignaCamino(*caminoDeBus(1, n, configuracion));
    for (int b : {3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 2, 0, 15, 16, 17, 18})
        RedBuses::bus(b)->asignaCamino(*caminoDeBus(b, n, configuracion));
}
