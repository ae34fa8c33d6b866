// The memory, register and port commands as command lines handed to the monitor: what each
// prints, what it leaves in memory, the registers, the switches and the devices, and that a
// refused line leaves all of them as they were.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/LineasMonitor.h"
#include "apoyo/SondasPagina.h"
#include "apoyo/TeclasFalsas.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/Imp_serie.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Memoria.h"
#include "maquina/Mswitchs.h"
#include "maquina/RegF.h"
#include "maquina/Ventana.h"
#include "monitor/Monitor.h"

namespace {

using lineasMonitor::ejecuta;
using lineasMonitor::mensaje;

const std::string ERRONEO = "Comando erróneo.";

// What the commands may change: memory, the registers, the switches and the memory windows.
struct Estado {
    std::vector<uint8_t> octetos;
    std::array<uint16_t, 7> registros;
    uint8_t switches;
    uint16_t bloque1, bloque2;
    int segundoBloque;

    // Takes a snapshot of the global machine. The members start without a value, so a field added
    // to Estado must also be filled here, or the comparison would read garbage.
    static Estado actual() {
        Estado e;
        e.octetos.resize(0x10000);
        for (uint32_t d = 0; d < 0x10000; ++d)
            e.octetos[d] = memoria.octeto(d);
        // The order AX, BX, CX, DX, F, IP, SP is relied on by the table of pointers in the R test,
        // which finds a register by its index here.
        e.registros = {registroAX.valor(), registroBX.valor(), registroCX.valor(), registroDX.valor(),
                       registroF.valor(),  registroIP.valor(), registroSP.valor()};
        e.switches = mswitchs.valor();
        e.bloque1 = memoria.direccionBloque1();
        e.bloque2 = memoria.direccionBloque2();
        e.segundoBloque = estado.segundoBloque();
        return e;
    }
    // Compares member by member, the 64K of memory included, so one stray byte makes two states
    // differ.
    bool operator==(const Estado&) const = default;
};

// The machine as main leaves it before the first command, in configuration 0 on screen 0, with
// every device reset and some values in memory, the registers and the switches.
class ComandosMemoria : public ::testing::Test {
  protected:
    // Several tests call this again inside their loops, so that each case starts from these same
    // values and does not depend on the case before it.
    void SetUp() override {
        sondas::limpia();
        tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
        ayuda.muestraMonitor();
        enganchesMaquina.reiniciaDispositivos();
        memoria.quitaSegundoBloque();
        memoria.fijaBloque1(0x2000);
        // The multiplier is odd, so any 256 consecutive addresses hold 256 different bytes and a
        // misplaced write shows: 3000h holds 03h and 3001h holds 0Ah. The counter has 32 bits
        // because 10000h does not fit in 16.
        for (uint32_t d = 0; d < 0x10000; ++d)
            memoria.octeto(d) = static_cast<uint8_t>(d * 7 + 3);
        // The four general registers differ from one another, so a value that lands in the wrong
        // one is noticed.
        registroAX = 0x1111;
        registroBX = 0x2222;
        registroCX = 0x3333;
        registroDX = 0x4444;
        registroF = 0x0002;
        registroIP = 0x2000;
        registroSP = 0xFFFE;
        // 81h has switches 0 and 7 on, so both a clear and a toggle change it.
        mswitchs.fija(0x81);
        estado.codigoError() = 0;
        pantalla.borra();
    }

