/*
 * Paints a box in its normal or highlight colours and keeps the flag that later repaints follow.
 */
#include "grafico/CajaActiva.h"

void CajaActiva::pinta() {
    if (activada_ != 0)
        pintaActiva();
    else
        Caja::pinta();
}

void CajaActiva::pintaActiva() {
    dibuja(colorActivo_, colorBordeActivo_, colorSombraActivo_);
    activada_ = 1;
}

void CajaActiva::desactiva() {
    activada_ = 0;
    Caja::pinta();
}
