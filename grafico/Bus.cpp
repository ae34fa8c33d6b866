/*
 * Draws a bus as a black band with a red outline, fills it with red step by step and runs a light
 * red marker along it. asignaCamino computes the outline that dibuja queues; rellena and marca
 * instead walk the path through CaminoRelleno and CaminoTramo, whose steps choose the shape to
 * draw. The polygon shapes are placed relative to a point and a direction, so one formula serves
 * each direction. Both animations set animacionEnCurso and put its former value back on leaving,
 * and both give up when the level is NIVEL_NINGUNO after a wait.
 */
#include "grafico/Bus.h"

#include "grafico/CaminoContorno.h"
#include "grafico/CaminoRelleno.h"
#include "grafico/CaminoTramo.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"

namespace {

constexpr int SOLIDA = 1;

// Half-sizes of a junction box: (x - 4, y - 5) to (x + 4, y + 5).
constexpr int32_t MEDIO_ANCHO_CAJA = 4;
constexpr int32_t MEDIO_ALTO_CAJA = 5;

struct Punto {
    int x, y;
};

// The local array holds 5 points, so n must not exceed 5; the largest shape, that of
// avanzaRelleno, uses them all.
void poligonoRelleno(int color, int n, const Punto* puntos) {
    int xy[2 * 5];
    for (int i = 0; i < n; ++i) {
        xy[2 * i] = puntos[i].x;
        xy[2 * i + 1] = puntos[i].y;
    }
    poligono.encola(color, SOLIDA, color, n, xy);
}

// k counts pixels along direction d, negative ones backwards, and m counts them sideways.
Punto en(PuntoCamino p, int32_t d, int32_t k, int32_t m = 0) {
    const PuntoCamino q = desplaza(p, d, k, m);
    return {q.x, q.y};
}

// An edge of a junction box as a solid line.
void bordeCaja(int32_t x, int32_t y, BordeCaja borde, int color) {
    const int32_t a = MEDIO_ANCHO_CAJA, b = MEDIO_ALTO_CAJA;
    switch (borde) {
    case BORDE_ARRIBA:
        linea.encola(x - a, y - b, x + a, y - b, color, 0);
        break;
    case BORDE_DERECHO:
        linea.encola(x + a, y - b, x + a, y + b, color, 0);
        break;
    case BORDE_IZQUIERDO:
        linea.encola(x - a, y - b, x - a, y + b, color, 0);
        break;
    case BORDE_ABAJO:
        linea.encola(x - a, y + b, x + a, y + b, color, 0);
        break;
    }
}

// The middle of an edge of a junction box.
Punto mitadBorde(int32_t x, int32_t y, BordeCaja borde) {
    switch (borde) {
    case BORDE_ARRIBA:
        return {x, y - MEDIO_ALTO_CAJA};
    case BORDE_DERECHO:
        return {x + MEDIO_ANCHO_CAJA, y};
    case BORDE_IZQUIERDO:
        return {x - MEDIO_ANCHO_CAJA, y};
    case BORDE_ABAJO:
        return {x, y + MEDIO_ALTO_CAJA};
    }
    return {x, y};
}

// Opens the outline on one side of a junction box with a black line across that side.
void abreLado(const UnionBus& u, int32_t lado) {
    // Each line stops one pixel short of the box's corners, which keep their colour: with x = 100
    // the top line runs from 97 to 103, while the box spans 96 to 104.
    const int32_t x = u.x, y = u.y;
    switch (lado) {
    case SENTIDO_ARRIBA:
        linea.encola(x - 3, y - 5, x + 3, y - 5, NEGRO, 0);
        break;
    case SENTIDO_IZQUIERDA:
        linea.encola(x - 4, y - 4, x - 4, y + 4, NEGRO, 0);
        break;
    case SENTIDO_DERECHA:
        linea.encola(x + 4, y - 4, x + 4, y + 4, NEGRO, 0);
        break;
    case SENTIDO_ABAJO:
        linea.encola(x - 3, y + 5, x + 3, y + 5, NEGRO, 0);
        break;
    default:
        break;
    }
}

} // namespace

Bus::Bus(const CaminoBus& camino, GrupoBuses* grupo) : grupo_(grupo) {
    asignaCamino(camino);
}

