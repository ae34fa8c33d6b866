// The screen-element table: every picture element of the machine in block order, and the two
// choices that decide what the picture shows. A configuration (0 to 4) sets which elements exist
// (`presente`); a screen (0, the CPU in detail; 1, the peripherals) sets which are shown
// (`visible`), moves the board's shared objects to their places on that screen and repaints
// everything. The table owns none of the elements: all are global objects.
#pragma once

#include <cstdint>

#include "grafico/PintarVirtual.h"

enum class TipoElemento : uint8_t { caja, flecha, bus };

// One element: its object, its block, whether it is a widget, an arrow or a bus, the
// configurations in which it is present and the screens on which it is visible (bit n for
// configuration or screen n), and whether the full repaint's walks paint it (some widgets and
// buses lie under others and are drawn only when their owner draws them).
struct Elemento {
    PintarVirtual* objeto;
    int bloque;
    TipoElemento tipo;
    uint8_t configuraciones;
    uint8_t pantallas;
    bool enReposo;
};

// Gives the objects of one group their place on screen n (0 or 1), without drawing.
using ColocaPantalla = void (*)(int n);

class TablaElementos {
  public:
    constexpr TablaElementos(const Elemento* elementos, int numElementos, const ColocaPantalla* colocaciones,
                             int numColocaciones)
        : elementos_(elementos), numElementos_(numElementos), colocaciones_(colocaciones),
          numColocaciones_(numColocaciones) {}

    // Shows screen n: nothing unless n is 0 or 1 and differs from the screen shown. Places the
    // moving objects, sets every element's `visible` and repaints everything at display level 0
    // with the static parts (`repintaTodo`); the level is restored afterwards.
    void cambiaPantalla(int n);
    // Applies configuration n: nothing unless n is 0 to 4 and differs from the current one. Sets
    // every element's `presente`; with `repinta` the current screen is shown again in full.
    void cambiaConfiguracion(int n, int repinta);

    // The full repaint's walks over the widgets, the arrows and the resting buses, in block order.
    void pintaCajas();
    void pintaFlechas();
    void pintaBuses();

    int numElementos() const { return numElementos_; }
    const Elemento& elemento(int i) const { return elementos_[i]; }

  private:
    void pinta(TipoElemento tipo);

    const Elemento* elementos_;
    int numElementos_;
    const ColocaPantalla* colocaciones_;
    int numColocaciones_;
};

extern TablaElementos tablaElementos;
