// The LEDs' picture on the peripherals screen: the frame, the value box and the eight LEDs, one
// row per element (LED 0 the rightmost), and the global object built from them.
#include "maquina/Leds.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;

// LED i: 12 by 12 at (607 - 21 i, 370); off fill 2, border 9, shadow 3 down-right in 0 solid;
// lit fill 4, border 9, shadow 0.
constexpr PlantillaCajaActiva lampara(int i) {
    return {{1, 1, {{607 - 21 * i, 370, 2, SOLIDA, 12, 12}, 9, 3, 0}, 0, SOLIDA, ABAJO_DERECHA}, 0, 4, 9, 0};
}

// clang-format off
constexpr PlantillaLeds plantillaLeds = {
    // frame: 191 by 45, fill 6 solid, border 9, shadow 3 down-right in 0 solid; no label
    {1, 1, {{445, 345, 6, SOLIDA, 191, 45}, 9, 3, 0}, 0, SOLIDA, ABAJO_DERECHA},
    // value box: 63 by 18, fill 6, border 9, one frame, no shadow; "LEDS" in font 2, size 5,
    // colour 15, the value on a bar of colour 1
    {{{1, 1, {{510, 348, 6, SOLIDA, 63, 18}, 9, 1, 0}, 0, SOLIDA, SIN_SOMBRA},
      {514, 349, {551, 350, 1, SOLIDA, 20, 14}, 2, 5, HORIZONTAL, 15, "LEDS"}},
     0x00},
    {lampara(0), lampara(1), lampara(2), lampara(3), lampara(4), lampara(5), lampara(6), lampara(7)},
};
// clang-format on

} // namespace

constinit Leds leds{plantillaLeds};
