// The run and trace commands as command lines handed to the monitor, and the F6 and F7 keys at the
// prompt: which runs they start, what they print, and the memory they leave behind, with the
// breakpoint bytes that G plants watched from inside the run.
//
// The programs are NOPs (90h). A run without a count is ended by the breakpoint's INT 3 byte or by
// 04h, an opcode that the KR16 does not have, which ends any run with its message.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/BancoProcesador.h"
#include "apoyo/RelojFalso.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/Procesador.h"
#include "maquina/RelojPerifericos.h"
#include "monitor/Monitor.h"

namespace {

using banco::consola;
using banco::muestras;

constexpr uint8_t NOP = 0x90;
constexpr uint8_t INT3 = 0xCC;
constexpr uint8_t DESCONOCIDO = 0x04;
constexpr int MICROOPERACIONES_NOP = 6;
const std::string FIN_DESCONOCIDO = "Error en la ejecución: código 4 no reconocido.";

const std::string DIRECCION_ERRONEA = "Dirección errónea.";
const std::string DIRECCION_MAYOR = "La dirección debe ser menor que 0FFFFH.";
const std::string DIRECCION_MAYOR_SEGUNDA = "La dirección debe ser menor que 0FFFFH";
const std::string DEMASIADOS = "Demasiados parámetros.";
const std::string ERRONEO = "Comando erróneo.";
const std::string TRAZAS = "El número de trazas debe estar entre 1 y 10000.";

// The addresses watched during a run: the byte each one holds at the first micro-operation.
constexpr std::array<uint16_t, 5> VIGILADAS = {0x0000, 0x2000, 0x2003, 0x2005, 0x3000};
std::array<int, VIGILADAS.size()> durante;

using Memoria64k = std::vector<uint8_t>;

Memoria64k copiaMemoria() {
    Memoria64k m(Memoria::TAMANO);
    for (uint32_t d = 0; d < Memoria::TAMANO; ++d)
        m[d] = memoria.octeto(d);
    return m;
}

// The addresses where two memories differ, but for the six bytes below SP that an INT 3 pushes and
// its service takes back: the stack is the program's, not the command's.
std::vector<uint32_t> diferencias(const Memoria64k& a, const Memoria64k& b) {
    const uint16_t sp = registroSP.valor();
    std::vector<uint32_t> d;
    for (uint32_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && static_cast<uint16_t>(sp - i - 1) >= 6) d.push_back(i);
    return d;
}

// NOPs from 2000h on, enough for the longest trace, then the unknown code; IP at 2000h; the memory
// window somewhere else, so that a move shows.
class ComandosEjecucion : public banco::Banco {
  protected:
    static constexpr uint16_t FIN_PROGRAMA = 0x2000 + 10008;

    void SetUp() override {
        Banco::SetUp();
        for (uint32_t d = 0x2000; d < FIN_PROGRAMA; ++d)
            memoria.octeto(d) = NOP;
        memoria.octeto(FIN_PROGRAMA) = DESCONOCIDO;
        registroIP = 0x2000;
        memoria.fijaBloque1(0x1000);
        estado.codigoError() = 0;
        durante.fill(-1);
        banco::alMuestrear() = +[](int n) {
            if (n != 1) return;
            for (std::size_t i = 0; i < VIGILADAS.size(); ++i)
                durante[i] = memoria.octeto(VIGILADAS[i]);
        };
    }

    // Runs the line on an empty console and answers the lines it printed.
    static std::vector<std::string> ejecuta(const char* linea) {
        pantalla.borra();
        EXPECT_EQ(monitor.ejecutaLinea(linea), 0) << linea;
        return consola();
    }
    static int durante_(uint16_t dir) {
        for (std::size_t i = 0; i < VIGILADAS.size(); ++i)
            if (VIGILADAS[i] == dir) return durante[i];
        return -2;
    }
    // The instructions a run carried out, NOPs each.
    static std::size_t instrucciones() { return muestras().size() / MICROOPERACIONES_NOP; }

