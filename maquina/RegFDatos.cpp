// The flags box's template and the flags register itself, constant-initialised from it.
#include "maquina/RegF.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int HORIZONTAL = 0;

// Every flag box: 13 by 13 at (x, 141), fill 2 solid, border 15, depth 1, flat, no shadow;
// highlighted fill 4, border 15. Its letter at (x + 5, 142) on a 7 by 7 bar of colour 2 at the
// same point, font 2, size 4, colour 15; highlighted 15 on 4. Every box starts normal.
constexpr PlantillaCajaComposicionActiva cajaBandera(Rotulo letra, int x) {
    return {{{1, 1, {{x, 141, 2, SOLIDA, 13, 13}, 15, 1, 0}, 0, SOLIDA, Caja::SIN_SOMBRA}, 0, 4, 15, 0},
            {{x + 5, 142, {x + 5, 142, 2, SOLIDA, 7, 7}, 2, 4, HORIZONTAL, 15, letra}, 0, 15, 4}};
}

} // namespace

constexpr PlantillaRegF plantillaRegistroF = {
    // frame: (45, 141), 97 by 13, colour 2 solid, border 15, depth 1, flat, no shadow
    {1, 1, {{45, 141, 2, SOLIDA, 97, 13}, 15, 1, 0}, 0, SOLIDA, Caja::SIN_SOMBRA},
    {
        //          letter  x = 45 + 14 k
        cajaBandera("I", 45),
        cajaBandera("Z", 59),
        cajaBandera("S", 73),
        cajaBandera("O", 87),
        cajaBandera("C", 101),
        cajaBandera("A", 115),
        cajaBandera("P", 129),
    },
    RegF::VALOR_INICIAL,
};

constinit RegF registroF{plantillaRegistroF};
