/*
 * Queues 3D boxes through records in a fixed store. `encola` captures every value at submission,
 * so a box that waits in the ring is painted with the colours and size it was given.
 */
#include "grafico/Cuadro3D.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Cuadro3D cuadro3D{};

constinit ReservaFija<Cuadro3D::Parametros, ColaDibujo::Anillo::capacidad() + 1> Cuadro3D::reserva_;

void* Cuadro3D::Parametros::operator new(std::size_t n) {
    return n == sizeof(Parametros) ? reserva_.toma() : ::operator new(n);
}

void Cuadro3D::Parametros::operator delete(void* p) noexcept {
    reserva_.devuelve(p);
}

void Cuadro3D::encola(int x1, int y1, int x2, int y2, int color, int colorBorde, int trama,
                      int profundidad) const {
    colaDibujo.despacha(this, new Parametros{x1, y1, x2, y2, color, colorBorde, trama, profundidad});
}

void Cuadro3D::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setfillstyle(p->trama, p->color);
    bgi::setcolor(p->colorBorde);
    // The front takes the fill style and the edges the current colour, so both are set first. The
    // final 1 draws the top.
    bgi::bar3d(p->x1, p->y1, p->x2, p->y2, p->profundidad, 1);
    libera(parametros);
}

void Cuadro3D::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
