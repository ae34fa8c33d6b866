// The timer's picture on the peripherals screen: its box and its two register boxes, one row per
// element, and the global object built from them.
#include "maquina/PlantillasDispositivos.h"
#include "maquina/Timer.h"

namespace {

using namespace plantillas;

// clang-format off
constexpr PlantillaTimer plantillaTimer = {
    //              box: x    y    size     fill  pattern border  label: text  at        bar       size
    cajaDispositivo(540, 60, 85, 95, 3, SOLIDA, 9, "TIMER", 561, 70, 559, 70, 48, 18),
    //        label   x    y    width fill border
    registroB("CONT", 560, 105, 45, 2, 9),
    registroB("COMP", 560, 125, 45, 2, 9),
    1, // interrupt-controller input INT1
};
// clang-format on

} // namespace

constinit Timer timer{plantillaTimer};
