/*
 * Sends outline rectangles through the drawing queue: `encola` allocates the record, and `ejecuta`
 * draws from it and then frees it through `libera`, so a record can run only once.
 */
#include "grafico/Rectangulo.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Rectangulo rectangulo{};

void Rectangulo::encola(int x1, int y1, int x2, int y2, int color) const {
    colaDibujo.despacha(this, new Parametros{x1, y1, x2, y2, color});
}

void Rectangulo::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setcolor(p->color);
    bgi::rectangle(p->x1, p->y1, p->x2, p->y2);
    libera(parametros);
}

void Rectangulo::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
