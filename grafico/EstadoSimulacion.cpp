#include "grafico/EstadoSimulacion.h"

constinit EstadoSimulacion estado;

void EstadoSimulacion::fijaVelocidad(int v) {
    if (v < 0 || v > 31) return;
    velocidad_ = v;
    if (avisoVelocidad_ != nullptr) avisoVelocidad_(v);
}
