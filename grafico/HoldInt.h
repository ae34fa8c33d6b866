// The INT and HOLD indicators: idle, a dotted bar in the indicator colour hides the label; during
// an interrupt-acknowledge or bus-grant cycle the label shows.
#pragma once

#include "grafico/Etiqueta.h"
#include "grafico/PintarVirtual.h"

struct PlantillaHoldInt {
    int presente, visible;
    PlantillaEtiqueta etiqueta;
    int color;
};

class HoldInt : public PintarVirtual {
  public:
    constexpr HoldInt() = default;
    constexpr explicit HoldInt(const PlantillaHoldInt& p)
        : PintarVirtual(p.presente, p.visible), etiqueta_(p.etiqueta), color_(p.color) {}
    // Only while present; everything but `presente` and `visible`.
    HoldInt& operator=(const PlantillaHoldInt& p) {
        if (presente_ != 0) {
            etiqueta_ = Etiqueta(p.etiqueta);
            color_ = p.color;
        }
        return *this;
    }

    // The idle look: the label's bar covered in close dots of the indicator colour. Only when
    // present, visible, below display level 4 and outside timing-diagram mode.
    void pinta() override;
    // The label shows, under the same test.
    void activa();

    Etiqueta& etiqueta() { return etiqueta_; }
    const Etiqueta& etiqueta() const { return etiqueta_; }
    int color() const { return color_; }

  private:
    bool puedeMostrar() const;

    Etiqueta etiqueta_;
    int color_ = 0;
};
