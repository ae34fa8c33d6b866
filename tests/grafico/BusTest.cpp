// A bus band: its outline, the idle paint with its junction boxes, the red fill of a transfer
// with its pace, the marker run, and the gates by display level.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/BusesPrueba.h"
#include "grafico/CaminoContorno.h"
#include "grafico/CaminoNotacion.h"
#include "grafico/Caminos.h"

namespace {

CAMINO_BUS(recto, "370,240 R 450,240", "", PUNTA_FIN)
CAMINO_BUS(rectoPlano, "370,240 R 450,240", "", SIN_PUNTA)
CAMINO_BUS(giro, "369,185 R 425,185 D 425,308 R 516,308", "425,185 UU", PUNTA_AMBAS)

using Vertices = std::vector<std::pair<int, int>>;

Vertices vertices(const Bus& b) {
    Vertices v;
    for (int i = 0; i < b.nVertices(); ++i)
        v.emplace_back(b.contorno()[2 * i], b.contorno()[2 * i + 1]);
    return v;
}

const CaminoBus& camino(int n, int pantalla, int configuracion = 0) {
    return *caminoDeBus(n, pantalla, configuracion);
}

int pixel(int x, int y) {
    return bgi::getpixel(x, y);
}

// Commands a call submits, counted in the ring while the queue holds them back.
template <typename F> int comandos(F&& f) {
    colaDibujo.inmediato() = 0;
    f();
    const int n = colaDibujo.anillo().cuenta();
    colaDibujo.borra();
    colaDibujo.inmediato() = 1;
    return n;
}

class BusPrueba : public ::testing::Test {
  protected:
    void SetUp() override { buses::preparaAnimacion(); }
    void TearDown() override { colaDibujo.inmediato() = 1; }
    buses::RelojMarcas reloj;
};

} // namespace

TEST_F(BusPrueba, ElContornoSeRehaceAlAsignarCamino) {
    Bus b(recto);
    EXPECT_EQ(vertices(b),
              (Vertices{{370, 245}, {434, 245}, {434, 248}, {450, 240}, {434, 232}, {434, 235}, {370, 235}}));
    b.asignaCamino(rectoPlano);
    EXPECT_EQ(b.camino(), &rectoPlano);
    EXPECT_EQ(vertices(b), (Vertices{{370, 245}, {450, 245}, {450, 235}, {370, 235}}));
    // A turn from right to down puts its corner points into both sides.
    b.asignaCamino(giro);
    const Vertices v = vertices(b);
    EXPECT_NE(std::find(v.begin(), v.end(), std::make_pair(421, 190)), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(), std::make_pair(429, 180)), v.end());
    // An absent bus takes its path all the same: it must never come back on another screen's.
    b.fijaPresente(0);
    b.asignaCamino(recto);
    EXPECT_EQ(b.camino(), &recto);
    EXPECT_EQ(b.nVertices(), 7);
}

TEST_F(BusPrueba, CadaCaminoDeLaMaquinaTieneSuContornoEntero) {
    for (const CaminosDeBus& c : caminosDeBuses)
        for (const CaminoBus* r : {c.pantalla0, c.pantalla1, c.configuracion3}) {
            Bus b(*r);
            EXPECT_EQ(b.nVertices(), CaminoContorno::cuentaVertices(*r));
            EXPECT_GE(b.nVertices(), 4);
        }
}

TEST_F(BusPrueba, EnReposoNegroConBordeRojoYLaCajaSalvadaQuedaEncima) {
    // A green band crossing where bus06 (screen 0) keeps the other band on top, at (425, 240).
    bgi::setfillstyle(1, 2);
    bgi::bar(421, 200, 429, 280);
    const auto antes = sondas::copia();
    Bus b(camino(6, 0));
    b.pinta();
    for (int x : {375, 390, 415, 440}) {
        EXPECT_EQ(pixel(x, 240), 0) << x;
        EXPECT_EQ(pixel(x, 235), 4) << x;
        EXPECT_EQ(pixel(x, 245), 4) << x;
    }
    EXPECT_EQ(pixel(450, 240), 4); // the arrowhead's tip
    EXPECT_EQ(pixel(434, 248), 4);
    // The box at (406, 240) opens the outline downwards.
    EXPECT_EQ(pixel(406, 245), 0);
    // The saved box: exactly as before, green across the band.
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 421, 235, 429, 245));
    EXPECT_EQ(pixel(425, 240), 2);
}

