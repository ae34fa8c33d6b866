// The memory bus cycle: what a read and a write move, their step texts while stepping, the
// control lines after each of their micro-operations and the wires they leave lit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "grafico/Tablero.h"
#include "maquina/Alu.h"
#include "maquina/CablesProcesador.h"
#include "maquina/Memoria.h"
#include "maquina/OctetoOperando.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace {

using banco::Banco;
using banco::consola;
using banco::TeclaEnCadaEspera;

class CicloMemoria : public Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        registroIP = 0x2000;
        registroSP = 0x7FFE;
        registroRI = 0x3000;
        estado.configuracion() = CONFIGURACION_1;
        estado.pantalla() = PANTALLA_CPU;
    }
};

TEST_F(CicloMemoria, LaLecturaLlevaElOctetoDeMemoriaAlDestino) {
    struct Caso {
        uint32_t destino;
        std::function<uint16_t()> lee;
        uint16_t esperado;
    };
    const std::vector<Caso> casos = {
        {OPD_IR, [] { return registroIR.valor(); }, 0x00AB},
        {OPD_AH, [] { return registroAX.valor(); }, 0xAB34},
        {OPD_AL, [] { return registroAX.valor(); }, 0x12AB},
        {OPD_DL, [] { return registroDX.valor(); }, 0x12AB},
        {OPD_RI, [] { return registroRI.valor(); }, 0x00AB},
        {OPD_RI_ALTO, [] { return registroRI.valor(); }, 0xAB34},
        {OPD_ID_BAJO, [] { return registroID.valor(); }, 0x12AB},
        {OPD_RF_ALTO, [] { return registroF.valor(); }, 0xAB34},
        {OPD_IP_BAJO, [] { return registroIP.valor(); }, 0x12AB},
        {OPD_SP_ALTO, [] { return registroSP.valor(); }, 0xAB34},
        // Op1 and Op2 take a byte as their whole value, or only their high byte.
        {OPD_OP1, [] { return alu.op1.valor(); }, 0x00AB},
        {OPD_OP2_BAJO, [] { return alu.op2.valor(); }, 0x00AB},
        {OPD_OP2_ALTO, [] { return alu.op2.valor(); }, 0xAB34},
    };
    for (const Caso& c : casos) {
        registroAX = 0x1234;
        registroDX = 0x1234;
        registroID = 0x1234;
        registroRI = 0x1234;
        registroF = 0x1234;
        registroIP = 0x1234;
        registroSP = 0x1234;
        alu.fijaOp1(0x1234);
        alu.fijaOp2(0x1234);
        memoria.octeto(0x5000) = 0xAB;
        procesador.bufferDirecciones() = 0x5000;
        // The address is already in the buffer: an argument outside MO_DIRECCION's table keeps it.
        cicloLectura(OPD_MEMORIA, c.destino);
        EXPECT_EQ(c.lee(), c.esperado) << "destino " << c.destino;
    }
}

TEST_F(CicloMemoria, UnOperandoDePalabraSeCargaOctetoBajoPrimero) {
    memoria.octeto(0x3000) = 0x34;
    memoria.octeto(0x3001) = 0x12;
    registroRI = 0x3000;
    cicloLectura(OPD_RI, OPD_OP1_BAJO);
    registroRI = 0x3001;
    cicloLectura(OPD_RI, OPD_OP1_ALTO);
    EXPECT_EQ(alu.op1.valor(), 0x1234);
    // The other order loses the high byte.
    cicloLectura(OPD_RI, OPD_OP1_ALTO);
    registroRI = 0x3000;
    cicloLectura(OPD_RI, OPD_OP1_BAJO);
    EXPECT_EQ(alu.op1.valor(), 0x0034);
}

TEST_F(CicloMemoria, LaEscrituraGuardaElOrigenEnLaDireccionDelBuffer) {
    struct Caso {
        uint32_t fuente;
        uint8_t esperado;
    };
    registroAX = 0x1122;
    registroID = 0x3344;
    registroF = 0x5566;
    registroIP = 0x7788;
    registroSP = 0x99AA;
    alu = 0xBBCC;
    const Caso casos[] = {{OPD_AH, 0x11},      {OPD_AL, 0x22},       {OPD_ID_ALTO, 0x33},
                          {OPD_ID_BAJO, 0x44}, {OPD_RF_ALTO, 0x55},  {OPD_RF_BAJO, 0x66},
                          {OPD_IP_ALTO, 0x77}, {OPD_IP_BAJO, 0x88},  {OPD_SP_ALTO, 0x99},
                          {OPD_SP_BAJO, 0xAA}, {OPD_RES_ALTO, 0xBB}, {OPD_RES_BAJO, 0xCC}};
    for (const Caso& c : casos) {
        memoria.octeto(0x4000) = 0;
        registroRI = 0x4000;
        cicloEscritura(OPD_RI, c.fuente);
        EXPECT_EQ(memoria.octeto(0x4000), c.esperado) << "fuente " << c.fuente;
    }
}

