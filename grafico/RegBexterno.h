// An 8-bit value box in hexadecimal that its owner draws (the LED and micro-switch values).
#pragma once

#include "grafico/RegBComposicion.h"

class RegBexterno : public RegBComposicion {
  public:
    constexpr RegBexterno() = default;
    constexpr explicit RegBexterno(const PlantillaRegB& p) : RegBComposicion(p) {}
    RegBexterno& operator=(const PlantillaRegB& p) {
        RegBComposicion::operator=(p);
        return *this;
    }
    RegBexterno& operator=(uint8_t valor) {
        RegBComposicion::operator=(valor);
        return *this;
    }

    // As RegB, with no gating.
    void pinta() override;
};
