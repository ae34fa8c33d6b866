#pragma once
// The lighting of an arrow's line from its first point to its last, as a sequence of three-line
// strokes, passing under the buses it crosses. The walk does no drawing; the arrow draws each step
// and waits one paced step after every TRAZO.

#include "grafico/CaminoFlecha.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>

class CaminoTrazo {
  public:
    enum Tipo : int32_t {
        CRUCE, // the stroke up to the near side of a crossing; the line goes on from its far side
        TRAZO, // a 2-pixel stroke, then one wait
        RESTO, // the stroke that ends the segment at its last point
        PUNTA, // the lit arrowhead at `desde`, pointing along `desde.sentido`
    };
    struct Paso {
        Tipo tipo;
        PuntoCamino desde; // `sentido` is the direction of the line
        int32_t hastaX;
        int32_t hastaY;
    };

    explicit CaminoTrazo(const CaminoFlecha& camino);

    bool siguiente(Paso& paso);

  private:
    const CaminoFlecha* camino_;
    bool hecho_;
    int32_t i_;           // segment being lit, from point i_ to point i_ + 1
    int32_t k_;           // next crossing to look at
    PuntoCamino l_;       // drawing position
    bool trazoPendiente_; // a crossing was just passed: the stroke that follows it is still due
};
