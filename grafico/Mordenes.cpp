#include "grafico/Mordenes.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/MordenesDatos.h"
#include "grafico/Utilidades.h"

constinit Mordenes mordenes{plantillaEtiquetaMordenes, caminosFlechasMordenes};

namespace {

// How long the flash stays lit, in milliseconds.
constexpr int DURACION_DESTELLO = 500;
constexpr int VELOCIDAD_MAXIMA = 31;

} // namespace

bool Mordenes::puedeMostrar() const {
    return visible_ != 0 && estado.modoActual() == NIVEL_COMPLETO && estado.modoCronogramas() == 0;
}

void Mordenes::pinta() {
    if (!puedeMostrar()) return;
    for (BusFlecha& f : flechas_)
        f.pinta();
    EtiquetaActiva::pinta();
}

void Mordenes::enciende() {
    if (!puedeMostrar()) return;
    // The arrows' paced lighting runs at the fastest pace.
    const int velocidad = estado.velocidad();
    estado.fijaVelocidad(VELOCIDAD_MAXIMA);
    for (BusFlecha& f : flechas_)
        f.activa();
    // A stop request seen while the arrows lit ends the run's painting: no highlight, no wait.
    if (estado.modoActual() != NIVEL_NINGUNO) {
        pintaActiva();
        retarda(DURACION_DESTELLO);
    }
    apaga();
    estado.fijaVelocidad(velocidad);
}

void Mordenes::apaga() {
    if (!puedeMostrar()) {
        // Nothing is drawn, but the label is no longer highlighted, so that the next repaint
        // shows it normal.
        fijaActivada(0);
        return;
    }
    for (BusFlecha& f : flechas_)
        f.desactiva();
    EtiquetaActiva::desactiva();
}
