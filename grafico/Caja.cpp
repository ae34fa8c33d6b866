#include "grafico/Caja.h"

#include "grafico/ComandosDibujo.h"

void Caja::pinta() {
    dibuja(marco_.color(), marco_.colorBorde(), colorSombra_);
}

void Caja::dibuja(int relleno, int borde, int sombra) const {
    if (direccionSombra_ == SIN_SOMBRA || direccionSombra_ < 0 || direccionSombra_ > SIN_SOMBRA) {
        marco_.pinta(relleno, borde);
        return;
    }
    // The shadow is the body's rectangle moved `profundidad` pixels in the shadow's direction;
    // the body is drawn over it as a flat bar with a border.
    const int p = marco_.profundidad();
    const int x = marco_.x();
    const int y = marco_.y();
    const int dx = (direccionSombra_ == 0 || direccionSombra_ == 2) ? p : -p;
    const int dy = (direccionSombra_ == 0 || direccionSombra_ == 1) ? -p : p;
    cuadro.encola(x + dx, y + dy, x + dx + marco_.ancho(), y + dy + marco_.alto(), sombra, tramaSombra_);
    cuadro3D.encola(x, y, x + marco_.ancho(), y + marco_.alto(), relleno, borde, marco_.trama(), 0);
}
