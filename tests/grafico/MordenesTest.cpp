// The micro-order picture: its five arrows and label, the flash after a decode and its gates.
#include <gtest/gtest.h>

#include "apoyo/BusesPrueba.h"
#include "grafico/Mordenes.h"

namespace {

class MordenesPrueba : public ::testing::Test {
  protected:
    void SetUp() override {
        buses::preparaAnimacion(PANTALLA_CPU);
        estado.fijaVelocidad(15);
    }
    buses::RelojMarcas reloj;
};

// Pixels of the label's bar (191, 292) to (241, 305) in the colour.
int enEtiqueta(int color) {
    return sondas::cuenta(191, 292, 241, 305, color);
}

} // namespace

TEST_F(MordenesPrueba, PintaLasCincoFlechasYLaEtiqueta) {
    mordenes.pinta();
    for (int x : {200, 208, 216, 224, 232}) {
        EXPECT_EQ(bgi::getpixel(x, 330), 6) << x;
        EXPECT_EQ(bgi::getpixel(x - 1, 330), 0) << x;
        EXPECT_EQ(bgi::getpixel(x, 308), 6) << x; // the arrowhead's tip, 2 beyond (x, 309)
    }
    EXPECT_GT(enEtiqueta(4), 300);
    EXPECT_GT(enEtiqueta(15), 10);
    EXPECT_EQ(mordenes.flecha(0).camino()->puntos[0].y, 349);
}

TEST_F(MordenesPrueba, ElDestelloEnciendeMedioSegundoYLoDejaTodoComoEstaba) {
    mordenes.pinta();
    int fondoActivo = 0, flechasEncendidas = 0, velocidad = -1;
    reloj.alDormir = [&](int) {
        if (reloj.suenos.back() != 500) return;
        fondoActivo = enEtiqueta(5);
        velocidad = estado.velocidad();
        for (int x : {200, 208, 216, 224, 232})
            flechasEncendidas += bgi::getpixel(x, 330) == 12;
    };
    mordenes.enciende();
    // Lit at the fastest pace (waits of 1 ms, which do not sleep), then one wait of 500 ms.
    EXPECT_EQ(reloj.suenos, std::vector<int>{500});
    EXPECT_GT(fondoActivo, 300);
    EXPECT_EQ(flechasEncendidas, 5);
    EXPECT_EQ(velocidad, 31);
    // Dark again, at the old speed.
    EXPECT_EQ(estado.velocidad(), 15);
    EXPECT_EQ(mordenes.activada(), 0);
    EXPECT_EQ(enEtiqueta(5), 0);
    EXPECT_GT(enEtiqueta(4), 300);
    for (int i = 0; i < Mordenes::NUMERO_FLECHAS; ++i)
        EXPECT_EQ(mordenes.flecha(i).activada(), 0);
    EXPECT_EQ(bgi::getpixel(216, 330), 6);
    EXPECT_EQ(estado.animacionEnCurso(), 0);
}

TEST_F(MordenesPrueba, FueraDelNivel0OEnCronogramasOEnLaPantalla1NoHaceNada) {
    struct Caso {
        int nivel, cronogramas, visible;
    };
    for (const Caso c :
         {Caso{1, 0, 1}, Caso{2, 0, 1}, Caso{3, 0, 1}, Caso{4, 0, 1}, Caso{0, 1, 1}, Caso{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "nivel " << c.nivel << " cronogramas " << c.cronogramas);
        sondas::limpia();
        estado.modoActual() = c.nivel;
        estado.modoCronogramas() = c.cronogramas;
        mordenes.fijaVisible(c.visible);
        mordenes.pinta();
        mordenes.enciende();
        mordenes.apaga();
        EXPECT_TRUE(reloj.suenos.empty());
        EXPECT_EQ(estado.velocidad(), 15);
        EXPECT_EQ(sondas::pintados(), 0);
    }
}

TEST_F(MordenesPrueba, UnaParadaDuranteElDestelloNoDejaLaEtiquetaResaltada) {
    mordenes.pinta();
    // A stop request pending (Esc): the first paced wait of the first arrow sees it.
    estado.abortar() = 1;
    mordenes.enciende();
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    EXPECT_EQ(estado.velocidad(), 15);
    EXPECT_EQ(std::count(reloj.suenos.begin(), reloj.suenos.end(), 500), 0);
    EXPECT_EQ(mordenes.activada(), 0);
    // The run's final repaint shows the label normal.
    estado.modoActual() = NIVEL_COMPLETO;
    estado.abortar() = 0;
    mordenes.pinta();
    EXPECT_EQ(enEtiqueta(5), 0);
    EXPECT_GT(enEtiqueta(4), 300);
}
