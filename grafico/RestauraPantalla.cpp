#include "grafico/RestauraPantalla.h"

#include "grafico/ColaDibujo.h"
#include "kit/Kit.h"

constinit const RestauraPantalla restauraPantalla{};

void RestauraPantalla::encola(int x, int y, const void* imagen, int operacion) const {
    colaDibujo.despacha(this, new Parametros{x, y, operacion, imagen});
}

void RestauraPantalla::ejecuta(void* parametros) const {
    const auto* p = static_cast<const Parametros*>(parametros);
    // The kit checks the image header: a buffer that was never saved (created zeroed) draws nothing.
    if (p->imagen != nullptr) bgi::putimage(p->x, p->y, p->imagen, p->operacion);
    libera(parametros);
}

void RestauraPantalla::libera(void* parametros) const {
    delete static_cast<Parametros*>(parametros);
}