    RelojFalso reloj;
};

TEST_F(ComandosEjecucion, GSinPuntosDeRupturaCorreHastaQueAlgoLaPara) {
    const Memoria64k antes = copiaMemoria();
    EXPECT_EQ(ejecuta("G"), std::vector<std::string>{FIN_DESCONOCIDO});
    EXPECT_EQ(registroIP.valor(), FIN_PROGRAMA + 1);
    EXPECT_EQ(copiaMemoria(), antes);
}

TEST_F(ComandosEjecucion, GPlantaLosPuntosDeRupturaYLosDevuelve) {
    struct Caso {
        const char* linea;
        std::vector<uint16_t> plantadas;
        uint16_t parada; // the first breakpoint the program meets
    };
    const Caso casos[] = {
        {"G 2005", {0x2005}, 0x2005},
        {"G2005", {0x2005}, 0x2005},
        {"G 0002005", {0x2005}, 0x2005}, // leading zeros do not count
        {"G 2003 2005", {0x2003, 0x2005}, 0x2003},
        {"G 2005,2003", {0x2003, 0x2005}, 0x2003},
        {"G ,2005 ,, 3000", {0x2005, 0x3000}, 0x2005},
        {"G 2005 2005", {0x2005}, 0x2005}, // the same address twice
        {"G 2000", {0x2000}, 0x2000},      // at IP: stops before anything runs
    };
    for (const Caso& c : casos) {
        SetUp();
        const Memoria64k antes = copiaMemoria();
        const uint16_t sp = registroSP.valor();
        // The breakpoint's stop prints nothing outside stepping.
        EXPECT_EQ(ejecuta(c.linea), std::vector<std::string>{}) << c.linea;
        for (uint16_t d : c.plantadas)
            EXPECT_EQ(durante_(d), INT3) << c.linea << " " << std::hex << d;
        // The run stopped on the breakpoint's byte, with the stack as it was.
        EXPECT_EQ(registroIP.valor(), c.parada) << c.linea;
        EXPECT_EQ(registroSP.valor(), sp) << c.linea;
        EXPECT_EQ(estado.codigoError(), 0) << c.linea;
        EXPECT_EQ(diferencias(copiaMemoria(), antes), std::vector<uint32_t>{}) << c.linea;
        // The left window is centred on IP after a run with breakpoints.
        EXPECT_EQ(memoria.direccionBloque1(), registroIP.valor()) << c.linea;
    }
}

TEST_F(ComandosEjecucion, GConPuntoDeRupturaEnLaDireccionCero) {
    // Address 0 holds the low byte of vector 0; the program ends at the unknown code and the
    // vector comes back whole.
    for (const char* linea : {"G 0", "G 0000", "G 000000000"}) {
        SetUp();
        const Memoria64k antes = copiaMemoria();
        EXPECT_EQ(ejecuta(linea), std::vector<std::string>{FIN_DESCONOCIDO}) << linea;
        EXPECT_EQ(durante_(0x0000), INT3) << linea;
        EXPECT_EQ(copiaMemoria(), antes) << linea;
        EXPECT_EQ(memoria.direccionBloque1(), registroIP.valor()) << linea;
    }
}

TEST_F(ComandosEjecucion, GRechazaLosArgumentosSinTocarLaMemoria) {
    struct Caso {
        const char* linea;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"G 20G0", DIRECCION_ERRONEA},
        {"G 2000 X", DIRECCION_ERRONEA},
        {"G -1", DIRECCION_ERRONEA},
        {"G 2000;", DIRECCION_ERRONEA},
        {"G 12345", DIRECCION_MAYOR},
        // Five significant digits are refused whole, never taken modulo 10000h.
        {"G 10000", DIRECCION_MAYOR},
        {"G 00012005", DIRECCION_MAYOR},
        {"G 123456789ABCDEF0123", DIRECCION_MAYOR},
        {"G 12345 1 2", DIRECCION_MAYOR},
        {"G 2005 12345", DIRECCION_MAYOR_SEGUNDA},
        {"G 2005 10000", DIRECCION_MAYOR_SEGUNDA},
        {"G 2005 3000 4000", DEMASIADOS},
        {"G 2005 2005 3000", DEMASIADOS},
        {"G 2005 2005 2005", DEMASIADOS},
    };
    for (const Caso& c : casos) {
        SetUp();
        const Memoria64k antes = copiaMemoria();
        EXPECT_EQ(ejecuta(c.linea), std::vector<std::string>{c.mensaje}) << c.linea;
        EXPECT_TRUE(muestras().empty()) << c.linea;
        EXPECT_EQ(registroIP.valor(), 0x2000) << c.linea;
        EXPECT_EQ(copiaMemoria(), antes) << c.linea;
        EXPECT_EQ(memoria.direccionBloque1(), 0x1000) << c.linea;
    }
}

