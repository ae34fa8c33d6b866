// The bus network: the 137 wires and their start records, the screen switch's records, the
// transfers between two ends with their arrows, marker runs and pace, and the switch-offs.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/BusesPrueba.h"
#include "grafico/Caminos.h"

namespace {

// One row is one test case: the screen and configuration handed to prepara, the pair handed to
// activaTransferencia, and what must be seen afterwards.
struct Transferencia {
    unsigned origen;
    int destino;
    int pantalla;
    int configuracion;
    // A set has no order, so {42, 22} says which arrows are lit at the end and not which lights
    // first.
    std::set<int> flechas; // arrows lit
    // The sums in the table keep the parts apart. UR_MRD to UR_DEMUX is 7 + 92 + 7 = 106: 7 waits
    // for each of its two arrows on screen 1 and 92 for the run. On screen 0 an arrow takes 22,
    // hence 144 + 22 for UR_CPU to UR_MRD.
    int esperas;           // paced waits of the arrows and the runs together
    buses::Marca primera;  // the marker's first and last tip ({} when no marker shows)
    buses::Marca ultima;
};

// A row's name, as its test is named and as a failure prints it.
std::string nombreFila(const Transferencia& t) {
    // Only the pair goes into the name, and googletest needs unique names within a suite. A second
    // row with the same origen and destino, even for another screen or configuration, would clash.
    // A negative destino would also put a character in the name that googletest does not accept.
    return "origen" + std::to_string(t.origen) + "destino" + std::to_string(t.destino);
}
// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Transferencia.
void PrintTo(const Transferencia& t, std::ostream* os) {
    *os << nombreFila(t);
}

// Asks every arrow for its flag, so an arrow lit by mistake appears in the set too. The flag says
// nothing about pixels: an arrow can count as lit without having been drawn.
std::set<int> encendidas() {
    std::set<int> s;
    for (int n = 0; n < NUMERO_FLECHAS; ++n)
        if (RedBuses::flecha(n)->activada() != 0) s.insert(n);
    return s;
}

class RedBusesPrueba : public ::testing::Test {
  protected:
    // The clock's records are emptied only after the wires are painted, so waits and marks counted
    // later belong to the transfer alone. This also lets one test call it several times without
    // adding up the counts. The path of bus69 is watched only on the peripherals screen, that of
    // bus09 on both.
    void prepara(int pantalla, int configuracion) {
        buses::preparaAnimacion(pantalla, configuracion);
        buses::pintaCables(pantalla, configuracion);
        reloj.suenos.clear();
        reloj.marcas.clear();
        reloj.vigilados.clear();
        reloj.vigila(*bus09.camino());
        if (pantalla == PANTALLA_PERIFERICOS) reloj.vigila(*bus69.camino());
    }
    // colaDibujo outlives the test, and some tests turn immediate mode off. Restoring it here
    // keeps that from reaching the next test, even when an assertion ends the body early.
    void TearDown() override { colaDibujo.inmediato() = 1; }
    buses::RelojMarcas reloj;
};

// clang-format off
const Transferencia transferencias[] = {
    // screen 0: the CPU and PERIFERICOS ends of the control bus, with the memory strobes
    {UR_CPU, UR_PERIFERICOS, 0, 0, {},           174, {257, 365}, {516, 365}},
    {UR_CPU, UR_MRD,         0, 0, {0},     144 + 22, {257, 365}, {470, 365}},
    {UR_CPU, UR_MWR,         0, 0, {1},     150 + 22, {257, 365}, {479, 365}},
    {UR_PERIFERICOS, UR_CPU, 0, 3, {},           176, {513, 365}, {251, 365}},
    {UR_PERIFERICOS, UR_MRD, 0, 3, {0},      30 + 22, {513, 365}, {471, 365}},
    {UR_PERIFERICOS, UR_MWR, 0, 3, {1},      24 + 22, {513, 365}, {480, 365}},
    // screen 1: the memory strobes, from the DEMUX or from the DMA controller
    {UR_MRD, UR_DEMUX, 1, 0, {0, 22},   7 + 92 + 7, {115, 48},  {115, 232}},
    {UR_MWR, UR_DEMUX, 1, 0, {1, 23},   7 + 92 + 7, {115, 56},  {115, 239}},
    {UR_MRD, UR_DMA,   1, 3, {42, 22},         116, {220, 318}, {115, 235}},
    {UR_MWR, UR_DMA,   1, 3, {43, 23},         116, {220, 326}, {115, 241}},
    // the I/O strobes
    {UR_IOR, UR_PIC,   1, 0, {14, 17}, 7 + 366 + 7, {115, 64},  {515, 142}},
    {UR_IOR, UR_TIMER, 1, 0, {14, 20},         380, {115, 64},  {515, 142}},
    {UR_IOR, UR_PIO,   1, 0, {14, 25}, 7 + 144 + 32 + 7, {115, 64}, {220, 303}},
    {UR_IOR, UR_HAND,  1, 2, {14, 31},         190, {115, 64},  {220, 303}},
    {UR_IOR, UR_DMA,   1, 3, {14, 41},         190, {115, 64},  {220, 303}},
    {UR_IOR, UR_USART, 1, 4, {14, 54},         190, {115, 64},  {220, 303}},
    {UR_IOR, 19,       1, 0, {14},               7, {},          {}},
    {UR_IOW, UR_PIC,   1, 0, {15, 18},         372, {115, 72},  {515, 148}},
    {UR_IOW, UR_TIMER, 1, 0, {15, 21},         372, {115, 72},  {515, 148}},
    {UR_IOW, UR_PIO,   1, 0, {15, 26},         190, {115, 72},  {220, 311}},
    {UR_IOW, UR_HAND,  1, 2, {15, 32},         190, {115, 72},  {220, 311}},
    {UR_IOW, UR_DMA,   1, 3, {15, 40},         190, {115, 72},  {220, 311}},
    {UR_IOW, UR_USART, 1, 4, {15, 55},         190, {115, 72},  {220, 311}},
    {UR_IOW, 30,       1, 0, {15},               7, {},          {}},
    // chip selects
    {UR_CS, UR_PIC,    1, 0, {11, 16}, 7 + 334 + 7, {115, 123}, {515, 134}},
    {UR_CS, UR_TIMER,  1, 0, {12, 19},         344, {115, 131}, {515, 134}},
    {UR_CS, UR_PIO,    1, 0, {13, 24},         142, {115, 139}, {220, 295}},
    {UR_CS, UR_HAND,   1, 2, {13, 30},         142, {115, 139}, {220, 295}},
    {UR_CS, UR_USART,  1, 4, {13, 53},         142, {115, 139}, {220, 295}},
    {UR_CS, UR_DMA,    1, 3, {38, 39},         140, {115, 147}, {220, 295}},
    // requests and acknowledges
    {UR_INT, UR_HAND,  1, 2, {29, 33}, 7 + 40 + 236 + 7, {220, 318}, {515, 113}},
    {UR_INT, UR_DMA,   1, 3, {45, 33},         312, {220, 358}, {515, 113}},
    {UR_HRQ, 0,        1, 3, {36, 48},         202, {220, 334}, {364, 250}},
    {UR_HLDA, 0,       1, 3, {49, 37},         193, {352, 250}, {220, 343}},
    {UR_AEN, 0,        1, 3, {44, 47, 46},     243, {220, 350}, {115, 90}},
    {UR_DREQ, 0,       1, 3, {29, 34},          40, {220, 324}, {220, 367}},
    {UR_DACK, 0,       1, 3, {35, 52},          40, {220, 374}, {220, 331}},
    // the DMA controller's own strobes: a one-point run, nothing that stays and no wait
    {UR_DMA, UR_IOR,   1, 3, {50, 31},       7 + 7, {},          {}},
    {UR_DMA, UR_IOW,   1, 3, {51, 32},       7 + 7, {},          {}},
    // the serial port's interrupts
    {UR_TXRDY, 0,      1, 4, {56, 63}, 7 + 44 + 230 + 7, {220, 326}, {515, 126}},
    {UR_RXRDY, 0,      1, 4, {57, 62}, 7 + 40 + 234 + 7, {220, 318}, {515, 118}},
};
// clang-format on

} // namespace