TEST_F(CicloMemoria, LaUltimaDireccionSeLeeYSeEscribe) {
    registroSP = 0xFFFF;
    registroBX = 0x00EE;
    cicloEscritura(OPD_SP, OPD_BL);
    EXPECT_EQ(memoria.octeto(0xFFFF), 0xEE);
    EXPECT_EQ(memoria.octeto(0x0000), 0x02);
    cicloLectura(OPD_SP, OPD_CL);
    EXPECT_EQ(registroCX.bajo(), 0xEE);
    EXPECT_EQ(procesador.bufferDirecciones(), 0xFFFF);
}

TEST_F(CicloMemoria, ArgumentosFueraDeTablaNoMuevenNadaPeroCierranElCiclo) {
    memoria.octeto(0x2000) = 0x5A;
    registroAX = 0x1234;
    cicloLectura(OPD_IP, 99);
    EXPECT_EQ(registroAX.valor(), 0x1234);
    EXPECT_FALSE(cablesProcesador.flechaEncendida(7));
    EXPECT_FALSE(cablesProcesador.flechaEncendida(0));
    EXPECT_FALSE(cablesProcesador.busEncendido(3));
    EXPECT_FALSE(cablesProcesador.busEncendido(6));
    EXPECT_EQ(cajaDat.activada(), 0);
    EXPECT_EQ(cajaDir.activada(), 0);

    // An unknown source changes no memory byte but still lights the data buffer and bus03.
    corre({MO_DIRECCION, MO_A_BUFFER}, {OPD_IP, 99});
    EXPECT_EQ(memoria.octeto(0x2000), 0x5A);
    EXPECT_EQ(cajaDat.activada(), 1);
    EXPECT_TRUE(cablesProcesador.busEncendido(3));
}

TEST_F(CicloMemoria, NadaQuedaEncendidoSalvoElCableDeRiSinLimpieza) {
    // Screen 0: the strobes of the control bus and the memory arrows.
    corre({MO_DIRECCION, MO_LECTURA}, {OPD_IP, OPD_MEMORIA});
    EXPECT_TRUE(cablesProcesador.flechaEncendida(0));
    EXPECT_TRUE(cablesProcesador.flechaEncendida(7));
    EXPECT_TRUE(cablesProcesador.busEncendido(6));
    corre({MO_LEE_MEMORIA, MO_DESDE_BUFFER}, {0, OPD_AL});
    EXPECT_FALSE(cablesProcesador.flechaEncendida(0));
    EXPECT_FALSE(cablesProcesador.flechaEncendida(7));
    EXPECT_FALSE(cablesProcesador.busEncendido(3));
    EXPECT_FALSE(cablesProcesador.busEncendido(6));
    EXPECT_FALSE(cablesProcesador.busEncendido(22));

    // Screen 1: the strobe leaves the DEMUX decoder towards the memory.
    estado.pantalla() = PANTALLA_PERIFERICOS;
    corre({MO_DIRECCION, MO_A_BUFFER, MO_ESCRITURA}, {OPD_SP, OPD_AL, OPD_MEMORIA});
    EXPECT_TRUE(cablesProcesador.flechaEncendida(1));
    EXPECT_TRUE(cablesProcesador.flechaEncendida(23));
    EXPECT_TRUE(cablesProcesador.flechaEncendida(8));
    corre({MO_ESCRIBE_MEMORIA}, {0});
    for (int f : {1, 8, 23})
        EXPECT_FALSE(cablesProcesador.flechaEncendida(f)) << f;
    for (int b : {3, 6, 23})
        EXPECT_FALSE(cablesProcesador.busEncendido(b)) << b;

    // The ri wire stays lit while no clean-up is asked for.
    cicloLectura(OPD_RI, OPD_BL);
    EXPECT_TRUE(cablesProcesador.busEncendido(21));
    estado.limpiaBuses() = LIMPIA_MICROORDENES;
    cicloLectura(OPD_RI, OPD_BL);
    EXPECT_FALSE(cablesProcesador.busEncendido(21));
}

