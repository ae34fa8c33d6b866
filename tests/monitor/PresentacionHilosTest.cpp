// The title screen's wait: a key ends it at once and is consumed; without one it waits 8
// seconds of calendar time. Either way the page is black afterwards.
#include <gtest/gtest.h>

#include "apoyo/TeclasFalsas.h"
#include "entrada/EntradaTeclado.h"
#include "entrada/Teclado.h"
#include "kit/Kit.h"
#include "monitor/Presentacion.h"

namespace {

int pixelesNoNegros() {
    static uint8_t pagina[bgi::ANCHO_PAGINA * bgi::ALTO_PAGINA];
    bgi::copiaPagina(pagina);
    int n = 0;
    for (uint8_t p : pagina)
        n += p != 0;
    return n;
}

class PresentacionHilos : public ::testing::Test {
  protected:
    void SetUp() override { teclado.usaFuente(TeclasFalsas::fuente()); }
    void TearDown() override { teclado.detiene(); }
};

// Records what the page shows when the wait first sleeps.
class RelojQueMiraLaPagina final : public Reloj {
  public:
    RelojQueMiraLaPagina() { Reloj::instala(this); }
    ~RelojQueMiraLaPagina() { Reloj::instala(nullptr); }
    void duerme(int ms) override {
        if (pausas == 0) pixelesDuranteLaEspera = pixelesNoNegros();
        ++pausas;
        ms_ += ms;
    }
    long long segundos() override { return ms_ / 1000; }
    long long ms_ = 5000000;
    int pausas = 0;
    int pixelesDuranteLaEspera = -1;
};

TEST_F(PresentacionHilos, SinTeclaEsperaOchoSegundosYBorraLaPagina) {
    RelojQueMiraLaPagina reloj;
    muestraPresentacion();
    EXPECT_EQ(reloj.pausas, 8000);
    EXPECT_GT(reloj.pixelesDuranteLaEspera, 1000);
    EXPECT_EQ(pixelesNoNegros(), 0);
    EXPECT_TRUE(teclado.hiloEnMarcha());
}

TEST_F(PresentacionHilos, UnaTeclaAcabaLaEsperaYNoPasaALaLineaDeOrdenes) {
    EXPECT_EQ(teclado.hayTecla(), 0);
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    TeclasFalsas::pulsa('x');
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    RelojSondeo reloj;
    muestraPresentacion();
    EXPECT_EQ(reloj.pausas(), 0);
    EXPECT_EQ(pixelesNoNegros(), 0);
    EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
}

} // namespace
