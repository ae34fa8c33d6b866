// One signal line of the machine picture: a thin line along a path of horizontal and vertical
// segments with an arrowhead at its last point. Idle it is brown, one pixel wide between two black
// pixels, with a small brown arrowhead; lit (`activa`) it is redrawn light red and three pixels
// wide, at the animation pace, and stays so until it is repainted. Where it crosses a bus it
// passes under the bus.
//
// Several device signals are the lit state of an arrow (`activada`).
#pragma once

#include <cstdint>

#include "grafico/CaminoFlecha.h"
#include "grafico/PintarVirtual.h"

class BusFlecha final : public PintarVirtual {
  public:
    // Present and visible, not lit, no path yet: the owner gives it one before the first paint.
    constexpr BusFlecha() = default;
    // Present and visible, not lit, on `camino`.
    constexpr explicit BusFlecha(const CaminoFlecha& camino) : camino_(&camino) {}

    // Takes the path. The screen switch gives the board's arrows the record of the screen shown,
    // also while they are absent from the configuration, so that an arrow that comes back is
    // never drawn along another screen's path.
    constexpr void asignaCamino(const CaminoFlecha& camino) { camino_ = &camino; }

    // The idle line, after clearing the larger lit arrowhead; `activada` = 0 whatever the gate
    // says.
    void pinta() override {
        activada_ = 0;
        if (!nivelSinAnimacion()) repinta();
    }
    // The lit line, animated; `activada` = 1 whatever the gate says.
    void activa() {
        activada_ = 1;
        if (!nivelSinAnimacion()) ilumina();
    }
    // When lit: `activada` = 0 and the idle line; otherwise nothing.
    void desactiva() {
        if (activada_ != 0) pinta();
    }

    int activada() const { return activada_; }
    const CaminoFlecha* camino() const { return camino_; }

  private:
    // The drawing of pinta and activa below display level 3.
    void repinta();
    void ilumina();

    // Present, visible, no timing diagram, and display level 0, or level 1 or 2 while the devices
    // ask for their wires.
    bool puedePintar() const;
    // The idle line with the buses it crosses put back over it.
    void dibuja();
    // Filled triangle with its base through `e` and its tip `s` pixels beyond along d.
    static void dibujaPunta(PuntoCamino e, int32_t d, int32_t s, int color);

    const CaminoFlecha* camino_ = nullptr;
    int32_t activada_ = 0;
};
