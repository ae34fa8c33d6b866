// One bus of the machine picture: a thick band (9 pixels wide when it runs vertically, 11 high
// when it runs horizontally) along a path of horizontal and vertical segments, ending flat or in
// arrowheads. Idle it is black inside with a red outline. `activa` fills it in red from its first
// point to its last at the animation pace, and it stays red until it is repainted; `activaTramo`
// runs a small light-red triangle along a stretch of it and leaves it as it was.
//
// Where the band meets other bands its path lists junction boxes: a corner box is painted black
// with its outer edges in the colours found there before the paint; another box has the sides of
// the outline opened; a box marked `salva` keeps the other band on top: it is saved before the
// outline is drawn and put back after, and the animations jump over it.
//
// The outline is kept inside the object, and so is one image buffer for each saved junction box,
// so that a box's save and its restore, queued together, always find their buffer, even when the
// drawing queue holds them back or drops them: a buffer is only ever written by the save that
// comes before its own restore in the queue. A buffer that was never saved is zero, and putting
// it back draws nothing.
#pragma once

#include <cstdint>

#include "grafico/CaminoBus.h"
#include "grafico/GrupoBuses.h"
#include "grafico/PintarVirtual.h"

class Bus final : public PintarVirtual {
  public:
    // Room for the largest outline, junction list and number of saved boxes of the machine's
    // paths (checked where the wires are defined). A path that exceeds them draws without the
    // entries past the limit, or without an outline.
    static constexpr int32_t MAXIMO_VERTICES = 24;
    static constexpr int32_t MAXIMO_UNIONES = 12;
    static constexpr int32_t MAXIMO_SALVADAS = 8;
    // Bytes of the saved image of a junction box, 9 by 11 pixels, with the kit's header.
    static constexpr int32_t TAMANO_IMAGEN_UNION = 128;

    // Present and visible, not lit, with the outline of `camino`; counted in `grupo`, when given,
    // while lit.
    explicit Bus(const CaminoBus& camino, GrupoBuses* grupo = nullptr);
    // A copy would count itself in a set that never saw it light.
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // Takes the path and rebuilds the outline. The screen switch gives every board wire the
    // record of the screen shown, also while the wire is absent from the configuration, so that a
    // wire that comes back is never drawn along another screen's path.
    void asignaCamino(const CaminoBus& camino);

    // The idle band; `activado` = 0 whatever the gate says. This, activa and desactiva are forced
    // inline: every micro-operation lights and puts out wires, and at display levels 3 and 4 each
    // call is a store, a count and a level test.
    [[gnu::always_inline]] void pinta() override {
        fijaActivado(0);
        if (!nivelSinAnimacion()) dibuja();
    }
    // A transfer along the whole path, from the last point to the first when `inverso` is 1.
    // `activado` = 1 whatever the gate says (the control lines read it).
    [[gnu::always_inline]] void activa(int inverso) {
        fijaActivado(1);
        if (!nivelSinAnimacion()) rellena(inverso);
    }
    // The marker from point `primero` to point `ultimo` of the path (of the reversed path when
    // `inverso` is 1), jumping the saved crossings from junction `union0` of that path's list
    // on. A stretch that does not fit the path draws nothing.
    void activaTramo(int primero, int ultimo, int inverso, int union0) {
        if (!nivelSinAnimacion()) marca(primero, ultimo, inverso, union0);
    }
    // `activado` = 0, then the idle band.
    [[gnu::always_inline]] void desactiva() { pinta(); }

    int activado() const { return activado_; }
    const CaminoBus* camino() const { return camino_; }
    int32_t nVertices() const { return nVertices_; }
    // The outline as nVertices() x, y pairs.
    const int32_t* contorno() const { return contorno_; }

  private:
    // Every change of `activado` goes through here, so that the set's count follows it exactly.
    void fijaActivado(int32_t valor) {
        // 0 or 1, so the difference is the change of the count.
        if (grupo_ != nullptr) grupo_->encendidos_ += valor - activado_;
        activado_ = valor;
    }

    // The drawing of pinta, activa and activaTramo below display level 3.
    void dibuja();
    void rellena(int inverso);
    void marca(int primero, int ultimo, int inverso, int union0);

    // Whether the idle band and the fill are drawn: present, visible, no timing diagram, and
    // display level 0, or level 1 or 2 while the devices ask for their buses.
    bool puedePintar() const;
    // The same for the marker: levels 0 to 2, and only while the buses animate.
    bool puedeMarcar() const;

    // Fill shapes; each answers nothing, the walk keeps the fill position.
    static void rellenaPunta(PuntoCamino f, int32_t d, int color);
    static void avanzaRelleno(PuntoCamino f, int32_t d, int color);
    static void rellenaHasta(PuntoCamino f, int32_t hastaX, int32_t hastaY, int32_t d, int color,
                             int32_t modo);
    // The colours at the middle of the two outer edges of a turn's box, read from the page now.
    static void leeBordesEsquina(PuntoCamino f, int32_t d1, int32_t d2, int& c1, int& c2);
    static void rellenaEsquina(PuntoCamino f, int32_t d1, int32_t d2, int c1, int c2, int color);
    // Marker shapes.
    static void dibujaMarca(PuntoCamino m, int32_t d, int32_t s, int color);
    static void borraMarca(PuntoCamino m, int32_t d, int32_t s);
    static void saltaUnion(PuntoCamino m, int32_t d, int32_t s);

    int32_t contorno_[2 * MAXIMO_VERTICES] = {};
    int32_t nVertices_ = 0;
    const CaminoBus* camino_ = nullptr;
    int32_t activado_ = 0;
    GrupoBuses* grupo_ = nullptr;
    alignas(8) unsigned char imagenes_[MAXIMO_SALVADAS][TAMANO_IMAGEN_UNION] = {};
};
