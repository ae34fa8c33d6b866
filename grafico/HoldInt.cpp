/*
 * Queues either the dotted cover or the label, both behind the one test in `puedeMostrar`, so a
 * call that fails it leaves the picture as it was.
 */
#include "grafico/HoldInt.h"

#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"

namespace {
constexpr int TRAMA_PUNTOS = 11; // close dots
}

bool HoldInt::puedeMostrar() const {
    return presente_ != 0 && visible_ != 0 && estado.modoActual() != NIVEL_NINGUNO &&
           estado.modoCronogramas() == 0;
}

void HoldInt::pinta() {
    if (!puedeMostrar()) return;
    const Barra& b = etiqueta_.barra();
    cuadro.encola(b.x(), b.y(), b.x() + b.ancho(), b.y() + b.alto(), color_, TRAMA_PUNTOS);
}

void HoldInt::activa() {
    if (puedeMostrar()) etiqueta_.pinta();
}
