// The timer's register model: counting clock periods, the match with its request on INT1 and its
// OUT pulse of two periods, its ports and RESET. Nothing here looks at the picture, except the
// highlights that each period lights and puts out.
#include <gtest/gtest.h>

#include "apoyo/DispositivosReiniciados.h"

#include <vector>

#include "apoyo/BancoProcesador.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "grafico/Tablero.h"
#include "maquina/LineasControl.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/Timer.h"

namespace {

// At display level 4 nothing is drawn, so these tests run without a page.
class TimerModelo : public DispositivosReiniciados {
  protected:
    void SetUp() override {
        DispositivosReiniciados::SetUp();
        pic.escribePuerto(0x21, 0xFD); // INT1 unmasked
    }
    static bool peticion() { return (pic.leePuerto(0x22) & 0x02) != 0; }
    static bool linea31() {
        timer.actualizaLineas();
        return lineasControl.prueba(LINEA_INT1) != 0;
    }
};

TEST_F(TimerModelo, PrimeraPeticionEnElQuintoPeriodoTrasReinicioYComp5) {
    timer.escribePuerto(0x11, 5);
    for (int periodo = 1; periodo <= 4; ++periodo) {
        timer.avanza();
        EXPECT_FALSE(peticion()) << periodo;
        EXPECT_EQ(timer.salida(), 0);
    }
    timer.avanza();
    EXPECT_EQ(timer.leePuerto(0x10), 5);
    EXPECT_TRUE(peticion());
    EXPECT_EQ(pic.intr(), 1);
    EXPECT_EQ(timer.salida(), 1);
}

// OUT, and line 31 with it, is high for exactly two periods after each match, the first one too;
// the counter is never reloaded, so the next match comes 256 periods later.
TEST_F(TimerModelo, PulsoDeDosPeriodosYCoincidenciaCada256) {
    timer.escribePuerto(0x11, 3);
    std::vector<int> altos;
    std::vector<int> peticiones;
    for (int periodo = 1; periodo <= 600; ++periodo) {
        pic.escribePuerto(0x22, 0x00);
        timer.avanza();
        if (linea31()) altos.push_back(periodo);
        if (peticion()) peticiones.push_back(periodo);
    }
    EXPECT_EQ(peticiones, (std::vector<int>{3, 259, 515}));
    EXPECT_EQ(altos, (std::vector<int>{3, 4, 259, 260, 515, 516}));
}

TEST_F(TimerModelo, CompIgualACont) {
    // With COMP written equal to CONT the next match comes a whole turn of the counter later.
    const struct {
        uint8_t cont;
        int periodo; // of the first match
    } tabla[] = {{0x00, 256}, {0x7F, 256}, {0xFF, 256}};
    for (const auto& t : tabla) {
        SCOPED_TRACE(int{t.cont});
        timer.reinicia();
        timer.escribePuerto(0x10, t.cont);
        timer.escribePuerto(0x11, t.cont);
        pic.escribePuerto(0x22, 0x00);
        int primero = 0;
        for (int periodo = 1; periodo <= 300 && primero == 0; ++periodo) {
            timer.avanza();
            if (peticion()) primero = periodo;
        }
        EXPECT_EQ(primero, t.periodo);
    }
}

TEST_F(TimerModelo, UnaCoincidenciaConOutAltoNoReiniciaElPulso) {
    // COMP moved just ahead of the counter while OUT is high: a second request, and OUT still
    // falls two periods after the first match.
    timer.escribePuerto(0x11, 1);
    timer.avanza();
    ASSERT_EQ(timer.salida(), 1);
    timer.escribePuerto(0x11, 2);
    pic.escribePuerto(0x22, 0x00);
    timer.avanza();
    EXPECT_TRUE(peticion());
    EXPECT_EQ(timer.salida(), 1);
    timer.avanza();
    EXPECT_EQ(timer.salida(), 0);
}

TEST_F(TimerModelo, PuertosYReinicio) {
    // Even ports the counter, odd ones the compare value; reading changes nothing and the timer
    // never sets the error code.
    estado.codigoError() = 0;
    timer.escribePuerto(0x10, 0x12);
    timer.escribePuerto(0x11, 0x34);
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(timer.leePuerto(0x10), 0x12);
        EXPECT_EQ(timer.leePuerto(0x11), 0x34);
    }
    EXPECT_EQ(estado.codigoError(), 0);

    timer.escribePuerto(0x11, 0x13);
    timer.avanza();
    ASSERT_EQ(timer.salida(), 1);
    timer.reinicia();
    EXPECT_EQ(timer.leePuerto(0x10), 0);
    EXPECT_EQ(timer.leePuerto(0x11), 0);
    EXPECT_EQ(timer.salida(), 0);
    EXPECT_FALSE(linea31());
}

TEST_F(TimerModelo, CadaPeriodoEnciendeYApagaClk2YSusFlechas) {
    // Shown only where the pictures allow it, and never left lit: the highlights record their
    // state whatever the level.
    for (int nivel : {0, 4}) {
        estado.modoActual() = nivel;
        timer.escribePuerto(0x11, static_cast<uint8_t>(timer.leePuerto(0x10) + 1));
        timer.avanza();
        EXPECT_EQ(cajaClk2.activada(), 0);
        EXPECT_EQ(flecha05.activada(), 0);
        EXPECT_EQ(flecha06.activada(), 0);
        EXPECT_EQ(estado.animaBuses(), 1);
    }
}

} // namespace

namespace {

// The timer counts the periods of the peripheral clock that a run's micro-operations make: from
// count 0, T 1 over a NOP makes 12 counts and the run's end 1 more, so the counter reaches 1;
// a second one brings the total to 26 counts, three periods.
class TimerEnEjecucion : public banco::Banco {};

TEST_F(TimerEnEjecucion, CadaTDeUnNopCuentaSusPeriodos) {
    while (relojPerifericos.cuenta() != 0)
        relojPerifericos.avanza();
    timer.reinicia();
    memoria.octeto(0x2000) = 0x90; // NOP
    memoria.octeto(0x2001) = 0x90; // NOP
    registroIP = 0x2000;
    procesador.ejecuta(1);
    EXPECT_EQ(timer.leePuerto(0x10), 1);
    procesador.ejecuta(1);
    EXPECT_EQ(timer.leePuerto(0x10), 3);
}

} // namespace
