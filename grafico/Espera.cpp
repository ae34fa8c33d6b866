#include "grafico/Espera.h"

#include <cstdint>

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Utilidades.h"

constinit const Espera espera{};

// The wait's one number, its length in milliseconds, travels in the record pointer itself, so
// that pacing costs no allocation in the simulation's hot loop.

void Espera::encola() const {
    const int ms =
        estado.modoActual() == NIVEL_NINGUNO ? 1 : estado.unidadEspera() * (32 - estado.velocidad());
    // A wait with halves of 0 ms (display level 4, the run's wait after every instruction) queued
    // on an immediate, empty queue without a stop request would run at once and do nothing.
    if (ms < 2 && colaDibujo.inmediato() != 0 && colaDibujo.anillo().estaVacio() && estado.abortar() == 0)
        return;
    colaDibujo.despacha(this, reinterpret_cast<void*>(static_cast<std::intptr_t>(ms)));
}

void Espera::ejecuta(void* parametros) const {
    const int ms = static_cast<int>(reinterpret_cast<std::intptr_t>(parametros));
    retarda(ms / 2);
    if (estado.abortar() != 0) {
        // Nothing more is painted in this run.
        colaDibujo.borra();
        estado.modoActual() = NIVEL_NINGUNO;
    } else {
        retarda(ms / 2);
    }
}

void Espera::libera(void*) const {}
