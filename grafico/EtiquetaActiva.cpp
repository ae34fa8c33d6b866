/*
 * Draws a label in one of two looks chosen by `activada_`, which `pintaActiva` and `desactiva` set
 * and the const `pinta` and `escribe` only read.
 */
#include "grafico/EtiquetaActiva.h"

#include "grafico/ComandosDibujo.h"

void EtiquetaActiva::dibujaActiva(const char* mostrado) const {
    // The far corner is origin plus size: x 10 and width 50 end at 60.
    cuadro.encola(barra_.x(), barra_.y(), barra_.x() + barra_.ancho(), barra_.y() + barra_.alto(),
                  fondoActivo_, barra_.trama());
    escribeTexto(colorActivo_, mostrado);
}

void EtiquetaActiva::pintaActiva(const char* mostrado) {
    dibujaActiva(mostrado);
    activada_ = 1;
}

void EtiquetaActiva::desactiva(const char* mostrado) {
    activada_ = 0;
    Etiqueta::pinta(mostrado);
}

void EtiquetaActiva::pinta(const char* mostrado) const {
    if (activada_ != 0)
        dibujaActiva(mostrado);
    else
        Etiqueta::pinta(mostrado);
}

void EtiquetaActiva::escribe(const char* mostrado) const {
    escribeTexto(activada_ != 0 ? colorActivo_ : color_, mostrado);
}
