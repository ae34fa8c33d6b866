// An 8-bit register box (the instruction register, the devices' byte registers): the label
// followed by the value in two hexadecimal digits, drawn below display level 4.
#pragma once

#include "grafico/RegBComposicion.h"

class RegB : public RegBComposicion {
  public:
    constexpr RegB() = default;
    constexpr explicit RegB(const PlantillaRegB& p) : RegBComposicion(p) {}
    RegB& operator=(const PlantillaRegB& p) {
        RegBComposicion::operator=(p);
        return *this;
    }
    RegB& operator=(uint8_t valor) {
        RegBComposicion::operator=(valor);
        return *this;
    }

    // Only when present, visible, below display level 4 and outside timing-diagram mode; the gate
    // is inline, as the run repaints the instruction register in every fetch.
    void pinta() override {
        if (presente_ != 0 && visible_ != 0 && estado.modoActual() != NIVEL_NINGUNO &&
            estado.modoCronogramas() == 0)
            muestra();
    }

  private:
    // The paint that the gate lets through.
    void muestra();
};
