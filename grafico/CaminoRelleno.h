#pragma once
// The red fill of a lit bus, from its first point to its last (of the reversed path when the
// transfer runs backwards), as a sequence of fill shapes. The walk does no drawing; the bus draws
// each step and, before every AVANCE, waits one paced step. Crossings saved by a junction with
// `salva` 1 are left unfilled.

#include "grafico/CaminoBus.h"
#include "grafico/CaminoRecorrido.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>

class CaminoRelleno {
  public:
    enum Tipo : int32_t {
        PUNTA,   // the arrowhead triangle from `desde` along `desde.sentido`
        AVANCE,  // after one wait, a 2-pixel slab at `desde` with a point 7 pixels ahead
        HASTA,   // the band from `desde` up to (`hastaX`, `hastaY`) in mode `modo` (0 to 3)
        ESQUINA, // the corner box at `desde`, turning from `desde.sentido` to `sentido2`
    };
    struct Paso {
        Tipo tipo;
        PuntoCamino desde; // fill position F and the direction d of the shape
        int32_t hastaX;
        int32_t hastaY;
        int32_t modo;
        int32_t sentido2;
    };

    // Modes of HASTA: how far short of the target the band stops, and where the fill goes on from.
    static constexpr int32_t HASTA_EXACTO = 0;  // to the target
    static constexpr int32_t HASTA_PUNTA = 1;   // 16 pixels short, room for the arrowhead
    static constexpr int32_t HASTA_SALTO = 2;   // short of a crossing; on again from its far side
    static constexpr int32_t HASTA_ESQUINA = 3; // short of a turn or a point by the crossing half-width

    CaminoRelleno(const CaminoBus& camino, int32_t inverso);

    bool siguiente(Paso& paso);

    // The fill position after the shape of `paso`, which started at `paso.desde`.
    static PuntoCamino posicionTras(const Paso& paso);
    // How far short of (`hastaX`, `hastaY`) a HASTA of `modo` in direction d stops.
    static int32_t margenHasta(int32_t modo, int32_t d);

  private:
    enum Fase : int32_t { INICIO, TRAMOS, FINAL, HECHO };

    CaminoRecorrido recorrido_;
    Fase fase_;
    int32_t i_;            // the fill runs towards point i_
    int32_t k_;            // next junction to look at
    int32_t margen_;       // m: how far short of point i_ the slabs stop
    PuntoCamino f_;        // fill position
    bool avancePendiente_; // a crossing was just jumped: the slab that follows it is still due
    bool enPunto_;         // the fill has reached point i_: the corner there is next
    bool puntaFinal_;      // the final band is drawn; the final arrowhead is next
};
