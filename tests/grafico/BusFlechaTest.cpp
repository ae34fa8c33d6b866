// A signal arrow: the idle line with its arrowhead, the lit line and its pace, the crossings under
// the buses, and the gates.
#include <gtest/gtest.h>

#include "apoyo/BusesPrueba.h"
#include "grafico/CaminoNotacion.h"
#include "grafico/Caminos.h"

namespace {

CAMINO_FLECHA(corta, "139,120 L 123,120", "")

int pixel(int x, int y) {
    return bgi::getpixel(x, y);
}

int comandos(BusFlecha& f, void (BusFlecha::*op)()) {
    colaDibujo.inmediato() = 0;
    (f.*op)();
    const int n = colaDibujo.anillo().cuenta();
    colaDibujo.borra();
    colaDibujo.inmediato() = 1;
    return n;
}

class BusFlechaPrueba : public ::testing::Test {
  protected:
    void SetUp() override {
        buses::preparaAnimacion();
        // A blue ground, so that the black sides of the line show.
        bgi::setfillstyle(1, 1);
        bgi::bar(100, 100, 160, 140);
    }
    void TearDown() override { colaDibujo.inmediato() = 1; }
    buses::RelojMarcas reloj;
};

} // namespace

TEST_F(BusFlechaPrueba, EnReposoMarronEntreDosNegrosConPuntaPequena) {
    BusFlecha f(corta);
    f.pinta();
    EXPECT_EQ(f.activada(), 0);
    for (int x : {125, 130, 139}) {
        EXPECT_EQ(pixel(x, 119), 0) << x;
        EXPECT_EQ(pixel(x, 120), 6) << x;
        EXPECT_EQ(pixel(x, 121), 0) << x;
    }
    // The arrowhead, its base through the last point, its tip 2 pixels beyond.
    EXPECT_EQ(pixel(123, 118), 6);
    EXPECT_EQ(pixel(123, 122), 6);
    EXPECT_EQ(pixel(121, 120), 6);
    // Where a lit arrowhead would reach, cleared first: x 120 to 123, y 116 to 124.
    EXPECT_EQ(pixel(120, 120), 0);
    EXPECT_EQ(pixel(122, 116), 0);
    EXPECT_EQ(pixel(119, 120), 1);
    EXPECT_EQ(pixel(140, 120), 1);
}

TEST_F(BusFlechaPrueba, EncendidaTresPixelesRojoClaroEnSieteEsperas) {
    BusFlecha f(corta);
    f.pinta();
    f.activa();
    EXPECT_EQ(f.activada(), 1);
    EXPECT_EQ(reloj.esperas(), 7);
    for (int y : {119, 120, 121})
        for (int x : {123, 131, 139})
            EXPECT_EQ(pixel(x, y), 12) << x << "," << y;
    EXPECT_EQ(pixel(120, 120), 12); // the larger tip
    EXPECT_EQ(estado.animacionEnCurso(), 0);
    // Idle again: the larger arrowhead is cleared first, then the small one drawn.
    f.desactiva();
    EXPECT_EQ(f.activada(), 0);
    EXPECT_EQ(pixel(120, 120), 0);
    EXPECT_EQ(pixel(121, 120), 6);
    EXPECT_EQ(pixel(122, 116), 0);
    EXPECT_EQ(pixel(122, 124), 0);
    EXPECT_EQ(pixel(130, 120), 6);
    EXPECT_EQ(pixel(130, 121), 0);
}

TEST_F(BusFlechaPrueba, DesactivarSinEncenderNoDibuja) {
    BusFlecha f(corta);
    EXPECT_EQ(comandos(f, &BusFlecha::desactiva), 0);
    f.activa();
    EXPECT_GT(comandos(f, &BusFlecha::desactiva), 0);
}

TEST_F(BusFlechaPrueba, PuertasPorNivel) {
    struct Caso {
        int nivel, animaBuses, cronogramas;
        bool dibuja;
    };
    const Caso casos[] = {{0, 0, 0, true},  {1, 1, 0, true},  {2, 1, 0, true}, {2, 0, 0, false},
                          {3, 1, 0, false}, {4, 1, 0, false}, {0, 1, 1, false}};
    BusFlecha f(corta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "nivel " << c.nivel << " anima " << c.animaBuses);
        estado.modoActual() = c.nivel;
        estado.animaBuses() = c.animaBuses;
        estado.modoCronogramas() = c.cronogramas;
        EXPECT_EQ(comandos(f, &BusFlecha::activa) > 0, c.dibuja);
        EXPECT_EQ(f.activada(), 1);
        EXPECT_EQ(comandos(f, &BusFlecha::pinta) > 0, c.dibuja);
        EXPECT_EQ(f.activada(), 0);
    }
}

TEST_F(BusFlechaPrueba, PasaPorDebajoDeLosBusesQueCruza) {
    // flecha00 on screen 0 rises across the address bus at y 328 and the data bus at y 308.
    sondas::limpia();
    buses::preparaAnimacion();
    Bus direccion(*caminoDeBus(7, 0, 0));
    Bus datos(*caminoDeBus(4, 0, 0));
    direccion.pinta();
    datos.pinta();
    BusFlecha f(*caminoDeFlecha(0, 0));
    f.pinta();
    // Idle: the bus is put back over the line.
    EXPECT_EQ(pixel(470, 328), 0);
    EXPECT_EQ(pixel(469, 326), 0);
    EXPECT_EQ(pixel(470, 323), 4);
    EXPECT_EQ(pixel(470, 333), 4);
    EXPECT_EQ(pixel(470, 340), 6);
    EXPECT_EQ(pixel(470, 318), 6);
    // Lit: the line stops 6 pixels before the crossing and resumes 6 after it.
    f.activa();
    EXPECT_EQ(pixel(470, 335), 12);
    EXPECT_EQ(pixel(470, 321), 12);
    EXPECT_EQ(sondas::cuenta(469, 323, 471, 333, 12), 0);
    EXPECT_EQ(sondas::cuenta(469, 303, 471, 313, 12), 0);
    EXPECT_EQ(pixel(470, 290), 12);

    // Over a lit bus the crossing comes back red.
    direccion.activa(0);
    f.pinta();
    EXPECT_EQ(pixel(470, 328), 4);
    EXPECT_EQ(pixel(470, 340), 6);
}

TEST_F(BusFlechaPrueba, UnaParadaDejaLaLineaAMedias) {
    BusFlecha f(corta);
    f.pinta();
    reloj.alDormir = [](int n) {
        if (n == 5) estado.abortar() = 1;
    };
    f.activa();
    EXPECT_EQ(f.activada(), 0);
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    EXPECT_EQ(estado.animacionEnCurso(), 0);
    EXPECT_EQ(pixel(137, 120), 12);
    EXPECT_EQ(pixel(125, 120), 6);
}
