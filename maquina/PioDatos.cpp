// The parallel port's picture on the peripherals screen: its box and the four register boxes,
// one row per element, and the global object built from them.
#include "maquina/Pio.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;

// The register boxes: 48 by 11, fill 9, border 7, one frame, no shadow; the label in font 2,
// size 4, colour 15, on a bar of the box's own fill colour inside the frame.
constexpr PlantillaRegB registro(Rotulo texto, int y, uint8_t valor) {
    return {{{1, 1, {{285, y, 9, SOLIDA, 48, 11}, 7, 1, 0}, 0, SOLIDA, SIN_SOMBRA},
             {290, y, {286, y + 1, 9, SOLIDA, 46, 9}, 2, 4, HORIZONTAL, 15, texto}},
            valor};
}

// clang-format off
constexpr PlantillaPio plantillaPio = {
    // port box: 130 by 110, fill 2 interleaving, border 9, shadow 5 down-right in 0 solid; "PIO"
    // on a black bar, font 2, size 6, colour 15
    {{1, 1, {{245, 280, 2, ENTRELAZADA, 130, 110}, 9, 5, 0}, 0, SOLIDA, ABAJO_DERECHA},
     {297, 285, {295, 287, 0, SOLIDA, 30, 16}, 2, 6, HORIZONTAL, 15, "PIO"}},
    //        label    y    value
    registro(" PA ", 310, 0x00),
    registro(" PB ", 354, 0x00),
    registro(" CA ", 327, 0xFF),
    registro(" CB ", 371, 0xFF),
};
// clang-format on

} // namespace

constinit Pio pio{plantillaPio};
