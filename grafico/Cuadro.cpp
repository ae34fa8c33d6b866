/*
 * Queues filled bars whose records take a slot in a fixed store; painting or dropping a bar gives
 * its slot back.
 */
#include "grafico/Cuadro.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Cuadro cuadro{};

constinit ReservaFija<Cuadro::Parametros, ColaDibujo::Anillo::capacidad() + 1> Cuadro::reserva_;

void* Cuadro::Parametros::operator new(std::size_t n) {
    return n == sizeof(Parametros) ? reserva_.toma() : ::operator new(n);
}

void Cuadro::Parametros::operator delete(void* p) noexcept {
    reserva_.devuelve(p);
}

void Cuadro::encola(int x1, int y1, int x2, int y2, int color, int trama) const {
    colaDibujo.despacha(this, new Parametros{x1, y1, x2, y2, color, trama});
}

void Cuadro::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setfillstyle(p->trama, p->color);
    bgi::bar(p->x1, p->y1, p->x2, p->y2);
    // Must stay last: once the slot is returned, the next bar may reuse it and `p` no longer
    // points to this record.
    libera(parametros);
}

void Cuadro::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
