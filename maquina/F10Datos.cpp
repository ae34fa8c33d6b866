// The F10 push-button's picture on the peripherals screen and the global object built from it.
#include "maquina/F10.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ABAJO_DERECHA = 2;
constexpr int HORIZONTAL = 0;

// clang-format off
constexpr PlantillaF10 plantillaF10 = {
    // button box: 37 by 30, fill 6 solid, border 9, shadow 5 down-right in 0 solid; highlighted
    // fill 2, border 3, shadow 0. "F10" on a bar of colour 6, font 2, size 6, colour 15;
    // highlighted colour 0 on a bar of colour 11
    {{{1, 1, {{520, 12, 6, SOLIDA, 37, 30}, 9, 5, 0}, 0, SOLIDA, ABAJO_DERECHA}, 0, 2, 3, 0},
     {{526, 17, {524, 17, 6, SOLIDA, 31, 18}, 2, 6, HORIZONTAL, 15, "F10"}, 0, 0, 11}},
    0, // interrupt-controller input INT0
};
// clang-format on

} // namespace

constinit F10 botonF10{plantillaF10};
