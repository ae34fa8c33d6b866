// Sets of configurations and of screens as bit masks, in which the element table, the wire table
// and the port map say where each part of the machine exists: bit c for configuration c, bit p
// for screen p.
#pragma once

#include <cstdint>

#include "grafico/EstadoSimulacion.h"

namespace mascaras {

constexpr uint8_t C0 = 1u << CONFIGURACION_0;
constexpr uint8_t C1 = 1u << CONFIGURACION_1;
constexpr uint8_t C2 = 1u << CONFIGURACION_2;
constexpr uint8_t C3 = 1u << CONFIGURACION_3;
constexpr uint8_t C4 = 1u << CONFIGURACION_4;
constexpr uint8_t TODAS = C0 | C1 | C2 | C3 | C4;

constexpr uint8_t P0 = 1u << PANTALLA_CPU;
constexpr uint8_t P1 = 1u << PANTALLA_PERIFERICOS;
constexpr uint8_t AMBAS = P0 | P1;

} // namespace mascaras
