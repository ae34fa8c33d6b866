#include "grafico/MordenesDatos.h"

#include "grafico/CaminoNotacion.h"

namespace {

// From the sequencer at y 349 up to y 309; the arrowhead is at the upper end.
// clang-format off
CAMINO_FLECHA(flecha0, "200,349 U 200,309", "")
CAMINO_FLECHA(flecha1, "208,349 U 208,309", "")
CAMINO_FLECHA(flecha2, "216,349 U 216,309", "")
CAMINO_FLECHA(flecha3, "224,349 U 224,309", "")
CAMINO_FLECHA(flecha4, "232,349 U 232,309", "")
// clang-format on

} // namespace

constexpr CaminoFlecha caminosFlechasMordenes[NUMERO_FLECHAS_MORDENES] = {flecha0, flecha1, flecha2, flecha3,
                                                                          flecha4};
