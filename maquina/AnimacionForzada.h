// Saves `animaBuses`, sets it to 1 for the life of the object and puts it back, so that a
// device's wires and arrows also animate at display levels 1 and 2.
#pragma once

#include "grafico/EstadoSimulacion.h"

class AnimacionForzada {
  public:
    AnimacionForzada() : anterior_(estado.animaBuses()) { estado.animaBuses() = 1; }
    ~AnimacionForzada() { estado.animaBuses() = anterior_; }
    AnimacionForzada(const AnimacionForzada&) = delete;
    AnimacionForzada& operator=(const AnimacionForzada&) = delete;

  private:
    int anterior_;
};
