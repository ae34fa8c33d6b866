// A filled bar: the background of a label, a panel or the board.
#pragma once

struct PlantillaBarra {
    int x, y, color, trama, ancho, alto;
};

class Barra {
  public:
    constexpr Barra() = default;
    constexpr explicit Barra(const PlantillaBarra& p)
        : x_(p.x), y_(p.y), color_(p.color), trama_(p.trama), ancho_(p.ancho), alto_(p.alto) {}
    constexpr Barra& operator=(const PlantillaBarra& p) {
        *this = Barra(p);
        return *this;
    }

    // Cuadro (x, y, x + ancho, y + alto) in the bar's colour and pattern.
    void pinta() const;
    // The register editor's cursor: two outlines in colour 4, the inner one 1 pixel in.
    void recuadra() const;

    int& x() { return x_; }
    int& y() { return y_; }
    int& ancho() { return ancho_; }
    int& alto() { return alto_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int ancho() const { return ancho_; }
    int alto() const { return alto_; }
    int color() const { return color_; }
    int trama() const { return trama_; }

  protected:
    int x_ = 0;
    int y_ = 0;
    int color_ = 0;
    int trama_ = 0;
    int ancho_ = 0;
    int alto_ = 0;
};