// Only the address of the path is kept, so the path must outlive the bus. The outline is computed
// here and not in dibuja: a path changed later needs another call.
void Bus::asignaCamino(const CaminoBus& camino) {
    camino_ = &camino;
    nVertices_ = CaminoContorno::calcula(camino, contorno_, MAXIMO_VERTICES);
}

bool Bus::puedePintar() const {
    if (presente_ == 0 || visible_ == 0 || estado.modoCronogramas() != 0) return false;
    const int nivel = estado.modoActual();
    return nivel == NIVEL_COMPLETO || (nivel <= NIVEL_LINEAS && estado.animaBuses() != 0);
}

// Stricter than puedePintar: NIVEL_COMPLETO alone is not enough here, animaBuses must be on as
// well.
bool Bus::puedeMarcar() const {
    if (presente_ == 0 || visible_ == 0 || estado.modoCronogramas() != 0) return false;
    return estado.modoActual() <= NIVEL_LINEAS && estado.animaBuses() != 0;
}

void Bus::dibuja() {
    if (!puedePintar() || camino_ == nullptr) return;
    const CaminoBus& c = *camino_;
    // A null junction list counts as empty, and the count is capped because the local arrays below
    // have MAXIMO_UNIONES places.
    int32_t nUniones = c.uniones != nullptr && c.nUniones > 0 ? c.nUniones : 0;
    if (nUniones > MAXIMO_UNIONES) nUniones = MAXIMO_UNIONES;

    // Before the outline: the saved boxes into their buffers, and the outer-edge colours of the
    // corner boxes as the page shows them now.
    int borde1[MAXIMO_UNIONES] = {};
    int borde2[MAXIMO_UNIONES] = {};
    // Buffer number of each junction's saved box, or -1 when it has none. If only junctions 0 and
    // 2 of three are saved, this holds 0, -1, 1.
    int imagen[MAXIMO_UNIONES];
    int32_t salvadas = 0;
    const int configuracion = estado.configuracion();
    for (int32_t j = 0; j < nUniones; ++j) {
        const UnionBus& u = c.uniones[j];
        const int x1 = u.x - MEDIO_ANCHO_CAJA, y1 = u.y - MEDIO_ALTO_CAJA;
        const int x2 = u.x + MEDIO_ANCHO_CAJA, y2 = u.y + MEDIO_ALTO_CAJA;
        imagen[j] = -1;
        // A box is saved only while a buffer is free and its image fits into one; otherwise it
        // keeps -1 and is not restored at the end.
        if (salvaAlPintar(c, j, configuracion) == 1 && salvadas < MAXIMO_SALVADAS &&
            calculaTamanoImagen(x1, y1, x2, y2) <= static_cast<unsigned>(TAMANO_IMAGEN_UNION)) {
            imagen[j] = salvadas++;
            salvaPantalla.encola(x1, y1, x2, y2, imagenes_[imagen[j]]);
        }
        if (sonPerpendiculares(u.lado1, u.lado2))
            leeBordesEsquina({u.x, u.y, u.lado1}, u.lado1, u.lado2, borde1[j], borde2[j]);
    }

    // This paints over the junction boxes, so the saving and the colour reading above have to come
    // before it.
    if (nVertices_ > 0) poligono.encola(NEGRO, SOLIDA, ROJO, nVertices_, contorno_);

    for (int32_t j = 0; j < nUniones; ++j) {
        const UnionBus& u = c.uniones[j];
        // At a corner the whole box is repainted and its two outer edges get back the colours read
        // earlier. Any other junction only has its two sides opened.
        if (sonPerpendiculares(u.lado1, u.lado2)) {
            rellenaEsquina({u.x, u.y, u.lado1}, u.lado1, u.lado2, borde1[j], borde2[j], NEGRO);
        } else {
            abreLado(u, u.lado1);
            abreLado(u, u.lado2);
        }
        // Restored last, so that the saved picture replaces whatever the outline and the opened
        // sides left in the box.
        if (imagen[j] >= 0)
            restauraPantalla.encola(u.x - MEDIO_ANCHO_CAJA, u.y - MEDIO_ALTO_CAJA, imagenes_[imagen[j]], 0);
    }
}

