// The micro-switches' picture on the peripherals screen: the frame, the value box and the two
// halves of each switch's lever with their texts, one row per switch (switch 0 the rightmost),
// and the global object built from them.
#include "maquina/Mswitchs.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ARRIBA_IZQUIERDA = 1;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;

// One half: 12 by 8, fill 4, border 9, shadow 2 up-left in 0 solid; highlighted fill 2, border
// 9, shadow 0.
constexpr PlantillaCajaActiva mitad(int x, int y) {
    return {{1, 1, {{x, y, 4, SOLIDA, 12, 8}, 9, 2, 0}, 0, SOLIDA, ARRIBA_IZQUIERDA}, 0, 2, 9, 0};
}
// Its text: font 2, size 3, colour 15.
constexpr PlantillaPines texto(Rotulo t, int x, int y) {
    return {1, 1, x, y, 2, 3, HORIZONTAL, 15, t};
}
// Switch i at x = 607 - 21 i: the half marked "1" at y 305, the half marked "0" at y 313.
constexpr PlantillaInterruptor interruptor(int i) {
    const int x = 607 - 21 * i;
    return {{mitad(x, 305), mitad(x, 313)}, {texto("1", x + 4, 305), texto("0", x + 4, 313)}};
}

// clang-format off
constexpr PlantillaMswitchs plantillaMswitchs = {
    // frame: 191 by 45, fill 6 solid, border 9, shadow 3 down-right in 0 solid; no label
    {1, 1, {{445, 280, 6, SOLIDA, 191, 45}, 9, 3, 0}, 0, SOLIDA, ABAJO_DERECHA},
    // value box: 105 by 18, fill 6, border 9, one frame, no shadow; "INTERRUPT." in font 2,
    // size 5, colour 15, the value on a bar of colour 1
    {{{1, 1, {{488, 283, 6, SOLIDA, 105, 18}, 9, 1, 0}, 0, SOLIDA, SIN_SOMBRA},
      {491, 284, {571, 285, 1, SOLIDA, 20, 14}, 2, 5, HORIZONTAL, 15, "INTERRUPT."}},
     0x00},
    {interruptor(0), interruptor(1), interruptor(2), interruptor(3),
     interruptor(4), interruptor(5), interruptor(6), interruptor(7)},
};
// clang-format on

} // namespace

constinit Mswitchs mswitchs{plantillaMswitchs};
