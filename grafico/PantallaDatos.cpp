// The message console at the bottom left of the window.
#include "grafico/Pantalla.h"

constexpr PlantillaPantalla plantillaPantalla = {
    // frame: (5, 400), 495 by 68, black solid fill, border 15, depth 1, no 3D, no shadow (15, solid)
    {1, 1, {{5, 400, 0, 1, 495, 68}, 15, 1, 0}, 15, 1, Caja::SIN_SOMBRA},
    6,  // chaflan: size of the cut corners
    6,  // numLineas
    60, // anchoLinea, in characters
    0,  // margenIzquierdo
    0,  // margenDerecho
    0,  // margenSuperior
    0,  // margenInferior
    10, // interlineado
    0,  // fuente
    1,  // tamano: 8 by 8 pixels a character
    15, // colorActual: white
    0,  // direccion: horizontal lines stacked downwards
};

constinit Pantalla pantalla{plantillaPantalla};
