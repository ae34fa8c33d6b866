// The memory, register and port commands through the real tavix, headless: bytes written with E
// and registers set with R read back from S images, ports read and written with I and O and the
// micro-switches set with M seen on the console and on the peripherals screen, the memory windows
// moved with D, and each device's picture on the peripherals screen in exactly the
// configurations that have the device.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramaTavix.h"
#include "ReferenciasPagina.h"
#include "ZonasPagina.h"
#include "grafico/Tablero.h"
#include "maquina/Dma.h"
#include "maquina/Hand.h"
#include "maquina/Imp_paral.h"
#include "maquina/Imp_serie.h"
#include "maquina/Leds.h"
#include "maquina/Memoria.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pio.h"
#include "maquina/Usart.h"

namespace {

using namespace arranque;
using MemoriaPuertosTavix = ProgramaTavix;

// The memory box on screen 0, with both windows' rows.
constexpr Zona ZONA_MEMORIA = {453, 28, 635, 280};
constexpr Zona ZONA_INTERRUPTORES = {445, 280, 636, 325};

// Each command typed and entered, then the wait for the prompt.
std::string ordenes(const std::vector<std::string>& lineas) {
    std::string guion;
    for (const std::string& l : lineas)
        guion += "teclas \"" + l + "\"\ntecla INTRO\ninactivo 60000\n";
    return guion;
}

TEST_F(MemoriaPuertosTavix, EEscribeOctetosQueSGuarda) {
    const Ejecucion e =
        ejecuta({}, {},
                ordenes({"E 3000 1 2 3", "S A 3000 3002", "E 3000 123", "S B 3000 3001", "E 3000 1234",
                         "S C 3000 3001", "E 3000 1G", "S D 3000 3001", "E A000 55", "S E 9FFF A001"}));
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(leeFichero(carpeta / "A.MEM"), "\r\n\r\n30000300010203\r\n");
    const struct {
        const char* fichero;
        uint16_t dir;
        std::vector<int> octetos;
    } casos[] = {
        {"B.MEM", 0x3000, {0x12, 0x03}},
        {"C.MEM", 0x3000, {0x12, 0x34}},
        {"D.MEM", 0x3000, {0x12, 0x34}}, // the refused line wrote nothing
        {"E.MEM", 0x9FFF, {0x00, 0x55, 0x00}},
    };
    for (const auto& c : casos) {
        const Imagen im = imagen(c.fichero);
        ASSERT_TRUE(im.valida) << c.fichero;
        for (std::size_t i = 0; i < c.octetos.size(); ++i)
            EXPECT_EQ(im.octetos[c.dir + i], c.octetos[i]) << c.fichero << " " << i;
    }
}

// A run of its own: the second byte overwrites vector 0.
TEST_F(MemoriaPuertosTavix, ETrasFFFFhSigueEn0) {
    const Ejecucion e = ejecuta({}, {}, ordenes({"E FFFF AA BB", "S A FFFF FFFF", "S B 0 0"}));
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen a = imagen("A.MEM");
    const Imagen b = imagen("B.MEM");
    ASSERT_TRUE(a.valida && b.valida);
    EXPECT_EQ(a.registros, 1u);
    EXPECT_EQ(a.octetos[0xFFFF], 0xAA);
    EXPECT_EQ(b.registros, 1u);
    EXPECT_EQ(b.octetos[0x0000], 0xBB);
}

// The registers set by R, then stored by a program: MOV [1000h],AX; [1002h],BX; [1004h],CX;
// [1006h],DX; PUSHF; POP AX; MOV [1008h],AX; MOV [100Ah],SP; INT 0. RESET before the run
// changes none of them.
TEST_F(MemoriaPuertosTavix, RFijaLosRegistrosQueElProgramaGuarda) {
    const Ejecucion e =
        ejecuta({}, {"+"},
                ordenes({"R AX 1234", "R BX 5678", "R CL 9A", "R CH BC", "R DX FEDC", "R F 0AD5", "R SP 7000",
                         "R IP 2000",
                         // 2000 MOV [1000h],AX / 2003 MOV [1002h],BX / 2007 MOV [1004h],CX
                         "E 2000 89060010891E0210890E0410",
                         // 200C MOV [1006h],DX / 2010 PUSHF / 2011 POP AX /
                         // 2012 MOV [1008h],AX / 2015 MOV [100Ah],SP / 2019 INT 0
                         "E 200C 891606109C588906081089260A10CD00", "RESET", "G", "S R 1000 100B"}));
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen im = imagen("R.MEM");
    ASSERT_TRUE(im.valida);
    const int esperados[12] = {0x34, 0x12, 0x78, 0x56, 0x9A, 0xBC, 0xDC, 0xFE, 0xD5, 0x0A, 0x00, 0x70};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(im.octetos[0x1000 + i], esperados[i]) << i;
}

// I and O in configuration 0; B clears the console between the groups. RESET puts the interrupt
// mask, the timer's compare register and the switches back; RESETX is refused and keeps them.
TEST_F(MemoriaPuertosTavix, IYOLeenYEscribenLosPuertosYResetLosReinicia) {
    const Ejecucion e =
        ejecuta({}, {},
                ordenes({"I 21", "O 21 5A", "I 21"}) + "volcado io.png\n" +
                    ordenes({"B", "O 11 42", "I 11", "I 40", "I 70"}) + "volcado timer.png\n" +
                    ordenes({"B", "I 2C", "O 21 00", "O 11 42", "M 3F", "RESET"}) + "volcado antes.png\n" +
                    ordenes({"B", "I 21", "I 11", "M"}) + "volcado reset.png\n" +
                    ordenes({"B", "O 21 00", "O 11 42", "M 3F", "RESETX"}) + "volcado antesx.png\n" +
                    ordenes({"B", "I 21", "I 11", "M"}) + "volcado resetx.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_TRUE(iguales(volcado("io"),
                        consola({">I 21", "  Contenido: ff", ">O 21 5A", ">I 21", "  Contenido: 5a", ">_"}),
                        CONSOLA));
    EXPECT_TRUE(iguales(volcado("timer"),
                        consola({">O 11 42", ">I 11", "  Contenido: 42", ">I 40", "Dirección desconocida.",
                                 ">I 70", "Dirección desconocida.", ">_"}),
                        CONSOLA));
    EXPECT_TRUE(
        iguales(volcado("antes"),
                consola({">I 2C", "Dirección desconocida.", ">O 21 00", ">O 11 42", ">M 3F", ">RESET", ">_"}),
                CONSOLA));
    const char* valor0 = "El valor de los microinterruptores es 0h";
    EXPECT_TRUE(iguales(volcado("reset"),
                        consola({">I 21", "  Contenido: ff", ">I 11", "  Contenido: 0", ">M", valor0, ">_"}),
                        CONSOLA));
    EXPECT_TRUE(iguales(volcado("antesx"),
                        consola({">O 21 00", ">O 11 42", ">M 3F", ">RESETX", "Comando erróneo.", ">_"}),
                        CONSOLA));
    const char* valor3F = "El valor de los microinterruptores es 3Fh";
    EXPECT_TRUE(iguales(volcado("resetx"),
                        consola({">I 21", "  Contenido: 0", ">I 11", "  Contenido: 42", ">M", valor3F, ">_"}),
                        CONSOLA));
}

