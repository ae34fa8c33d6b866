/*
 * Queues a bordered bar, the outermost frame first.
 */
#include "grafico/Marco.h"

#include "grafico/ComandosDibujo.h"

void Marco::pinta(int relleno, int borde) const {
    if (tresD_ != 0) {
        cuadro3D.encola(x_, y_, x_ + ancho_, y_ + alto_, relleno, borde, trama_, profundidad_);
        return;
    }
    // Depth 3 at x 5 with width 20 gives frames from 5 to 25, 6 to 24 and 7 to 23.
    for (int i = 0; i < profundidad_; ++i)
        cuadro3D.encola(x_ + i, y_ + i, x_ + ancho_ - i, y_ + alto_ - i, relleno, borde, trama_, 0);
}
