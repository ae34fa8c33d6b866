// The hot-key mailbox: bounded, emptied by the main thread.
#include <vector>

#include <gtest/gtest.h>

#include "entrada/BuzonTeclas.h"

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

// The actions run on the main thread when it empties the mailbox, oldest first, each with the
// argument it was posted with; an action with no function installed is dropped.
TEST(BuzonTeclas, EjecutaBuzonRealizaLasAccionesInstaladasEnOrden) {
    static std::vector<int> realizadas;
    realizadas.clear();
    buzonTeclas.instala(AccionBuzon::CONMUTA_MICROSWITCH, [](int n) { realizadas.push_back(n); });
    buzonTeclas.instala(AccionBuzon::PULSA_F10, [](int) { realizadas.push_back(10); });
    buzonTeclas.envia(AccionBuzon::CONMUTA_MICROSWITCH, 3);
    buzonTeclas.envia(AccionBuzon::SENALES_SIGUIENTES);
    buzonTeclas.envia(AccionBuzon::PULSA_F10);
    buzonTeclas.envia(AccionBuzon::CONMUTA_MICROSWITCH, 7);
    EXPECT_TRUE(realizadas.empty());
    ejecutaBuzon();
    EXPECT_EQ(realizadas, (std::vector<int>{3, 10, 7}));
    EXPECT_TRUE(buzonTeclas.vacio());

    // Performed at once, without posting; removed, it does nothing.
    buzonTeclas.realiza(AccionBuzon::CONMUTA_MICROSWITCH, 5);
    buzonTeclas.instala(AccionBuzon::CONMUTA_MICROSWITCH, nullptr);
    buzonTeclas.realiza(AccionBuzon::CONMUTA_MICROSWITCH, 6);
    EXPECT_EQ(realizadas, (std::vector<int>{3, 10, 7, 5}));
}