// Joins the fixture's prepara and clock with the row given by GetParam, which TEST_P requires.
class RedBusesTransferencia : public RedBusesPrueba, public ::testing::WithParamInterface<Transferencia> {};

// Runs one row from start to finish with immediate drawing: arrows, waits, marker ends, then the
// switch-off.
TEST_P(RedBusesTransferencia, EnciendeSusFlechasRecorreSuTramoYSeApaga) {
    const Transferencia& t = GetParam();
    prepara(t.pantalla, t.configuracion);
    redBuses.activaTransferencia(t.origen, t.destino);
    EXPECT_EQ(encendidas(), t.flechas);
    EXPECT_EQ(reloj.esperas(), t.esperas);
    // An x of 0 is what {} leaves in primera, so it stands for "no marker". A row whose marker
    // really began at x 0 would be taken for one without a run.
    if (t.primera.x == 0) {
        EXPECT_TRUE(reloj.marcas.empty());
    } else {
        // This one must stop the test, because front() and back() on an empty container are
        // undefined.
        ASSERT_FALSE(reloj.marcas.empty());
        EXPECT_EQ(reloj.marcas.front(), t.primera);
        EXPECT_EQ(reloj.marcas.back(), t.ultima);
    }
    EXPECT_EQ(estado.animacionEnCurso(), 0);
    // The switch-off puts out exactly what the transfer lit.
    redBuses.desactivaTransferencia(t.origen, t.destino);
    EXPECT_EQ(encendidas(), std::set<int>{});
}