TEST_F(ComandosEjecucion, GTrasUnaParadaConEsc) {
    // Esc during the third instruction: the breakpoints come back all the same.
    banco::alMuestrear() = +[](int n) {
        if (n == 1) durante[3] = memoria.octeto(0x2005);
        if (n == 2 * MICROOPERACIONES_NOP + 1) estado.abortar() = 1;
    };
    const Memoria64k antes = copiaMemoria();
    EXPECT_TRUE(ejecuta("G 2005 2005").empty());
    EXPECT_EQ(durante_(0x2005), INT3);
    EXPECT_EQ(registroIP.valor(), 0x2003);
    EXPECT_EQ(copiaMemoria(), antes);
    EXPECT_EQ(memoria.direccionBloque1(), 0x2003);
}

// A program that leaves its results in memory: 5Ah at 1000h and A5h at 1001h, then INT 0.
constexpr uint8_t PROGRAMA[] = {
    0xBB, 0x00, 0x10, // 2000 MOV BX,1000h
    0xB0, 0x5A,       // 2003 MOV AL,5Ah
    0x88, 0x07,       // 2005 MOV [BX],AL
    0xFF, 0xC3,       // 2007 INC BX
    0xB0, 0xA5,       // 2009 MOV AL,A5h
    0x88, 0x07,       // 200B MOV [BX],AL
    0xCD, 0x00,       // 200D INT 0
};

TEST_F(ComandosEjecucion, ElProgramaDejaSusResultadosHastaDondeLlega) {
    struct Caso {
        const char* linea;
        uint16_t ip;
        int en1000, en1001;
    };
    const Caso casos[] = {
        {"G", 0x200F, 0x5A, 0xA5},           {"G 2009", 0x2009, 0x5A, 0x00},
        {"G 2009 2009", 0x2009, 0x5A, 0x00}, {"G 200D 2005", 0x2005, 0x00, 0x00},
        {"T 3", 0x2007, 0x5A, 0x00},         {"T 10000", 0x200F, 0x5A, 0xA5},
    };
    for (const Caso& c : casos) {
        SetUp();
        for (std::size_t i = 0; i < sizeof PROGRAMA; ++i)
            memoria.octeto(0x2000 + i) = PROGRAMA[i];
        memoria.octeto(0x1000) = memoria.octeto(0x1001) = 0;
        const Memoria64k antes = copiaMemoria();
        EXPECT_EQ(ejecuta(c.linea), std::vector<std::string>{}) << c.linea;
        EXPECT_EQ(registroIP.valor(), c.ip) << c.linea;
        EXPECT_EQ(memoria.octeto(0x1000), c.en1000) << c.linea;
        EXPECT_EQ(memoria.octeto(0x1001), c.en1001) << c.linea;
        // Nothing else changed but the results and the stack; the program's bytes are whole.
        Memoria64k esperada = antes;
        esperada[0x1000] = static_cast<uint8_t>(c.en1000);
        esperada[0x1001] = static_cast<uint8_t>(c.en1001);
        EXPECT_EQ(diferencias(copiaMemoria(), esperada), std::vector<uint32_t>{}) << c.linea;
    }
}

TEST_F(ComandosEjecucion, TCuentasDeInstrucciones) {
    struct Caso {
        const char* linea;
        std::string mensaje; // empty: none
        std::size_t instrucciones;
    };
    const Caso casos[] = {
        {"T", "", 1},
        {"T ,", "", 1},
        {"T 1", "", 1},
        {"T5", "", 5},
        {"T ,5", "", 5},
        {"T 0010", "", 10},
        {"T 10000", "", 10000},
        {"T 0", TRAZAS, 0},
        {"T 00000", TRAZAS, 0},
        {"T 10001", TRAZAS, 0},
        // 2^32 + 1 and beyond: held above the range, never wrapped into a small count.
        {"T 4294967297", TRAZAS, 0},
        {"T 18446744073709551617", TRAZAS, 0},
        {"T 99999999999999999999999999999999999999999999999", TRAZAS, 0},
        {"T 1 2", ERRONEO, 0},
        {"T 1,2", ERRONEO, 0},
        {"T A", ERRONEO, 0},
        {"T -1", ERRONEO, 0},
        {"T 1A", ERRONEO, 0},
    };
    for (const Caso& c : casos) {
        SetUp();
        const std::vector<std::string> esperado =
            c.mensaje.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mensaje};
        EXPECT_EQ(ejecuta(c.linea), esperado) << c.linea;
        EXPECT_EQ(instrucciones(), c.instrucciones) << c.linea;
        EXPECT_EQ(registroIP.valor(), 0x2000 + c.instrucciones) << c.linea;
    }
}