// M on the peripherals screen: the byte shows in the switch row, as the switches' picture draws
// it, and port A reads it; one digit toggles one switch, its significant digit naming it.
TEST_F(MemoriaPuertosTavix, MFijaYConmutaLosMicrointerruptoresEnPantalla) {
    const Ejecucion e = ejecuta({}, {"P 1"},
                                ordenes({"M 5A", "M", "I 30"}) + "volcado m5a.png\n" +
                                    ordenes({"B", "M 0", "M", "M 05", "M"}) + "volcado conmuta.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina m5a = volcado("m5a");
    EXPECT_TRUE(iguales(m5a,
                        consola({">M 5A", ">M", "El valor de los microinterruptores es 5Ah", ">I 30",
                                 "  Contenido: 5a", ">_"}),
                        CONSOLA));
    mswitchs.fija(0x5A);
    EXPECT_TRUE(iguales(m5a, referencia({&mswitchs}), ZONA_INTERRUPTORES));
    const Pagina conmuta = volcado("conmuta");
    EXPECT_TRUE(iguales(conmuta,
                        consola({">M 0", ">M", "El valor de los microinterruptores es 5Bh", ">M 05", ">M",
                                 "El valor de los microinterruptores es 7Bh", ">_"}),
                        CONSOLA));
    mswitchs.fija(0x7B);
    EXPECT_TRUE(iguales(conmuta, referencia({&mswitchs}), ZONA_INTERRUPTORES));
    mswitchs.fija(0x00);
}

// The memory box drawn in this process with the left window centred on `centro` and the right
// one open at `segundo` (0: closed), memory holding zeros as at the start.
Pagina memoriaEsperada(uint16_t centro, int segundo) {
    memoria.fijaBloque1(centro);
    if (segundo != 0) memoria.fijaSegundoBloque(static_cast<uint16_t>(segundo));
    const Pagina p = referencia({&memoria});
    memoria.quitaSegundoBloque();
    memoria.fijaBloque1(0x2000);
    return p;
}

TEST_F(MemoriaPuertosTavix, DMueveLasVentanasDeMemoria) {
    const Ejecucion e = ejecuta({}, {},
                                "volcado inicio.png\n" + ordenes({"D D-"}) + "volcado sinsegunda.png\n" +
                                    ordenes({"D D 1000"}) + "volcado dd.png\n" + ordenes({"D D-"}) +
                                    "volcado cerrada.png\n" + ordenes({"D 3000"}) + "volcado d3000.png\n" +
                                    ordenes({"D 100002000"}) + "volcado enorme.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina inicio = volcado("inicio");
    EXPECT_TRUE(iguales(inicio, memoriaEsperada(0x2000, 0), ZONA_MEMORIA));
    EXPECT_TRUE(iguales(volcado("sinsegunda"), inicio, ZONA_MEMORIA));
    EXPECT_TRUE(iguales(volcado("dd"), memoriaEsperada(0x2000, 0x1000), ZONA_MEMORIA));
    EXPECT_TRUE(iguales(volcado("cerrada"), inicio, ZONA_MEMORIA));
    const Pagina d3000 = volcado("d3000");
    EXPECT_TRUE(iguales(d3000, memoriaEsperada(0x3000, 0), ZONA_MEMORIA));
    // A number that does not fit is refused whole: the window stays on 3000h.
    EXPECT_TRUE(iguales(volcado("enorme"), d3000, ZONA_MEMORIA));
}

// A point inside each device's box on the peripherals screen, and what covers it in each
// configuration: the device, or the printer that takes the switches' place, or the board.
TEST_F(MemoriaPuertosTavix, CadaDispositivoSeVeEnSusConfiguraciones) {
    std::string resto;
    for (int c = 0; c <= 4; ++c)
        resto += ordenes({"C " + std::to_string(c)}) + "volcado c" + std::to_string(c) + ".png\n";
    const Ejecucion e = ejecuta({}, {"P 1"}, resto);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    PintarVirtual* const placa = &fondoPlaca;
    const struct {
        const char* nombre;
        int x, y;
        PintarVirtual* encima[5]; // configurations 0 to 4
    } sondas[] = {
        {"puerto", 250, 285, {&pio, &pio, &hand, &hand, &usart}},
        {"dma", 65, 285, {placa, placa, placa, &dma, placa}},
        {"impresora", 427, 285, {placa, &impParal, &impParal, &impParal, &impSerie}},
        {"interruptores", 450, 285, {&mswitchs, &impParal, &impParal, &impParal, &impSerie}},
        {"leds", 450, 350, {&leds, &impParal, &impParal, &impParal, &impSerie}},
    };
    for (const auto& s : sondas) {
        for (int c = 0; c <= 4; ++c) {
            const int esperado = pixel(referencia({placa, s.encima[c]}), s.x, s.y);
            EXPECT_EQ(pixel(volcado("c" + std::to_string(c)), s.x, s.y), esperado) << s.nombre << ", C " << c;
        }
    }
}

} // namespace
