// A straight line, solid or dashed. The only command that sets the line style.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Linea final : public FuncionesDispatchables {
  public:
    constexpr Linea() = default;

    void encola(int x1, int y1, int x2, int y2, int color, int discontinua) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x1, y1, x2, y2, color, discontinua;
    };
};

extern const Linea linea;