// The same rows at two display levels without animation: the flags must change as before, but
// nothing may be queued or waited for.
TEST_P(RedBusesTransferencia, SinAnimacionSoloCambianSusFlechas) {
    const Transferencia& t = GetParam();
    for (int nivel : {NIVEL_REGISTROS, NIVEL_NINGUNO}) {
        SCOPED_TRACE(testing::Message() << "nivel " << nivel);
        prepara(t.pantalla, t.configuracion);
        estado.modoActual() = nivel;
        // With immediate mode off, drawing requests would pile up in the ring, so a count of 0
        // shows that none was made.
        colaDibujo.inmediato() = 0;
        redBuses.activaTransferencia(t.origen, t.destino);
        EXPECT_EQ(encendidas(), t.flechas);
        EXPECT_EQ(colaDibujo.anillo().cuenta(), 0);
        redBuses.desactivaTransferencia(t.origen, t.destino);
        EXPECT_EQ(encendidas(), std::set<int>{});
        EXPECT_EQ(colaDibujo.anillo().cuenta(), 0);
        // Restored inside the loop because the next pass calls prepara, which paints the wires
        // again.
        colaDibujo.inmediato() = 1;
        // Covers the switch-on and the switch-off together, since the clock was last emptied in
        // prepara.
        EXPECT_EQ(reloj.esperas(), 0);
    }
}

// Both TEST_P bodies run once for each row of the table.
INSTANTIATE_TEST_SUITE_P(Filas, RedBusesTransferencia, ::testing::ValuesIn(transferencias),
                         [](const ::testing::TestParamInfo<Transferencia>& i) {
                             return nombreFila(i.param);
                         });

// A pair without a row must be ignored by both calls: no arrow, no queued drawing.
TEST_F(RedBusesPrueba, LosParesSinFilaNoHacenNada) {
    prepara(PANTALLA_PERIFERICOS, CONFIGURACION_0);
    colaDibujo.inmediato() = 0;
    // Only the first pair spells out its type; the others take theirs from it. UINT32_MAX tries
    // the largest unsigned origin, which must not be used as an index.
    for (auto [origen, destino] :
         {std::pair<unsigned, int>{6, 19}, {13, 5}, {14, 2}, {21, 0}, {UINT32_MAX, 2}}) {
        SCOPED_TRACE(testing::Message() << "(" << origen << ", " << destino << ")");
        redBuses.activaTransferencia(origen, destino);
        redBuses.desactivaTransferencia(origen, destino);
        EXPECT_EQ(colaDibujo.anillo().cuenta(), 0);
        EXPECT_EQ(encendidas(), std::set<int>{});
    }
    colaDibujo.inmediato() = 1;
    // A switch-off row of any destination puts out its own arrows only.
    redBuses.activaTransferencia(UR_IOR, UR_PIC);
    redBuses.desactivaTransferencia(UR_IOR, 30);
    // The transfer lit 14 and 17. Switching off UR_IOR with destination 30 puts out 14, the arrow
    // common to the UR_IOR rows, and leaves 17, which goes with UR_PIC.
    EXPECT_EQ(encendidas(), std::set<int>{17});
    // The pairs of the two ends of the screen-0 control bus switch nothing off.
    flecha00.activa();
    redBuses.desactivaTransferencia(UR_CPU, UR_PERIFERICOS);
    redBuses.desactivaTransferencia(UR_PERIFERICOS, UR_CPU);
    // Arrow 0 was lit by hand and 17 was left over from above; both must survive the two calls.
    EXPECT_EQ(encendidas(), (std::set<int>{0, 17}));
}

