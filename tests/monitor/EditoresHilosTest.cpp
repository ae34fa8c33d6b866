// The memory viewer and editor and the register editor driven by keys: what reaches memory and
// the registers, what the windows show, which keys ring the bell.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/MaquinaConTeclas.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/RegF.h"
#include "monitor/Monitor.h"

namespace {

class EditoresHilos : public MaquinaConTeclas {
  protected:
    // Runs the editor on the keys already typed and answers the bells it rang.
    template <typename F> static int campanas(F editor) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(editor(), 0);
        const std::string salida = testing::internal::GetCapturedStdout();
        return static_cast<int>(std::count(salida.begin(), salida.end(), '\a'));
    }
    static int editaMemoria(int modo) {
        return campanas([modo] { return monitor.editaMemoria(modo); });
    }
    static int editaRegistros() {
        return campanas([] { return monitor.editaRegistros(); });
    }
    static std::string filaMemoria(int fila) { return memoria.fila(fila).etiqueta().texto(); }
};

TEST_F(EditoresHilos, LasCifrasLleganAMemoriaAlMoverseOAlSalir) {
    struct Caso {
        const char* nombre;
        std::initializer_list<int> teclas;
        uint8_t en2000, en2001;
    };
    const Caso casos[] = {
        {"dos cifras y abajo", {'7', 'A', TECLA_ABAJO, TECLA_ESC}, 0x7A, 0x00},
        {"una cifra y Esc: solo la alta", {'7', TECLA_ESC}, 0x7F, 0x00},
        {"minusculas", {'b', 'c', TECLA_ESC}, 0xBC, 0x00},
        {"abajo conserva la cifra baja", {'7', 'A', TECLA_ABAJO, '5', TECLA_ESC}, 0x7A, 0x05},
        {"Intro vuelve a la cifra alta", {'7', 'A', TECLA_INTRO, '5', TECLA_ESC}, 0x7A, 0x50},
        {"derecha e izquierda eligen la cifra",
         {TECLA_DERECHA, '1', TECLA_IZQUIERDA, '2', TECLA_ESC},
         0x21,
         0x00},
        {"arriba guarda", {'4', '4', TECLA_ARRIBA, TECLA_ESC}, 0x44, 0x00},
    };
    for (const Caso& c : casos) {
        memoria.octeto(0x2000) = 0x3F;
        memoria.octeto(0x2001) = 0x00;
        memoria.fijaBloque1(0x2000);
        pulsa(c.teclas);
        EXPECT_EQ(editaMemoria(1), 0) << c.nombre;
        EXPECT_EQ(memoria.octeto(0x2000), c.en2000) << c.nombre;
        EXPECT_EQ(memoria.octeto(0x2001), c.en2001) << c.nombre;
    }
}

TEST_F(EditoresHilos, LasTeclasRechazadasSuenanYNoCambianNada) {
    memoria.octeto(0x2000) = 0x3F;
    // View mode: digits, Left and Right.
    pulsa({'5', TECLA_IZQUIERDA, TECLA_DERECHA, 'x', TECLA_ESC});
    EXPECT_EQ(editaMemoria(0), 4);
    EXPECT_EQ(memoria.octeto(0x2000), 0x3F);
    // Edit mode: Left on the high digit, Right on the low one, a letter that is not hex, F2.
    pulsa({TECLA_IZQUIERDA, TECLA_DERECHA, TECLA_DERECHA, 'g', TECLA_F2, TECLA_ESC});
    EXPECT_EQ(editaMemoria(1), 4);
    EXPECT_EQ(memoria.octeto(0x2000), 0x3F);
    // Tab on screen 1.
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    pulsa({TECLA_TAB, TECLA_ESC});
    EXPECT_EQ(editaMemoria(0), 1);
    EXPECT_EQ(estado.segundoBloque(), 0);
}

