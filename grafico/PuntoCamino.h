#pragma once
// One point of a wire path and the direction of the segment that leaves it, with the geometry
// that the bands, arrows and their animations compute from a direction.

#include <cstdint>
#include <type_traits>

// Direction codes. Opposite directions are bitwise complements in their low 16 bits.
constexpr int32_t SENTIDO_ARRIBA = 0x000F;    // towards smaller y
constexpr int32_t SENTIDO_IZQUIERDA = 0x0FFF; // towards smaller x
constexpr int32_t SENTIDO_DERECHA = 0xF000;   // towards larger x
constexpr int32_t SENTIDO_ABAJO = 0xFFF0;     // towards larger y

struct PuntoCamino {
    int32_t x;       // pixel column of the 640 by 480 page
    int32_t y;       // pixel row
    int32_t sentido; // direction of the segment that leaves this point
};

constexpr bool esSentido(int32_t d) {
    return d == SENTIDO_ARRIBA || d == SENTIDO_IZQUIERDA || d == SENTIDO_DERECHA || d == SENTIDO_ABAJO;
}
constexpr bool esHorizontal(int32_t d) {
    return d == SENTIDO_IZQUIERDA || d == SENTIDO_DERECHA;
}
constexpr bool esVertical(int32_t d) {
    return d == SENTIDO_ARRIBA || d == SENTIDO_ABAJO;
}

// The opposite direction: the complement in the low 16 bits.
constexpr int32_t sentidoOpuesto(int32_t d) {
    return ~d & 0xFFFF;
}
constexpr bool sonOpuestos(int32_t d1, int32_t d2) {
    return ((d1 ^ d2) & 0xFFFF) == 0xFFFF;
}
constexpr bool sonPerpendiculares(int32_t d1, int32_t d2) {
    return (esHorizontal(d1) && esVertical(d2)) || (esVertical(d1) && esHorizontal(d2));
}

// Unit step a(d); (0, 0) for a code that is no direction.
constexpr int32_t pasoX(int32_t d) {
    return d == SENTIDO_DERECHA ? 1 : d == SENTIDO_IZQUIERDA ? -1 : 0;
}
constexpr int32_t pasoY(int32_t d) {
    return d == SENTIDO_ABAJO ? 1 : d == SENTIDO_ARRIBA ? -1 : 0;
}

// Right-hand normal n(d): (1, 0) up, (0, -1) left, (0, 1) right, (-1, 0) down.
constexpr int32_t normalX(int32_t d) {
    return -pasoY(d);
}
constexpr int32_t normalY(int32_t d) {
    return pasoX(d);
}

// Half-width of a band running in direction d (4 up and down, 5 left and right), and of a band
// running across it.
constexpr int32_t semiancho(int32_t d) {
    return esVertical(d) ? 4 : 5;
}
constexpr int32_t semianchoCruzado(int32_t d) {
    return esVertical(d) ? 5 : 4;
}

// The point k pixels along d and m pixels to its right: P + k·a(d) + m·n(d). The result keeps d.
constexpr PuntoCamino desplaza(PuntoCamino p, int32_t d, int32_t k, int32_t m = 0) {
    return {p.x + k * pasoX(d) + m * normalX(d), p.y + k * pasoY(d) + m * normalY(d), d};
}

// Signed distance from p to q measured along d (positive when q lies ahead).
constexpr int32_t distanciaAlLargo(PuntoCamino p, PuntoCamino q, int32_t d) {
    return (q.x - p.x) * pasoX(d) + (q.y - p.y) * pasoY(d);
}

// Whether q lies on the line through p that runs along d (same y for a horizontal d, same x for a
// vertical one).
constexpr bool mismaLinea(PuntoCamino p, PuntoCamino q, int32_t d) {
    return esHorizontal(d) ? q.y == p.y : esVertical(d) && q.x == p.x;
}

// Whether a list pointer of a path record is null. The records are inline constants, and with
// null-pointer checks kept (as the undefined-behaviour sanitizer builds do) the compiler will not
// decide at compile time whether such an object's address is null; during constant evaluation the
// comparison is therefore skipped: a record read through a null pointer stops the build anyway.
template <typename T> constexpr bool esNulo(const T* p) {
    return !std::is_constant_evaluated() && p == nullptr;
}
