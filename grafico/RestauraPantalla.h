// Puts a saved image back at (x, y), copied or exclusive-or'ed. The image buffer stays the caller's
// and must stay valid until the command has run.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class RestauraPantalla final : public FuncionesDispatchables {
  public:
    constexpr RestauraPantalla() = default;

    void encola(int x, int y, const void* imagen, int operacion) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    struct Parametros {
        int x, y, operacion;
        const void* imagen;
    };
};

extern const RestauraPantalla restauraPantalla;
