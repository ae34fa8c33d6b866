// A filled circle: fill in the colour and pattern, outline in the colour.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Circulo final : public FuncionesDispatchables {
  public:
    constexpr Circulo() = default;

    void encola(int x, int y, int trama, int color, int radio) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x, y, color, trama, radio;
    };
};

extern const Circulo circulo;