TEST_F(RedBusesPrueba, LosTramosSoloEnLaPantallaDeSuFila) {
    // A screen-0 pair on screen 1: its arrow lights (7 waits), no marker runs.
    prepara(PANTALLA_PERIFERICOS, CONFIGURACION_0);
    redBuses.activaTransferencia(UR_CPU, UR_MRD);
    EXPECT_EQ(encendidas(), std::set<int>{0});
    // The same arrow costs 7 waits here and 22 on screen 0, so the pace depends on the screen
    // shown and not on the row's own screen.
    EXPECT_EQ(reloj.esperas(), 7);
    EXPECT_TRUE(reloj.marcas.empty());
    // A screen-1 pair on screen 0: only flecha00 shows there (22 waits); flecha22 counts as lit.
    prepara(PANTALLA_CPU, CONFIGURACION_0);
    redBuses.activaTransferencia(UR_MRD, UR_DEMUX);
    EXPECT_EQ(encendidas(), (std::set<int>{0, 22}));
    // The count is 22 and not 29 because prepara emptied the clock after the first half.
    EXPECT_EQ(reloj.esperas(), 22);
    EXPECT_TRUE(reloj.marcas.empty());
}

TEST_F(RedBusesPrueba, UnaParadaTerminaElTramoYElRestoNoDibuja) {
    prepara(PANTALLA_PERIFERICOS, CONFIGURACION_0);
    // The stop has to fall inside the run. flecha14 takes the first 7 waits and the first stretch
    // the next 144, so 60 lies well between 7 and 151. If the pace changes, this number may have
    // to move.
    reloj.alDormir = [](int n) {
        if (n == 60) estado.abortar() = 1; // during the marker's run down the control bus
    };
    redBuses.activaTransferencia(UR_IOR, UR_PIO);
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    // The stop must not leave the animation marked as running.
    EXPECT_EQ(estado.animacionEnCurso(), 0);
    // The arrows after the stop count as lit but are not drawn.
    EXPECT_EQ(encendidas(), (std::set<int>{14, 25}));
    // No pixel of colour 12 where flecha25 would be.
    EXPECT_EQ(sondas::cuenta(225, 303, 244, 307, 12), 0);
    // Columns 125 to 139 are 15 and rows 60 to 62 are 3, so 45 means that the whole rectangle is
    // in colour 12.
    EXPECT_EQ(sondas::cuenta(125, 60, 139, 62, 12), 45); // flecha14, lit before the stop
}

// Lights the wires one at a time and reads both bus counters. A wire listed in neither set, such
// as 9, must leave both at 0.
TEST_F(RedBusesPrueba, CadaCableDeLaCpuCuentaEnSuBusYNingunOtro) {
    const std::set<int> direccion = {6, 1, 7, 10, 13, 8, 2, 17};
    const std::set<int> datos = {3, 4, 14, 11, 12, 5, 18};
    prepara(PANTALLA_CPU, CONFIGURACION_0);
    estado.modoActual() = NIVEL_NINGUNO;
    // The counters can only be compared with 0 and 1 if no wire is lit beforehand.
    for (int n = 0; n < NUMERO_BUSES; ++n)
        RedBuses::bus(n)->desactiva();
    for (int n = 0; n < NUMERO_BUSES; ++n) {
        SCOPED_TRACE(testing::Message() << "bus" << n);
        RedBuses::bus(n)->activa(0);
        // count(n) is 1 for a member and 0 otherwise: wire 6 expects 1 here and 0 on the data bus.
        EXPECT_EQ(busesDireccionCpu.encendidos(), direccion.count(n));
        EXPECT_EQ(busesDatosCpu.encendidos(), datos.count(n));
        RedBuses::bus(n)->desactiva();
        EXPECT_EQ(busesDireccionCpu.encendidos(), 0);
        EXPECT_EQ(busesDatosCpu.encendidos(), 0);
    }
}