void Bus::rellena(int inverso) {
    if (!puedePintar() || camino_ == nullptr) return;
    // The former value is kept rather than assumed to be 0, so a caller that had already set the
    // flag finds it unchanged. The early return below has to restore it too.
    const int animacion = estado.animacionEnCurso();
    estado.animacionEnCurso() = 1;

    CaminoRelleno relleno(*camino_, inverso);
    CaminoRelleno::Paso p{};
    while (relleno.siguiente(p)) {
        const int32_t d = p.desde.sentido;
        switch (p.tipo) {
        case CaminoRelleno::PUNTA:
            rellenaPunta(p.desde, d, ROJO);
            break;
        case CaminoRelleno::AVANCE:
            espera.encola();
            // Tested after the wait because the level can change while waiting, and before drawing
            // so that no further piece is added.
            if (estado.modoActual() == NIVEL_NINGUNO) {
                // A stop request: the band stays partly red.
                fijaActivado(0);
                estado.animacionEnCurso() = animacion;
                return;
            }
            avanzaRelleno(p.desde, d, ROJO);
            break;
        case CaminoRelleno::HASTA:
            rellenaHasta(p.desde, p.hastaX, p.hastaY, d, ROJO, p.modo);
            break;
        case CaminoRelleno::ESQUINA: {
            int c1 = 0, c2 = 0;
            // The edge colours must be read before the corner is filled, since the fill covers the
            // edges too.
            leeBordesEsquina(p.desde, d, p.sentido2, c1, c2);
            rellenaEsquina(p.desde, d, p.sentido2, c1, c2, ROJO);
            break;
        }
        }
    }
    estado.animacionEnCurso() = animacion;
}

void Bus::marca(int primero, int ultimo, int inverso, int union0) {
    // On screen 0 the marker runs only from an end of the control bus.
    if (estado.pantalla() == PANTALLA_CPU && !CaminoTramo::empiezaEnExtremo(primero, inverso)) return;
    if (!puedeMarcar() || camino_ == nullptr) return;
    const int animacion = estado.animacionEnCurso();
    estado.animacionEnCurso() = 1;

    CaminoTramo tramo(*camino_, primero, ultimo, inverso, union0);
    CaminoTramo::Paso p{};
    while (tramo.siguiente(p)) {
        const int32_t d = p.marca.sentido;
        switch (p.tipo) {
        case CaminoTramo::PUNTO_UNICO:
            dibujaMarca(p.marca, d, 2, ROJO_CLARO);
            borraMarca(p.marca, d, 2);
            break;
        case CaminoTramo::SALTO:
            saltaUnion(p.marca, d, CaminoTramo::AVANCE);
            break;
        case CaminoTramo::MARCA:
            espera.encola();
            // This break leaves only the switch; the test after it ends the walk. A stop at the
            // first wait draws no marker, one at the second leaves the marker on the page.
            if (estado.modoActual() == NIVEL_NINGUNO) break;
            dibujaMarca(p.marca, d, CaminoTramo::AVANCE, ROJO_CLARO);
            espera.encola();
            if (estado.modoActual() == NIVEL_NINGUNO) break;
            borraMarca(p.marca, d, CaminoTramo::AVANCE);
            break;
        }
        if (estado.modoActual() == NIVEL_NINGUNO) {
            // A stop request at one of the waits.
            fijaActivado(0);
            break;
        }
    }
    estado.animacionEnCurso() = animacion;
}

// ---- Fill shapes -------------------------------------------------------------------------------

void Bus::rellenaPunta(PuntoCamino f, int32_t d, int color) {
    // The tip is at f and the base lies 16 pixels further along, 8 to each side: going right from
    // (100, 50), the base is at x = 116 from y = 42 to 58.
    const Punto t[3] = {{f.x, f.y}, en(f, d, 16, 8), en(f, d, 16, -8)};
    poligonoRelleno(color, 3, t);
}

// A band piece with a pointed front: full width from f to 2 pixels ahead, then narrowing to a
// point 7 ahead. Going right from x = 100, the sides end at 102 and the point is at 107.
void Bus::avanzaRelleno(PuntoCamino f, int32_t d, int color) {
    const int32_t h = semiancho(d);
    const Punto t[5] = {en(f, d, 0, h), en(f, d, 0, -h), en(f, d, 2, -h), en(f, d, 7), en(f, d, 2, h)};
    poligonoRelleno(color, 5, t);
}

