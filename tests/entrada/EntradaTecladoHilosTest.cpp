// The key poll, the blocking read and the timed waits, on the global keyboard with fake keys
// and a fake clock.
#include <gtest/gtest.h>

#include "apoyo/TeclasFalsas.h"
#include "entrada/EntradaTeclado.h"
#include "entrada/Teclado.h"

namespace {

class EntradaTecladoHilos : public ::testing::Test {
  protected:
    void SetUp() override {
        teclado.usaFuente(TeclasFalsas::fuente());
        EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    void TearDown() override { teclado.detiene(); }

    static void pulsa(std::initializer_list<int> teclas) {
        for (int k : teclas)
            TeclasFalsas::pulsa(k);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
};

TEST_F(EntradaTecladoHilos, ConsultaYLecturaTomanLaTeclaPendiente) {
    pulsa({'a', TECLA_F3});
    EXPECT_EQ(entradaTeclado.consultaTecla(), 'a');
    EXPECT_EQ(entradaTeclado.leeTecla(), TECLA_F3);
    EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
}

TEST_F(EntradaTecladoHilos, EsperaTeclaSinTeclaAcabaAlLlegarElSegundoLimite) {
    // Started at the very start of a second the wait lasts the whole 8 seconds, at its very end
    // just over 7; every poll that finds nothing sleeps 1 ms.
    for (long long inicio : {1000000LL, 1000999LL}) {
        RelojSondeo reloj(inicio);
        EXPECT_EQ(entradaTeclado.esperaTecla(8), 0);
        EXPECT_EQ(reloj.segundos(), inicio / 1000 + 8);
        EXPECT_EQ(reloj.dormido(), (inicio / 1000 + 8) * 1000 - inicio);
        EXPECT_EQ(reloj.pausas(), reloj.dormido());
    }
}

TEST_F(EntradaTecladoHilos, EsperaTeclaDevuelveEnSeguidaLaTeclaPendienteYLaConsume) {
    RelojSondeo reloj;
    pulsa({'x'});
    EXPECT_EQ(entradaTeclado.esperaTecla(8), 'x');
    EXPECT_EQ(reloj.pausas(), 0);
    EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
}

TEST_F(EntradaTecladoHilos, EsperaTeclaEntreDescartaLasTeclasFueraDeRango) {
    RelojSondeo reloj;
    pulsa({'0', '9', 'a', '2', '3'});
    EXPECT_EQ(entradaTeclado.esperaTeclaEntre(7, '1', '3'), '2');
    EXPECT_EQ(reloj.pausas(), 0);
    EXPECT_EQ(entradaTeclado.consultaTecla(), '3');
    // Nothing in range: at the time-out the answer is the last poll's, here no key.
    pulsa({'7'});
    EXPECT_EQ(entradaTeclado.esperaTeclaEntre(7, '1', '3'), 0);
    EXPECT_EQ(reloj.dormido(), 7000);
}

} // namespace