TEST_F(BusPrueba, UnaEsquinaSeRellenaYRecuperaLosBordesLeidos) {
    // bus04 on screen 1 turns from down to right at (270, 190), where bus03 leaves to the left.
    // A stand-in for bus03 is on the page: blue inside, red outline at y 195. The corner box
    // becomes black and its outer edges (left, bottom) get back what the page showed there: the
    // left one opens into bus03, the bottom one continues bus03's outline.
    bgi::setfillstyle(1, 1);
    bgi::bar(200, 186, 266, 194);
    bgi::setcolor(4);
    bgi::line(200, 195, 274, 195);
    Bus b(camino(4, 1));
    b.pinta();
    EXPECT_EQ(pixel(270, 190), 0);
    EXPECT_EQ(pixel(266, 190), 1);
    EXPECT_EQ(pixel(266, 188), 1);
    EXPECT_EQ(pixel(270, 195), 4);
    EXPECT_EQ(pixel(266, 175), 4); // the band's own outline above the box
    EXPECT_EQ(pixel(270, 175), 0);
}

TEST_F(BusPrueba, TransferenciaRojaConSuRitmoYSinPisarElCruce) {
    bgi::setfillstyle(1, 2);
    bgi::bar(421, 200, 429, 280);
    Bus b(camino(6, 0));
    b.pinta();
    b.activa(0);
    EXPECT_EQ(b.activado(), 1);
    // 2 pixels per wait; the crossing and the arrowhead cost none.
    EXPECT_EQ(reloj.esperas(), 24);
    for (int x : {372, 390, 410, 440, 447})
        EXPECT_EQ(pixel(x, 240), 4) << x;
    EXPECT_EQ(pixel(425, 240), 2); // the crossing stays on top
    EXPECT_EQ(estado.animacionEnCurso(), 0);

    // Backwards from the arrowhead to the flat start.
    reloj.suenos.clear();
    b.pinta();
    b.activa(1);
    EXPECT_EQ(reloj.esperas(), 17);
    EXPECT_EQ(pixel(372, 240), 4);
    EXPECT_EQ(pixel(425, 240), 2);
}

TEST_F(BusPrueba, AlReversLaPuntaFinalSeLlenaPrimero) {
    Bus b(camino(6, 0));
    b.pinta();
    int rojosPunta = -1, rojosInicio = -1;
    reloj.alDormir = [&](int n) {
        if (n != 1) return;
        rojosPunta = sondas::cuenta(436, 237, 448, 243, 4);
        rojosInicio = sondas::cuenta(371, 236, 380, 244, 4);
    };
    b.activa(1);
    EXPECT_GT(rojosPunta, 20);
    EXPECT_EQ(rojosInicio, 0);
    // It ends flat at the first point: no red left of x 370.
    EXPECT_EQ(pixel(370, 240), 4);
    EXPECT_EQ(sondas::cuenta(360, 230, 369, 250, 4), 0);
}

TEST_F(BusPrueba, UnaParadaDejaLaBandaAMediasYRestauraLaAnimacion) {
    Bus b(camino(6, 0));
    b.pinta();
    estado.animacionEnCurso() = 0;
    reloj.alDormir = [](int n) {
        if (n == 19) estado.abortar() = 1; // in the first half of the tenth wait
    };
    b.activa(0);
    EXPECT_EQ(b.activado(), 0);
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    EXPECT_EQ(estado.animacionEnCurso(), 0);
    // The tenth wait sleeps its first half only, and the fill goes no further.
    EXPECT_EQ(reloj.suenos.size(), 19u);
    EXPECT_EQ(pixel(380, 240), 4);
    EXPECT_EQ(pixel(440, 240), 0);
}