// Checks that number, name and global object all lead to the same wire or arrow. prepara is not
// called, because the records under test are those the wires hold from the start.
TEST_F(RedBusesPrueba, LosCablesEmpiezanConSuCaminoDeLaPantalla0) {
    for (int n = 0; n < NUMERO_BUSES; ++n) {
        char nombre[8];
        std::snprintf(nombre, sizeof nombre, "bus%02d", n);
        // Stops the test on a null wire, since the lines below dereference it.
        ASSERT_NE(RedBuses::bus(n), nullptr);
        EXPECT_EQ(RedBuses::busPorNombre(nombre), RedBuses::bus(n)) << nombre;
        EXPECT_EQ(RedBuses::bus(n)->camino(), caminoDeBus(n, 0, 0)) << nombre;
        EXPECT_EQ(RedBuses::bus(n)->activado(), 0);
        EXPECT_GT(RedBuses::bus(n)->nVertices(), 0);
    }
    for (int n = 0; n < NUMERO_FLECHAS; ++n) {
        char nombre[12];
        std::snprintf(nombre, sizeof nombre, "flecha%02d", n);
        EXPECT_EQ(RedBuses::flechaPorNombre(nombre), RedBuses::flecha(n)) << nombre;
        EXPECT_EQ(RedBuses::flecha(n)->camino(), caminoDeFlecha(n, 0)) << nombre;
    }
    EXPECT_EQ(&bus07, RedBuses::busPorNombre("bus07"));
    EXPECT_EQ(&flecha22, RedBuses::flechaPorNombre("flecha22"));
    // Near misses: numbers past the end, one digit too few or too many, a capital letter, no
    // number, a minus sign. Each is tried on both lookups.
    for (const char* malo : {"bus73", "bus7", "bus077", "Bus07", "flecha64", "flecha", "", "bus-1"}) {
        EXPECT_EQ(RedBuses::busPorNombre(malo), nullptr) << malo;
        EXPECT_EQ(RedBuses::flechaPorNombre(malo), nullptr) << malo;
    }
    EXPECT_EQ(RedBuses::busPorNombre(nullptr), nullptr);
    // Out-of-range numbers, above and below, give null instead of reading past the table.
    EXPECT_EQ(RedBuses::bus(73), nullptr);
    EXPECT_EQ(RedBuses::flecha(-1), nullptr);
}

TEST_F(RedBusesPrueba, ColocaCablesDaElCaminoDeLaPantallaYDeLaConfiguracion) {
    // The wires that colocaCables places anew, 0 to 18.
    const int tablero[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int configuracion = CONFIGURACION_0; configuracion <= CONFIGURACION_4; ++configuracion)
        for (int pantalla : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "pantalla " << pantalla << " configuración " << configuracion);
            // colocaCables receives only the screen, so the configuration has to be in estado
            // before the call.
            estado.configuracion() = configuracion;
            // Absent or present, every board wire takes the record of the screen shown.
            buses::fijaBanderasCables(pantalla, configuracion);
            colocaCables(pantalla);
            for (int n : tablero)
                EXPECT_EQ(RedBuses::bus(n)->camino(), caminoDeBus(n, pantalla, configuracion)) << n;
            EXPECT_EQ(flecha00.camino(), caminoDeFlecha(0, pantalla));
            EXPECT_EQ(flecha01.camino(), caminoDeFlecha(1, pantalla));
        }
    estado.configuracion() = CONFIGURACION_3;
    colocaCables(1);
    // In configuration 3 these three wires have records of their own, while bus04 keeps the one
    // for screen 1.
    EXPECT_EQ(bus06.camino(), &caminosConfiguracion3::bus06);
    EXPECT_EQ(bus03.camino(), &caminosConfiguracion3::bus03);
    EXPECT_EQ(bus01.camino(), &caminosConfiguracion3::bus01);
    EXPECT_EQ(bus04.camino(), &caminosPantalla1::bus04);
    // The other wires keep their one record.
    EXPECT_EQ(bus69.camino(), &caminosPantalla1::bus69);
    // bus28 still holds its screen-0 record although screen 1 has just been placed.
    EXPECT_EQ(bus28.camino(), &caminosPantalla0::bus28);
    EXPECT_EQ(flecha48.camino(), &caminosPantalla1::flecha48);
}
