/*
 * Queues a bar's filled rectangle and its double red cursor outline, with ancho and alto as
 * far-corner offsets.
 */
#include "grafico/Barra.h"

#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"

void Barra::pinta() const {
    cuadro.encola(x_, y_, x_ + ancho_, y_ + alto_, color_, trama_);
}

void Barra::recuadra() const {
    rectangulo.encola(x_ + 1, y_ + 1, x_ + ancho_ - 1, y_ + alto_ - 1, ROJO);
    rectangulo.encola(x_, y_, x_ + ancho_, y_ + alto_, ROJO);
}