TEST_F(BusPrueba, PuertasPorNivelAnimacionYCronogramas) {
    struct Caso {
        int nivel, animaBuses, cronogramas;
        bool pinta, marca;
    };
    const Caso casos[] = {
        {0, 1, 0, true, true},   {0, 0, 0, true, false},  {1, 1, 0, true, true},
        {1, 0, 0, false, false}, {2, 1, 0, true, true},   {2, 0, 0, false, false},
        {3, 1, 0, false, false}, {4, 1, 0, false, false}, {0, 1, 1, false, false},
    };
    Bus b(camino(9, 1));
    estado.pantalla() = PANTALLA_PERIFERICOS;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "nivel " << c.nivel << " anima " << c.animaBuses << " cron " << c.cronogramas);
        estado.modoActual() = c.nivel;
        estado.animaBuses() = c.animaBuses;
        estado.modoCronogramas() = c.cronogramas;
        EXPECT_EQ(comandos([&] { b.activa(0); }) > 0, c.pinta);
        EXPECT_EQ(b.activado(), 1);
        EXPECT_EQ(comandos([&] { b.pinta(); }) > 0, c.pinta);
        EXPECT_EQ(b.activado(), 0);
        EXPECT_EQ(comandos([&] { b.activaTramo(1, 10, 0, 0); }) > 0, c.marca);
        EXPECT_EQ(b.activado(), 0);
    }
    estado.modoCronogramas() = 0;
    // Neither present nor visible: nothing.
    estado.modoActual() = NIVEL_COMPLETO;
    estado.animaBuses() = 1;
    b.fijaVisible(0);
    EXPECT_EQ(comandos([&] { b.pinta(); }), 0);
    b.fijaVisible(1);
    b.fijaPresente(0);
    EXPECT_EQ(comandos([&] { b.activa(0); }), 0);
    EXPECT_EQ(b.activado(), 1);
}

TEST_F(BusPrueba, ElBusDeControlGuardaLosCrucesDelDmaSoloEnLaConfiguracion3) {
    for (int configuracion : {3, 0}) {
        SCOPED_TRACE(configuracion);
        buses::preparaAnimacion(PANTALLA_PERIFERICOS, configuracion);
        // Green vertical bands under the boxes at (130, 250) and (160, 250).
        bgi::setfillstyle(1, 2);
        bgi::bar(126, 230, 134, 270);
        bgi::bar(156, 230, 164, 270);
        Bus b(camino(9, 1));
        b.pinta();
        const int esperado = configuracion == CONFIGURACION_3 ? 2 : 0;
        EXPECT_EQ(pixel(130, 250), esperado);
        EXPECT_EQ(pixel(160, 250), esperado);
        // The crossing at (270, 250) is saved in every configuration.
        EXPECT_EQ(pixel(270, 250), 0);
    }
}

TEST_F(BusPrueba, LaMarcaRecorreElTramoEnOrdenYDejaLaBandaComoEstaba) {
    buses::preparaAnimacion(PANTALLA_PERIFERICOS);
    Bus b(camino(9, 1));
    b.pinta();
    const auto antes = sondas::copia();
    reloj.vigila(*b.camino());
    b.activaTramo(1, 10, 0, 0);
    // 3 pixels per two waits from (115, 45) down to (115, 233), past the saved crossings at y 190
    // and 220.
    EXPECT_EQ(reloj.esperas(), 92);
    ASSERT_FALSE(reloj.marcas.empty());
    EXPECT_EQ(reloj.marcas.front(), (buses::Marca{115, 48}));
    EXPECT_EQ(reloj.marcas.back(), (buses::Marca{115, 232}));
    for (std::size_t i = 1; i < reloj.marcas.size(); ++i) {
        EXPECT_EQ(reloj.marcas[i].x, 115);
        EXPECT_GT(reloj.marcas[i].y, reloj.marcas[i - 1].y);
        EXPECT_LE(reloj.marcas[i].y - reloj.marcas[i - 1].y, 24); // a crossing jump at most
        // Never inside a saved crossing.
        EXPECT_GT(std::abs(reloj.marcas[i].y - 190), 5);
        EXPECT_GT(std::abs(reloj.marcas[i].y - 220), 5);
    }
    EXPECT_EQ(b.activado(), 0);
    EXPECT_EQ(estado.animacionEnCurso(), 0);
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 479));
}

TEST_F(BusPrueba, EnLaPantalla0LaMarcaSoloSaleDeUnExtremo) {
    Bus b(camino(9, 0));
    b.pinta();
    b.activaTramo(3, 4, 0, 0);
    EXPECT_EQ(reloj.esperas(), 0);
    b.activaTramo(1, 2, 0, 0);
    EXPECT_EQ(reloj.esperas(), 144); // from x 254 to 470
    reloj.suenos.clear();
    // From the PERIFERICOS end: point 0 of the reversed path.
    b.activaTramo(0, 2, 1, 0);
    EXPECT_EQ(reloj.esperas(), 30); // from x 516 to 470
}

