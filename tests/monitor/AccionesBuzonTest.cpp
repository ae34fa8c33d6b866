// The actions the monitor installs into the hot-key mailbox.
#include <gtest/gtest.h>

#include "entrada/BuzonTeclas.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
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
