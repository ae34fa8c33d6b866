// A 16-bit register box: a highlightable labelled box holding a 16-bit value. It is the base of
// RegX; no object is a plain RegW.
#pragma once

#include <cstdint>

#include "grafico/CajaEtiquetaActiva.h"
#include "grafico/UnionW.h"

struct PlantillaRegX {
    PlantillaCajaEtiquetaActiva caja;
    uint16_t valor;
};
using PlantillaRegW = PlantillaRegX;

class RegW : public CajaEtiquetaActiva {
  public:
    // Label, formatted value and terminating zero.
    static constexpr int TAMANO_MOSTRADO = 32;

    constexpr RegW() = default;
    constexpr explicit RegW(const PlantillaRegW& p) : CajaEtiquetaActiva(p.caja), valor_(p.valor) {
        compruebaSitioDelValor(p.caja.etiqueta.etiqueta.texto.texto(), 5);
    }
    // Only while present; everything but `presente`, `visible` and the value (the highlight
    // flags come from the template too).
    RegW& operator=(const PlantillaRegW& p) {
        if (presente_ != 0) CajaEtiquetaActiva::operator=(p.caja);
        return *this;
    }

    // Box and label by their highlight flags, showing the value: only when present, visible,
    // below display level 4 and outside timing-diagram mode. The gate is inline: the run repaints
    // register boxes in most micro-operations, and at level 4 that is all it does.
    void pinta() override {
        if (puedeMostrar()) muestra();
    }
    // Writes into `destino` (TAMANO_MOSTRADO bytes) the text the box shows: here the label, a blank
    // and four upper-case hexadecimal digits, all upper-cased.
    virtual void formatea(char* destino) const;

    uint16_t valor() const { return valor_.valor(); }
    void fijaValor(uint16_t valor) { valor_.fijaValor(valor); }
    uint8_t& alto() { return valor_.alto(); }
    uint8_t& bajo() { return valor_.bajo(); }
    uint8_t alto() const { return valor_.alto(); }
    uint8_t bajo() const { return valor_.bajo(); }

  protected:
    // The gate of `pinta`.
    bool puedeMostrar() const {
        return presente_ != 0 && visible_ != 0 && estado.modoActual() != NIVEL_NINGUNO &&
               estado.modoCronogramas() == 0;
    }

    UnionW valor_;

  private:
    // The paint that the gate lets through.
    void muestra();
};