TEST_F(EditoresHilos, LaVentanaIzquierdaSeDesplazaYDaLaVuelta) {
    struct Caso {
        const char* nombre;
        std::initializer_list<int> teclas;
        uint16_t centro;  // block 1's centre afterwards
        uint16_t escrita; // where the typed 12h went
    };
    const Caso casos[] = {
        // From row 4, four rows down reach row 8; the fifth scrolls by one address.
        {"abajo pasado el final",
         {TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, '1', '2', TECLA_ESC},
         0x2001,
         0x2005},
        {"arriba pasado el principio",
         {TECLA_ARRIBA, TECLA_ARRIBA, TECLA_ARRIBA, TECLA_ARRIBA, TECLA_ARRIBA, '1', '2', TECLA_ESC},
         0x1FFF,
         0x1FFB},
        {"avance de pagina conserva la fila", {TECLA_AVPAG, '1', '2', TECLA_ESC}, 0x2009, 0x2009},
        {"retroceso de pagina", {TECLA_REPAG, '1', '2', TECLA_ESC}, 0x1FF7, 0x1FF7},
        {"inicio", {TECLA_INICIO, '1', '2', TECLA_ESC}, 0x0004, 0x0000},
        {"fin", {TECLA_FIN, '1', '2', TECLA_ESC}, 0xFFFB, 0xFFFF},
        {"fin y abajo da la vuelta", {TECLA_FIN, TECLA_ABAJO, '1', '2', TECLA_ESC}, 0xFFFC, 0x0000},
    };
    for (const Caso& c : casos) {
        memoria.fijaBloque1(0x2000);
        memoria.octeto(c.escrita) = 0;
        pulsa(c.teclas);
        EXPECT_EQ(editaMemoria(1), 0) << c.nombre;
        EXPECT_EQ(memoria.direccionBloque1(), c.centro) << c.nombre;
        EXPECT_EQ(memoria.octeto(c.escrita), 0x12) << c.nombre;
        // The window shows the addresses it scrolled to.
        char primera[8];
        std::snprintf(primera, sizeof primera, "%04X", static_cast<uint16_t>(c.centro - 4));
        EXPECT_EQ(filaMemoria(0).substr(0, 4), primera) << c.nombre;
    }
}

TEST_F(EditoresHilos, EnPantalla1InicioYFinUsanLasSieteFilas) {
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    // End keeps the low digit: Left goes back to the high one.
    pulsa({TECLA_INICIO, '1', '2', TECLA_FIN, TECLA_IZQUIERDA, '3', '4', TECLA_ESC});
    EXPECT_EQ(editaMemoria(1), 0);
    EXPECT_EQ(memoria.octeto(0x0000), 0x12);
    EXPECT_EQ(memoria.octeto(0xFFFF), 0x34);
    EXPECT_EQ(memoria.direccionBloque1(), 0xFFFC);
}

TEST_F(EditoresHilos, TabAbreLaVentanaDerechaQueSeDesplazaYSeRepinta) {
    memoria.direccionBloque2() = 0x1000;
    // Tab, End, Down: the right window scrolls past FFFFh; its rows are drawn again.
    pulsa({TECLA_TAB, TECLA_FIN, TECLA_ABAJO, 'A', 'B', TECLA_ESC});
    EXPECT_EQ(editaMemoria(1), 0);
    EXPECT_EQ(memoria.octeto(0x0000), 0xAB);
    EXPECT_EQ(memoria.direccionBloque2(), 0xFFFC);
    // Esc closed the window it opened.
    EXPECT_EQ(estado.segundoBloque(), 0);

    // Open on entry: still open after Esc, where the editor left it.
    memoria.fijaSegundoBloque(0x1000);
    pulsa({TECLA_TAB, TECLA_FIN, TECLA_ABAJO, TECLA_ESC});
    EXPECT_EQ(editaMemoria(0), 0);
    EXPECT_EQ(estado.segundoBloque(), 1);
    EXPECT_EQ(memoria.direccionBloque2(), 0xFFFC);
    EXPECT_EQ(filaMemoria(9), "FFF8 00");
    EXPECT_EQ(filaMemoria(17), "0000 AB");
}

TEST_F(EditoresHilos, UnByteGuardadoSeVeEnLaOtraVentana) {
    memoria.fijaSegundoBloque(0x2002);
    memoria.octeto(0x2000) = 0;
    pulsa({'5', 'A', TECLA_ABAJO, TECLA_ESC});
    EXPECT_EQ(editaMemoria(1), 0);
    EXPECT_EQ(memoria.octeto(0x2000), 0x5A);
    // Block 2 centred on 2002h shows 2000h two rows above its centre.
    EXPECT_EQ(filaMemoria(Memoria::FILA_CENTRO_BLOQUE2 - 2), "2000 5A");
}

TEST_F(EditoresHilos, EnModoCronogramasLosEditoresNoLeenTeclas) {
    estado.modoCronogramas() = 1;
    pulsa({'5', TECLA_ESC});
    EXPECT_EQ(editaMemoria(1), 0);
    EXPECT_EQ(editaRegistros(), 0);
    EXPECT_EQ(teclado.hayTecla(), 1);
    estado.modoCronogramas() = 0;
}

