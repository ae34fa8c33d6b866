// The interrupt controller's picture on the peripherals screen: its box and the seven register
// boxes, one row per element; the global object built from them, and its place in the port map.
#include "maquina/Pic.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;

// The register boxes: 47 by 11, fill 1, border 9, one frame, no shadow; the label in font 2,
// size 4, colour 15, centred in the box, on a bar of the box's own fill colour inside the frame.
constexpr PlantillaRegB registro(Rotulo texto, int x, int y, uint8_t valor) {
    return {{{1, 1, {{x, y, 1, SOLIDA, 47, 11}, 9, 1, 0}, 0, SOLIDA, SIN_SOMBRA},
             {x + 5, y, {x + 1, y + 1, 1, SOLIDA, 45, 9}, 2, 4, HORIZONTAL, 15, texto}},
            valor};
}

// clang-format off
constexpr PlantillaPic plantillaPic = {
    // controller box: 115 by 145, fill 2 interleaving, border 1, shadow 5 down-right in 0 solid;
    // "PIC" on a black bar, font 2, size 6, colour 15
    {{1, 1, {{375, 10, 2, ENTRELAZADA, 115, 145}, 1, 5, 0}, 0, SOLIDA, ABAJO_DERECHA},
     {420, 13, {417, 15, 0, SOLIDA, 30, 16}, 2, 6, HORIZONTAL, 15, "PIC"}},
    //        label    x    y    value
    {registro("INT0", 409, 81, 0x00),
     registro("INT1", 409, 93, 0x00),
     registro("INT2", 409, 105, 0x00),
     registro("INT3", 409, 117, 0x00)},
    registro("IMR ", 409, 64, 0xFF),
    registro("ISR ", 409, 40, 0x00),
    registro("IRR ", 409, 52, 0x00),
};
// clang-format on

} // namespace

constinit Pic pic{plantillaPic};
