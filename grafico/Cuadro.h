// A filled bar without outline.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Cuadro final : public FuncionesDispatchables {
  public:
    constexpr Cuadro() = default;

    void encola(int x1, int y1, int x2, int y2, int color, int trama) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x1, y1, x2, y2, color, trama;
    };
};

extern const Cuadro cuadro;