// The far end is moved back by a margin that depends on modo and direction. The target point is
// given direction d so that both ends are widened along the same axis.
void Bus::rellenaHasta(PuntoCamino f, int32_t hastaX, int32_t hastaY, int32_t d, int color, int32_t modo) {
    const int32_t h = semiancho(d);
    const int32_t o = CaminoRelleno::margenHasta(modo, d);
    const PuntoCamino t{hastaX, hastaY, d};
    const Punto q[4] = {en(f, d, 0, h), en(f, d, 0, -h), en(t, d, -o, -h), en(t, d, -o, h)};
    poligonoRelleno(color, 4, q);
}

// One pixel in the middle of each outer edge gives the colour for that whole edge. For a box at
// (100, 50) the top edge is read at (100, 45) and the right one at (104, 50). Sides that form no
// corner give 0 for both.
void Bus::leeBordesEsquina(PuntoCamino f, int32_t d1, int32_t d2, int& c1, int& c2) {
    BordeCaja primero{}, segundo{};
    if (!bordesExteriores(d1, d2, primero, segundo)) {
        c1 = c2 = 0;
        return;
    }
    const Punto m1 = mitadBorde(f.x, f.y, primero), m2 = mitadBorde(f.x, f.y, segundo);
    c1 = leePixel(m1.x, m1.y);
    c2 = leePixel(m2.x, m2.y);
}

void Bus::rellenaEsquina(PuntoCamino f, int32_t d1, int32_t d2, int c1, int c2, int color) {
    BordeCaja primero{}, segundo{};
    if (!bordesExteriores(d1, d2, primero, segundo)) return;
    // The fill covers all 9 by 11 pixels, edges included, so the outer edges are drawn after it.
    // The other two sides keep the fill colour, which leaves the corner open towards the bus.
    cuadro.encola(f.x - MEDIO_ANCHO_CAJA, f.y - MEDIO_ALTO_CAJA, f.x + MEDIO_ANCHO_CAJA,
                  f.y + MEDIO_ALTO_CAJA, color, SOLIDA);
    bordeCaja(f.x, f.y, primero, c1);
    bordeCaja(f.x, f.y, segundo, c2);
}

// ---- Marker shapes -----------------------------------------------------------------------------

void Bus::dibujaMarca(PuntoCamino m, int32_t d, int32_t s, int color) {
    // The tip is at m and the base lies s pixels behind it, s to each side: with s = 2, going
    // right to (100, 50), the base is at x = 98 from y = 48 to 52.
    const Punto t[3] = {{m.x, m.y}, en(m, d, -s, s), en(m, d, -s, -s)};
    poligonoRelleno(color, 3, t);
}

// Paints the band's black over the marker, from behind its base to one pixel past the tip. Only
// the length follows s; the half-width is fixed at 3 pixels on vertical runs and 4 on horizontal
// ones. Going up to y = 50 with s = 2, rows 49 to 53 are cleared.
void Bus::borraMarca(PuntoCamino m, int32_t d, int32_t s) {
    const int32_t x = m.x, y = m.y;
    switch (d) {
    case SENTIDO_ARRIBA:
        cuadro.encola(x - 3, y - 1, x + 3, y + s + 1, NEGRO, SOLIDA);
        break;
    case SENTIDO_ABAJO:
        cuadro.encola(x - 3, y - s - 1, x + 3, y + 1, NEGRO, SOLIDA);
        break;
    case SENTIDO_IZQUIERDA:
        cuadro.encola(x - 1, y - 4, x + s + 1, y + 4, NEGRO, SOLIDA);
        break;
    case SENTIDO_DERECHA:
        cuadro.encola(x - s, y - 4, x + 1, y + 4, NEGRO, SOLIDA);
        break;
    default:
        break;
    }
}

void Bus::saltaUnion(PuntoCamino m, int32_t d, int32_t s) {
    // The marker shows at the near side of the crossing; the walk moves it to the far side.
    dibujaMarca(m, d, s, ROJO_CLARO);
    borraMarca(m, d, s);
}
