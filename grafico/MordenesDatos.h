#pragma once
// The micro-order picture's template: the paths of its five arrows, which rise from the sequencer
// to the label "µORDENES" on screen 0, and the label.

#include "grafico/CaminoFlecha.h"
#include "grafico/EtiquetaActiva.h"

#include <cstdint>

constexpr int32_t NUMERO_FLECHAS_MORDENES = 5;

extern const CaminoFlecha caminosFlechasMordenes[NUMERO_FLECHAS_MORDENES];

// "µORDENES" at (193, 293) on a solid red bar at (191, 292), 50 by 13, font 2 size 4, horizontal,
// white; highlighted light grey on magenta; not highlighted at first.
inline constexpr PlantillaEtiquetaActiva plantillaEtiquetaMordenes = {
    {193, 293, {191, 292, 4, 1, 50, 13}, 2, 4, 0, 15, "µORDENES"}, 0, 7, 5};
