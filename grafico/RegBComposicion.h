// An 8-bit value box that its owner draws (the status panel's screen, configuration and speed):
// the label followed by the value in two decimal digits.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"

struct PlantillaRegB {
    PlantillaCajaConEtiqueta caja;
    uint8_t valor;
};

class RegBComposicion : public CajaConEtiqueta {
  public:
    // Label, suffix and terminating zero of the text a value box draws.
    static constexpr int TAMANO_MOSTRADO = 32;

    constexpr RegBComposicion() = default;
    constexpr explicit RegBComposicion(const PlantillaRegB& p) : CajaConEtiqueta(p.caja), valor_(p.valor) {
        compruebaSitioDelValor(p.caja.etiqueta.texto.texto(), 3);
    }
    // Only while present; everything but `presente`, `visible` and the value.
    RegBComposicion& operator=(const PlantillaRegB& p) {
        if (presente_ != 0) CajaConEtiqueta::operator=(p.caja);
        return *this;
    }
    // Sets the value; never draws.
    RegBComposicion& operator=(uint8_t valor) {
        valor_ = valor;
        return *this;
    }

    // Box, then label with " 07": a blank and the value in decimal with a leading 0 below 10, the
    // suffix cut to three characters (123 shows " 12"). No gating.
    void pinta() override;

    uint8_t valor() const { return valor_; }

    // The label followed by the value in decimal, as drawn.
    void formateaDecimal(char* destino) const;
    // The label followed by a blank and the value in two upper-case hexadecimal digits.
    void formateaHexadecimal(char* destino) const;

  protected:
    uint8_t valor_ = 0;
};
