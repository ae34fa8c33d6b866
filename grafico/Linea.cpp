/*
 * A line's parameters travel in a heap record that `encola` allocates and `ejecuta` frees through
 * `libera` once the line is drawn.
 */
#include "grafico/Linea.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Linea linea{};

void Linea::encola(int x1, int y1, int x2, int y2, int color, int discontinua) const {
    colaDibujo.despacha(this, new Parametros{x1, y1, x2, y2, color, discontinua});
}

void Linea::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setcolor(p->color);
    bgi::setlinestyle(p->discontinua != 0 ? bgi::DASHED_LINE : bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    bgi::line(p->x1, p->y1, p->x2, p->y2);
    // Comes last because `p` points into this record.
    libera(parametros);
}

void Linea::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
