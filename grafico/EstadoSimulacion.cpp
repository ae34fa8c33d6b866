#include "grafico/EstadoSimulacion.h"

#include "grafico/TextoUtf8.h"

constinit EstadoSimulacion estado;

void EstadoSimulacion::fijaVelocidad(int v) {
    if (v < 0 || v > 31) return;
    velocidad_ = v;
    if (avisoVelocidad_ != nullptr) avisoVelocidad_(v);
}

void EstadoSimulacion::tomaFase() {
    // Cut between two UTF-8 characters: every byte of the buffer but the terminator.
    constexpr int MAXIMO = LONGITUD_FASE - 1;
    textoUtf8::copiaCortada(fase_, fasePendiente_, MAXIMO, MAXIMO);
    fasePendiente_ = nullptr;
}
