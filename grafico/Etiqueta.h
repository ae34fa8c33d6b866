// A label: a background bar and a text of at most 13 bytes, kept in the object.
#pragma once

#include "grafico/Barra.h"
#include "grafico/Rotulo.h"

struct PlantillaEtiqueta {
    int textoX, textoY;
    PlantillaBarra barra;
    int fuente, tamano, direccion, color;
    Rotulo texto;
};

class Etiqueta {
  public:
    static constexpr int CAPACIDAD = Rotulo::CAPACIDAD;

    constexpr Etiqueta() = default;
    constexpr explicit Etiqueta(const PlantillaEtiqueta& p)
        : x_(p.textoX), y_(p.textoY), barra_(p.barra), fuente_(p.fuente), tamano_(p.tamano),
          direccion_(p.direccion), color_(p.color) {
        textoUtf8::copiaCortada(texto_, p.texto.texto(), CAPACIDAD, CAPACIDAD);
    }
    constexpr Etiqueta& operator=(const PlantillaEtiqueta& p) {
        *this = Etiqueta(p);
        return *this;
    }

    // The background bar, then the text in the text colour. `mostrado`, when given, is drawn
    // instead of the label's own text (a value box shows its label followed by its value).
    void pinta(const char* mostrado = nullptr) const;

    const char* texto() const { return texto_; }
    // Changes the text; a longer one keeps its first 13 bytes, never half a character.
    void fijaTexto(const char* texto) { textoUtf8::copiaCortada(texto_, texto, CAPACIDAD, CAPACIDAD); }

    int& x() { return x_; }
    int& y() { return y_; }
    Barra& barra() { return barra_; }
    const Barra& barra() const { return barra_; }
    int fuente() const { return fuente_; }
    int tamano() const { return tamano_; }
    int direccion() const { return direccion_; }
    int color() const { return color_; }

  protected:
    // The text alone, no bar.
    void escribeTexto(int color, const char* mostrado) const;

    int x_ = 0;
    int y_ = 0;
    Barra barra_;
    int fuente_ = 0;
    int tamano_ = 0;
    int direccion_ = 0;
    int color_ = 0;
    char texto_[CAPACIDAD + 1] = {};
};
