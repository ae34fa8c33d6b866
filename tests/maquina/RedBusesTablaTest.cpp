// The wires' rows for the screen-element table, read through stand-ins of the table's block
// objects: every wire but bus19 in its block, in the order of the wire list, with its
// configurations, and the first 16 buses of each block painted by the full repaint.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "grafico/Mascaras.h"
#include "grafico/RedBuses.h"
#include "grafico/RedBusesDatos.h"

namespace {

struct Fila {
    PintarVirtual* objeto;
    int bloque;
    bool esFlecha;
    uint8_t configuraciones;
    bool enReposo;
};

using namespace mascaras;

struct Bloque {
    int numero;
    uint8_t configuraciones;
    Fila flecha(PintarVirtual* o) const { return {o, numero, true, configuraciones, true}; }
    Fila bus(PintarVirtual* o, bool enReposo = true) const {
        return {o, numero, false, configuraciones, enReposo};
    }
    Fila bus(PintarVirtual* o, bool enReposo, uint8_t c) const { return {o, numero, false, c, enReposo}; }
};

const Bloque placa{0, TODAS}, detalleCpu{1, TODAS}, comun{2, TODAS}, puertoPio{3, C0 | C1},
    puertoHand{4, C2 | C3}, impresoraPar{5, C1 | C2 | C3}, switchesLeds{6, C0}, controlDma{9, C3},
    serie{10, C4};

const std::vector<Fila> filas = {
#define BLOQUE_CABLES 0
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 1
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 2
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 3
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 4
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 5
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 6
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 9
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
#define BLOQUE_CABLES 10
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
};

} // namespace

TEST(RedBusesTabla, CadaCableEnSuBloqueYEnElOrdenDeLaLista) {
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(NUMERO_CABLES - 1));
    int busesDelBloque = 0;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const DefinicionCable& d = definicionesCables[i];
        const Fila& f = filas[i];
        SCOPED_TRACE(d.nombre);
        const PintarVirtual* esperado = d.clase == CABLE_BUS
                                            ? static_cast<PintarVirtual*>(RedBuses::bus(d.numero))
                                            : RedBuses::flecha(d.numero);
        EXPECT_EQ(f.objeto, esperado);
        EXPECT_EQ(f.bloque, d.bloque);
        EXPECT_EQ(f.esFlecha, d.clase == CABLE_FLECHA);
        EXPECT_EQ(f.configuraciones, d.configuraciones);
        if (i == 0 || filas[i - 1].bloque != f.bloque) busesDelBloque = 0;
        if (!f.esFlecha) ++busesDelBloque;
        // Arrows, then buses; the full repaint paints the first 16 buses of a block.
        if (i > 0 && filas[i - 1].bloque == f.bloque) {
            EXPECT_FALSE(f.esFlecha && !filas[i - 1].esFlecha);
        }
        EXPECT_EQ(f.enReposo, f.esFlecha || busesDelBloque <= 16);
    }
    EXPECT_EQ(definicionesCables[NUMERO_CABLES - 1].numero, 19); // bus19 is in no block
}
