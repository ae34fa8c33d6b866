// A 3D bar: filled front, top drawn, outline in the border colour.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Cuadro3D final : public FuncionesDispatchables {
  public:
    constexpr Cuadro3D() = default;

    void encola(int x1, int y1, int x2, int y2, int color, int colorBorde, int trama, int profundidad) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x1, y1, x2, y2, color, colorBorde, trama, profundidad;
    };
};

extern const Cuadro3D cuadro3D;