TEST_F(EditoresHilos, CadaRegistroYLasBanderasDesdeElTeclado) {
    registroF = 0x0200;
    escribe("1234\r5678\rBC9A\rFEDC\r1010101\r2000\r7000");
    pulsa({TECLA_ESC});
    EXPECT_EQ(editaRegistros(), 0);
    EXPECT_EQ(registroAX.valor(), 0x1234);
    EXPECT_EQ(registroBX.valor(), 0x5678);
    EXPECT_EQ(registroCX.valor(), 0xBC9A);
    EXPECT_EQ(registroDX.valor(), 0xFEDC);
    // I Z S O C A P = 1 0 1 0 1 0 1: bits 9, 7, 0 and 2.
    EXPECT_EQ(registroF.valor(), 0x0285);
    EXPECT_EQ(registroIP.valor(), 0x2000);
    EXPECT_EQ(registroSP.valor(), 0x7000);
}

TEST_F(EditoresHilos, CursorDeRegistros) {
    struct Caso {
        const char* nombre;
        std::initializer_list<int> teclas;
        int campanas;
        uint16_t ax, bx, cx, banderas;
    };
    const Caso casos[] = {
        {"F en la primera cifra", {'F', TECLA_ESC}, 0, 0xF234, 0, 0, 0},
        {"la cuarta cifra se queda", {'F', 'F', 'F', 'F', '0', TECLA_ESC}, 0, 0xFFF0, 0, 0, 0},
        {"arriba en AX suena", {TECLA_ARRIBA, '9', TECLA_ESC}, 1, 0x9234, 0, 0, 0},
        {"izquierda al principio e inicio suenan",
         {TECLA_IZQUIERDA, TECLA_INICIO, TECLA_ESC},
         2,
         0x1234,
         0,
         0,
         0},
        {"fin va a la cuarta; fin otra vez suena",
         {TECLA_FIN, TECLA_FIN, '9', TECLA_ESC},
         1,
         0x1239,
         0,
         0,
         0},
        {"abajo conserva la cifra",
         {TECLA_DERECHA, TECLA_DERECHA, TECLA_ABAJO, 'F', TECLA_ESC},
         0,
         0x1234,
         0x00F0,
         0,
         0},
        {"Intro vuelve a la primera",
         {TECLA_DERECHA, TECLA_INTRO, TECLA_INTRO, 'F', TECLA_ESC},
         0,
         0x1234,
         0,
         0xF000,
         0},
        // Down from DX to the flags (on I), 1 sets I and moves to Z, 2 is refused, 1 sets Z.
        {"banderas",
         {TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, '1', '2', '1', TECLA_ESC},
         1,
         0x1234,
         0,
         0,
         0x0240},
        // P is the last flag: End then 1, 1 stays on P; Right beyond P rings.
        {"fin en banderas", {TECLA_TAB, TECLA_FIN, '1', TECLA_DERECHA, TECLA_ESC}, 1, 0x1234, 0, 0, 0x0004},
        // Tab back to the register it came from; Down from the flags to IP, from SP to AX.
        {"tabulador vuelve", {TECLA_TAB, TECLA_TAB, '7', TECLA_ESC}, 0, 0x7234, 0, 0, 0},
        {"flags, IP, SP, AX",
         {TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, '5',
          TECLA_ESC},
         0,
         0x5234,
         0,
         0,
         0},
    };
    for (const Caso& c : casos) {
        registroAX = 0x1234;
        registroBX = 0;
        registroCX = 0;
        registroF = 0;
        pulsa(c.teclas);
        EXPECT_EQ(editaRegistros(), c.campanas) << c.nombre;
        EXPECT_EQ(registroAX.valor(), c.ax) << c.nombre;
        EXPECT_EQ(registroBX.valor(), c.bx) << c.nombre;
        EXPECT_EQ(registroCX.valor(), c.cx) << c.nombre;
        EXPECT_EQ(registroF.valor(), c.banderas) << c.nombre;
    }
}

TEST_F(EditoresHilos, EnPantalla1NoHayBanderasNiTabulador) {
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    registroF = 0;
    registroIP = 0;
    registroAX = 0x1234;
    // Tab rings; Down from DX goes to IP, from IP back to AX (the digit kept).
    pulsa({TECLA_TAB, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, TECLA_ABAJO, '1', TECLA_ABAJO, 'C', TECLA_ESC});
    EXPECT_EQ(editaRegistros(), 1);
    EXPECT_EQ(registroIP.valor(), 0x1000);
    EXPECT_EQ(registroF.valor(), 0);
    EXPECT_EQ(registroAX.valor(), 0x1C34);
}

} // namespace
