// A background bar is painted again only when the page no longer shows it as its last paint left
// it: identical pixels are never painted twice, and whatever drew over it is always covered.
#include <gtest/gtest.h>

#include "PlantillasPrueba.h"
#include "apoyo/SondasPagina.h"
#include "grafico/ColaDibujo.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Fondo.h"

namespace {

class FondoVigilado : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        estado.repintaTodo() = 1;
    }
    void TearDown() override {
        colaDibujo.inmediato() = 1;
        estado.repintaTodo() = 0;
    }
    // The template's bar: (100, 100) to (140, 120), colour 6, pattern 1 (solid).
    static int pintados() { return sondas::cuenta(100, 100, 140, 120, 6); }
    Fondo fondo{plantillas::fondo};
};

TEST_F(FondoVigilado, SeRepintaSoloCuandoAlgoLoHaTapado) {
    fondo.pinta();
    ASSERT_EQ(pintados(), 41 * 21);

    // Nothing drew over it: the page is left alone.
    const uint64_t antes = bgi::generacionPagina();
    fondo.pinta();
    EXPECT_EQ(bgi::generacionPagina(), antes);

    // Drawing beside it does not bring it back either.
    linea.encola(0, 50, 300, 50, 14, 0);
    const uint64_t trasLinea = bgi::generacionPagina();
    fondo.pinta();
    EXPECT_EQ(bgi::generacionPagina(), trasLinea);

    // A line across it: painted again, whole.
    linea.encola(90, 110, 150, 110, 14, 0);
    ASSERT_LT(pintados(), 41 * 21);
    fondo.pinta();
    EXPECT_EQ(pintados(), 41 * 21);
    EXPECT_EQ(sondas::cuenta(100, 110, 140, 110, 14), 0);

    // Outside a full repaint the gate still holds: nothing, even when covered.
    linea.encola(90, 111, 150, 111, 14, 0);
    estado.repintaTodo() = 0;
    fondo.pinta();
    EXPECT_LT(pintados(), 41 * 21);
}

// While commands wait in the drawing queue the page does not yet show them: the bar is submitted
// after them, so it ends up on top of whatever they draw.
TEST_F(FondoVigilado, ConDibujoPendienteSeEncolaDetras) {
    fondo.pinta();
    ASSERT_EQ(pintados(), 41 * 21);
    colaDibujo.inmediato() = 0;
    linea.encola(90, 110, 150, 110, 14, 0);
    fondo.pinta();
    colaDibujo.inmediato() = 1;
    espera.encola();
    EXPECT_EQ(pintados(), 41 * 21);
}

} // namespace
