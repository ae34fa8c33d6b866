/*
 * Lights an arrow segment by segment: short strokes, a jump at each crossing in reach, a closing
 * stroke to the segment's end, and one arrowhead after the last segment. It keeps a pointer to the
 * path record, which must outlive the walk.
 */
#include "grafico/CaminoTrazo.h"

CaminoTrazo::CaminoTrazo(const CaminoFlecha& camino)
    : camino_(&camino), hecho_(camino.puntos == nullptr || camino.nPuntos < 2), i_(0), k_(0), l_{},
      trazoPendiente_(false) {
    if (!hecho_) l_ = camino.puntos[0];
}

bool CaminoTrazo::siguiente(Paso& paso) {
    if (hecho_) return false;
    const int32_t n = camino_->nPuntos;
    const int32_t nCruces = camino_->cruces != nullptr && camino_->nCruces > 0 ? camino_->nCruces : 0;
    if (i_ >= n - 1) {
        hecho_ = true;
        const PuntoCamino& ultimo = camino_->puntos[n - 1];
        paso = {PUNTA, {ultimo.x, ultimo.y, camino_->puntos[n - 2].sentido}, ultimo.x, ultimo.y};
        return true;
    }
    const int32_t d = camino_->puntos[i_].sentido;
    const PuntoCamino destino = camino_->puntos[i_ + 1];
    l_.sentido = d;
    if (trazoPendiente_ || distanciaAlLargo(l_, destino, d) > 2) {
        if (!trazoPendiente_ && k_ < nCruces) {
            const PuntoCamino& x = camino_->cruces[k_];
            // The reach is one pixel more than the gap g, so 2-pixel strokes coming from farther
            // off cannot overrun the near side: going right to a crossing at 100, the jump comes
            // at 94 or 95, and the line resumes at 105.
            const int32_t alcance = esVertical(d) ? 7 : 6;
            if (mismaLinea(l_, x, d) && distanciaAlLargo(l_, x, d) <= alcance) {
                const int32_t g = esHorizontal(x.sentido) ? 5 : 6;
                const PuntoCamino cerca = desplaza(x, x.sentido, -g);
                const PuntoCamino lejos = desplaza(x, x.sentido, g);
                paso = {CRUCE, l_, cerca.x, cerca.y};
                // Along the line the far side of the crossing; across it the line stays where it was.
                if (esHorizontal(d))
                    l_.x = lejos.x;
                else
                    l_.y = lejos.y;
                ++k_;
                trazoPendiente_ = true;
                return true;
            }
        }
        // Clearing the flag here lets the next call measure the distance and look for crossings
        // again.
        trazoPendiente_ = false;
        const PuntoCamino siguiente = desplaza(l_, d, 2);
        paso = {TRAZO, l_, siguiente.x, siguiente.y};
        l_ = siguiente;
        return true;
    }
    // At most 2 pixels are left here, and this stroke brings the line exactly onto the point where
    // the next segment starts.
    paso = {RESTO, l_, destino.x, destino.y};
    ++i_;
    if (i_ < n - 1) l_ = camino_->puntos[i_];
    return true;
}
