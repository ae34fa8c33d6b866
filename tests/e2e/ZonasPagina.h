// Rectangles of the page that the end-to-end tests compare between a dump and a reference.
#pragma once

#include <cstdint>
#include <vector>

#include "apoyo/SondasPagina.h"

namespace arranque {

struct Zona {
    int x1, y1, x2, y2;
};

// Whether two pages agree inside the inclusive rectangle; never when either is missing.
inline bool iguales(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Zona z) {
    return !a.empty() && !b.empty() && sondas::iguales(a, b, z.x1, z.y1, z.x2, z.y2);
}

} // namespace arranque
