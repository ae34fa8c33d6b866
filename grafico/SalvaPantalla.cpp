/*
 * Defers a screen grab by queuing a heap-allocated parameter block, which ejecuta frees once it
 * has run.
 */
#include "grafico/SalvaPantalla.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const SalvaPantalla salvaPantalla{};

void SalvaPantalla::encola(int x1, int y1, int x2, int y2, void* imagen) const {
    colaDibujo.despacha(this, new Parametros{x1, y1, x2, y2, imagen});
}

void SalvaPantalla::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    // With a null buffer nothing is grabbed, but the block is still freed below.
    if (p->imagen != nullptr) bgi::getimage(p->x1, p->y1, p->x2, p->y2, p->imagen);
    libera(parametros);
}

void SalvaPantalla::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
