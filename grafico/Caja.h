// A box: a frame with an optional shadow. Its `pinta` is not gated: owners call it when they want
// the box drawn.
#pragma once

#include "grafico/Marco.h"
#include "grafico/PintarVirtual.h"

struct PlantillaCaja {
    int presente, visible;
    PlantillaMarco marco;
    // Shadow direction: 0 up-right, 1 up-left, 2 down-right, 3 down-left, 4 no shadow.
    int colorSombra, tramaSombra, direccionSombra;
};

class Caja : public PintarVirtual {
  public:
    static constexpr int SIN_SOMBRA = 4;

    constexpr Caja() = default;
    constexpr explicit Caja(const PlantillaCaja& p)
        : PintarVirtual(p.presente, p.visible), marco_(p.marco), colorSombra_(p.colorSombra),
          tramaSombra_(p.tramaSombra), direccionSombra_(p.direccionSombra) {}
    // Geometry and colours from the template; `presente` and `visible` stay as they are.
    constexpr Caja& operator=(const PlantillaCaja& p) {
        marco_ = Marco(p.marco);
        colorSombra_ = p.colorSombra;
        tramaSombra_ = p.tramaSombra;
        direccionSombra_ = p.direccionSombra;
        return *this;
    }

    void pinta() override;

    Marco& marco() { return marco_; }
    const Marco& marco() const { return marco_; }
    int& x() { return marco_.x(); }
    int& y() { return marco_.y(); }
    int& ancho() { return marco_.ancho(); }
    int& alto() { return marco_.alto(); }
    int colorSombra() const { return colorSombra_; }
    int tramaSombra() const { return tramaSombra_; }
    int direccionSombra() const { return direccionSombra_; }

  protected:
    // The box in the given fill, border and shadow colours.
    void dibuja(int relleno, int borde, int sombra) const;

    Marco marco_;
    int colorSombra_ = 0;
    int tramaSombra_ = 0;
    int direccionSombra_ = 0;
};
