#include "grafico/Escribe.h"

#include <cstring>

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const Escribe escribe{};

void Escribe::encola(int x, int y, int color, int fuente, int direccion, int tamano,
                     const char* texto) const {
    if (texto == nullptr) texto = "";
    const std::size_t longitud = std::strlen(texto);
    char* copia = new char[longitud + 1];
    std::memcpy(copia, texto, longitud + 1);
    colaDibujo.despacha(this, new Parametros{x, y, color, fuente, direccion, tamano, copia});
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
    delete[] p->texto;
    delete p;
}
