/*
 * Queues texts, copying the characters at submission so the caller may reuse its buffer at once.
 * Short texts sit inside the fixed-store record and longer ones on the heap; `libera` frees both
 * kinds.
 */
#include "grafico/Escribe.h"

#include <cstring>

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Escribe escribe{};

constinit ReservaFija<Escribe::Parametros, ColaDibujo::Anillo::capacidad() + 1> Escribe::reserva_;

void* Escribe::Parametros::operator new(std::size_t n) {
    return n == sizeof(Parametros) ? reserva_.toma() : ::operator new(n);
}

void Escribe::Parametros::operator delete(void* p) noexcept {
    reserva_.devuelve(p);
}

void Escribe::encola(int x, int y, int color, int fuente, int direccion, int tamano,
                     const char* texto) const {
    if (texto == nullptr) texto = "";
    const std::size_t longitud = std::strlen(texto);
    auto* p = new Parametros{x, y, color, fuente, direccion, tamano, nullptr, {}};
    // A text of 31 bytes plus its terminator just fills the 32 bytes of `corto`; one of 32 bytes
    // goes to the heap.
    if (longitud <= TEXTO_CORTO) {
        std::memcpy(p->corto, texto, longitud + 1);
        p->texto = p->corto;
    } else {
        p->texto = new char[longitud + 1];
        std::memcpy(p->texto, texto, longitud + 1);
    }
    colaDibujo.despacha(this, p);
}

void Escribe::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    bgi::setcolor(p->color);
    bgi::settextstyle(p->fuente, p->direccion, p->tamano);
    bgi::outtextxy(p->x, p->y, p->texto);
    libera(parametros);
}

void Escribe::libera(void* parametros) const {
    auto* p = static_cast<Parametros*>(parametros);
    // `texto` pointing at `corto` marks a text without a heap copy. Test it before `delete p`,
    // which ends the record's life.
    if (p->texto != p->corto) delete[] p->texto;
    delete p;
}
