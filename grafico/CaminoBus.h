#pragma once
// The constant path of a bus band: its points, the junction boxes where it meets or crosses other
// bands, and its end style. Several buses may share one record.

#include "grafico/EstadoSimulacion.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>

// End styles (`extremos`); any other value counts as flat at both ends.
constexpr int32_t SIN_PUNTA = 0x0000;
constexpr int32_t PUNTA_INICIO = 0xFF00;
constexpr int32_t PUNTA_FIN = 0x00FF;
constexpr int32_t PUNTA_AMBAS = 0xFFFF;

// A junction box, the rectangle (x - 4, y - 5) to (x + 4, y + 5) round a point of the path. With
// `lado1` and `lado2` perpendicular it is a corner box, named by a turn from `lado1` to `lado2`;
// otherwise the two name the sides whose outline is opened. `salva` 1 marks a crossing where the
// other band stays on top.
struct UnionBus {
    int32_t x;
    int32_t y;
    int32_t lado1;
    int32_t lado2;
    int32_t salva;
};

struct CaminoBus {
    const PuntoCamino* puntos; // at least 2
    int32_t nPuntos;
    const UnionBus* uniones; // in the order in which the path passes them
    int32_t nUniones;
    int32_t extremos;
};

constexpr bool puntaAlInicio(int32_t extremos) {
    return extremos == PUNTA_AMBAS || extremos == PUNTA_INICIO;
}
constexpr bool puntaAlFinal(int32_t extremos) {
    return extremos == PUNTA_AMBAS || extremos == PUNTA_FIN;
}

// The edges of a junction box.
enum BordeCaja : int32_t { BORDE_ARRIBA, BORDE_DERECHO, BORDE_IZQUIERDO, BORDE_ABAJO };

// The two edges on the outside of a turn from d1 to d2, in the order in which a corner redraws
// them. False when d1 and d2 are not perpendicular.
constexpr bool bordesExteriores(int32_t d1, int32_t d2, BordeCaja& primero, BordeCaja& segundo) {
    const auto es = [&](int32_t a, int32_t b) { return d1 == a && d2 == b; };
    if (es(SENTIDO_DERECHA, SENTIDO_ABAJO) || es(SENTIDO_ARRIBA, SENTIDO_IZQUIERDA)) {
        primero = BORDE_ARRIBA, segundo = BORDE_DERECHO;
    } else if (es(SENTIDO_IZQUIERDA, SENTIDO_ARRIBA) || es(SENTIDO_ABAJO, SENTIDO_DERECHA)) {
        primero = BORDE_IZQUIERDO, segundo = BORDE_ABAJO;
    } else if (es(SENTIDO_ARRIBA, SENTIDO_DERECHA) || es(SENTIDO_IZQUIERDA, SENTIDO_ABAJO)) {
        primero = BORDE_IZQUIERDO, segundo = BORDE_ARRIBA;
    } else if (es(SENTIDO_ABAJO, SENTIDO_IZQUIERDA) || es(SENTIDO_DERECHA, SENTIDO_ARRIBA)) {
        primero = BORDE_ABAJO, segundo = BORDE_DERECHO;
    } else {
        return false;
    }
    return true;
}

// The `salva` that an idle paint gives junction j. The screen-1 control bus crosses the DMA wires
// at (130, 250) and (160, 250), its entries 2 and 3; those wires exist only in configuration 3,
// so in the others the band is painted over the two boxes.
constexpr int32_t salvaAlPintar(const CaminoBus& camino, int32_t j, int32_t configuracion) {
    if (j < 0 || j >= camino.nUniones) return 0;
    if (configuracion != CONFIGURACION_3 && camino.nUniones > 2 && (j == 2 || j == 3)) {
        const UnionBus& u2 = camino.uniones[2];
        const UnionBus& u3 = camino.uniones[3];
        if (u2.x == 130 && u2.y == 250 && u3.x == 160 && u3.y == 250) return 0;
    }
    return camino.uniones[j].salva;
}
