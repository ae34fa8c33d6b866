// The live diagram of timing-diagram mode: laying the window out, the scroll, the restart after
// cycle 999, the notice when nothing is visible, and paging through the signals.
#include <vector>

#include <gtest/gtest.h>

#include "Apoyo.h"
#include "Entorno.h"
#include "cronogramas/Registrador.h"
#include "cronogramas/VistaCronograma.h"

namespace {

using apoyo::lineas;

class Vivo : public EntornoCronograma {
  protected:
    void SetUp() override {
        EntornoCronograma::SetUp();
        registrador.fijaVelocidad(31);
        registrador.cambiaModo(0);
        estado.modoCronogramas() = 1;
    }
    void TearDown() override {
        estado.modoCronogramas() = 0;
        EntornoCronograma::TearDown();
    }
    // Samples of the machine on screen 0, configuration 0.
    static void muestras(int n, int p = 0, int c = 0) {
        for (int i = 0; i < n; ++i)
            registrador.tomaMuestra(lineas({LINEA_RD, LINEA_BUS_DIR}, p, c));
    }
    // The visible set: signals 0 to n - 1; laid out by the next sample.
    static void visiblesPrimeras(int n) {
        registrador.visibles.vacia();
        for (int s = 0; s < n; ++s)
            registrador.visibles.pone(s);
    }
    struct Pagina {
        int primera, ultima, senales;
        bool operator==(const Pagina&) const = default;
    };
    static Pagina pagina() {
        return {registrador.primeraPagina, registrador.ultimaPagina, registrador.senalesPagina};
    }
};

TEST_F(Vivo, LaVentanaSeLlenaYElCiclo26Desplaza) {
    muestras(1);
    EXPECT_EQ(registrador.ventanaIniciada, 1);
    EXPECT_EQ((Pagina{24, 29, 6}), pagina());
    EXPECT_EQ(vistaCronograma.yInicio, 78);
    EXPECT_EQ(bgi::getpixel(300, 78), 8);
    muestras(24);
    EXPECT_EQ(registrador.cicloActual, 25);
    EXPECT_EQ(registrador.primerCiclo, 0);
    muestras(1);
    EXPECT_EQ(registrador.primerCiclo, 1);
    EXPECT_EQ(registrador.ultimoCiclo, 26);
    EXPECT_EQ(registrador.cicloActual, 26);
    EXPECT_EQ(registrador.muestras.cuenta(), 26);
}

TEST_F(Vivo, TrasElCiclo999VuelveAT0EnUnaVentanaNueva) {
    muestras(1000);
    EXPECT_EQ(registrador.cicloActual, 1000);
    EXPECT_EQ(registrador.primerCiclo, 975);
    muestras(1);
    EXPECT_EQ(registrador.primerCiclo, 0);
    EXPECT_EQ(registrador.ultimoCiclo, 25);
    EXPECT_EQ(registrador.cicloActual, 1);
    // The last 1000 samples are kept.
    EXPECT_EQ(registrador.muestras.cuenta(), 1000);
}

TEST_F(Vivo, LaPausaPorCicloEsLaDeLaVelocidad) {
    registrador.fijaVelocidad(15);
    reloj.suenos.clear();
    muestras(3);
    EXPECT_EQ(reloj.suenos, (std::vector<int>{528, 528, 528}));
}

TEST_F(Vivo, SinSenalesVisiblesAvisaYParaLaEjecucion) {
    registrador.fijaModoEjecucion(MODO_REGISTROS);
    muestras(1);
    EXPECT_EQ(estado.abortar(), 1);
    EXPECT_EQ(registrador.ventanaIniciada, 0);
    EXPECT_EQ(reloj.suenos, (std::vector<int>{2000}));
    // The notice has gone; nothing more is drawn or recorded while the run stops.
    EXPECT_EQ(sondas::cuenta(0, 0, 639, 398, 1), 0);
    muestras(1);
    EXPECT_EQ(registrador.muestras.cuenta(), 1);
}

TEST_F(Vivo, CambiarDeConfiguracionRehaceLaVentana) {
    muestras(5);
    registrador.tomaMuestra(lineas({}, 1, 3));
    EXPECT_EQ(registrador.ventanaIniciada, 1);
    EXPECT_EQ(registrador.cicloActual, 1);
    EXPECT_EQ((Pagina{24, 61, 15}), pagina());
    EXPECT_EQ(registrador.ultimaVisible, 84);
}

TEST_F(Vivo, PaginasDeSenales) {
    struct Caso {
        int visibles;
        std::vector<Pagina> siguientes; // after each PgDn, the last one at the end
        std::vector<Pagina> anteriores; // then after each PgUp
    };
    const Caso casos[] = {
        {16, {{1, 15, 15}}, {{0, 14, 15}}},
        {20, {{5, 19, 15}}, {{0, 14, 15}}},
        {40, {{14, 28, 15}, {25, 39, 15}, {25, 39, 15}}, {{11, 25, 15}, {0, 14, 15}, {0, 14, 15}}},
        {10, {{0, 9, 10}}, {{0, 9, 10}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visibles);
        registrador.reiniciaVentana();
        visiblesPrimeras(c.visibles);
        muestras(3);
        for (const Pagina& p : c.siguientes) {
            registrador.muestraSenalesSiguientes();
            EXPECT_EQ(p, pagina());
        }
        for (const Pagina& p : c.anteriores) {
            registrador.muestraSenalesAnteriores();
            EXPECT_EQ(p, pagina());
        }
    }
}

TEST_F(Vivo, LaPaginaNuevaEmpiezaEnElCicloActual) {
    muestras(30, 1, 3);
    EXPECT_EQ(registrador.primerCiclo, 5);
    registrador.muestraSenalesSiguientes();
    EXPECT_EQ((Pagina{59, 84, 15}), pagina());
    EXPECT_EQ(registrador.primerCiclo, 30);
    EXPECT_EQ(registrador.ultimoCiclo, 55);
    // The first name is on the first row now.
    EXPECT_GT(sondas::cuenta(1, 29, 48, 40, 15), 0);
    registrador.muestraSenalesAnteriores();
    EXPECT_EQ((Pagina{24, 61, 15}), pagina());
}

TEST_F(Vivo, SinVentanaNoSePagina) {
    registrador.tomaMuestra(lineas({}, 1, 3));
    registrador.reiniciaVentana();
    // The visible signals change before the next layout: the stale page must not be paged.
    visiblesPrimeras(2);
    const Pagina antes = pagina();
    registrador.muestraSenalesSiguientes();
    registrador.muestraSenalesAnteriores();
    EXPECT_EQ(antes, pagina());
}

TEST_F(Vivo, LaPaginaSeAcotaAunqueCambienLasVisibles) {
    registrador.tomaMuestra(lineas({}, 1, 3));
    registrador.muestraSenalesSiguientes();
    // Fewer signals than the page held, without a new layout: paging back stays in bounds.
    visiblesPrimeras(3);
    registrador.muestraSenalesAnteriores();
    EXPECT_GE(registrador.primeraPagina, 0);
    EXPECT_LE(registrador.ultimaPagina, 87);
    EXPECT_LE(registrador.senalesPagina, 15);
}

} // namespace
