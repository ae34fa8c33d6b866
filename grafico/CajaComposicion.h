// A labelled box that is part of a larger picture: its owner decides when it is drawn.
#pragma once

#include "grafico/CajaConEtiqueta.h"

using PlantillaCajaComposicion = PlantillaCajaConEtiqueta;

class CajaComposicion : public CajaConEtiqueta {
  public:
    constexpr CajaComposicion() = default;
    constexpr explicit CajaComposicion(const PlantillaCajaComposicion& p) : CajaConEtiqueta(p) {}
    constexpr CajaComposicion& operator=(const PlantillaCajaComposicion& p) {
        CajaConEtiqueta::operator=(p);
        return *this;
    }

    // Box then label, no gating.
    void pinta() override;
};
