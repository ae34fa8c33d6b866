// A text in the given colour, font, direction and size; the record owns a copy of the text.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Escribe final : public FuncionesDispatchables {
  public:
    constexpr Escribe() = default;

    void encola(int x, int y, int color, int fuente, int direccion, int tamano, const char* texto) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x, y, color, fuente, direccion, tamano;
        char* texto;
    };
};

extern const Escribe escribe;
