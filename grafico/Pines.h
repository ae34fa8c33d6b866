// The name of a pin or line, written on the board without a background.
#pragma once

#include "grafico/PintarVirtual.h"
#include "grafico/Rotulo.h"

struct PlantillaPines {
    int presente, visible, x, y, fuente, tamano, direccion, color;
    Rotulo texto;
};

class Pines : public PintarVirtual {
  public:
    static constexpr int CAPACIDAD = Rotulo::CAPACIDAD;

    constexpr Pines() = default;
    constexpr explicit Pines(const PlantillaPines& p)
        : PintarVirtual(p.presente, p.visible), x_(p.x), y_(p.y), fuente_(p.fuente), tamano_(p.tamano),
          direccion_(p.direccion), color_(p.color) {
        textoUtf8::copiaCortada(texto_, p.texto.texto(), CAPACIDAD, CAPACIDAD);
    }
    // Only while present; everything but `presente` and `visible`.
    Pines& operator=(const PlantillaPines& p) {
        if (presente_ != 0) {
            const int presente = presente_;
            const int visible = visible_;
            *this = Pines(p);
            presente_ = presente;
            visible_ = visible;
        }
        return *this;
    }

    // The name alone, when present, visible, during a full repaint and outside timing-diagram mode.
    void pinta() override;

    int x() const { return x_; }
    int y() const { return y_; }
    int direccion() const { return direccion_; }
    const char* texto() const { return texto_; }

  private:
    int x_ = 0;
    int y_ = 0;
    int fuente_ = 0;
    int tamano_ = 0;
    int direccion_ = 0;
    int color_ = 0;
    char texto_[CAPACIDAD + 1] = {};
};
