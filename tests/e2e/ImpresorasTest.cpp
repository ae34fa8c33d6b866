// The handshake port, the DMA controller, the serial port, both printers and the paper window
// through the real tavix, headless: programs written here as executable files, loaded with L and
// run with G or T, their results read back from S images, and the paper and the devices on the
// peripherals screen compared with what this process draws from the same templates.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramaTavix.h"
#include "ZonasPagina.h"
#include "apoyo/BancoPerifericos.h"
#include "apoyo/SondasPagina.h"
#include "grafico/Tablero.h"

namespace {

using namespace arranque;

// The paper's seven rows: the window with no text, each row's text over its stripe at 444,
// 285 + 14 i in font 2, size 5, colour 15.
Pagina papelEsperado(const std::vector<std::string>& filas) {
    sondas::limpia();
    perifericos::configura(CONFIGURACION_2);
    estado.ventanaImpresora() = 1;
    ventana.borra();
    for (std::size_t i = 0; i < filas.size(); ++i)
        sondas::textoReferencia(444, 285 + 14 * static_cast<int>(i), 15, 2, 5, filas[i].c_str());
    estado.ventanaImpresora() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
    return sondas::copia();
}

constexpr Zona ZONA_PAPEL = {422, 280, 617, 390};

// After the program's run: the peripherals screen, F5 at the prompt, the page dumped.
const std::string VER_PAPEL =
    "teclas \"P 1\"\ntecla INTRO\ninactivo\ntecla F5\ninactivo\nvolcado papel.png\n";

class ImpresorasTavix : public ProgramaTavix {
  protected:
    void esperaPapel(const std::vector<std::string>& filas) {
        const Pagina p = volcado("papel");
        EXPECT_TRUE(iguales(p, papelEsperado(filas), ZONA_PAPEL));
    }
};

// The handshake port's INT2 prints a text a byte an interrupt; the ISR's last pass disables it.
TEST_F(ImpresorasTavix, PuertoHandPorInterrupcion) {
    const Programa programa = {
        {0x1000, {0x00, 0xFF, 0xFF}},
        {0x2000,
         {
             0xC7, 0x06, 0x88, 0x00, 0x00, 0x30, // 2000 MOV word [0088h],3000h   vector 22h
             0xB0, 0x22, 0xE6, 0x26,             // 2006 OUT 26h,22h              INT2 gives 22h
             0xB0, 0xFB, 0xE6, 0x21,             // 200A OUT 21h,FBh              INT2 unmasked
             0xBB, 0x00, 0x21,                   // 200E MOV BX,2100h
             0xFB,                               // 2011 STI
             0xB0, 0x80, 0xE6, 0x41,             // 2012 OUT 41h,80h              request enabled
             0x80, 0x3E, 0x00, 0x10, 0x01,       // 2016 CMP byte [1000h],1
             0x75, 0xF9,                         // 201B JNZ 2016
             0xE4, 0x41,                         // 201D IN AL,41h                EST
             0x88, 0x06, 0x01, 0x10,             // 201F MOV [1001h],AL
             0xE4, 0x22,                         // 2023 IN AL,22h                IRR
             0x88, 0x06, 0x02, 0x10,             // 2025 MOV [1002h],AL
             0xCD, 0x00,                         // 2029 INT 0
         }},
        {0x2100, octetosDe(std::string("IMPRESORA POR INTERRUPCION") + '\0')},
        {0x3000,
         {
             0x8A, 0x07,                   // 3000 MOV AL,[BX]
             0x80, 0xF8, 0x00,             // 3002 CMP AL,0
             0x74, 0x09,                   // 3005 JZ 3010
             0xE6, 0x40,                   // 3007 OUT 40h,AL
             0xFF, 0xC3,                   // 3009 INC BX
             0xB0, 0x20, 0xE6, 0x20,       // 300B OUT 20h,20h              end of interrupt
             0xCF,                         // 300F IRET
             0xB0, 0x00, 0xE6, 0x41,       // 3010 OUT 41h,00h
             0xC6, 0x06, 0x00, 0x10, 0x01, // 3014 MOV byte [1000h],1
             0xB0, 0x20, 0xE6, 0x20,       // 3019 OUT 20h,20h
             0xCF,                         // 301D IRET
         }},
    };
    const Ejecucion e = ejecuta(programa, {"+", "C 2", "L PROG", "G", "S FIN 1000 1002"}, VER_PAPEL);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen fin = imagen("FIN.MEM");
    ASSERT_TRUE(fin.valida);
    EXPECT_EQ(fin.octetos[0x1000], 0x01);
    EXPECT_EQ(fin.octetos[0x1001], 0x00);
    EXPECT_EQ(fin.octetos[0x1002] & 0x04, 0x00);
    esperaPapel({"IMPRESORA POR INTERR", "UPCION"});
}

// The DMA controller moves a text to the printer a byte at each request of the handshake port;
// its terminal count's INT3 ends the wait.
TEST_F(ImpresorasTavix, DmaHaciaLaImpresora) {
    const Programa programa = {
        {0x1000, {0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {0x2000,
         {
             0xB0, 0x00, 0xE6, 0x50,             // 2000 OUT 50h,00h              RF 2100h
             0xB0, 0x21, 0xE6, 0x51,             // 2004 OUT 51h,21h
             0xB0, 0x0B, 0xE6, 0x52,             // 2008 OUT 52h,0Bh              CONT 000Bh
             0xB0, 0x00, 0xE6, 0x53,             // 200C OUT 53h,00h
             0xB0, 0x04, 0xE6, 0x56,             // 2010 OUT 56h,04h              memory to peripheral
             0xE6, 0x57,                         // 2014 OUT 57h,AL               start
             0xC7, 0x06, 0x8C, 0x00, 0x00, 0x30, // 2016 MOV word [008Ch],3000h   vector 23h
             0xB0, 0x23, 0xE6, 0x27,             // 201C OUT 27h,23h              INT3 gives 23h
             0xB0, 0xF7, 0xE6, 0x21,             // 2020 OUT 21h,F7h              INT3 unmasked
             0xFB,                               // 2024 STI
             0xB0, 0x80, 0xE6, 0x41,             // 2025 OUT 41h,80h              request enabled
             0x80, 0x3E, 0x00, 0x10, 0x01,       // 2029 CMP byte [1000h],1
             0x75, 0xF9,                         // 202E JNZ 2029
             0xE4, 0x56,                         // 2030 IN AL,56h                status
             0x88, 0x06, 0x01, 0x10,             // 2032 MOV [1001h],AL
             0xE4, 0x50,                         // 2036 IN AL,50h                RF
             0x88, 0x06, 0x02, 0x10,             // 2038 MOV [1002h],AL
             0xE4, 0x51,                         // 203C IN AL,51h
             0x88, 0x06, 0x03, 0x10,             // 203E MOV [1003h],AL
             0xE4, 0x52,                         // 2042 IN AL,52h                CONT
             0x88, 0x06, 0x04, 0x10,             // 2044 MOV [1004h],AL
             0xCD, 0x00,                         // 2048 INT 0
         }},
        {0x2100, octetosDe("TAVIX V-3.0")},
        {0x3000,
         {
             0xC6, 0x06, 0x00, 0x10, 0x01, // 3000 MOV byte [1000h],1
             0xB0, 0x20, 0xE6, 0x20,       // 3005 OUT 20h,20h
             0xCF,                         // 3009 IRET
         }},
    };
    const Ejecucion e = ejecuta(programa, {"+", "C 3", "L PROG", "G", "S FIN 1000 1004"}, VER_PAPEL);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen fin = imagen("FIN.MEM");
    ASSERT_TRUE(fin.valida);
    EXPECT_EQ(fin.octetos[0x1001], 0x84);
    EXPECT_EQ(fin.octetos[0x1002], 0x0B);
    EXPECT_EQ(fin.octetos[0x1003], 0x21);
    EXPECT_EQ(fin.octetos[0x1004], 0x00);
    esperaPapel({"TAVIX V-3.0"});
}

// Memory to memory: one grant copies the three bytes and raises INT3 (masked).
TEST_F(ImpresorasTavix, DmaDeMemoriaAMemoria) {
    const Programa programa = {
        {0x1000, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x2000,
         {
             0xB0, 0x00, 0xE6, 0x50, // 2000 OUT 50h,00h              RF 2200h
             0xB0, 0x22, 0xE6, 0x51, // 2004 OUT 51h,22h
             0xB0, 0x00, 0xE6, 0x54, // 2008 OUT 54h,00h              RD 2300h
             0xB0, 0x23, 0xE6, 0x55, // 200C OUT 55h,23h
             0xB0, 0x03, 0xE6, 0x52, // 2010 OUT 52h,03h              CONT 3
             0xB0, 0x00, 0xE6, 0x53, // 2014 OUT 53h,00h
             0xB0, 0x02, 0xE6, 0x56, // 2018 OUT 56h,02h              memory to memory
             0xE6, 0x57,             // 201C OUT 57h,AL               start
             0xE4, 0x56,             // 201E IN AL,56h                status
             0x88, 0x06, 0x00, 0x10, // 2020 MOV [1000h],AL
             0xE4, 0x22,             // 2024 IN AL,22h                IRR
             0x88, 0x06, 0x01, 0x10, // 2026 MOV [1001h],AL
             0xE4, 0x50,             // 202A IN AL,50h                RF low
             0x88, 0x06, 0x02, 0x10, // 202C MOV [1002h],AL
             0xE4, 0x54,             // 2030 IN AL,54h                RD low
             0x88, 0x06, 0x03, 0x10, // 2032 MOV [1003h],AL
             0xCD, 0x00,             // 2036 INT 0
         }},
        {0x2200, {0x11, 0x22, 0x33}},
        {0x2300, {0x00, 0x00, 0x00}},
    };
    const Ejecucion e =
        ejecuta(programa, {"+", "C 3", "L PROG", "G", "S FIN 1000 1003", "S COPIA 2300 2302"}, "");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen fin = imagen("FIN.MEM");
    const Imagen copia = imagen("COPIA.MEM");
    ASSERT_TRUE(fin.valida && copia.valida);
    EXPECT_EQ(copia.octetos[0x2300], 0x11);
    EXPECT_EQ(copia.octetos[0x2301], 0x22);
    EXPECT_EQ(copia.octetos[0x2302], 0x33);
    EXPECT_EQ(fin.octetos[0x1000], 0x82);
    EXPECT_EQ(fin.octetos[0x1001] & 0x08, 0x08);
    EXPECT_EQ(fin.octetos[0x1002], 0x03);
    EXPECT_EQ(fin.octetos[0x1003], 0x03);
}

// A text sent by polling, each byte once the holding register is empty and DSR is up; on
// screen 0, where the printer is not seen, as on screen 1.
TEST_F(ImpresorasTavix, SerieConDtrEnLasDosPantallas) {
    const Programa programa = {
        {0x2000,
         {
             0xB0, 0x20, 0xE6, 0x62, // 2000 OUT 62h,20h              RTS, slow rate
             0xBB, 0x00, 0x21,       // 2004 MOV BX,2100h
             0x8A, 0x07,             // 2007 MOV AL,[BX]
             0x80, 0xF8, 0x00,       // 2009 CMP AL,0
             0x74, 0x13,             // 200C JZ 2021
             0xE4, 0x62,             // 200E IN AL,62h                status
             0x80, 0xE0, 0x81,       // 2010 AND AL,81h               DSR and holding empty
             0x80, 0xF8, 0x81,       // 2013 CMP AL,81h
             0x75, 0xF6,             // 2016 JNZ 200E
             0x8A, 0x07,             // 2018 MOV AL,[BX]
             0xE6, 0x61,             // 201A OUT 61h,AL
             0xFF, 0xC3,             // 201C INC BX
             0xE9, 0x07, 0x20,       // 201E JMP 2007
             0xCD, 0x00,             // 2021 INT 0
         }},
        {0x2100, octetosDe(std::string("SERIE POR DTR 0123456789 ABCDE") + '\0')},
    };
    for (const char* pantalla : {"P 0", "P 1"}) {
        SCOPED_TRACE(pantalla);
        const Ejecucion e =
            ejecuta(programa, {"+", pantalla, "C 4", "PI D", "VI 6", "L PROG", "G"}, VER_PAPEL);
        ASSERT_EQ(e.codigo, 0) << e.errores;
        esperaPapel({"SERIE POR DTR 012345", "6789 ABCDE"});
    }
}

// XON/XOFF: the receiver's INT2 keeps the last flow byte in [1000h]; the program sends while it
// is not XOFF.
TEST_F(ImpresorasTavix, SerieConXonXoff) {
    const Programa programa = {
        {0x1000, {0x00}},
        {0x2000,
         {
             0xC7, 0x06, 0x88, 0x00, 0x00, 0x30, // 2000 MOV word [0088h],3000h   vector 22h
             0xB0, 0x22, 0xE6, 0x26,             // 2006 OUT 26h,22h
             0xB0, 0xFB, 0xE6, 0x21,             // 200A OUT 21h,FBh              INT2 unmasked
             0xB0, 0x2A, 0xE6, 0x62,             // 200E OUT 62h,2Ah              RTS, fast, receiver
             0xBB, 0x00, 0x21,                   // 2012 MOV BX,2100h
             0xFB,                               // 2015 STI
             0x8A, 0x07,                         // 2016 MOV AL,[BX]
             0x80, 0xF8, 0x00,                   // 2018 CMP AL,0
             0x74, 0x17,                         // 201B JZ 2034
             0x80, 0x3E, 0x00, 0x10, 0x13,       // 201D CMP byte [1000h],13h     XOFF
             0x74, 0xF9,                         // 2022 JZ 201D
             0xE4, 0x62,                         // 2024 IN AL,62h
             0x80, 0xE0, 0x01,                   // 2026 AND AL,01h               holding empty
             0x74, 0xF2,                         // 2029 JZ 201D
             0x8A, 0x07,                         // 202B MOV AL,[BX]
             0xE6, 0x61,                         // 202D OUT 61h,AL
             0xFF, 0xC3,                         // 202F INC BX
             0xE9, 0x16, 0x20,                   // 2031 JMP 2016
             0xCD, 0x00,                         // 2034 INT 0
         }},
        {0x2100, octetosDe(std::string("TRANSMISION SERIE CON XON-XOFF") + '\0')},
        {0x3000,
         {
             0x50,                   // 3000 PUSH AX
             0xE4, 0x60,             // 3001 IN AL,60h                the received byte
             0x88, 0x06, 0x00, 0x10, // 3003 MOV [1000h],AL
             0xB0, 0x20, 0xE6, 0x20, // 3007 OUT 20h,20h
             0x58,                   // 300B POP AX
             0xCF,                   // 300C IRET
         }},
    };
    const Ejecucion e = ejecuta(programa, {"+", "C 4", "PI X", "VI 18", "L PROG", "G"}, VER_PAPEL);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    esperaPapel({"TRANSMISION SERIE CO", "N XON-XOFF"});
}

// Eight bytes in a row, one every 26 counts, outrun a printer that prints one every 40: with two
// waiting it sends XOFF, and XON as soon as a print leaves one. The flow bytes come back faster
// than the interrupt's entry reaches the port (some 150 counts), so the receiver's ISR finds the
// later one each time: what it keeps are flow bytes, the last XON; the paper holds only 'Y'.
TEST_F(ImpresorasTavix, SerieXoffYXonAlDesbordar) {
    const Programa programa = {
        {0x1100, {0x00, 0x00}},
        {0x2000,
         {
             0xC7, 0x06, 0x88, 0x00, 0x00, 0x30,             // 2000 MOV word [0088h],3000h
             0xB0, 0x22, 0xE6, 0x26,                         // 2006 OUT 26h,22h
             0xB0, 0xFB, 0xE6, 0x21,                         // 200A OUT 21h,FBh
             0xB0, 0x2A, 0xE6, 0x62,                         // 200E OUT 62h,2Ah
             0xBB, 0x00, 0x11,                               // 2012 MOV BX,1100h
             0xFB,                                           // 2015 STI
             0xBA, 0x61, 0x00,                               // 2016 MOV DX,0061h
             0xB0, 0x59,                                     // 2019 MOV AL,'Y'
             0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, // 201B OUT DX,AL eight times
             0x81, 0xFB, 0x02, 0x11,                         // 2023 CMP BX,1102h
             0x72, 0xFA,                                     // 2027 JB 2023
             0xCD, 0x00,                                     // 2029 INT 0
         }},
        {0x3000,
         {
             0x50,                   // 3000 PUSH AX
             0xE4, 0x60,             // 3001 IN AL,60h
             0x88, 0x07,             // 3003 MOV [BX],AL
             0xFF, 0xC3,             // 3005 INC BX
             0xB0, 0x20, 0xE6, 0x20, // 3007 OUT 20h,20h
             0x58,                   // 300B POP AX
             0xCF,                   // 300C IRET
         }},
    };
    const Ejecucion e =
        ejecuta(programa, {"+", "C 4", "PI X", "VI 18", "L PROG", "G", "S FIN 1100 1101"}, VER_PAPEL);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen fin = imagen("FIN.MEM");
    ASSERT_TRUE(fin.valida);
    EXPECT_TRUE(fin.octetos[0x1100] == 0x13 || fin.octetos[0x1100] == 0x11) << fin.octetos[0x1100];
    EXPECT_EQ(fin.octetos[0x1101], 0x11);
    const Pagina p = volcado("papel");
    bool alguna = false;
    for (int n = 4; n <= 8 && !alguna; ++n)
        alguna = iguales(p, papelEsperado({std::string(static_cast<std::size_t>(n), 'Y')}), ZONA_PAPEL);
    EXPECT_TRUE(alguna) << "line 0 holds 4 to 8 'Y' and nothing else";
}

// The printer's ring is printed by the idle cycles at the end of the run: after T 6, and after Esc
// stops a program held in HLT.
TEST_F(ImpresorasTavix, LosCiclosOciososImprimenLoQueQueda) {
    const Programa programa = {
        {0x2000,
         {
             0xBA, 0x40, 0x00,       // 2000 MOV DX,0040h
             0xB0, 0x5A,             // 2003 MOV AL,'Z'
             0xEE, 0xEE, 0xEE, 0xEE, // 2005 OUT DX,AL four times
             0xF4,                   // 2009 HLT
         }},
    };
    {
        SCOPED_TRACE("T 6");
        const Ejecucion e = ejecuta(programa, {"+", "C 2", "L PROG", "T 6"}, VER_PAPEL);
        ASSERT_EQ(e.codigo, 0) << e.errores;
        esperaPapel({"ZZZZ"});
    }
    {
        SCOPED_TRACE("HLT y Esc");
        const Ejecucion e = ejecuta(programa, {"+", "C 2", "L PROG"},
                                    orden("G") + "detenido\ntecla ESC\ninactivo\n" + VER_PAPEL);
        ASSERT_EQ(e.codigo, 0) << e.errores;
        esperaPapel({"ZZZZ"});
    }
}

} // namespace

namespace {

// The pictures of the configuration, with the pin names that lie on them, as a full repaint on
// the peripherals screen draws them; the paper over the printer when it is shown.
Pagina dispositivosEsperados(int configuracion, bool papel) {
    sondas::limpia();
    perifericos::configura(configuracion);
    estado.ventanaImpresora() = 0;
    estado.modoActual() = NIVEL_COMPLETO;
    estado.repintaTodo() = 1;
    for (PintarVirtual* d : {static_cast<PintarVirtual*>(&hand), static_cast<PintarVirtual*>(&dma),
                             static_cast<PintarVirtual*>(&usart), static_cast<PintarVirtual*>(&impParal),
                             static_cast<PintarVirtual*>(&impSerie)})
        d->pinta();
    // The pin names of the configuration's blocks: the printer's 36 and 37 (1 to 3), the INT2 label
    // 38 (2), the handshake port's 39 to 42 (2, 3), the DMA controller's 43 to 59 (3), the serial
    // port's and printer's 60 to 74 (4).
    const struct {
        int primero, ultimo;
        bool presentes;
    } bloques[] = {
        {36, 37, configuracion >= 1 && configuracion <= 3},
        {38, 38, configuracion == 2},
        {39, 42, configuracion == 2 || configuracion == 3},
        {43, 59, configuracion == 3},
        {60, 74, configuracion == 4},
    };
    for (const auto& b : bloques)
        for (int n = b.primero; n <= b.ultimo && b.presentes; ++n)
            pines[static_cast<std::size_t>(n)].pinta();
    estado.repintaTodo() = 0;
    if (papel) {
        estado.ventanaImpresora() = 1;
        ventana.pinta();
        estado.ventanaImpresora() = 0;
    }
    estado.modoActual() = NIVEL_REGISTROS;
    return sondas::copia();
}

constexpr Zona ZONA_PUERTO = {245, 280, 375, 390}; // the handshake or serial port
constexpr Zona ZONA_DMA = {60, 280, 190, 390};

// Configurations 1 to 4 on the peripherals screen, the paper hidden and then shown by F5.
TEST_F(ImpresorasTavix, LaPantallaDePerifericosEnCadaConfiguracion) {
    std::string resto;
    for (int c = 1; c <= 4; ++c) {
        const std::string n = std::to_string(c);
        resto += orden("C " + n) + "inactivo\nvolcado c" + n + ".png\ntecla F5\ninactivo\nvolcado c" + n +
                 "p.png\ntecla F5\ninactivo\n";
    }
    const Ejecucion e = ejecuta({}, {"P 1"}, resto);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        const std::string n = std::to_string(c);
        for (bool papel : {false, true}) {
            SCOPED_TRACE(papel ? "papel" : "impresora");
            const Pagina p = volcado("c" + n + (papel ? "p" : ""));
            const Pagina esperada = dispositivosEsperados(c, papel);
            EXPECT_TRUE(iguales(p, esperada, ZONA_PAPEL));
            if (c >= 2) {
                EXPECT_TRUE(iguales(p, esperada, ZONA_PUERTO));
            }
            if (c == 3) {
                EXPECT_TRUE(iguales(p, esperada, ZONA_DMA));
            }
        }
    }
}

} // namespace
