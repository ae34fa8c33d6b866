// What every device action that draws needs: `animaBuses` held at 1 while it runs, so that a
// device's wires and arrows also animate at display levels 1 and 2; and the gate of a device's
// register boxes.
#pragma once

#include "grafico/EstadoSimulacion.h"
#include "grafico/PintarVirtual.h"

// Saves `animaBuses`, sets it to 1 for the life of the object and puts it back, on every path.
class AnimacionForzada {
  public:
    AnimacionForzada() : anterior_(estado.animaBuses()) { estado.animaBuses() = 1; }
    ~AnimacionForzada() { estado.animaBuses() = anterior_; }
    AnimacionForzada(const AnimacionForzada&) = delete;
    AnimacionForzada& operator=(const AnimacionForzada&) = delete;

  private:
    int anterior_;
};

// A device's registers show while the device is present and visible, below display level 4 and
// outside timing-diagram mode.
inline bool registrosVisibles(const PintarVirtual& dispositivo) {
    return dispositivo.presente() != 0 && dispositivo.visible() != 0 &&
           estado.modoActual() != NIVEL_NINGUNO && estado.modoCronogramas() == 0;
}
