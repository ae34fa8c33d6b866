// A highlightable labelled box that is part of a larger picture (memory rows, flag boxes, F10):
// its owner decides when it is drawn.
#pragma once

#include "grafico/CajaEtiquetaActiva.h"

using PlantillaCajaComposicionActiva = PlantillaCajaEtiquetaActiva;

class CajaComposicionActiva : public CajaEtiquetaActiva {
  public:
    constexpr CajaComposicionActiva() = default;
    constexpr explicit CajaComposicionActiva(const PlantillaCajaComposicionActiva& p)
        : CajaEtiquetaActiva(p) {}
    constexpr CajaComposicionActiva& operator=(const PlantillaCajaComposicionActiva& p) {
        CajaEtiquetaActiva::operator=(p);
        return *this;
    }

    // Box and label by their highlight flags, no gating.
    void pinta() override;
    // Both flags set, box and label highlighted, no gating.
    void activa();
    // Both flags cleared, box and label normal, no gating.
    void desactiva();
};
