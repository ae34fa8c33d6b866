// A background bar of the board, drawn during a full repaint of its screen.
#pragma once

#include "grafico/Barra.h"
#include "grafico/PintarVirtual.h"

struct PlantillaFondo {
    int presente, visible;
    PlantillaBarra barra;
};

class Fondo : public PintarVirtual {
  public:
    constexpr Fondo() = default;
    constexpr explicit Fondo(const PlantillaFondo& p)
        : PintarVirtual(p.presente, p.visible), barra_(p.barra) {}

    // The filled bar, when visible, during a full repaint and outside timing-diagram mode; the
    // configuration (`presente`) is not tested. Identical pixels are not painted again: when the
    // page still shows this bar as its last paint left it (nothing drew over it since, and no
    // drawing waits in the queue), the paint is skipped.
    void pinta() override;

    Barra& barra() { return barra_; }
    const Barra& barra() const { return barra_; }

  private:
    static constexpr int SIN_VIGILAR = -2;
    Barra barra_;
    // The kit's number for this bar once it has been painted (-1: the kit watches no more bars).
    int vigilada_ = SIN_VIGILAR;
};
