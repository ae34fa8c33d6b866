// The memory picture's three layouts and the memory itself, constant-initialised from the first.
#include "maquina/Memoria.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int PUNTOS = 11;
constexpr int ABAJO_DERECHA = 2;
constexpr int HORIZONTAL = 0;

// The rows' texts for the start centres, 2000h in block 1 and 1000h in block 2.
constexpr const char* textosFilas[Memoria::NUMERO_FILAS] = {
    "1FFC 00", "1FFD 00", "1FFE 00", "1FFF 00", "2000 00", "2001 00", "2002 00", "2003 00", "2004 00",
    "0FFC 00", "0FFD 00", "0FFE 00", "0FFF 00", "1000 00", "1001 00", "1002 00", "1003 00", "1004 00",
};

// A column of row boxes. Row r lies `paso` x (r - base) pixels below the given y's. Each box has
// depth 1, no 3D and no shadow, its body, border and shadow in `color` (solid), highlighted
// `colorActivo` with border and shadow `bordeActivo`; its text in font 2, colour 15 (15 too when
// highlighted) on a solid bar of `colorBarra`, which stays when highlighted. One row may have its
// bar at another height.
struct Columna {
    int base, paso;
    int x, y, ancho, alto;
    int color, colorActivo, bordeActivo;
    int textoX, textoY;
    int barraX, barraY, anchoBarra, altoBarra, colorBarra;
    int tamano;
    int filaOtraBarra = -1, otraBarraY = 0;
};

// clang-format off
//                               base step box: x   y  size    colours    text at bar: x   y  size   col. size
constexpr Columna bloque1UnBloque =   {0, 28, 500, 31, 85, 22, 6, 12, 4, 502, 31, 560, 34, 23, 16, 4,     7,
                                       // row 5's bar is one pixel higher than the rule gives
                                       5, 173};
constexpr Columna bloque1DosBloques = {0, 28, 455, 31, 85, 22, 6, 12, 4, 457, 31, 515, 34, 23, 16, 4,     7};
constexpr Columna bloque2 =           {9, 28, 547, 31, 85, 22, 8,  9, 1, 550, 31, 608, 34, 23, 16, 1,     7};
constexpr Columna bloque1Pantalla1 =  {0, 25,  14, 25, 73, 15, 6, 12, 4,  16, 23,  65, 26, 21, 13, 4,     6};
// clang-format on

// Row 4, the centre of block 1, starts highlighted; every other row normal.
consteval PlantillaCajaComposicionActiva fila(const Columna& c, int r) {
    const int d = c.paso * (r - c.base);
    const int barraY = r == c.filaOtraBarra ? c.otraBarraY : c.barraY + d;
    const int activada = r == Memoria::FILA_CENTRO_BLOQUE1 ? 1 : 0;
    const PlantillaMarco marco = {{c.x, c.y + d, c.color, SOLIDA, c.ancho, c.alto}, c.color, 1, 0};
    const PlantillaCaja caja = {1, 1, marco, c.color, SOLIDA, Caja::SIN_SOMBRA};
    const PlantillaBarra barra = {c.barraX, barraY, c.colorBarra, SOLIDA, c.anchoBarra, c.altoBarra};
    const Rotulo texto = textosFilas[r];
    const PlantillaEtiqueta etiqueta = {c.textoX, c.textoY + d, barra, 2, c.tamano, HORIZONTAL, 15, texto};
    return {{caja, activada, c.colorActivo, c.bordeActivo, c.bordeActivo},
            {etiqueta, activada, 15, c.colorBarra}};
}

// A layout: the box and its label, rows 0 to 8 from the first column, 9 to 17 from the second,
// the rows primera to ultima shown. Rows not shown keep boxes that are never drawn.
consteval PlantillaMemoria disposicion(const PlantillaCajaConEtiqueta& caja, const Columna& izquierda,
                                       const Columna& derecha, int primera, int ultima) {
    PlantillaMemoria p{caja, {}, {}};
    for (int r = 0; r < Memoria::NUMERO_FILAS; ++r) {
        p.filas[r] = fila(r < 9 ? izquierda : derecha, r);
        p.filaVisible[r] = (r >= primera && r <= ultima) ? 1 : 0;
    }
    return p;
}

// Screen 0: (451, 3), 184 by 280, colour 9, close dots, border 9, depth 4, 3D, no shadow;
// "MEMORIA" at (505, 5) on a bar (498, 6), 89 by 21, colour 2 interleaved; font 2, size 7, colour 15.
constexpr PlantillaCajaConEtiqueta cajaPantalla0 = {
    {1, 1, {{451, 3, 9, PUNTOS, 184, 280}, 9, 4, 3}, 0, SOLIDA, Caja::SIN_SOMBRA},
    {505, 5, {498, 6, 2, ENTRELAZADA, 89, 21}, 2, 7, HORIZONTAL, 15, "MEMORIA"}};
// Screen 1: (10, 10), 80 by 240, colour 9, close dots, border 9, depth 5, 3D, shadow 0 solid
// towards the lower right; "MEMORIA" at (18, 11) on a bar (16, 14), 68 by 14, colour 0 solid;
// font 2, size 6, colour 15.
constexpr PlantillaCajaConEtiqueta cajaPantalla1 = {
    {1, 1, {{10, 10, 9, PUNTOS, 80, 240}, 9, 5, 3}, 0, SOLIDA, ABAJO_DERECHA},
    {18, 11, {16, 14, 0, SOLIDA, 68, 14}, 2, 6, HORIZONTAL, 15, "MEMORIA"}};

} // namespace

constexpr PlantillaMemoria plantillasMemoria[3] = {
    //          box            rows 0 to 8        rows 9 to 17  shown
    disposicion(cajaPantalla0, bloque1UnBloque, bloque2, 0, 8),    // screen 0, one block
    disposicion(cajaPantalla1, bloque1Pantalla1, bloque2, 1, 7),   // screen 1
    disposicion(cajaPantalla0, bloque1DosBloques, bloque2, 0, 17), // screen 0, two blocks
};

constinit Memoria memoria{plantillasMemoria[MEMORIA_UN_BLOQUE]};
