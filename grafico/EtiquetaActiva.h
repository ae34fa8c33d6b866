// A label that can be highlighted: another text colour and another bar colour.
#pragma once

#include "grafico/Etiqueta.h"

struct PlantillaEtiquetaActiva {
    PlantillaEtiqueta etiqueta;
    int activada, colorActivo, fondoActivo;
};

class EtiquetaActiva : public Etiqueta {
  public:
    constexpr EtiquetaActiva() = default;
    constexpr explicit EtiquetaActiva(const PlantillaEtiquetaActiva& p)
        : Etiqueta(p.etiqueta), activada_(p.activada), colorActivo_(p.colorActivo),
          fondoActivo_(p.fondoActivo) {}
    constexpr EtiquetaActiva& operator=(const PlantillaEtiquetaActiva& p) {
        *this = EtiquetaActiva(p);
        return *this;
    }

    // The bar in `fondoActivo` with the bar's pattern, the text in `colorActivo`; `activada` = 1.
    void pintaActiva(const char* mostrado = nullptr);
    // `activada` = 0, then the label in its normal colours.
    void desactiva(const char* mostrado = nullptr);
    // Highlighted when `activada`, else normal.
    void pinta(const char* mostrado = nullptr) const;
    // The text alone, no bar: in `colorActivo` when highlighted, else in the text colour.
    void escribe(const char* mostrado = nullptr) const;

    int activada() const { return activada_; }
    void fijaActivada(int valor) { activada_ = valor; }

  protected:
    void dibujaActiva(const char* mostrado) const;

    int activada_ = 0;
    int colorActivo_ = 0;
    int fondoActivo_ = 0;
};