TEST_F(BusPrueba, UnTramoDeUnPuntoNoEsperaNiDejaNada) {
    buses::preparaAnimacion(PANTALLA_PERIFERICOS, CONFIGURACION_3);
    Bus b(camino(69, 1));
    b.pinta();
    const auto antes = sondas::copia();
    b.activaTramo(3, 3, 1, 0);
    EXPECT_EQ(reloj.esperas(), 0);
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 479));
    // Stretches that do not fit the path draw nothing at all.
    EXPECT_EQ(comandos([&] { b.activaTramo(0, 0, 0, 0); }), 0);
    EXPECT_EQ(comandos([&] { b.activaTramo(5, 14, 0, 0); }), 0);
    EXPECT_EQ(comandos([&] { b.activaTramo(6, 5, 0, 0); }), 0);
    EXPECT_EQ(comandos([&] { b.activaTramo(1, 3, 0, 2); }), 0);
}

TEST_F(BusPrueba, LasImagenesDeLosCrucesSobrevivenALaColaRetenida) {
    bgi::setfillstyle(1, 2);
    bgi::bar(421, 200, 429, 280);
    Bus b(camino(6, 0));
    // Queued and then dropped: nothing drawn, nothing left behind.
    colaDibujo.inmediato() = 0;
    b.pinta();
    colaDibujo.borra();
    // A restore whose save never ran puts nothing back.
    EXPECT_EQ(pixel(425, 240), 2);
    // Queued twice and drained later, in order: each restore finds its own save.
    b.pinta();
    b.pinta();
    colaDibujo.inmediato() = 1;
    b.pinta();
    EXPECT_EQ(pixel(425, 240), 2);
    EXPECT_EQ(pixel(415, 240), 0);
    EXPECT_EQ(pixel(415, 235), 4);
}

TEST_F(BusPrueba, DesactivaRepintaEnReposo) {
    Bus b(camino(6, 0));
    b.pinta();
    b.activa(0);
    ASSERT_EQ(pixel(390, 240), 4);
    b.desactiva();
    EXPECT_EQ(b.activado(), 0);
    EXPECT_EQ(pixel(390, 240), 0);
    EXPECT_EQ(pixel(390, 235), 4);
}

TEST_F(BusPrueba, ElGrupoCuentaSusCablesEncendidosPorCualquierCamino) {
    GrupoBuses grupo;
    Bus a(camino(6, 0), &grupo);
    Bus b(camino(1, 0), &grupo);
    Bus fuera(camino(9, 0));
    estado.modoActual() = NIVEL_NINGUNO;
    const auto cuenta = [&] { return grupo.encendidos(); };
    a.activa(0);
    a.activa(1); // lit twice, counted once
    EXPECT_EQ(cuenta(), 1);
    b.activa(0);
    fuera.activa(0);
    EXPECT_EQ(cuenta(), 2);
    EXPECT_TRUE(grupo.algunoEncendido());
    a.pinta();
    a.desactiva(); // out twice, counted once
    EXPECT_EQ(cuenta(), 1);
    b.desactiva();
    EXPECT_EQ(cuenta(), 0);
    EXPECT_FALSE(grupo.algunoEncendido());
    b.activaTramo(1, 3, 0, 0); // the marker on an idle wire changes nothing
    EXPECT_EQ(cuenta(), 0);

    // A stop request in the middle of a fill leaves the wire out, and out of the count.
    buses::preparaAnimacion();
    a.pinta();
    reloj.alDormir = [](int n) {
        if (n == 3) estado.abortar() = 1;
    };
    a.activa(0);
    EXPECT_EQ(a.activado(), 0);
    EXPECT_EQ(cuenta(), 0);
    // A lit wire whose marker run is stopped goes out too.
    buses::preparaAnimacion(PANTALLA_PERIFERICOS);
    Bus c(camino(9, 1), &grupo);
    c.pinta();
    estado.modoActual() = NIVEL_NINGUNO;
    c.activa(0);
    EXPECT_EQ(cuenta(), 1);
    estado.modoActual() = NIVEL_COMPLETO;
    reloj.suenos.clear();
    reloj.alDormir = [](int n) {
        if (n == 3) estado.abortar() = 1;
    };
    c.activaTramo(1, 10, 0, 0);
    EXPECT_EQ(c.activado(), 0);
    EXPECT_EQ(cuenta(), 0);
}
