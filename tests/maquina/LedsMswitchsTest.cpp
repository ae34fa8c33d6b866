// The LEDs and the micro-switches: their bytes, their control lines, presence and RESET, and
// what they leave to draw.
#include <gtest/gtest.h>

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Leds.h"
#include "maquina/LineasControl.h"
#include "maquina/Mswitchs.h"

namespace {

// Whether a call leaves drawing commands: with the immediate flag at 0 they wait in the ring.
template <typename F> bool dibuja(F f) {
    colaDibujo.borra();
    colaDibujo.inmediato() = 0;
    f();
    const bool algo = !colaDibujo.anillo().estaVacio();
    colaDibujo.borra();
    colaDibujo.inmediato() = 1;
    return algo;
}

class LedsYMicrointerruptores : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoActual() = NIVEL_NINGUNO;
        estado.modoCronogramas() = 0;
    }
};

TEST_F(LedsYMicrointerruptores, LedsFijaSoloDibujaUnCambio) {
    // The LEDs draw at every display level, fast mode included.
    EXPECT_TRUE(dibuja([] { leds.fija(0x81); }));
    EXPECT_EQ(leds.valor(), 0x81);
    EXPECT_FALSE(dibuja([] { leds.fija(0x81); }));
    leds.fijaVisible(0);
    EXPECT_FALSE(dibuja([] { leds.fija(0x18); }));
    EXPECT_EQ(leds.valor(), 0x18);
}

TEST_F(LedsYMicrointerruptores, ConmutarDosVecesDejaLoQueHabia) {
    mswitchs.fija(0x05);
    mswitchs.conmuta(3);
    EXPECT_EQ(mswitchs.valor(), 0x0D);
    mswitchs.conmuta(3);
    EXPECT_EQ(mswitchs.valor(), 0x05);
    // Numbers outside 0 to 7 change nothing.
    for (int n : {-1, 8, 9, 100})
        mswitchs.conmuta(n);
    EXPECT_EQ(mswitchs.valor(), 0x05);
}

TEST_F(LedsYMicrointerruptores, AusentesFueraDeLaConfiguracion0) {
    mswitchs.fija(0x11);
    leds.fija(0x22);
    mswitchs.fijaPresente(0);
    leds.fijaPresente(0);

    // conmuta does nothing; fija stores and draws nothing; RESET keeps the bytes.
    EXPECT_FALSE(dibuja([] { mswitchs.conmuta(0); }));
    EXPECT_EQ(mswitchs.valor(), 0x11);
    EXPECT_FALSE(dibuja([] { mswitchs.fija(0x3F); }));
    EXPECT_EQ(mswitchs.valor(), 0x3F);
    mswitchs.reinicia();
    leds.reinicia();
    EXPECT_EQ(mswitchs.valor(), 0x3F);
    EXPECT_EQ(leds.valor(), 0x22);

    // Absent, they leave the lines of bytes 5 and 6 to whoever owns them there.
    lineasControl.octeto(5).fija(0xA5);
    lineasControl.octeto(6).fija(0x5A);
    mswitchs.actualizaLineas();
    leds.actualizaLineas();
    EXPECT_EQ(lineasControl.octeto(5).valor(), 0xA5);
    EXPECT_EQ(lineasControl.octeto(6).valor(), 0x5A);

    mswitchs.fijaPresente(1);
    leds.fijaPresente(1);
    mswitchs.actualizaLineas();
    leds.actualizaLineas();
    EXPECT_EQ(lineasControl.octeto(5).valor(), 0x3F);
    EXPECT_EQ(lineasControl.octeto(6).valor(), 0x22);
    mswitchs.reinicia();
    leds.reinicia();
    EXPECT_EQ(mswitchs.valor(), 0x00);
    EXPECT_EQ(leds.valor(), 0x00);
}

TEST_F(LedsYMicrointerruptores, ConmutarRepintaSoloElInterruptor) {
    // Without a full repaint a toggle redraws the value box and the lever's two halves; the other
    // levers are left alone.
    mswitchs.fija(0x00);
    mswitchs.conmuta(5);
    EXPECT_EQ(mswitchs.palanca(5, Mswitchs::MITAD_UNO).activada(), 1);
    EXPECT_EQ(mswitchs.palanca(5, Mswitchs::MITAD_CERO).activada(), 0);
    for (int n : {0, 4, 6, 7}) {
        EXPECT_EQ(mswitchs.palanca(n, Mswitchs::MITAD_UNO).activada(), 0) << n;
        EXPECT_EQ(mswitchs.palanca(n, Mswitchs::MITAD_CERO).activada(), 1) << n;
    }
    EXPECT_FALSE(dibuja([] { mswitchs.pintaInterruptor(5); }));
    mswitchs.fijaVisible(0);
    EXPECT_FALSE(dibuja([] { mswitchs.conmuta(5); }));
    EXPECT_EQ(mswitchs.valor(), 0x00);
}

} // namespace
