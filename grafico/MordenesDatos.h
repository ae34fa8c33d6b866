#pragma once
// The paths of the micro-order picture's five arrows, which rise from the sequencer to the label
// "µORDENES" on screen 0.

#include "grafico/CaminoFlecha.h"

#include <cstdint>

constexpr int32_t NUMERO_FLECHAS_MORDENES = 5;

extern const CaminoFlecha caminosFlechasMordenes[NUMERO_FLECHAS_MORDENES];
