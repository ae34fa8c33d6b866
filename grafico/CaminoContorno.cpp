/*
 * Turns a bus path into a closed polygon in a caller's array. The vertices are counted first, then
 * one walk from start to end writes both sides of the band at once, filling the array from its two
 * ends until they meet. Count and walk must therefore agree on how many points each end and turn
 * gives.
 */
#include "grafico/CaminoContorno.h"

#include "grafico/PuntoCamino.h"

namespace {

int32_t cuentaGiros(const CaminoBus& c) {
    int32_t giros = 0;
    for (int32_t i = 1; i + 1 < c.nPuntos; ++i)
        if (sonPerpendiculares(c.puntos[i - 1].sentido, c.puntos[i].sentido)) ++giros;
    return giros;
}

// The right-hand list A is written forwards from the start of `xy`, the left-hand list B
// backwards from the end of the outline, so that B comes out reversed.
class Escritor {
  public:
    Escritor(int32_t* xy, int32_t total) : xy_(xy), a_(0), b_(total - 1) {}
    void derecha(PuntoCamino p) { pon(a_++, p); }
    void izquierda(PuntoCamino p) { pon(b_--, p); }

  private:
    void pon(int32_t k, PuntoCamino p) {
        xy_[2 * k] = p.x;
        xy_[2 * k + 1] = p.y;
    }
    int32_t* xy_;
    int32_t a_;
    int32_t b_;
};

} // namespace

int32_t CaminoContorno::cuentaVertices(const CaminoBus& c) {
    if (c.puntos == nullptr || c.nPuntos < 2) return 0;
    // A flat start, one turn and an arrowhead at the end give 2 + 2 + 5 = 9 points: 5 written
    // forwards and 4 backwards.
    return 2 * cuentaGiros(c) + (puntaAlInicio(c.extremos) ? 5 : 2) + (puntaAlFinal(c.extremos) ? 5 : 2);
}

int32_t CaminoContorno::calcula(const CaminoBus& c, int32_t* xy, int32_t capacidad) {
    const int32_t total = cuentaVertices(c);
    if (total == 0 || xy == nullptr || total > capacidad) return 0;
    Escritor e(xy, total);
    const PuntoCamino* p = c.puntos;
    const int32_t n = c.nPuntos;

    // Start end.
    {
        const PuntoCamino q = p[0];
        const int32_t d = q.sentido, h = semiancho(d);
        if (puntaAlInicio(c.extremos)) {
            // The tip goes into the right-hand list only; the last left-hand slot holds this
            // arrowhead's other wide point, so closing the polygon leads back to the tip.
            e.derecha(q);
            e.derecha(desplaza(q, d, LARGO_PUNTA, MEDIA_PUNTA));
            e.derecha(desplaza(q, d, LARGO_PUNTA, h));
            e.izquierda(desplaza(q, d, LARGO_PUNTA, -MEDIA_PUNTA));
            e.izquierda(desplaza(q, d, LARGO_PUNTA, -h));
        } else {
            e.derecha(desplaza(q, d, 0, h));
            e.izquierda(desplaza(q, d, 0, -h));
        }
    }
    // Turns: the two corner points.
    for (int32_t i = 1; i + 1 < n; ++i) {
        const int32_t d1 = p[i - 1].sentido, d2 = p[i].sentido;
        if (!sonPerpendiculares(d1, d2)) continue;
        // Summing both half-width normals gives the right-hand corner, and its mirror image the
        // left-hand one. Turning from right to down at (100, 50) gives (96, 55) and (104, 45).
        const int32_t ox = semiancho(d1) * normalX(d1) + semiancho(d2) * normalX(d2);
        const int32_t oy = semiancho(d1) * normalY(d1) + semiancho(d2) * normalY(d2);
        e.derecha({p[i].x + ox, p[i].y + oy, d2});
        e.izquierda({p[i].x - ox, p[i].y - oy, d2});
    }
    // Final end.
    {
        const PuntoCamino q = p[n - 1];
        // A point's direction is that of the segment leaving it, so the last segment's comes from
        // the point before the end.
        const int32_t d = p[n - 2].sentido, h = semiancho(d);
        if (puntaAlFinal(c.extremos)) {
            e.derecha(desplaza(q, d, -LARGO_PUNTA, h));
            e.derecha(desplaza(q, d, -LARGO_PUNTA, MEDIA_PUNTA));
            e.derecha(q);
            e.izquierda(desplaza(q, d, -LARGO_PUNTA, -h));
            e.izquierda(desplaza(q, d, -LARGO_PUNTA, -MEDIA_PUNTA));
        } else {
            e.derecha(desplaza(q, d, 0, h));
            e.izquierda(desplaza(q, d, 0, -h));
        }
    }
    return total;
}