    RelojSondeo reloj;
};

// A refused line must print just its message and leave the whole snapshot equal. In E 3000 1 2 3G
// the fault is in the last datum, and not even the two good bytes before it may stay in memory.
TEST_F(ComandosMemoria, UnaLineaRechazadaDaSuMensajeYNoCambiaNada) {
    struct Caso {
        const char* linea;
        // The long numbers check that high digits are not dropped: 100002000h is 2^32 + 2000h and
        // would pass as 2000h if it were cut to 32 bits. Leading zeros are another matter, and the
        // tests below accept them.
        std::string mensaje;
    };
    // clang-format off
    const Caso casos[] = {
        {"B X", ERRONEO},
        {"B II", ERRONEO},
        {"BIX", ERRONEO},
        {"D", "Falta la dirección."},
        {"D 2000 3000", "Número no en hexadecimal."},
        {"D 2G", "Número no en hexadecimal."},
        {"D 12345", "La dirección debe estar entre 0 y 0FFFFh."},
        {"D 100002000", "La dirección debe estar entre 0 y 0FFFFh."},
        {"D 10000000000000000000000000000002000", "La dirección debe estar entre 0 y 0FFFFh."},
        {"D D", ERRONEO},
        {"DDX", ERRONEO},
        {"D D 2000 3000", ERRONEO},
        {"DD 12345", "La dirección debe estar entre 0 y 0FFFFh."},
        {"DD 100001000", "La dirección debe estar entre 0 y 0FFFFh."},
        {"E", ERRONEO},
        {"E 2G 1", "Número no válido."},
        {"E ALT 5", "Número no válido."},
        {"E 3000 1 2 3G", "Número no válido."},
        {"E 12345 1", "La dirección debe ser menor que 0FFFFH."},
        {"E 2000", "Faltan los datos a introducir."},
        {"I", ERRONEO},
        {"I 2 1", "Dirección no en hexadecimal."},
        {"I 2G", "Dirección no en hexadecimal."},
        {"I 100", "La dirección debe ser menor que 0FFH."},
        {"I 100000021", "La dirección debe ser menor que 0FFH."},
        {"O", ERRONEO},
        {"O 2X 1", "Número no válido."},
        {"O 21 1X", "Número no válido."},
        {"O 210 1", "La dirección debe ser menor que 0FFh."},
        {"O 21", "Falta el dato."},
        {"O 21 100", "El dato debe ser menor que 0FFH."},
        {"O 70 1", "Dirección desconocida."},
        {"M 3 F", "Número no en hexadecimal."},
        {"M 3G", "Número no en hexadecimal."},
        {"M 100", "Número muy grande."},
        {"M 9", "No existe el microinterruptor '9'."},
        {"M A", "No existe el microinterruptor 'A'."},
        {"M 08", "No existe el microinterruptor '8'."},
        {"R", "Registro no válido."},
        {"R A X 5", "Registro no válido."},
        {"R ZZ 1", "Registro no válido."},
        {"R AXX 1", "Registro no válido."},
        {"R ALT 5", "Registro no válido."},
        {"R ESET", "Registro no válido."},
        {"R AX", "Falta el dato."},
        {"R AX 12 34", "Número no en hexadecimal."},
        {"R AX 12G", "Número no en hexadecimal."},
        {"R AL 100", "Número demasiado grande."},
        {"R AX 10000", "Número demasiado grande."},
        {"R AX 100001234", "Número demasiado grande."},
        {"R AL 1000000000000000000000000000009A", "Número demasiado grande."},
        {"RESETX", ERRONEO},
        {"RESET 1", ERRONEO},
    };
    // clang-format on
    for (const Caso& c : casos) {
        mswitchs.fija(0x81);
        // The snapshot is taken afresh for each line, so one that does change something fails
        // alone and does not drag down the cases after it.
        const Estado antes = Estado::actual();
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_TRUE(Estado::actual() == antes) << c.linea;
    }
}

// Digits are paired from the left, and an odd one at the end makes a byte by itself: 12345 gives
// 12h, 34h, 05h, and 123 gives 12h, 03h, not 01h, 23h. Repeated commas count as one separator.
TEST_F(ComandosMemoria, EPartaCadaDatoEnOctetosDeDosCifras) {
    struct Caso {
        const char* linea;
        uint16_t direccion;
        std::vector<uint8_t> octetos;
    };
    // clang-format off
    const Caso casos[] = {
        {"E 3000 1 2 3", 0x3000, {0x01, 0x02, 0x03}},
        {"E 3000 123", 0x3000, {0x12, 0x03}},
        {"E 3000 1234", 0x3000, {0x12, 0x34}},
        {"E 3000 12345", 0x3000, {0x12, 0x34, 0x05}},
        {"E 3000,,0,FF", 0x3000, {0x00, 0xFF}},
        {"E A000 55", 0xA000, {0x55}},
        {"E 0A000 55", 0xA000, {0x55}},
        {"E 00000003000 7", 0x3000, {0x07}},
        {"E 0 C3", 0x0000, {0xC3}},
        {"E FFFF AA BB", 0xFFFF, {0xAA, 0xBB}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SetUp();
        // The expected image is the whole memory with just the new bytes changed, so a write past
        // the end of the data fails too.
        std::vector<uint8_t> esperada = Estado::actual().octetos;
        // The address wraps at 64K: E FFFF AA BB puts AAh at FFFFh and BBh at 0000h. The 16-bit
        // cast does the same for the expected image.
        for (std::size_t i = 0; i < c.octetos.size(); ++i)
            esperada[static_cast<uint16_t>(c.direccion + i)] = c.octetos[i];
        EXPECT_TRUE(ejecuta(c.linea).empty()) << c.linea;
        EXPECT_TRUE(Estado::actual().octetos == esperada) << c.linea;
    }
}

// The steps build on one another without a new SetUp: the left window set to D000h here is the one
// the loop further down expects to find untouched.
TEST_F(ComandosMemoria, DCentraLaVentanaIzquierdaYDDAbreYCierraLaDerecha) {
    EXPECT_TRUE(ejecuta("D 3000").empty());
    EXPECT_EQ(memoria.direccionBloque1(), 0x3000);
    EXPECT_TRUE(ejecuta("D 00000002100").empty());
    EXPECT_EQ(memoria.direccionBloque1(), 0x2100);
    // The leading zero keeps the address from beginning with the letter D, which after the command
    // stands for the right window, as in D D 1000.
    EXPECT_TRUE(ejecuta("D 0D000").empty());
    EXPECT_EQ(memoria.direccionBloque1(), 0xD000);
    EXPECT_EQ(estado.segundoBloque(), 0);

    // No right window to close: nothing changes.
    const Estado sinSegundo = Estado::actual();
    EXPECT_TRUE(ejecuta("D D-").empty());
    EXPECT_TRUE(Estado::actual() == sinSegundo);

    for (const char* linea : {"D D 1000", "DD 1000", "D,D,01000", "DD1000"}) {
        // Closed before each spelling, so that the window found open was opened by this line and
        // not by the previous one.
        memoria.quitaSegundoBloque();
        EXPECT_TRUE(ejecuta(linea).empty()) << linea;
        EXPECT_EQ(estado.segundoBloque(), 1) << linea;
        EXPECT_EQ(memoria.direccionBloque2(), 0x1000) << linea;
        EXPECT_EQ(memoria.direccionBloque1(), 0xD000) << linea;
    }
    for (const char* linea : {"D D-", "DD-", "DD- 5 X"}) {
        // Opened again for each spelling, so there is something to close. In DD- 5 X the text
        // after the minus sign is ignored.
        memoria.fijaSegundoBloque(0x1000);
        EXPECT_TRUE(ejecuta(linea).empty()) << linea;
        EXPECT_EQ(estado.segundoBloque(), 0) << linea;
    }
}

// Naming a half must keep the other half: with AX at 1111h, R AL 9A gives 119Ah and R AH 9A gives
// 9A11h. Short values are extended with zeros, so R DL 1 turns 4444h into 4401h.
TEST_F(ComandosMemoria, RFijaElRegistroOLaMitadNombrados) {
    struct Caso {
        const char* linea;
        RegX* registro; // null: the flags
        uint16_t valor;
    };
    // clang-format off
    const Caso casos[] = {
        {"R AX 1234", &registroAX, 0x1234},
        {"R AX 00FF", &registroAX, 0x00FF},
        {"R AL 9A", &registroAX, 0x119A},
        {"R AH 0000009A", &registroAX, 0x9A11},
        {"R BX 5678", &registroBX, 0x5678},
        {"R BL 0", &registroBX, 0x2200},
        {"R BH FF", &registroBX, 0xFF22},
        {"R CL 9A", &registroCX, 0x339A},
        {"R CH BC", &registroCX, 0xBC33},
        {"R CX FFFF", &registroCX, 0xFFFF},
        {"R DL 1", &registroDX, 0x4401},
        {"R DH 2", &registroDX, 0x0244},
        {"R DX FEDC", &registroDX, 0xFEDC},
        {"R IP 2000", &registroIP, 0x2000},
        {"R SP 7000", &registroSP, 0x7000},
        {"R,SP,,0", &registroSP, 0x0000},
        {"R F 0AD5", nullptr, 0x0AD5},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SetUp();
        Estado esperado = Estado::actual();
        // Same order as the registers in Estado::actual. The null in the fifth place stands for
        // the flags, so the R F case, whose pointer is null, matches index 4 and no other.
        const std::array<RegX*, 7> orden = {&registroAX, &registroBX, &registroCX, &registroDX,
                                            nullptr,     &registroIP, &registroSP};
        for (std::size_t i = 0; i < orden.size(); ++i)
            if (orden[i] == c.registro) esperado.registros[i] = c.valor;
        EXPECT_TRUE(ejecuta(c.linea).empty()) << c.linea;
        EXPECT_TRUE(Estado::actual() == esperado) << c.linea;
    }
}

// The value decides what M does, not the number of digits typed. From 10h up it is the new byte;
// from 0 to 7 it is the number of a switch to toggle, so M 05 on 5Bh flips bit 5 (20h) and gives
// 7Bh. 8 to Fh name no switch and are refused in the table of rejected lines.
TEST_F(ComandosMemoria, MMuestraFijaOConmutaLosMicrointerruptores) {
    struct Caso {
        uint8_t antes;
        const char* linea;
        uint8_t despues;
        std::string mensaje;
    };
    // clang-format off
    const Caso casos[] = {
        {0x5A, "M", 0x5A, "El valor de los microinterruptores es 5Ah"},
        {0x00, "M", 0x00, "El valor de los microinterruptores es 0h"},
        {0x00, "M 5A", 0x5A, ""},
        {0x00, "M5A", 0x5A, ""},
        {0x00, "M 3F", 0x3F, ""},
        {0x00, "M 0FF", 0xFF, ""},
        {0xFF, "M 10", 0x10, ""},
        {0x5A, "M 0", 0x5B, ""},
        {0x5B, "M 05", 0x7B, ""},
        {0x5B, "M5", 0x7B, ""},
        {0x01, "M 00", 0x00, ""},
        {0x80, "M 7", 0x00, ""},
    };
    // clang-format on
    for (const Caso& c : casos) {
        mswitchs.fija(c.antes);
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(mswitchs.valor(), c.despues) << c.linea;
    }

    // Where the switches are not wired a byte is still kept, a switch is not toggled.
    tablaElementos.cambiaConfiguracion(CONFIGURACION_1, 0);
    mswitchs.fija(0x00);
    ejecuta("M 3F");
    EXPECT_EQ(mswitchs.valor(), 0x3F);
    // In configuration 0 this would toggle switch 0 and leave 3Eh.
    ejecuta("M 0");
    EXPECT_EQ(mswitchs.valor(), 0x3F);
}

// The cases run in order on one machine, and a read expects what an earlier line wrote: O 21 5A is
// seen by the next two reads of port 21h, and M 5A by the read of port 30h. In O,21,,00,77 the
// first datum is stored and the 77 ignored. Contents print in lower case without a leading zero.
TEST_F(ComandosMemoria, IYOLeenYEscribenElPuertoSinTocarElCodigoDeError) {
    struct Caso {
        const char* linea;
        std::string mensaje;
    };
    // clang-format off
    const Caso casos[] = {
        {"I 21", "  Contenido: ff"},
        {"O 21 5A", ""},
        {"I 21", "  Contenido: 5a"},
        {"I 00000021", "  Contenido: 5a"},
        {"O,21,,00,77", ""},
        {"I 21", "  Contenido: 0"},
        {"O 11 42", ""},
        {"I 11", "  Contenido: 42"},
        {"M 5A", ""},
        {"I 30", "  Contenido: 5a"},
        {"I 40", "Dirección desconocida."},
        {"I 70", "Dirección desconocida."},
        {"I 2C", "Dirección desconocida."},
        {"I 0", "Dirección desconocida."},
        {"O 40 1", "Dirección desconocida."},
        {"O 50 1", "Dirección desconocida."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // SetUp leaves the code at 0, so it is set to 1 here: a command that cleared it would
        // otherwise go unnoticed. It must survive the ports that answer and the unknown ones
        // alike.
        estado.codigoError() = 1;
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(estado.codigoError(), 1) << c.linea;
    }
}

// Every port of every device wired in the configuration reads, after RESET, as it read after the
// RESET before whatever was written to it; memory and registers stay.
TEST_F(ComandosMemoria, ResetDejaCadaDispositivoComoTrasElArranqueEnCadaConfiguracion) {
    // Reads all 256 ports, with -1 where no device answers, so two readings are equal only if the
    // same ports respond with the same values.
    auto leeTodos = [] {
        std::vector<int> valores;
        for (int p = 0; p < 256; ++p) {
            const LecturaPuerto l = mapaPuertos.lee(static_cast<uint8_t>(p));
            valores.push_back(l.respondido ? l.valor : -1);
        }
        return valores;
    };
    for (int c : {0, 1, 2, 3, 4}) {
        tablaElementos.cambiaConfiguracion(c, 0);
        ejecuta("RESET");
        const std::vector<int> reiniciados = leeTodos();
        // Resets once more, so the writes below start from a freshly reset machine and not from
        // one whose ports have just been read.
        ejecuta("RESET");
        // Each port that answered a read gets a byte that depends on its number, for example 7Bh
        // (5Ah xor 21h) at port 21h, so no two ports are written alike.
        for (int p = 0; p < 256; ++p)
            if (reiniciados[p] >= 0)
                mapaPuertos.escribe(static_cast<uint8_t>(p), static_cast<uint8_t>(0x5A ^ p));
        mswitchs.fija(0x3F);
        // Guards the check that follows: if the writes had changed no reading, finding the reset
        // values again after RESET would prove nothing.
        EXPECT_NE(leeTodos(), reiniciados) << "configuracion " << c;

        // Taken after the writes and just before RESET, so whatever differs afterwards in memory,
        // registers, windows or switches was done by RESET itself.
        const Estado antes = Estado::actual();
        EXPECT_TRUE(ejecuta("RESET").empty());
        EXPECT_EQ(leeTodos(), reiniciados) << "configuracion " << c;
        // The switches are reset where they are wired; elsewhere they keep their byte.
        Estado esperado = antes;
        if (c == CONFIGURACION_0) esperado.switches = 0;
        EXPECT_TRUE(Estado::actual() == esperado) << "configuracion " << c;
    }
    // The serial printer, which has no port, gets its protocol and speed back.
    tablaElementos.cambiaConfiguracion(CONFIGURACION_4, 0);
    ejecuta("PI X");
    ejecuta("VI 18");
    // Both settings must first have moved away from their reset values, DTR and a divisor of 3, or
    // the checks after RESET would pass without it doing anything.
    ASSERT_EQ(impSerie.protocolo(), Imp_serie::PROTOCOLO_XON_XOFF);
    ASSERT_EQ(impSerie.divisorBit(), 1);
    ejecuta("RESET");
    EXPECT_EQ(impSerie.protocolo(), Imp_serie::PROTOCOLO_DTR);
    EXPECT_EQ(impSerie.divisorBit(), 3);

    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 0);
    // Trailing separators are no argument, so these spellings are accepted, while RESET 1 and
    // RESETX are refused in the table of rejected lines.
    for (const char* linea : {"RESET", "RESET ,", "RESET,"}) {
        mswitchs.fija(0x3F);
        EXPECT_TRUE(ejecuta(linea).empty()) << linea;
        EXPECT_EQ(mswitchs.valor(), 0) << linea;
    }
}

TEST_F(ComandosMemoria, BBorraLaConsolaOElPapel) {
    pantalla.imprime("una", 0);
    pantalla.imprime("dos", 0);
    EXPECT_EQ(monitor.ejecutaLinea("B"), 0);
    EXPECT_EQ(pantalla.lineaActual(), 0);

    // The paper shown on the peripherals screen in configuration 1, with two lines printed.
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    tablaElementos.cambiaConfiguracion(CONFIGURACION_1, 0);
    estado.ventanaImpresora() = 1;
    for (const char* linea : {"B I", "BI", "B,I"}) {
        for (char c : std::string("AB\nC"))
            ventana.escribe(c);
        // A wrong argument must answer with one line and leave the paper as it is; this also shows
        // that the text was there before the good spelling clears it.
        EXPECT_TRUE(ejecuta("B X").size() == 1 && std::string(ventana.linea(0)) == "AB") << linea;
        EXPECT_TRUE(ejecuta(linea).empty()) << linea;
        EXPECT_EQ(std::string(ventana.linea(0)), "") << linea;
        EXPECT_EQ(std::string(ventana.linea(1)), "") << linea;
        EXPECT_EQ(ventana.lineaActual(), 0) << linea;
    }
    // SetUp does not set the paper flag or the screen by itself, so they are put back here for the
    // tests that follow.
    estado.ventanaImpresora() = 0;
    tablaElementos.cambiaPantalla(PANTALLA_CPU);
}

} // namespace
