// The timer's picture on the peripherals screen: its box and its two register boxes, one row per
// element, and the global object built from them.
#include "maquina/Timer.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;

// The register boxes: 45 by 11, fill 2, border 9, one frame, no shadow; the label in font 2,
// size 4, colour 15, on a bar of the box's own fill colour inside the frame.
constexpr PlantillaRegB registro(Rotulo texto, int x, int y) {
    return {{{1, 1, {{x, y, 2, SOLIDA, 45, 11}, 9, 1, 0}, 0, SOLIDA, SIN_SOMBRA},
             {x + 4, y, {x + 1, y + 1, 2, SOLIDA, 43, 9}, 2, 4, HORIZONTAL, 15, texto}},
            0x00};
}

// clang-format off
constexpr PlantillaTimer plantillaTimer = {
    // timer box: 85 by 95, fill 3 solid, border 9, shadow 5 down-right in 0 solid; "TIMER" on a
    // black bar, font 2, size 6, colour 15
    {{1, 1, {{540, 60, 3, SOLIDA, 85, 95}, 9, 5, 0}, 0, SOLIDA, ABAJO_DERECHA},
     {561, 70, {559, 70, 0, SOLIDA, 48, 18}, 2, 6, HORIZONTAL, 15, "TIMER"}},
    //       label   x    y
    registro("CONT", 560, 105),
    registro("COMP", 560, 125),
    1, // interrupt-controller input INT1
};
// clang-format on

} // namespace

constinit Timer timer{plantillaTimer};
