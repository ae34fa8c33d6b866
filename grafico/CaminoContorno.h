#pragma once
// The outline polygon of a bus band: a list A along the right-hand side of the path followed by a
// list B along its left-hand side in reverse order. Each end is flat or an arrowhead 16 pixels
// long and 17 wide with its tip on the end point; each turn adds its two corner points, 4 pixels
// across and 5 up or down from the point of the turn. A point where the direction does not change
// adds nothing.

#include "grafico/CaminoBus.h"

#include <cstdint>

class CaminoContorno {
  public:
    // Length of the arrowhead and its half-width.
    static constexpr int32_t LARGO_PUNTA = 16;
    static constexpr int32_t MEDIA_PUNTA = 8;

    // Number of points of the outline; 0 for a path that cannot be drawn (fewer than 2 points).
    static int32_t cuentaVertices(const CaminoBus& camino);

    // Writes the outline as x, y pairs into `xy`, which has room for `capacidad` points; returns
    // the number of points, or 0 (and writes nothing) when they do not fit or the path cannot be
    // drawn.
    static int32_t calcula(const CaminoBus& camino, int32_t* xy, int32_t capacidad);
};
