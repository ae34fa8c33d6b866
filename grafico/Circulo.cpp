/*
 * Queues a filled circle as a heap record and paints it when the queue runs it. `ejecuta` frees
 * the record after painting; `libera` alone frees one that is dropped undrawn.
 */
#include "grafico/Circulo.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Circulo circulo{};

void Circulo::encola(int x, int y, int trama, int color, int radio) const {
    colaDibujo.despacha(this, new Parametros{x, y, color, trama, radio});
}

void Circulo::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setfillstyle(p->trama, p->color);
    bgi::setcolor(p->color);
    bgi::fillellipse(p->x, p->y, p->radio, p->radio);
    libera(parametros);
}

void Circulo::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
