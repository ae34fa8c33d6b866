// The paced wait that gives every animation its speed and where a stop request takes effect. Its
// length is fixed when it is queued: 1 ms at display level 4, otherwise the wait unit times
// (32 - speed). Running it sleeps half, then either, on a stop request, empties the drawing queue
// and sets display level 4, or sleeps the other half.
#pragma once

#include "grafico/FuncionesDispatchables.h"

class Espera final : public FuncionesDispatchables {
  public:
    constexpr Espera() = default;

    void encola() const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;
};

extern const Espera espera;
