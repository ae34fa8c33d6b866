// The keyboard: its reader thread, the key queue, the hot keys and stopping.
#include <gtest/gtest.h>

#include "apoyo/TeclasFalsas.h"
#include "entrada/BuzonTeclas.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "kit/Ventana.h"

namespace {

// Drives a Teclado whose keys come from TeclasFalsas and checks what its reader thread does with
// them. Normally the thread queues a key for leeTecla; in hot-key mode it acts on the key itself,
// for instance by changing estado or posting an action to buzonTeclas. Two threads are at work, so
// a test types its keys, waits in esperaLector until the reader blocks again, and only then looks
// at the results. The posted actions wait until ejecuta or a poll runs them.
class TecladoHilos : public ::testing::Test {
  protected:
    // The source has to be in place before the first poll, because that poll starts the reader
    // thread.
    void SetUp() override { t.usaFuente(TeclasFalsas::fuente()); }
    // Stops the reader while t still exists; tests that have already stopped it rely on a repeated
    // detiene doing nothing more.
    void TearDown() override { t.detiene(); }

    // Starts the reader thread and waits until it is blocked in its first key read.
    void arranca() {
        EXPECT_EQ(t.hayTecla(), 0);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    // Types the keys in hot-key mode and waits until they are all handled.
    void pulsaEnEjecucion(std::initializer_list<int> teclas) {
        t.activaTeclasDirectas();
        for (int k : teclas)
            TeclasFalsas::pulsa(k);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }

    Teclado t;
};

TEST_F(TecladoHilos, ElPrimerSondeoArrancaElHiloYLasTeclasLleganEnOrden) {
    EXPECT_FALSE(t.hiloEnMarcha());
    arranca();
    EXPECT_TRUE(t.hiloEnMarcha());
    // The list type is spelled out because char and int elements together give no deducible type.
    // The values go past 255 and below zero to show that key codes are not cut to a byte.
    for (int k : std::initializer_list<int>{'d', ' ', 0x13B, -15})
        TeclasFalsas::pulsa(k);
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    EXPECT_EQ(t.hayTecla(), 1);
    EXPECT_EQ(t.leeTecla(), 'd');
    EXPECT_EQ(t.leeTecla(), ' ');
    EXPECT_EQ(t.leeTecla(), 0x13B);
    EXPECT_EQ(t.leeTecla(), -15);
    EXPECT_EQ(t.hayTecla(), 0);
}

TEST_F(TecladoHilos, LasTeclasDuranteLaEjecucionNoLleganALaColaYLasDeAntesSeQuedan) {
    arranca();
    TeclasFalsas::pulsa('a');
    TeclasFalsas::pulsa('b');
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    pulsaEnEjecucion({'c', '8', '9', 'q', TECLA_INTRO, TECLA_F1, TECLA_F6});
    // pulsaEnEjecucion has already waited for its keys, so none of them can be handled after the
    // mode goes back and slip into the queue.
    t.desactivaTeclasDirectas();
    TeclasFalsas::pulsa('d');
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    EXPECT_EQ(t.leeTecla(), 'a');
    EXPECT_EQ(t.leeTecla(), 'b');
    EXPECT_EQ(t.leeTecla(), 'd');
    EXPECT_EQ(t.hayTecla(), 0);
}

TEST_F(TecladoHilos, TeclasQueSoloCambianElEstado) {
    arranca();
    estado.modoActual() = NIVEL_COMPLETO;
    pulsaEnEjecucion({TECLA_ESC, TECLA_F6, TECLA_F7, TECLA_F9});
    EXPECT_EQ(estado.abortar(), 1);
    EXPECT_EQ(estado.continuaInstruccion(), 1);
    EXPECT_EQ(estado.continuaCiclo(), 1);
    EXPECT_EQ(estado.cambioPantalla(), 1);
}

TEST_F(TecladoHilos, F9SoloFueraDeCronogramasYPorDebajoDelNivel4) {
    arranca();
    estado.modoActual() = NIVEL_NINGUNO;
    pulsaEnEjecucion({TECLA_F9});
    EXPECT_EQ(estado.cambioPantalla(), 0);
    estado.modoActual() = NIVEL_REGISTROS;
    estado.modoCronogramas() = 1;
    pulsaEnEjecucion({TECLA_F9});
    EXPECT_EQ(estado.cambioPantalla(), 0);
    estado.modoCronogramas() = 0;
    pulsaEnEjecucion({TECLA_F9});
    EXPECT_EQ(estado.cambioPantalla(), 1);
}

TEST_F(TecladoHilos, MasYMenosRespetanLosLimitesDeLaVelocidad) {
    arranca();
    struct Caso {
        int antes, tecla, despues, avisos;
    };
    // The speed stays within 0 to 31: at 31 '+' leaves 31 and posts nothing, while 30 still goes
    // to 31 and posts one action.
    for (Caso c : {Caso{15, '+', 16, 1}, Caso{15, '-', 14, 1}, Caso{31, '+', 31, 0}, Caso{0, '-', 0, 0},
                   Caso{30, '+', 31, 1}, Caso{1, '-', 0, 1}}) {
        estado.fijaVelocidad(c.antes);
        pulsaEnEjecucion({c.tecla});
        EXPECT_EQ(estado.velocidad(), c.despues) << c.antes << " " << char(c.tecla);
        EXPECT_EQ(buzonTeclas.pendientes(), c.avisos) << c.antes << " " << char(c.tecla);
        buzonTeclas.ejecuta();
    }
}

TEST_F(TecladoHilos, LasAccionesDeDispositivosVanAlBuzonSegunElModoCronogramas) {
    arranca();
    // Outside timing-diagram mode: micro-switches, Esc, F5 and F10 post; PgUp and PgDn do nothing.
    pulsaEnEjecucion({'0', '7', TECLA_ESC, TECLA_REPAG, TECLA_AVPAG, TECLA_F5, TECLA_F10});
    EXPECT_EQ(buzonTeclas.pendientes(), 5);
    buzonTeclas.ejecuta();
    // In it: F5 does nothing, PgUp and PgDn page.
    estado.modoCronogramas() = 1;
    pulsaEnEjecucion({TECLA_F5, TECLA_REPAG, TECLA_AVPAG});
    EXPECT_EQ(buzonTeclas.pendientes(), 2);
    buzonTeclas.ejecuta();
    EXPECT_TRUE(buzonTeclas.vacio());
}

TEST_F(TecladoHilos, F8PideLaPantallaCompletaDesdeElHiloDelTeclado) {
    arranca();
    const unsigned antes = bgi::pedidosPantallaCompleta();
    pulsaEnEjecucion({TECLA_F8});
    EXPECT_EQ(bgi::pedidosPantallaCompleta(), antes + 1);
    EXPECT_TRUE(buzonTeclas.vacio());
}

TEST_F(TecladoHilos, ElHiloPrincipalRefrescaLaCajaDeVelocidadAlLeerElTeclado) {
    buzonTeclas.instala(AccionBuzon::ACTUALIZA_VELOCIDAD, [](int) { ayuda.actualizaVelocidad(); });
    arranca();
    estado.fijaVelocidad(20);
    pulsaEnEjecucion({'+'});
    EXPECT_EQ(estado.velocidad(), 21);
    // The reader thread has changed the speed but only posted the redraw; the box keeps its old
    // value until the main thread polls.
    EXPECT_NE(ayuda.cajaVelocidad().valor(), 21);
    t.desactivaTeclasDirectas();
    // This poll runs the posted action on the calling thread. It returns 0 because '+' was not
    // queued as a key.
    EXPECT_EQ(t.hayTecla(), 0);
    EXPECT_TRUE(buzonTeclas.vacio());
    EXPECT_EQ(ayuda.cajaVelocidad().valor(), 21);
}

TEST_F(TecladoHilos, DetieneDosVecesYDespuesNadieEspera) {
    arranca();
    TeclasFalsas::pulsa('a');
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    t.detiene();
    EXPECT_FALSE(t.hiloEnMarcha());
    EXPECT_EQ(t.parado(), 1);
    EXPECT_EQ(TeclasFalsas::despertares(), 1);
    t.detiene();
    // With the reader gone the second call has nobody to wake, so the count stays at 1.
    EXPECT_EQ(TeclasFalsas::despertares(), 1);
    // A key was still queued: after stopping it is not read any more.
    EXPECT_EQ(t.leeTecla(), 255);
    // Once stopped, hayTecla reports a key and leeTecla answers 255, so a loop that polls for a
    // key does not wait on.
    EXPECT_EQ(t.hayTecla(), 1);
    EXPECT_FALSE(t.hiloEnMarcha());
}

TEST_F(TecladoHilos, DetieneSinHiloSoloMarcaParado) {
    t.detiene();
    EXPECT_EQ(t.parado(), 1);
    EXPECT_EQ(TeclasFalsas::despertares(), 0);
    EXPECT_EQ(t.hayTecla(), 1);
    EXPECT_EQ(t.leeTecla(), 255);
    EXPECT_FALSE(t.hiloEnMarcha());
}

} // namespace