TEST_F(CicloMemoria, TextosDeUnaLecturaPasoAPaso) {
    TeclaEnCadaEspera teclas;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    cicloLectura(OPD_IP, OPD_IR);
    const std::vector<std::string> esperadas = {"(IP) -> Buffer direcciones", "Señal de lectura de memoria.",
                                                "(Mem) -> Buffer datos", "(Buffer datos) -> IR"};
    EXPECT_EQ(consola(), esperadas);
    // One wait after each micro-operation; the step counter stays 1 without the brief option.
    EXPECT_EQ(teclas.esperas, 4);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_PRIMERO);
    EXPECT_EQ(estado.continuaCiclo().load(), 0);

    pantalla = Pantalla(plantillaPantalla);
    cicloLectura(OPD_RI, OPD_SP_BAJO);
    EXPECT_EQ(consola().front(), "(ri) -> Buffer direcciones");
    EXPECT_EQ(consola().back(), "(Buffer datos) -> SPL");
}

TEST_F(CicloMemoria, TextosDeUnaEscrituraPasoAPaso) {
    TeclaEnCadaEspera teclas;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    cicloEscritura(OPD_SP, OPD_AL);
    const std::vector<std::string> esperadas = {"(SP) -> Buffer direcciones", "(AL) -> Buffer datos",
                                                "Señal de escritura en memoria", "(Buffer datos) -> Mem"};
    EXPECT_EQ(consola(), esperadas);
    EXPECT_EQ(teclas.esperas, 4);
}

TEST_F(CicloMemoria, SinPasoAPasoNoHayTextosNiEsperas) {
    TeclaEnCadaEspera teclas;
    cicloLectura(OPD_IP, OPD_IR);
    cicloEscritura(OPD_SP, OPD_AL);
    EXPECT_TRUE(consola().empty());
    EXPECT_EQ(teclas.esperas, 0);
    // Instruction stepping prints the texts too, without waiting between micro-operations.
    estado.pasoInstruccion() = 2;
    cicloEscritura(OPD_SP, OPD_AL);
    EXPECT_EQ(consola().size(), 4u);
    EXPECT_EQ(teclas.esperas, 0);
    // With its brief option it prints none.
    pantalla = Pantalla(plantillaPantalla);
    estado.breveInstruccion() = 1;
    cicloEscritura(OPD_SP, OPD_AL);
    EXPECT_TRUE(consola().empty());
}

TEST_F(CicloMemoria, PasoBreveNumeraLosCiclosEnVezDeLosTextos) {
    TeclaEnCadaEspera teclas;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    estado.breveCiclo() = 1;
    // Each micro-operation: its handler's count, the sequencer's and the brief numbering's.
    EXPECT_EQ(cicloLectura(OPD_IP, OPD_IR), 12);
    const std::vector<std::string> esperadas = {"Ciclo 1º finalizado.", "Ciclo 2º finalizado.",
                                                "Ciclo 3º finalizado.", "Ciclo 4º finalizado."};
    EXPECT_EQ(consola(), esperadas);
    EXPECT_EQ(teclas.esperas, 4);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), 5);
    // The numbering goes on in the next micro-program.
    pantalla = Pantalla(plantillaPantalla);
    EXPECT_EQ(cicloEscritura(OPD_SP, OPD_AL), 12);
    EXPECT_EQ(consola().front(), "Ciclo 5º finalizado.");
    EXPECT_EQ(consola().back(), "Ciclo 8º finalizado.");
}

