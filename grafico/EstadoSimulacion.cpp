#include "grafico/EstadoSimulacion.h"

#include "maquina/RelojPerifericos.h"

constinit EstadoSimulacion estado;

void EstadoSimulacion::fijaVelocidad(int v) {
    if (v < 0 || v > 31) return;
    velocidad_ = v;
}

std::atomic<int>& EstadoSimulacion::pasoCiclo() {
    relojPerifericos.avanza();
    return pasoCiclo_;
}
