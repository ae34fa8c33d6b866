// A box with a label: a static part of the picture, drawn only during a full repaint.
#pragma once

#include "grafico/Caja.h"
#include "grafico/Etiqueta.h"

struct PlantillaCajaConEtiqueta {
    PlantillaCaja caja;
    PlantillaEtiqueta etiqueta;
};

class CajaConEtiqueta : public Caja {
  public:
    constexpr CajaConEtiqueta() = default;
    constexpr explicit CajaConEtiqueta(const PlantillaCajaConEtiqueta& p)
        : Caja(p.caja), etiqueta_(p.etiqueta) {}
    constexpr CajaConEtiqueta& operator=(const PlantillaCajaConEtiqueta& p) {
        Caja::operator=(p.caja);
        etiqueta_ = Etiqueta(p.etiqueta);
        return *this;
    }

    // Box then label, only when present, visible, during a full repaint (`repintaTodo`) and
    // outside timing-diagram mode; the display level is not tested.
    void pinta() override;

    Etiqueta& etiqueta() { return etiqueta_; }
    const Etiqueta& etiqueta() const { return etiqueta_; }

  protected:
    // Box then label, no test.
    void dibuja(const char* mostrado = nullptr);

    Etiqueta etiqueta_;
};
