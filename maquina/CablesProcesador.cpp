/*
 * Defines the shared, stateless object that forwards wire calls by number.
 */
#include "maquina/CablesProcesador.h"

#include "grafico/Bus.h"
#include "grafico/BusFlecha.h"
#include "grafico/RedBuses.h"

// Constant-initialised, so it is ready before any dynamic initialiser runs.
constinit CablesProcesador cablesProcesador;
