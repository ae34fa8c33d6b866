// A labelled box that can be highlighted (the address and data buffers, the sequencer, CLK2, and
// through RegX every register box).
#pragma once

#include "grafico/CajaActiva.h"
#include "grafico/EtiquetaActiva.h"

struct PlantillaCajaEtiquetaActiva {
    PlantillaCajaActiva caja;
    PlantillaEtiquetaActiva etiqueta;
};

class CajaEtiquetaActiva : public CajaActiva {
  public:
    constexpr CajaEtiquetaActiva() = default;
    constexpr explicit CajaEtiquetaActiva(const PlantillaCajaEtiquetaActiva& p)
        : CajaActiva(p.caja), etiqueta_(p.etiqueta) {}
    constexpr CajaEtiquetaActiva& operator=(const PlantillaCajaEtiquetaActiva& p) {
        CajaActiva::operator=(p.caja);
        etiqueta_ = EtiquetaActiva(p.etiqueta);
        return *this;
    }

    // Box and label, each by its own highlight flag; only when visible, present and outside
    // timing-diagram mode.
    void pinta() override;
    // Both highlight flags are set whatever happens; drawn highlighted only when visible, at
    // display level 0 and outside timing-diagram mode (`presente` is not tested).
    void activa() {
        fijaResaltado(1);
        if (!nivelSinAnimacion() && puedeResaltar()) dibujaActiva();
    }
    // Both flags cleared whatever happens; drawn normally under the same test as `activa`.
    void desactiva() {
        fijaResaltado(0);
        if (!nivelSinAnimacion() && puedeResaltar()) dibujaDesactivada();
    }

    EtiquetaActiva& etiqueta() { return etiqueta_; }
    const EtiquetaActiva& etiqueta() const { return etiqueta_; }

  protected:
    // The gate of `activa` and `desactiva`.
    bool puedeResaltar() const;
    void dibuja(const char* mostrado = nullptr);
    void dibujaActiva(const char* mostrado = nullptr);
    void dibujaDesactivada(const char* mostrado = nullptr);
    // Sets or clears both highlight flags without drawing.
    void fijaResaltado(int valor) {
        activada_ = valor;
        etiqueta_.fijaActivada(valor);
    }

    EtiquetaActiva etiqueta_;
};
