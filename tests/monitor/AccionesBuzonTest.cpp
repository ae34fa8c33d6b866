// The actions the monitor installs into the hot-key mailbox.
#include <gtest/gtest.h>

#include "cronogramas/Registrador.h"
#include "entrada/BuzonTeclas.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Imp_paral.h"
#include "monitor/AccionesBuzon.h"

TEST(AccionesBuzon, LaVelocidadSeMuestraCuandoElHiloPrincipalVaciaElBuzon) {
    AccionesBuzon::instala();
    estado.fijaVelocidad(7);
    ASSERT_NE(ayuda.cajaVelocidad().valor(), 7);
    buzonTeclas.envia(AccionBuzon::ACTUALIZA_VELOCIDAD);
    EXPECT_NE(ayuda.cajaVelocidad().valor(), 7);
    ejecutaBuzon();
    EXPECT_EQ(ayuda.cajaVelocidad().valor(), 7);
    EXPECT_TRUE(buzonTeclas.vacio());
}

// Esc stops the printer's pace and, in timing-diagram mode only, restarts the recorder's window;
// the page keys page the recorder's diagram, all on the main thread's drain.
TEST(AccionesBuzon, EscYLasTeclasDePaginaLleganAlRegistrador) {
    AccionesBuzon::instala();
    for (int cronogramas : {0, 1}) {
        estado.modoCronogramas() = cronogramas;
        impParal.divisor() = 5;
        registrador.ventanaIniciada = 1;
        buzonTeclas.envia(AccionBuzon::PARA_DISPOSITIVOS);
        ejecutaBuzon();
        EXPECT_EQ(impParal.divisor(), 0);
        EXPECT_EQ(registrador.ventanaIniciada, cronogramas == 1 ? 0 : 1);
    }
    // A laid-out page of the first 15 of 20 visible signals.
    registrador.visibles.vacia();
    for (int s = 0; s < 20; ++s)
        registrador.visibles.pone(s);
    registrador.primeraVisible = registrador.primeraPagina = 0;
    registrador.ultimaPagina = 14;
    registrador.ultimaVisible = 19;
    registrador.senalesPagina = 15;
    registrador.ventanaIniciada = 1;
    buzonTeclas.envia(AccionBuzon::SENALES_SIGUIENTES);
    EXPECT_EQ(registrador.primeraPagina, 0);
    ejecutaBuzon();
    EXPECT_EQ(registrador.primeraPagina, 5);
    EXPECT_EQ(registrador.ultimaPagina, 19);
    buzonTeclas.envia(AccionBuzon::SENALES_ANTERIORES);
    ejecutaBuzon();
    EXPECT_EQ(registrador.primeraPagina, 0);
    EXPECT_EQ(registrador.ultimaPagina, 14);
    estado.modoCronogramas() = 0;
}
