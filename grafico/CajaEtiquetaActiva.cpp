/*
 * Keeps a box and its label in step, painting the box first and then the label in the same state.
 */
#include "grafico/CajaEtiquetaActiva.h"

#include "grafico/EstadoSimulacion.h"

bool CajaEtiquetaActiva::puedeResaltar() const {
    return visible_ != 0 && estado.nivelActual() == NIVEL_COMPLETO && estado.modoCronogramas() == 0;
}

void CajaEtiquetaActiva::pinta() {
    if (visible_ != 0 && presente_ != 0 && estado.modoCronogramas() == 0) dibuja();
}

void CajaEtiquetaActiva::dibuja(const char* mostrado) {
    // The qualified call matters: a plain pinta() would dispatch back to this class's pinta and
    // recurse.
    CajaActiva::pinta();
    etiqueta_.pinta(mostrado);
}

void CajaEtiquetaActiva::dibujaActiva(const char* mostrado) {
    CajaActiva::pintaActiva();
    etiqueta_.pintaActiva(mostrado);
}

void CajaEtiquetaActiva::dibujaDesactivada(const char* mostrado) {
    CajaActiva::desactiva();
    etiqueta_.desactiva(mostrado);
}
