// A filled polygon of n points (2n coordinates x0, y0, x1, y1 ...); the record owns a copy of them.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Poligono final : public FuncionesDispatchables {
  public:
    constexpr Poligono() = default;

    void encola(int color, int trama, int colorBorde, int n, const int* puntos) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int color, trama, colorBorde, n;
        int* puntos;
    };
};

extern const Poligono poligono;