TEST_F(CicloMemoria, LasLineasTrasCadaMicrooperacionDeLaLectura) {
    estado.configuracion() = CONFIGURACION_3;
    estado.pantalla() = PANTALLA_PERIFERICOS;
    registroIP = 0x1234;
    memoria.octeto(0x1234) = 0xC3;
    cicloLectura(OPD_IP, OPD_IR);
    ASSERT_EQ(banco::muestras().size(), 4u);
    struct Esperado {
        bool rd, busDireccion, busDatos;
    };
    const Esperado esperados[] = {
        {false, true, false}, {true, true, false}, {true, true, true}, {false, false, false}};
    for (int i = 0; i < 4; ++i) {
        const LineasControl& l = muestra(i);
        EXPECT_EQ(l.prueba(LINEA_RD) != 0, esperados[i].rd) << i;
        EXPECT_EQ(l.prueba(LINEA_BUS_DIR) != 0, esperados[i].busDireccion) << i;
        EXPECT_EQ(l.prueba(LINEA_BUS_DAT) != 0, esperados[i].busDatos) << i;
        EXPECT_EQ(l.prueba(LINEA_WR), 0) << i;
        // Configuration 3 in lines 61 to 63, screen 1 in line 60.
        EXPECT_EQ(l.octeto(7).valor() & 0xF0, 0x70) << i;
        EXPECT_EQ(l.octeto(0).valor(), 0x34) << i;
        EXPECT_EQ(l.octeto(1).valor(), 0x12) << i;
    }
    // The data bus carries the byte from the memory read on.
    EXPECT_EQ(muestra(2).octeto(2).valor(), 0xC3);
    EXPECT_EQ(muestra(3).octeto(2).valor(), 0xC3);
}

TEST_F(CicloMemoria, LasLineasTrasCadaMicrooperacionDeLaEscritura) {
    registroSP = 0x0456;
    registroAX = 0x00A5;
    cicloEscritura(OPD_SP, OPD_AL);
    ASSERT_EQ(banco::muestras().size(), 4u);
    struct Esperado {
        bool wr, busDireccion, busDatos;
    };
    const Esperado esperados[] = {
        {false, true, false}, {false, true, true}, {true, true, true}, {false, false, false}};
    for (int i = 0; i < 4; ++i) {
        const LineasControl& l = muestra(i);
        EXPECT_EQ(l.prueba(LINEA_WR) != 0, esperados[i].wr) << i;
        EXPECT_EQ(l.prueba(LINEA_BUS_DIR) != 0, esperados[i].busDireccion) << i;
        EXPECT_EQ(l.prueba(LINEA_BUS_DAT) != 0, esperados[i].busDatos) << i;
        EXPECT_EQ(l.prueba(LINEA_RD), 0) << i;
        EXPECT_EQ(l.octeto(7).valor() & 0xF0, 0x20) << i;
    }
    EXPECT_EQ(muestra(0).octeto(0).valor(), 0x56);
    EXPECT_EQ(muestra(0).octeto(1).valor(), 0x04);
    // MO_A_BUFFER has already stored the byte: the data bus shows it.
    EXPECT_EQ(muestra(1).octeto(2).valor(), 0xA5);
}

// A destination or source with a step text and a wire but no byte would light the cycle and move
// nothing.
TEST(CicloMemoriaTablas, CadaOperandoConTextoTieneSuOctetoEnCadaSentido) {
    for (const PasoCiclo& p : pasosDesdeBuffer) {
        const OctetoOperando* o = OctetoOperando::de(p.operando);
        ASSERT_NE(o, nullptr) << "destino " << p.operando;
        EXPECT_NE(o->escribe, nullptr) << "destino " << p.operando;
    }
    for (const PasoCiclo& p : pasosABuffer) {
        const OctetoOperando* o = OctetoOperando::de(p.operando);
        ASSERT_NE(o, nullptr) << "fuente " << p.operando;
        EXPECT_NE(o->lee, nullptr) << "fuente " << p.operando;
    }
}

// Each handler's row for every argument, in and beyond the operand codes, is the table's first
// row of that argument; an argument without a row finds none.
TEST(CicloMemoriaTablas, CadaArgumentoEncuentraLaPrimeraFilaDeSuTabla) {
    auto primera = [](const auto& tabla, uint32_t operando) -> const PasoCiclo* {
        for (const PasoCiclo& p : tabla)
            if (p.operando == operando) return &p;
        return nullptr;
    };
    for (uint32_t operando = 0; operando < 300; ++operando) {
        EXPECT_EQ(pasoDireccion(operando), primera(pasosDireccion, operando)) << operando;
        EXPECT_EQ(pasoDesdeBuffer(operando), primera(pasosDesdeBuffer, operando)) << operando;
        EXPECT_EQ(pasoABuffer(operando), primera(pasosABuffer, operando)) << operando;
    }
    EXPECT_EQ(pasoDireccion(0xFFFFFFFFu), nullptr);
    ASSERT_NE(pasoDesdeBuffer(OPD_AL), nullptr);
    EXPECT_STREQ(pasoDesdeBuffer(OPD_AL)->texto, "(Buffer datos) -> AL");
}

} // namespace
