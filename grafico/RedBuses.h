// The bus network: the 73 buses bus00 to bus72 and the 64 signal arrows flecha00 to flecha63 of
// the machine picture, each a global object with a fixed role, and `redBuses`, which shows the
// strobes, selects, requests and acknowledges that travel over the control bus between two ends
// (`UnidadRed`): it lights the arrows at both ends and runs the marker along the control bus
// between them.
//
// The micro-operations and the devices light the data and address wires themselves
// (`Bus::activa`) and name the control paths by their pair of ends.
#pragma once

#include <cstdint>

#include "grafico/Bus.h"
#include "grafico/BusFlecha.h"
#include "grafico/GrupoBuses.h"
#include "grafico/RedBusesDatos.h"
#include "grafico/UnidadRed.h"

class RedBuses {
  public:
    constexpr RedBuses() = default;

    // Performs the transfer table's row of the pair: its arrows lit and its marker runs, in
    // order. An `origen` of 21 or more, and a pair without a row, do nothing. The marker runs of a
    // row are made only on the screen whose paths they follow (screen 0 for the ends UR_CPU and
    // UR_PERIFERICOS, screen 1 for the others); its arrows light on either screen.
    // At display levels 3 and 4, which run no marker, only the arrows' lit flags change: inline,
    // from the pair's short arrow list (its numbers are checked where the rows are defined).
    // Forced inline with the switch-off: the callers name constant pairs, whose lists then fold.
    [[gnu::always_inline]] void activaTransferencia(unsigned origen, int destino) {
        if (!PintarVirtual::nivelSinAnimacion()) {
            recorreTransferencia(origen, destino);
            return;
        }
        const FlechasPar& l = flechasTransferencia(origen, destino);
        for (int32_t k = 0; k < l.n; ++k)
            flechas_[l.flechas[k]]->activa();
    }
    // Puts out the arrows that the switch-off table gives the pair; touches no bus.
    [[gnu::always_inline]] void desactivaTransferencia(unsigned origen, int destino) {
        const FlechasPar& l = flechasApagado(origen, destino);
        for (int32_t k = 0; k < l.n; ++k)
            flechas_[l.flechas[k]]->desactiva();
    }

    static constexpr int TOTAL_BUSES = 73;   // bus00 to bus72
    static constexpr int TOTAL_FLECHAS = 64; // flecha00 to flecha63
    // Wire n (busNN, flechaNN); null for a number that is none.
    static Bus* bus(int n) { return n >= 0 && n < TOTAL_BUSES ? buses_[n] : nullptr; }
    static BusFlecha* flecha(int n) { return n >= 0 && n < TOTAL_FLECHAS ? flechas_[n] : nullptr; }
    // The wire of that name ("bus07", "flecha22"); null for a name that is none.
    static Bus* busPorNombre(const char* nombre);
    static BusFlecha* flechaPorNombre(const char* nombre);

  private:
    // The transfer with its marker runs, below display level 3.
    void recorreTransferencia(unsigned origen, int destino);

    static Bus* const buses_[TOTAL_BUSES];
    static BusFlecha* const flechas_[TOTAL_FLECHAS];
};

extern RedBuses redBuses;

// The CPU's address-bus wires (bus06, bus01, bus07, bus10, bus13, bus08, bus02, bus17) and its
// data-bus wires (bus03, bus04, bus14, bus11, bus12, bus05, bus18), each counted while lit: the
// control lines LINEA_BUS_DIR and LINEA_BUS_DAT are on while any wire of their set is.
extern GrupoBuses busesDireccionCpu;
extern GrupoBuses busesDatosCpu;

// Gives the board's wires (flecha00, flecha01, bus01 and the 18 buses of the board block) the
// record of screen n (0 or 1) in the current configuration, without drawing: on screen 1 in
// configuration 3 bus06, bus03 and bus01 take their configuration-3 records. One of the screen
// switch's placing steps.
void colocaCables(int n);

// clang-format off
extern Bus bus00, bus01, bus02, bus03, bus04, bus05, bus06, bus07, bus08, bus09;
extern Bus bus10, bus11, bus12, bus13, bus14, bus15, bus16, bus17, bus18, bus19;
extern Bus bus20, bus21, bus22, bus23, bus24, bus25, bus26, bus27, bus28, bus29;
extern Bus bus30, bus31, bus32, bus33, bus34, bus35, bus36, bus37, bus38, bus39;
extern Bus bus40, bus41, bus42, bus43, bus44, bus45, bus46, bus47, bus48, bus49;
extern Bus bus50, bus51, bus52, bus53, bus54, bus55, bus56, bus57, bus58, bus59;
extern Bus bus60, bus61, bus62, bus63, bus64, bus65, bus66, bus67, bus68, bus69;
extern Bus bus70, bus71, bus72;

extern BusFlecha flecha00, flecha01, flecha02, flecha03, flecha04, flecha05, flecha06, flecha07;
extern BusFlecha flecha08, flecha09, flecha10, flecha11, flecha12, flecha13, flecha14, flecha15;
extern BusFlecha flecha16, flecha17, flecha18, flecha19, flecha20, flecha21, flecha22, flecha23;
extern BusFlecha flecha24, flecha25, flecha26, flecha27, flecha28, flecha29, flecha30, flecha31;
extern BusFlecha flecha32, flecha33, flecha34, flecha35, flecha36, flecha37, flecha38, flecha39;
extern BusFlecha flecha40, flecha41, flecha42, flecha43, flecha44, flecha45, flecha46, flecha47;
extern BusFlecha flecha48, flecha49, flecha50, flecha51, flecha52, flecha53, flecha54, flecha55;
extern BusFlecha flecha56, flecha57, flecha58, flecha59, flecha60, flecha61, flecha62, flecha63;
// clang-format on
