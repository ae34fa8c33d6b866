// The hot-key mailbox: bounded, emptied by the main thread.
#include <gtest/gtest.h>

#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "monitor/BuzonTeclas.h"

// Fills a mailbox of its own up to CAPACIDAD, so one more send must be refused and must not change
// the count; ejecuta then empties it and sending works again.
TEST(BuzonTeclas, GuardaHastaSuCapacidadYEjecutaBuzonLoVacia) {
    BuzonTeclas buzon;
    EXPECT_TRUE(buzon.vacio());
    for (int i = 0; i < BuzonTeclas::CAPACIDAD; ++i)
        ASSERT_TRUE(buzon.envia(AccionBuzon::CONMUTA_MICROSWITCH, i % 8));
    EXPECT_FALSE(buzon.envia(AccionBuzon::PULSA_F10));
    EXPECT_EQ(buzon.pendientes(), BuzonTeclas::CAPACIDAD);
    buzon.ejecuta();
    EXPECT_TRUE(buzon.vacio());
    EXPECT_TRUE(buzon.envia(AccionBuzon::PULSA_F10));
}

TEST(BuzonTeclas, LaVelocidadSeMuestraCuandoElHiloPrincipalVaciaElBuzon) {
    estado.fijaVelocidad(7);
    ASSERT_NE(ayuda.cajaVelocidad().valor(), 7);
    buzonTeclas.envia(AccionBuzon::ACTUALIZA_VELOCIDAD);
    // The send alone leaves the old value showing; the new speed appears once ejecutaBuzon drains
    // the shared mailbox.
    EXPECT_NE(ayuda.cajaVelocidad().valor(), 7);
    ejecutaBuzon();
    EXPECT_EQ(ayuda.cajaVelocidad().valor(), 7);
    EXPECT_TRUE(buzonTeclas.vacio());
}
