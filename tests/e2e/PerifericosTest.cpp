// The timer, the F10 push-button, the parallel port, the LEDs and the micro-switches through the
// real tavix, headless: programs written here as executable files, loaded with L and run with G,
// their results read back from S images, hot keys typed while they run, and the peripherals
// screen compared with the pictures drawn in this process from the devices' own templates.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramaTavix.h"
#include "ReferenciasPagina.h"
#include "ZonasPagina.h"
#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/F10.h"
#include "maquina/Leds.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pio.h"
#include "maquina/Timer.h"

namespace {

using namespace arranque;

// The timer's compare match on INT1, three times: each interrupt counts in [1000h] and moves COMP
// 80h further; at the end COMP and the in-service register are saved. The interrupt's entry and
// this routine take about 64 clock periods, so matches 40h apart would leave the main loop almost
// no time between two interrupts; 80h apart it has as long again to see the count and stop.
const Programa TIMER = {
    {0x1000, {0x00, 0x00, 0x00}}, // the results, from 0
    {0x2000,
     {
         0xC7, 0x06, 0x84, 0x00, 0x00, 0x30, // 2000 MOV word [0084h],3000h   vector 21h
         0xB0, 0x21, 0xE6, 0x25,             // 2006 OUT 25h,21h              INT1 gives vector 21h
         0xB0, 0xFD, 0xE6, 0x21,             // 200A OUT 21h,FDh              INT1 unmasked
         0xFB,                               // 200E STI
         0xB0, 0x05, 0xE6, 0x11,             // 200F OUT 11h,05h              COMP
         0xB0, 0x00, 0xE6, 0x10,             // 2013 OUT 10h,00h              CONT
         0x80, 0x3E, 0x00, 0x10, 0x03,       // 2017 CMP byte [1000h],3
         0x75, 0xF9,                         // 201C JNZ 2017
         0xFA,                               // 201E CLI
         0xE4, 0x11,                         // 201F IN AL,11h
         0x88, 0x06, 0x01, 0x10,             // 2021 MOV [1001h],AL
         0xE4, 0x23,                         // 2025 IN AL,23h                in service
         0x88, 0x06, 0x02, 0x10,             // 2027 MOV [1002h],AL
         0xCD, 0x00,                         // 202B INT 0
     }},
    {0x3000,
     {
         0x50,                   // 3000 PUSH AX
         0xFE, 0x06, 0x00, 0x10, // 3001 INC byte [1000h]
         0xE4, 0x11,             // 3005 IN AL,11h
         0x80, 0xC0, 0x80,       // 3007 ADD AL,80h
         0xE6, 0x11,             // 300A OUT 11h,AL
         0xB0, 0x20, 0xE6, 0x20, // 300C OUT 20h,20h                      end of interrupt
         0x58,                   // 3010 POP AX
         0xCF,                   // 3011 IRET
     }},
};

// F10 wakes the program from HLT and presses again in a loop; the interrupts count in [1001h].
// Then port A (the switches) is copied to port B (the LEDs) until it reads 81h, which is saved.
const Programa BOTON_E_INTERRUPTORES = {
    {0x1000, {0x00, 0x00}}, // the results, from 0
    {0x2000,
     {
         0xC7, 0x06, 0x80, 0x00, 0x00, 0x30, // 2000 MOV word [0080h],3000h   vector 20h
         0xB0, 0x20, 0xE6, 0x24,             // 2006 OUT 24h,20h              INT0 gives vector 20h
         0xB0, 0xFE, 0xE6, 0x21,             // 200A OUT 21h,FEh              INT0 unmasked
         0xB0, 0x00, 0xE6, 0x33,             // 200E OUT 33h,00h              port B all outputs
         0xFB,                               // 2012 STI
         0xF4,                               // 2013 HLT
         0x80, 0x3E, 0x01, 0x10, 0x02,       // 2014 CMP byte [1001h],2
         0x75, 0xF9,                         // 2019 JNZ 2014
         0xE4, 0x30,                         // 201B IN AL,30h
         0xE6, 0x31,                         // 201D OUT 31h,AL
         0x80, 0xF8, 0x81,                   // 201F CMP AL,81h
         0x75, 0xF7,                         // 2022 JNZ 201B
         0x88, 0x06, 0x00, 0x10,             // 2024 MOV [1000h],AL
         0xCD, 0x00,                         // 2028 INT 0
     }},
    {0x3000,
     {
         0x50,                   // 3000 PUSH AX
         0xFE, 0x06, 0x01, 0x10, // 3001 INC byte [1001h]
         0xB0, 0x20, 0xE6, 0x20, // 3005 OUT 20h,20h                      end of interrupt
         0x58,                   // 3009 POP AX
         0xCF,                   // 300A IRET
     }},
};

// The bodies of the pictures (their shadows fall on the board's background).
constexpr Zona ZONA_TIMER = {540, 60, 625, 155};
constexpr Zona ZONA_F10 = {520, 12, 557, 42};
constexpr Zona ZONA_PIO = {245, 280, 375, 390};
constexpr Zona ZONA_INTERRUPTORES = {445, 280, 636, 325};
constexpr Zona ZONA_LEDS = {445, 345, 636, 390};

using PerifericosTavix = ProgramaTavix;

TEST_F(PerifericosTavix, ElTimerInterrumpeEnCadaCoincidencia) {
    const Ejecucion e = ejecuta(TIMER, {"+", "L PROG", "G", "S FIN 1000 1002"}, "");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen fin = imagen("FIN.MEM");
    ASSERT_TRUE(fin.valida);
    EXPECT_EQ(fin.octetos[0x1000], 0x03);
    EXPECT_EQ(fin.octetos[0x1001], 0x85); // 5 + 3 x 80h
    EXPECT_EQ(fin.octetos[0x1002], 0x00);
}

// The program held in HLT gets the first F10, the loop the second; the keys 0, 3, 3 and 7 then
// set the switches to 81h, which the loop copies to the LEDs. A key lost or merged would leave
// the run going, and the script would end with code 3.
TEST_F(PerifericosTavix, F10EInterruptoresHastaLosLeds) {
    const struct {
        const char* caso;
        std::vector<std::string> antes; // the command lines before L
        const char* entreF10;           // script lines between the two F10
        bool pantalla1;                 // the LEDs and switches on the page at the end
    } casos[] = {
        {"rápido, pantalla 1", {"+", "P 1"}, "espera 200\n", true},
        {"registros, F9 entre las dos F10", {"+R", "P 1"}, "espera 200\ntecla F9\nespera 300\n", false},
        {"rápido, pantalla 0", {"+"}, "espera 200\n", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<std::string> ordenes = c.antes;
        ordenes.push_back("L PROG");
        const std::string resto = orden("G") + "detenido\ntecla F10\n" + c.entreF10 +
                                  "tecla F10\nteclas \"0337\"\ninactivo\nvolcado fin.png\n" +
                                  orden("S FIN 1000 1001") + "inactivo\n";
        const Ejecucion e = ejecuta(BOTON_E_INTERRUPTORES, ordenes, resto);
        ASSERT_EQ(e.codigo, 0) << e.errores;
        const Imagen fin = imagen("FIN.MEM");
        ASSERT_TRUE(fin.valida);
        EXPECT_EQ(fin.octetos[0x1000], 0x81);
        EXPECT_EQ(fin.octetos[0x1001], 0x02);
        if (!c.pantalla1) continue;

        const Pagina p = volcado("fin");
        // LED i at (607 - 21 i, 370): 0 and 7 lit, the others off; switch i's half "1" at y 305
        // highlighted for 0 and 7, its half "0" at y 313 for the others.
        for (int i = 0; i < 8; ++i) {
            const bool uno = i == 0 || i == 7;
            EXPECT_EQ(pixel(p, 607 - 21 * i + 6, 376), uno ? 4 : 2) << "led " << i;
            EXPECT_EQ(pixel(p, 607 - 21 * i + 1, uno ? 306 : 314), 2) << "interruptor " << i;
            EXPECT_EQ(pixel(p, 607 - 21 * i + 1, uno ? 314 : 306), 4) << "interruptor " << i;
        }
        mswitchs.fija(0x81);
        leds.fija(0x81);
        const Pagina esperada = referencia({&mswitchs, &leds, &botonF10}, {});
        EXPECT_TRUE(iguales(p, esperada, ZONA_INTERRUPTORES));
        EXPECT_TRUE(iguales(p, esperada, ZONA_LEDS));
        EXPECT_TRUE(iguales(p, esperada, ZONA_F10)); // released
    }
}

// The peripherals screen in configurations 0 and 1: the timer, the button and the parallel port,
// with the pin names on them, and in configuration 0 the switches and the LEDs, as their
// templates draw them.
TEST_F(PerifericosTavix, LaPantallaDePerifericosMuestraSusCuadros) {
    const Ejecucion e =
        ejecuta({}, {"P 1"}, "volcado c0.png\n" + orden("C 1") + "inactivo\nvolcado c1.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    mswitchs.fija(0x00);
    leds.fija(0x00);
    const Pagina esperada = referencia({&timer, &botonF10, &pio, &mswitchs, &leds}, {22, 23, 24, 33, 34, 35});
    for (const char* c : {"c0", "c1"}) {
        SCOPED_TRACE(c);
        const Pagina p = volcado(c);
        EXPECT_TRUE(iguales(p, esperada, ZONA_TIMER));
        EXPECT_TRUE(iguales(p, esperada, ZONA_F10));
        EXPECT_TRUE(iguales(p, esperada, ZONA_PIO));
    }
    EXPECT_TRUE(iguales(volcado("c0"), esperada, ZONA_INTERRUPTORES));
    EXPECT_TRUE(iguales(volcado("c0"), esperada, ZONA_LEDS));
    // In configuration 1 the switches and LEDs are gone.
    EXPECT_FALSE(iguales(volcado("c1"), esperada, ZONA_LEDS));
}

} // namespace
