/*
 * Sends filled polygons through the drawing queue: `encola` copies the caller's points into a heap
 * record, and `ejecuta` draws them and then frees record and points through `libera`.
 */
#include "grafico/Poligono.h"

#include <algorithm>

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Poligono poligono{};

void Poligono::encola(int color, int trama, int colorBorde, int n, const int* puntos) const {
    // A negative count or null points becomes an empty polygon, for which `ejecuta` sets the
    // colours but fills nothing.
    if (n < 0 || puntos == nullptr) n = 0;
    int* copia = nullptr;
    if (n > 0) {
        copia = new int[2 * static_cast<std::size_t>(n)];
        std::copy(puntos, puntos + 2 * static_cast<std::size_t>(n), copia);
    }
    colaDibujo.despacha(this, new Parametros{color, trama, colorBorde, n, copia});
}

void Poligono::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setfillstyle(p->trama, p->color);
    bgi::setcolor(p->colorBorde);
    if (p->n > 0) bgi::fillpoly(p->n, p->puntos);
    libera(parametros);
}

void Poligono::libera(void* parametros) const {
    auto* p = static_cast<Parametros*>(parametros);
    delete[] p->puntos;
    delete p;
}
