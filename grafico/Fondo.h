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
    // configuration (`presente`) is not tested.
    void pinta() override;

    Barra& barra() { return barra_; }
    const Barra& barra() const { return barra_; }

  private:
    Barra barra_;
};
