#pragma once
// The constant path of a signal arrow: a thin line that ends in its arrowhead at the last point and
// passes under the buses it crosses.

#include "grafico/PuntoCamino.h"

#include <cstdint>

struct CaminoFlecha {
    const PuntoCamino* puntos; // at least 2; the arrowhead is at the last one
    int32_t nPuntos;
    const PuntoCamino* cruces; // where the line passes under a bus, in the order the line reaches
                               // them; `sentido` is the line's own direction there
    int32_t nCruces;
};
