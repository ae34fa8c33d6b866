// A bar with a border: one 3D bar, or a number of nested flat frames.
#pragma once

#include "grafico/Barra.h"

struct PlantillaMarco {
    PlantillaBarra barra;
    int colorBorde, profundidad, tresD;
};

class Marco : public Barra {
  public:
    constexpr Marco() = default;
    constexpr explicit Marco(const PlantillaMarco& p)
        : Barra(p.barra), colorBorde_(p.colorBorde), profundidad_(p.profundidad), tresD_(p.tresD) {}
    constexpr Marco& operator=(const PlantillaMarco& p) {
        *this = Marco(p);
        return *this;
    }

    // In the frame's own colours.
    void pinta() const { pinta(color_, colorBorde_); }
    // With `tresD`: one Cuadro3D of depth `profundidad`; otherwise `profundidad` nested frames of
    // depth 0, each 1 pixel further in on every side (none when `profundidad` is 0).
    void pinta(int relleno, int borde) const;

    int colorBorde() const { return colorBorde_; }
    int profundidad() const { return profundidad_; }
    int tresD() const { return tresD_; }

  protected:
    int colorBorde_ = 0;
    int profundidad_ = 0;
    int tresD_ = 0;
};
