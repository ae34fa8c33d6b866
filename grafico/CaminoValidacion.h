#pragma once
// Checks of a wire path: what the drawing and the animations take for granted. Every path record
// of the machine is checked by these at compile time.

#include "grafico/CaminoBus.h"
#include "grafico/CaminoFlecha.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>

enum class DefectoCamino : int32_t {
    NINGUNO,
    POCOS_PUNTOS,                  // fewer than 2 points, or no point list
    SENTIDO_DESCONOCIDO,           // a direction code that is none of the four
    SEGMENTO_DIAGONAL,             // two consecutive points differ in x and in y
    SEGMENTO_NULO,                 // two consecutive points are the same point
    SENTIDO_EQUIVOCADO,            // a segment runs against the direction written for it
    ULTIMO_SENTIDO,                // the last point's direction differs from the one before it
    FUERA_DE_PAGINA,               // a point too near the page's edge for the band and its arrowhead
    EXTREMOS_DESCONOCIDOS,         // an end style that is none of the four
    UNION_FUERA_DEL_CAMINO,        // a junction box that is not centred on the path
    LADO_DESCONOCIDO,              // a junction side that is no direction
    SALVA_NO_BINARIA,              // `salva` neither 0 nor 1
    UNIONES_SALVADAS_DESORDENADAS, // saved crossings not in the order in which the path passes them
    ESQUINA_SIN_GIRO,              // a corner box away from a turn of the path with the same outer edges
    CRUCE_FUERA_DEL_CAMINO,        // an arrow's crossing that is not on the arrow
    CRUCE_CONTRA_SENTIDO,          // a crossing whose direction is not the line's there
    CRUCES_DESORDENADOS,           // crossings not in the order in which the line reaches them
};

// Margin kept from the page's edges: half a band and an arrowhead's half-width.
constexpr int32_t MARGEN_PAGINA = 8;

// Distance along the path from its first point to (x, y), or -1 when the point is not on the path;
// `segmento` receives the index of the first segment that holds it.
constexpr int32_t posicionEnCamino(const PuntoCamino* p, int32_t n, int32_t x, int32_t y, int32_t& segmento) {
    int32_t recorrido = 0;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const PuntoCamino a = p[i], b = p[i + 1];
        const int32_t x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
        const int32_t y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
        if (x0 <= x && x <= x1 && y0 <= y && y <= y1) {
            segmento = i;
            return recorrido + (x - a.x) * (x - a.x < 0 ? -1 : 1) + (y - a.y) * (y - a.y < 0 ? -1 : 1);
        }
        recorrido += (x1 - x0) + (y1 - y0);
    }
    segmento = -1;
    return -1;
}

constexpr DefectoCamino defectoDePuntos(const PuntoCamino* p, int32_t n) {
    if (esNulo(p) || n < 2) return DefectoCamino::POCOS_PUNTOS;
    for (int32_t i = 0; i < n; ++i) {
        if (!esSentido(p[i].sentido)) return DefectoCamino::SENTIDO_DESCONOCIDO;
        if (p[i].x < MARGEN_PAGINA || p[i].x > 639 - MARGEN_PAGINA || p[i].y < MARGEN_PAGINA ||
            p[i].y > 479 - MARGEN_PAGINA)
            return DefectoCamino::FUERA_DE_PAGINA;
    }
    for (int32_t i = 0; i + 1 < n; ++i) {
        const PuntoCamino a = p[i], b = p[i + 1];
        if (a.x != b.x && a.y != b.y) return DefectoCamino::SEGMENTO_DIAGONAL;
        if (a.x == b.x && a.y == b.y) return DefectoCamino::SEGMENTO_NULO;
        const int32_t d = a.sentido;
        if (!mismaLinea(a, b, d) || distanciaAlLargo(a, b, d) <= 0) return DefectoCamino::SENTIDO_EQUIVOCADO;
    }
    if (p[n - 1].sentido != p[n - 2].sentido) return DefectoCamino::ULTIMO_SENTIDO;
    return DefectoCamino::NINGUNO;
}

constexpr DefectoCamino defectoDeCamino(const CaminoBus& c) {
    const DefectoCamino defecto = defectoDePuntos(c.puntos, c.nPuntos);
    if (defecto != DefectoCamino::NINGUNO) return defecto;
    if (c.extremos != SIN_PUNTA && c.extremos != PUNTA_INICIO && c.extremos != PUNTA_FIN &&
        c.extremos != PUNTA_AMBAS)
        return DefectoCamino::EXTREMOS_DESCONOCIDOS;
    if (c.nUniones < 0 || (c.nUniones > 0 && esNulo(c.uniones))) return DefectoCamino::UNION_FUERA_DEL_CAMINO;
    int32_t ultimaSalvada = -1;
    for (int32_t j = 0; j < c.nUniones; ++j) {
        const UnionBus& u = c.uniones[j];
        int32_t segmento = -1;
        const int32_t posicion = posicionEnCamino(c.puntos, c.nPuntos, u.x, u.y, segmento);
        if (posicion < 0) return DefectoCamino::UNION_FUERA_DEL_CAMINO;
        if (!esSentido(u.lado1) || !esSentido(u.lado2)) return DefectoCamino::LADO_DESCONOCIDO;
        if (u.salva != 0 && u.salva != 1) return DefectoCamino::SALVA_NO_BINARIA;
        if (u.salva == 1) {
            if (posicion <= ultimaSalvada) return DefectoCamino::UNIONES_SALVADAS_DESORDENADAS;
            ultimaSalvada = posicion;
        }
        if (sonPerpendiculares(u.lado1, u.lado2)) {
            // A corner box sits on a turn of the path and opens the same outer edges as that turn.
            bool enGiro = false;
            for (int32_t i = 1; i + 1 < c.nPuntos; ++i) {
                const PuntoCamino& q = c.puntos[i];
                BordeCaja a1{}, a2{}, b1{}, b2{};
                if (q.x == u.x && q.y == u.y &&
                    bordesExteriores(c.puntos[i - 1].sentido, q.sentido, a1, a2) &&
                    bordesExteriores(u.lado1, u.lado2, b1, b2) && a1 == b1 && a2 == b2)
                    enGiro = true;
            }
            if (!enGiro) return DefectoCamino::ESQUINA_SIN_GIRO;
        }
    }
    return DefectoCamino::NINGUNO;
}

constexpr DefectoCamino defectoDeCamino(const CaminoFlecha& c) {
    const DefectoCamino defecto = defectoDePuntos(c.puntos, c.nPuntos);
    if (defecto != DefectoCamino::NINGUNO) return defecto;
    if (c.nCruces < 0 || (c.nCruces > 0 && esNulo(c.cruces))) return DefectoCamino::CRUCE_FUERA_DEL_CAMINO;
    int32_t anterior = -1;
    for (int32_t j = 0; j < c.nCruces; ++j) {
        const PuntoCamino& x = c.cruces[j];
        int32_t segmento = -1;
        const int32_t posicion = posicionEnCamino(c.puntos, c.nPuntos, x.x, x.y, segmento);
        if (posicion < 0) return DefectoCamino::CRUCE_FUERA_DEL_CAMINO;
        if (x.sentido != c.puntos[segmento].sentido) return DefectoCamino::CRUCE_CONTRA_SENTIDO;
        if (posicion <= anterior) return DefectoCamino::CRUCES_DESORDENADOS;
        anterior = posicion;
    }
    return DefectoCamino::NINGUNO;
}
