// Saves a rectangle of the page into the caller's image buffer (sized by calculaTamanoImagen),
// which must stay valid until the command has run.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class SalvaPantalla final : public FuncionesDispatchables {
  public:
    constexpr SalvaPantalla() = default;

    void encola(int x1, int y1, int x2, int y2, void* imagen) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x1, y1, x2, y2;
        void* imagen;
    };
};

extern const SalvaPantalla salvaPantalla;
