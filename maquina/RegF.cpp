#include "maquina/RegF.h"

#include "grafico/EstadoSimulacion.h"

RegF::RegF() : RegF(plantillaRegistroF) {}

void RegF::pinta() {
    if (presente_ == 0 || visible_ == 0 || estado.modoActual() == NIVEL_NINGUNO ||
        estado.modoCronogramas() != 0)
        return;
    // First pass, in index order: each box takes and shows its flag's state.
    for (int indice = 0; indice < NUMERO_BANDERAS; ++indice) {
        CajaComposicionActiva& c = cajas_[posicion(indice)];
        if (bandera(indice) != 0)
            c.activa();
        else
            c.desactiva();
    }
    Caja::pinta();
    // The frame covers the boxes' borders: draw them again on top of it, left to right.
    for (CajaComposicionActiva& c : cajas_)
        c.pinta();
}

void RegF::muestraCursor(int indice) {
    if (indice < 0 || indice >= NUMERO_BANDERAS) return;
    if (presente_ == 0 || visible_ == 0 || estado.modoCronogramas() != 0) return;
    cajas_[posicion(indice)].etiqueta().escribe("_");
}
