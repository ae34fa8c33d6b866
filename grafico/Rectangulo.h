// An outline rectangle in the colour.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Rectangulo final : public FuncionesDispatchables {
  public:
    constexpr Rectangulo() = default;

    void encola(int x1, int y1, int x2, int y2, int color) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    // Two opposite corners, not a corner and a size; the values are copied, so the caller need
    // keep nothing until the drawing runs.
    struct Parametros {
        int x1, y1, x2, y2, color;
    };
};

extern const Rectangulo rectangulo;
