// Constant tables of text: character cells of the BGI fonts and the size factors.
#include "kit/TextoDatos.h"

namespace bgi {

// Cell (width, height) for sizes 0 to 10; one row per group of fonts sharing their cells.
// clang-format off
const std::array<std::array<Celda, 11>, 5> CELDAS_TEXTO = {{
    /* font 0 */               {{{0, 0}, {8, 8}, {16, 16}, {24, 24}, {32, 32}, {40, 40}, {48, 48}, {56, 56}, {64, 64}, {72, 72}, {80, 80}}},
    /* font 2 */               {{{0, 0}, {3, 5}, {4, 6}, {4, 6}, {6, 9}, {8, 12}, {9, 15}, {12, 18}, {15, 22}, {18, 27}, {24, 36}}},
    /* fonts 1, 7 */           {{{0, 0}, {13, 18}, {14, 20}, {16, 23}, {22, 31}, {29, 41}, {36, 51}, {44, 62}, {55, 77}, {66, 93}, {88, 124}}},
    /* font 4 */               {{{0, 0}, {13, 19}, {14, 21}, {16, 24}, {22, 32}, {29, 42}, {36, 53}, {44, 64}, {55, 80}, {66, 96}, {88, 128}}},
    /* fonts 3, 5, 6, 8, 9, 10 */ {{{0, 0}, {11, 19}, {12, 21}, {14, 24}, {19, 32}, {25, 42}, {31, 53}, {38, 64}, {47, 80}, {57, 96}, {76, 128}}},
}};
// clang-format on

// Row of CELDAS_TEXTO for each BGI font 0 to 10.
const std::array<uint8_t, 11> FILA_CELDAS_FUENTE = {0, 2, 1, 4, 3, 4, 4, 2, 4, 4, 4};

// Width and height factors in hundredths, by size 0 to 10.
const std::array<FactorTamano, 11> FACTORES_TAMANO = {{
    {100, 100}, // 0
    {100, 100}, // 1
    {100, 100}, // 2
    {100, 100}, // 3
    {95, 95},   // 4
    {95, 95},   // 5
    {100, 100}, // 6
    {99, 100},  // 7
    {100, 100}, // 8
    {100, 100}, // 9
    {100, 100}, // 10
}};

} // namespace bgi
