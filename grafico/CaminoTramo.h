#pragma once
// The run of the small marker triangle along a stretch of a bus, from point `primero` to point
// `ultimo` of its path (of the reversed path when `inverso` is 1), jumping the crossings where
// another band stays on top, taken from junction `union0` on. The walk yields the marker's steps
// and does no drawing; the bus draws each step.
//
// A stretch whose indices do not fit the path yields nothing: `primero` and `ultimo` must lie in
// the path with `primero` <= `ultimo`, a one-point stretch must not be point 0 (its marker takes
// the direction of the point before), and `union0` must lie between 0 and the number of junctions.

#include "grafico/CaminoBus.h"
#include "grafico/CaminoRecorrido.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>

class CaminoTramo {
  public:
    enum Tipo : int32_t {
        PUNTO_UNICO, // one-point stretch: the marker of size 2 at `marca`, drawn and erased at once
        SALTO,       // a saved crossing just ahead: the marker shown and erased at `marca`, then moved
                     // to the far side of the junction (`unionX`, `unionY`)
        MARCA,       // one step: wait, the marker at `marca`, wait, the marker erased
    };
    struct Paso {
        Tipo tipo;
        PuntoCamino marca; // position; `sentido` is the direction the marker points to
        int32_t unionX;
        int32_t unionY;
    };

    // Pixels the marker moves per step.
    static constexpr int32_t AVANCE = 3;

    CaminoTramo(const CaminoBus& camino, int32_t primero, int32_t ultimo, int32_t inverso, int32_t union0);

    // Whether the stretch fits the path (otherwise the walk yields nothing).
    static constexpr bool encaja(const CaminoBus& camino, int32_t primero, int32_t ultimo, int32_t union0) {
        const CaminoRecorrido recorrido(camino, false);
        if (!recorrido.utilizable()) return false;
        if (primero < 0 || primero > ultimo || ultimo > recorrido.nPuntos() - 1) return false;
        if (primero == ultimo && primero == 0) return false;
        return union0 >= 0 && union0 <= recorrido.nUniones();
    }
    // True while the run has steps to come; false from the start for a stretch that does not fit.
    bool valido() const { return valido_; }

    // On screen 0 a marker runs only along a stretch that starts at one end of the control bus:
    // point 1, the CPU end past the stub at the sequencer, or point 0 of the reversed path, the
    // PERIFERICOS end.
    static constexpr bool empiezaEnExtremo(int32_t primero, int32_t inverso) {
        return primero == 1 || (inverso == 1 && primero == 0);
    }

    // The next step; false when the run is over.
    bool siguiente(Paso& paso);

  private:
    CaminoRecorrido recorrido_;
    bool valido_;
    int32_t ultimo_;
    int32_t i_;           // segment being walked, from point i_ to point i_ + 1
    int32_t k_;           // next junction to look at
    PuntoCamino m_;       // marker position and direction
    bool unico_;          // a one-point stretch not yet shown
    bool marcaPendiente_; // a jump was just made: the step that follows it is still due
};
