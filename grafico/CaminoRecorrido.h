#pragma once
// A bus path as an animation walks it: forwards, or reversed when the transfer runs from the last
// point to the first. The reversed path is read in place, without a copy: its point k has the
// coordinates of point n - 1 - k and the direction opposite to that of point n - 2 - k, its
// junctions come in reverse order, and an arrowhead at the start becomes one at the end.
// Indices outside the path are held to its first or last element, so a reading never leaves it;
// `unionBus` is read only when the path has junctions.

#include "grafico/CaminoBus.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>

class CaminoRecorrido {
  public:
    constexpr CaminoRecorrido(const CaminoBus& camino, bool inverso) : camino_(&camino), inverso_(inverso) {}

    // False for a path that cannot be walked: no points, or fewer than 2.
    constexpr bool utilizable() const { return !esNulo(camino_->puntos) && camino_->nPuntos >= 2; }

    constexpr int32_t nPuntos() const { return camino_->nPuntos; }
    constexpr int32_t nUniones() const {
        return !esNulo(camino_->uniones) && camino_->nUniones > 0 ? camino_->nUniones : 0;
    }

    constexpr PuntoCamino punto(int32_t k) const {
        const int32_t n = camino_->nPuntos;
        k = limita(k, n);
        if (!inverso_) return camino_->puntos[k];
        const PuntoCamino& p = camino_->puntos[n - 1 - k];
        // The last point of the reversed path keeps the direction of the one before it.
        const int32_t origen = k < n - 1 ? n - 2 - k : 0;
        return {p.x, p.y, sentidoOpuesto(camino_->puntos[origen].sentido)};
    }

    constexpr const UnionBus& unionBus(int32_t k) const {
        const int32_t n = nUniones();
        k = limita(k, n);
        return camino_->uniones[inverso_ ? n - 1 - k : k];
    }

    constexpr int32_t extremos() const {
        if (!inverso_) return camino_->extremos;
        if (camino_->extremos == PUNTA_INICIO) return PUNTA_FIN;
        if (camino_->extremos == PUNTA_FIN) return PUNTA_INICIO;
        return camino_->extremos;
    }

  private:
    static constexpr int32_t limita(int32_t k, int32_t n) { return k < 0 ? 0 : k >= n ? n - 1 : k; }

    const CaminoBus* camino_;
    bool inverso_;
};