TEST_F(ComandosEjecucion, TSeParaAntesSiElProgramaTermina) {
    memoria.octeto(0x2002) = DESCONOCIDO;
    EXPECT_EQ(ejecuta("T 10000"), std::vector<std::string>{FIN_DESCONOCIDO});
    EXPECT_EQ(registroIP.valor(), 0x2003);
    EXPECT_EQ(estado.codigoError(), 1);
}

// F6 and F7: the console cleared, the colour-14 header, and the blank in colour 15 on the next
// line, as the console shows them when the run's first micro-operation starts; then one
// instruction.
struct Consola {
    std::vector<std::string> lineas;
    std::vector<int> colores;
};
Consola alEmpezar;

void tomaConsolaAlEmpezar(int n) {
    if (n != 1) return;
    alEmpezar = {};
    for (int i = 0; i <= pantalla.lineaActual(); ++i) {
        alEmpezar.lineas.emplace_back(pantalla.linea(i));
        alEmpezar.colores.push_back(pantalla.colorLinea(i));
    }
}

TEST_F(ComandosEjecucion, F6YF7CabeceraYUnaInstruccion) {
    struct Caso {
        void (Monitor::*tecla)();
        std::string cabecera;
        // The next line: F6's run has written its instruction header over the blank by then.
        std::string siguiente;
        int colorSiguiente;
    };
    const Caso casos[] = {
        {&Monitor::ejecutaPasoInstruccion, "Ejecución ciclo de instrucción a ciclo de instrucción.",
         "1er Ciclo de instrucción:", 11},
        {&Monitor::ejecutaPasoCiclo, "Ejecución ciclo a ciclo.", " ", 15},
    };
    for (const Caso& c : casos) {
        SetUp();
        banco::TeclaEnCadaEspera teclas;
        banco::alMuestrear() = &tomaConsolaAlEmpezar;
        // Brief texts: nothing of the run is printed before its first micro-operation.
        estado.breveInstruccion() = 1;
        estado.breveCiclo() = 1;
        for (int i = 0; i < 4; ++i)
            pantalla.imprime("antes", 3);
        (monitor.*c.tecla)();
        ASSERT_GE(alEmpezar.lineas.size(), 2u) << c.cabecera;
        EXPECT_EQ(alEmpezar.lineas[0], c.cabecera);
        EXPECT_EQ(alEmpezar.colores[0], 14) << c.cabecera;
        EXPECT_EQ(alEmpezar.lineas[1], c.siguiente);
        EXPECT_EQ(alEmpezar.colores[1], c.colorSiguiente) << c.cabecera;
        EXPECT_EQ(registroIP.valor(), 0x2001) << c.cabecera;
        EXPECT_EQ(instrucciones(), 1u) << c.cabecera;
        EXPECT_EQ(estado.pasoInstruccion(), PASO_APAGADO) << c.cabecera;
        EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_APAGADO) << c.cabecera;
    }
}

// F6 waits for the key between phases, F7 after every micro-operation.
TEST_F(ComandosEjecucion, F6YF7PasoAPaso) {
    {
        banco::TeclaEnCadaEspera teclas;
        monitor.ejecutaPasoInstruccion();
        EXPECT_EQ(teclas.esperas, 0);
    }
    SetUp();
    {
        banco::TeclaEnCadaEspera teclas;
        monitor.ejecutaPasoCiclo();
        EXPECT_EQ(teclas.esperas, MICROOPERACIONES_NOP);
    }
}

} // namespace
