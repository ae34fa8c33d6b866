// The printers' picture, the same for both, one row per element; the paper window's box; and the
// three global objects built from them.
#include "maquina/Imp_paral.h"
#include "maquina/Imp_serie.h"
#include "maquina/PlantillasDispositivos.h"
#include "maquina/Ventana.h"

namespace {

using namespace plantillas;

// clang-format off
constexpr PlantillaImpresora plantillaImpresora = {
    // printer box: 195 by 110, fill 7, border 0, depth 5, shadow 0 interleaving down-right;
    // "TAVIX PRINTER" in white, font 2 size 4, on a bar of colour 8
    {caja(422, 280, 195, 110, 7, SOLIDA, 0, 5, ABAJO_DERECHA, 0, ENTRELAZADA),
     etiqueta("TAVIX PRINTER", 537, 373, 535, 375, 78, 8, 8, 4, 15)},
    //    x    y   width height fill       border depth shadow
    {caja(482, 317,  75, 30, 0, SOLIDA, 8, 5),                          // part 1
     caja(407, 295, 225, 20, 7, SOLIDA, 8, 5, ABAJO_DERECHA, 0, SOLIDA), // part 2
     caja(417, 292, 205, 30, 0, SOLIDA, 8, 2, ABAJO_DERECHA, 0, SOLIDA), // part 3
     caja(432, 365,  25, 18, 8, SOLIDA, 0, 1)},                         // part 4
};

// the paper: 195 by 110, fill 3, border 3, depth 1, no shadow
constexpr PlantillaCaja plantillaVentana = caja(422, 280, 195, 110, 3, SOLIDA, 3, 1);
// clang-format on

} // namespace

constinit Imp_paral impParal{plantillaImpresora};
constinit Imp_serie impSerie{plantillaImpresora};
constinit Ventana ventana{plantillaVentana};
