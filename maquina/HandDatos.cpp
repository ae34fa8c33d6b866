// The handshake port's picture on the peripherals screen, one row per element, and the global
// object built from it.
#include "maquina/Hand.h"
#include "maquina/PlantillasDispositivos.h"

namespace {

using namespace plantillas;

// clang-format off
constexpr PlantillaHand plantillaHand = {
    // port box: 130 by 110, fill 1, border 15; "HAND" on a black bar
    cajaDispositivo(245, 280, 130, 110, 1, SOLIDA, 15, "HAND", 289, 285, 287, 287, 44, 16),
    //         label    x    y   width fill border
    registroB("DATO", 286, 322, 48, 2, 15),
    registroB("EST ", 286, 343, 48, 2, 15),
    2, // INT2
};
// clang-format on

} // namespace

constinit Hand hand{plantillaHand};
