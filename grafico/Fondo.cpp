#include "grafico/Fondo.h"

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "kit/Kit.h"

void Fondo::pinta() {
    if (visible_ == 0 || estado.repintaTodo() == 0 || estado.modoCronogramas() != 0) return;
    const Barra& b = barra_;
    if (vigilada_ == SIN_VIGILAR)
        vigilada_ = bgi::vigilaBarra(b.x(), b.y(), b.x() + b.ancho(), b.y() + b.alto(), b.trama(), b.color());
    // With the queue empty every earlier drawing is on the page, so an intact bar needs nothing.
    if (colaDibujo.anillo().estaVacio() && bgi::barraIntacta(vigilada_)) return;
    b.pinta();
}
