/*
 * Turns the chosen configuration and screen into flags on the elements, then repaints by type:
 * boxes first, then arrows, then buses. The current choices are kept in the shared estado, not in
 * the table.
 */
#include "grafico/TablaElementos.h"

#include "grafico/EstadoSimulacion.h"

void TablaElementos::cambiaPantalla(int n) {
    if (n < PANTALLA_CPU || n > PANTALLA_PERIFERICOS || n == estado.pantalla()) return;
    const int nivel = estado.modoActual();
    estado.modoActual() = NIVEL_COMPLETO;
    estado.repintaTodo() = 1;
    estado.pantalla() = n;
    // Places and visibility are settled before the paint walks below, so that these work from the
    // new screen's layout.
    for (int i = 0; i < numColocaciones_; ++i)
        colocaciones_[i](n);
    for (int i = 0; i < numElementos_; ++i)
        elementos_[i].objeto->fijaVisible((elementos_[i].pantallas >> n) & 1);
    pintaCajas();
    pintaFlechas();
    pintaBuses();
    estado.modoActual() = nivel;
    estado.repintaTodo() = 0;
}

void TablaElementos::cambiaConfiguracion(int n, int repinta) {
    if (n < CONFIGURACION_0 || n > CONFIGURACION_4 || n == estado.configuracion()) return;
    estado.configuracion() = n;
    // Bit n of the mask decides: a mask of 0b00101 gives 1 for configurations 0 and 2, and 0 for
    // 1, 3 and 4.
    for (int i = 0; i < numElementos_; ++i)
        elementos_[i].objeto->fijaPresente((elementos_[i].configuraciones >> n) & 1);
    if (repinta != 0) {
        // Make the screen shown look new, so that the switch back to it places and paints all.
        const int mostrada = estado.pantalla();
        estado.pantalla() = mostrada == PANTALLA_CPU ? PANTALLA_PERIFERICOS : PANTALLA_CPU;
        cambiaPantalla(mostrada);
    }
}

void TablaElementos::pinta(TipoElemento tipo) {
    for (int i = 0; i < numElementos_; ++i)
        if (elementos_[i].tipo == tipo && elementos_[i].enReposo) elementos_[i].objeto->pinta();
}

void TablaElementos::pintaCajas() {
    pinta(TipoElemento::caja);
}
void TablaElementos::pintaFlechas() {
    pinta(TipoElemento::flecha);
}
void TablaElementos::pintaBuses() {
    pinta(TipoElemento::bus);
}
