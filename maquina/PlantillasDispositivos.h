// The template pieces that the peripherals' pictures share: their boxes, their labels and their
// 8- and 16-bit register boxes, built from the numbers of each picture's table.
#pragma once

#include "grafico/Caja.h"
#include "grafico/CajaConEtiqueta.h"
#include "grafico/RegBComposicion.h"
#include "grafico/RegW.h"

namespace plantillas {

constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;

// A box of nested frames: position, size, fill colour and pattern, border, depth, and its shadow
// (direction, colour, pattern).
constexpr PlantillaCaja caja(int x, int y, int ancho, int alto, int color, int trama, int borde,
                             int profundidad, int direccionSombra = SIN_SOMBRA, int colorSombra = 0,
                             int tramaSombra = SOLIDA) {
    return {1,           1,           {{x, y, color, trama, ancho, alto}, borde, profundidad, 0},
            colorSombra, tramaSombra, direccionSombra};
}

// A label: text at (x, y) on a solid bar (position, size, colour); font 2, horizontal.
constexpr PlantillaEtiqueta etiqueta(Rotulo texto, int x, int y, int barraX, int barraY, int ancho, int alto,
                                     int colorBarra, int tamano, int colorTexto) {
    return {x,          y,    {barraX, barraY, colorBarra, SOLIDA, ancho, alto}, 2, tamano, HORIZONTAL,
            colorTexto, texto};
}

// A device's box: depth 5, shadow down-right in colour 0 solid, the name in font 2 size 6 in
// white on a black bar.
constexpr PlantillaCajaConEtiqueta cajaDispositivo(int x, int y, int ancho, int alto, int color, int trama,
                                                   int borde, Rotulo nombre, int textoX, int textoY,
                                                   int barraX, int barraY, int anchoBarra, int altoBarra) {
    return {caja(x, y, ancho, alto, color, trama, borde, 5, ABAJO_DERECHA),
            etiqueta(nombre, textoX, textoY, barraX, barraY, anchoBarra, altoBarra, 0, 6, 15)};
}

// A device's 8-bit register box: one frame, no shadow; the label in font 2 size 4 in white,
// 5 pixels in, on a bar of the box's fill inside the frame.
constexpr PlantillaRegB registroB(Rotulo texto, int x, int y, int ancho, int color, int borde) {
    return {{caja(x, y, ancho, 11, color, SOLIDA, borde, 1),
             etiqueta(texto, x + 5, y, x + 1, y + 1, ancho - 2, 9, color, 4, 15)},
            0};
}

// A device's 16-bit register box, drawn like the 8-bit ones; its highlight keeps its colours.
constexpr PlantillaRegX registroX(Rotulo texto, int x, int y, int ancho, int color, int borde) {
    return {{{caja(x, y, ancho, 11, color, SOLIDA, borde, 1), 0, color, borde, 0},
             {etiqueta(texto, x + 5, y, x + 1, y + 1, ancho - 2, 9, color, 4, 15), 0, 15, color}},
            0};
}

} // namespace plantillas
