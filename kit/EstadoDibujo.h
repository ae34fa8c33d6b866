// The kit's drawing state: drawing colour, fill, line style and text style. Set by the drawing
// calls and read by the primitives; it belongs to the program's main thread.
#pragma once

#include <cstdint>

#include "kit/Pagina.h"
#include "kit/Texto.h"

namespace bgi {

class EstadoDibujo {
  public:
    constexpr EstadoDibujo() = default;

    // Colour 15, solid fill in 15, solid lines, font 0 horizontal at size 1.
    void porDefecto();
    void fijaColor(int color);
    // Patterns outside 0..11 leave the fill as it was.
    void fijaRelleno(int trama, int color);
    // Dashed for style 3, solid for every other; one pixel wide whatever the thickness.
    void fijaLinea(int estilo, unsigned patron, int grosor);
    // Font and size are held to 0..10; direction 1 is vertical, anything else horizontal.
    void fijaTexto(int fuente, int direccion, int tamano);

    Pluma pluma() const { return {color_, discontinua_}; }
    Relleno relleno() const { return {TRAMAS_BGI[static_cast<unsigned>(trama_)].data(), colorRelleno_}; }
    int fuente() const { return fuente_; }
    int tamano() const { return tamano_; }
    bool vertical() const { return vertical_; }
    Celda celda() const { return celda_; }
    uint8_t color() const { return color_; }

  private:
    uint8_t color_ = 15;
    int trama_ = 1;
    uint8_t colorRelleno_ = 15;
    bool discontinua_ = false;
    int fuente_ = 0;
    bool vertical_ = false;
    int tamano_ = 1;
    Celda celda_{8, 8};
};

extern EstadoDibujo estadoDibujo;

} // namespace bgi
