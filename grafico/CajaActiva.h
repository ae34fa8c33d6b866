// A box that can be highlighted: it remembers whether it is, so that a later repaint shows it as
// it was last drawn. Not gated.
#pragma once

#include "grafico/Caja.h"

struct PlantillaCajaActiva {
    PlantillaCaja caja;
    int activada, colorActivo, colorBordeActivo, colorSombraActivo;
};

class CajaActiva : public Caja {
  public:
    constexpr CajaActiva() = default;
    constexpr explicit CajaActiva(const PlantillaCajaActiva& p)
        : Caja(p.caja), activada_(p.activada), colorActivo_(p.colorActivo),
          colorBordeActivo_(p.colorBordeActivo), colorSombraActivo_(p.colorSombraActivo) {}
    constexpr CajaActiva& operator=(const PlantillaCajaActiva& p) {
        Caja::operator=(p.caja);
        activada_ = p.activada;
        colorActivo_ = p.colorActivo;
        colorBordeActivo_ = p.colorBordeActivo;
        colorSombraActivo_ = p.colorSombraActivo;
        return *this;
    }

    // Highlighted when `activada`, else normal.
    void pinta() override;
    // The box in its highlight colours; `activada` = 1.
    void pintaActiva();
    // `activada` = 0, then the box in its normal colours.
    void desactiva();

    int activada() const { return activada_; }

  protected:
    int activada_ = 0;
    int colorActivo_ = 0;
    int colorBordeActivo_ = 0;
    int colorSombraActivo_ = 0;
};
