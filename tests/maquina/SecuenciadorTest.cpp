// The micro-program sequencer: the peripheral-clock counts of every micro-operation, instruction
// and micro-operation stepping with their headers, texts and waits, a stop request in a wait, and
// the control lines that the step after every micro-operation writes.
#include <gtest/gtest.h>

#include "grafico/TablaElementos.h"

#include <string>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/CablesProcesador.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/RelojPerifericos.h"

namespace {

using banco::Banco;
using banco::consola;
using banco::TeclaEnCadaEspera;

using Secuenciador = Banco;

// ---- Clock counts --------------------------------------------------------------------------------

TEST_F(Secuenciador, CuentasDeRelojPorMicrooperacion) {
    // Without stepping each code costs its handler's step-text tests plus the sequencer's one read.
    struct Caso {
        const char* nombre;
        std::vector<uint32_t> codigos, argumentos;
        long long cuentas;
    };
    const std::vector<Caso> casos = {
        {"MO_DIRECCION IP", {MO_DIRECCION}, {OPD_IP}, 2},
        {"MO_DIRECCION RI", {MO_DIRECCION}, {OPD_RI}, 2},
        {"MO_DIRECCION fuera de tabla", {MO_DIRECCION}, {OPD_AX}, 1},
        {"MO_LECTURA memoria", {MO_LECTURA}, {OPD_MEMORIA}, 2},
        {"MO_LECTURA fuera de tabla", {MO_LECTURA}, {OPD_AX}, 1},
        {"MO_LEE_MEMORIA", {MO_LEE_MEMORIA}, {0}, 2},
        {"MO_DESDE_BUFFER IR", {MO_DESDE_BUFFER}, {OPD_IR}, 2},
        {"MO_DESDE_BUFFER fuera de tabla", {MO_DESDE_BUFFER}, {OPD_RES}, 1},
        {"MO_A_BUFFER AL", {MO_A_BUFFER}, {OPD_AL}, 2},
        {"MO_A_BUFFER SP alto", {MO_A_BUFFER}, {OPD_SP_ALTO}, 2},
        {"MO_A_BUFFER fuera de tabla", {MO_A_BUFFER}, {OPD_IR}, 1},
        {"MO_ESCRITURA memoria", {MO_ESCRITURA}, {OPD_MEMORIA}, 2},
        // The write strobe makes its test for every argument.
        {"MO_ESCRITURA fuera de tabla", {MO_ESCRITURA}, {OPD_AX}, 2},
        {"MO_ESCRIBE_MEMORIA", {MO_ESCRIBE_MEMORIA}, {0}, 2},
        {"MO_DMA", {MO_DMA}, {0}, 1},
        {"MO_OCIOSO", {MO_OCIOSO}, {0}, 2},
        {"codigo 32", {32}, {0}, 1},
        {"codigo 200", {200}, {0}, 1},
        {"ciclo de lectura",
         {MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER},
         {OPD_IP, OPD_MEMORIA, 0, OPD_AL},
         8},
        {"ciclo de escritura",
         {MO_DIRECCION, MO_A_BUFFER, MO_ESCRITURA, MO_ESCRIBE_MEMORIA},
         {OPD_SP, OPD_AH, OPD_MEMORIA, 0},
         8},
        {"lista vacia", {}, {}, 0},
    };
    for (const Caso& c : casos) {
        std::vector<uint32_t> codigos = c.codigos, argumentos = c.argumentos;
        codigos.push_back(0);
        argumentos.push_back(0);
        procesador.fijaMicroprograma(codigos.data(), argumentos.data());
        const long long antes = relojPerifericos.avances();
        procesador.ejecutaMicroprograma(0);
        EXPECT_EQ(relojPerifericos.avances() - antes, c.cuentas) << c.nombre;
    }
}

TEST_F(Secuenciador, CuentasDelPasoAPaso) {
    TeclaEnCadaEspera teclas;
    // F6 stepping and F7 stepping without the brief option add nothing.
    estado.pasoInstruccion() = PASO_PRIMERO;
    EXPECT_EQ(cicloLectura(OPD_IP, OPD_AL, 1), 8);
    estado.pasoInstruccion() = PASO_APAGADO;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    EXPECT_EQ(cicloLectura(OPD_IP, OPD_AL), 8);
    // The brief option adds one per micro-operation.
    estado.breveCiclo() = 1;
    EXPECT_EQ(cicloLectura(OPD_IP, OPD_AL), 12);
    // A wait ended by a stop request adds one, and the rest runs without waits or texts.
    estado.breveCiclo() = 0;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    teclas.aborta = true;
    teclas.esperas = 0;
    pantalla = Pantalla(plantillaPantalla);
    EXPECT_EQ(cicloLectura(OPD_IP, OPD_AL), 8 + 1);
    EXPECT_EQ(teclas.esperas, 1);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_APAGADO);
    EXPECT_EQ(consola(), std::vector<std::string>{"(IP) -> Buffer direcciones"});
}

// ---- Instruction stepping ------------------------------------------------------------------------

TEST_F(Secuenciador, CabecerasDeFaseNumeradasYSoloLaPrimeraSinEspera) {
    TeclaEnCadaEspera teclas;
    estado.pasoInstruccion() = PASO_PRIMERO;
    Procesador::fijaFase("Búsqueda del código de operación y decodificación.");
    corre({MO_DMA}, {0}, 1);
    EXPECT_EQ(teclas.esperas, 0);
    std::vector<std::string> esperadas = {"1er Ciclo de instrucción:",
                                          "Búsqueda del código de operación y decodificación."};
    EXPECT_EQ(consola(), esperadas);
    EXPECT_EQ(pantalla.colorLinea(0), 11);
    EXPECT_EQ(pantalla.colorLinea(1), 11);
    // Two blanks in colour 15 stay on the current line: the colour of the texts that follow.
    EXPECT_STREQ(pantalla.linea(2), "  ");
    EXPECT_EQ(pantalla.colorActual(), 15);

    // Every further phase waits for F6 first; a continuation run prints nothing.
    const char* sufijos[] = {"2º", "3er", "4º", "5º"};
    for (const char* s : sufijos) {
        pantalla = Pantalla(plantillaPantalla);
        Procesador::fijaFase("Almacenamiento del operando en memoria.");
        corre({MO_DMA}, {0}, 1);
        corre({MO_DMA}, {0}, 0);
        EXPECT_EQ(consola().at(0), std::string(s) + " Ciclo de instrucción:");
        EXPECT_EQ(consola().size(), 2u);
    }
    EXPECT_EQ(teclas.esperas, 4);
    EXPECT_EQ(estado.pasoInstruccion(), 6);
    EXPECT_EQ(estado.continuaInstruccion().load(), 0);
}

TEST_F(Secuenciador, UnaFaseSinMicrooperacionesYLaLimpiezaDeBuses) {
    TeclaEnCadaEspera teclas;
    estado.pasoInstruccion() = 2;
    cablesProcesador.enciendeBus(31, 0);
    cablesProcesador.enciendeBus(22, 0);
    cablesProcesador.enciendeBus(26, 0);
    estado.limpiaBuses() = LIMPIA_FONDOS;
    estado.animaBuses() = 0;
    EXPECT_EQ(corre({}, {}, 1), 0);
    // Only the header and its wait, then the clean-up repaint of the three wires.
    EXPECT_EQ(teclas.esperas, 1);
    EXPECT_EQ(consola().at(0), "2º Ciclo de instrucción:");
    EXPECT_TRUE(banco::muestras().empty());
    for (int b : {31, 22, 26})
        EXPECT_FALSE(cablesProcesador.busEncendido(b)) << b;
    EXPECT_EQ(estado.limpiaBuses(), LIMPIA_NADA);
    EXPECT_EQ(estado.animaBuses(), 0);
    EXPECT_EQ(estado.repintaTodo(), 0);
}

TEST_F(Secuenciador, EscEnLaEsperaDeFaseApagaElPasoAPaso) {
    TeclaEnCadaEspera teclas;
    teclas.aborta = true;
    estado.pasoInstruccion() = 3;
    corre({MO_DIRECCION, MO_LECTURA}, {OPD_IP, OPD_MEMORIA}, 1);
    EXPECT_EQ(teclas.esperas, 1);
    EXPECT_EQ(estado.pasoInstruccion(), PASO_APAGADO);
    // No header and no texts once the stop request is set.
    EXPECT_TRUE(consola().empty());
    EXPECT_EQ(banco::muestras().size(), 2u);
}

// ---- Micro-operation stepping --------------------------------------------------------------------

TEST_F(Secuenciador, TrasUnCicloOciosoNoHayEspera) {
    TeclaEnCadaEspera teclas;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    const long long cuentas = corre({MO_OCIOSO, MO_DMA}, {0, 0});
    EXPECT_EQ(teclas.esperas, 0);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_APAGADO);
    EXPECT_EQ(cuentas, 3);
}

TEST_F(Secuenciador, CodigosDesde32SinManejadorPeroConMuestraYEspera) {
    TeclaEnCadaEspera teclas;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    registroAX = 0x4321;
    lineasControl.octeto(0) = 0x5A;
    corre({32, 255}, {OPD_AL, OPD_AL});
    EXPECT_EQ(teclas.esperas, 2);
    ASSERT_EQ(banco::muestras().size(), 2u);
    EXPECT_EQ(registroAX.valor(), 0x4321);
    EXPECT_EQ(banco::muestras()[1].octeto(0).valor(), 0x5A);
}

// ---- The step after every micro-operation --------------------------------------------------------

TEST_F(Secuenciador, ElOctetoSieteSeRehaceTrasCadaMicrooperacion) {
    estado.configuracion() = CONFIGURACION_4;
    estado.pantalla() = PANTALLA_CPU;
    lineasControl.octeto(7) = 0x0F; // lines 56 to 59 left set by someone
    corre({MO_DMA}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(7).valor(), 4 * 32 & 0xFF);
    estado.configuracion() = CONFIGURACION_2;
    estado.pantalla() = PANTALLA_PERIFERICOS;
    corre({MO_DMA}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(7).valor(), 0x40 | 0x10);
}

TEST_F(Secuenciador, ElTextoDeLaInstruccionPasaEnMayusculasUnaVez) {
    procesador.fijaMnemonico("mov ax,1234h");
    corre({MO_DMA}, {0});
    EXPECT_STREQ(banco::muestras().back().mnemonico(), "MOV AX,1234H");
    EXPECT_EQ(procesador.mnemonicoCambiado(), 0);
    // Unmarked changes are not copied.
    procesador.mnemonico()[0] = 'x';
    corre({MO_DMA}, {0});
    EXPECT_STREQ(banco::muestras().back().mnemonico(), "MOV AX,1234H");
}

TEST_F(Secuenciador, LineasDeLosEstrobosYDelAcknowledge) {
    struct Caso {
        uint32_t codigo;
        unsigned linea;
        bool puesta;
    };
    const Caso casos[] = {
        {MO_LECTURA, LINEA_RD, true},   {MO_DESDE_BUFFER, LINEA_RD, false},
        {MO_LECTURA, LINEA_RD, true},   {MO_BUFFER_A_AL, LINEA_RD, false},
        {MO_ESCRITURA, LINEA_WR, true}, {MO_ESCRIBE_MEMORIA, LINEA_WR, false},
        {MO_ESCRITURA, LINEA_WR, true}, {MO_ESCRIBE_PUERTO, LINEA_WR, false},
        {MO_IOM, LINEA_IOM, true},      {MO_ESCRIBE_PUERTO, LINEA_IOM, false},
        {MO_IOM, LINEA_IOM, true},      {MO_BUFFER_A_AL, LINEA_IOM, false},
        {MO_INTA1, LINEA_INTA, true},   {MO_INTA3, LINEA_INTA, false},
    };
    for (const Caso& c : casos) {
        corre({c.codigo}, {OPD_ES});
        EXPECT_EQ(banco::muestras().back().prueba(c.linea) != 0, c.puesta) << c.codigo << " " << c.linea;
    }
}

TEST_F(Secuenciador, SeleccionDeChipPorPuertoYConfiguracion) {
    struct Caso {
        int configuracion;
        uint16_t ri;
        int direccionDirecta;
        int lineaEsperada; // -1: none
    };
    const Caso casos[] = {
        {0, 0x0021, 0, LINEA_CS0}, {2, 0x002F, 1, LINEA_CS0}, {1, 0x0010, 0, LINEA_CS1},
        {1, 0x0031, 0, LINEA_CS2}, {2, 0x0030, 0, -1},        {2, 0x0041, 0, LINEA_CS2},
        {4, 0x0062, 0, LINEA_CS2}, {3, 0x0050, 0, LINEA_CS3}, {0, 0x0057, 0, -1},
        {1, 0x0070, 0, -1},        // a port of no device
        {1, 0x0120, 0, -1},        // the port in DX above 00FFh reaches no device
        {1, 0x0120, 1, LINEA_CS0}, // but an immediate port is its low byte
    };
    for (const Caso& c : casos) {
        // Applied through the table, so that the devices of the configuration are the ones present.
        tablaElementos.cambiaConfiguracion(c.configuracion, 0);
        estado.direccionDirecta() = c.direccionDirecta;
        registroRI = c.ri;
        lineasControl.octeto(4) = 0;
        corre({MO_SELECCION}, {0});
        const int cs = banco::muestras().back().octeto(4).valor() & 0x0F;
        EXPECT_EQ(cs, c.lineaEsperada < 0 ? 0 : 1 << (c.lineaEsperada - LINEA_CS0))
            << "configuracion " << c.configuracion << " ri " << std::hex << c.ri;
        // The end of the cycle clears it, decodable or not.
        estado.direccionDirecta() = 0;
        corre({MO_ESCRIBE_PUERTO}, {OPD_AL});
        EXPECT_EQ(banco::muestras().back().octeto(4).valor() & 0x0F, 0);
    }
}

TEST_F(Secuenciador, DireccionYDatoDeUnPuerto) {
    estado.configuracion() = CONFIGURACION_2;
    registroAX = 0x9876;
    registroRI = 0x0141;
    estado.direccionDirecta() = 1;
    corre({MO_DIRECCION_PUERTO}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(0).valor(), 0x41);
    EXPECT_EQ(banco::muestras().back().octeto(1).valor(), 0x00);
    estado.byteAlto() = 1;
    corre({MO_LEE_PUERTO}, {OPD_AH});
    // The handshake port is not part of this machine: it answers 0, which AH takes.
    EXPECT_EQ(banco::muestras().back().octeto(2).valor(), 0x00);
    EXPECT_EQ(registroAX.valor(), 0x0076);
    // From DX above 00FFh: the high byte goes out, and no device takes the data, so the data
    // lines keep what they held.
    estado.direccionDirecta() = 0;
    estado.byteAlto() = 0;
    corre({MO_DIRECCION_PUERTO}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(1).valor(), 0x01);
    corre({MO_AL_A_BUFFER}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(2).valor(), 0x00);
    registroRI = 0x0041;
    corre({MO_AL_A_BUFFER}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(2).valor(), 0x76);
}

TEST_F(Secuenciador, HldaSoloMientrasElBusEstaCedido) {
    // The configuration as the element table applies it: the devices of configuration 0 (the
    // LEDs, whose lines share byte 6 with the DMA controller's) left out.
    tablaElementos.cambiaConfiguracion(CONFIGURACION_3, 0);
    // The bus cycle that closes an acknowledge cycle does not raise HLDA.
    lineasControl.quita(49);
    estado.cicloInta() = INTA_PRIMERO;
    corre({MO_INTA1, MO_INTA2, MO_INTA3, MO_DMA}, {0, 0, 0, 0});
    for (const LineasControl& l : banco::muestras())
        EXPECT_EQ(l.prueba(49), 0);
    // A bus grant does.
    procesador.concedeBus(true);
    corre({MO_DMA}, {0});
    procesador.concedeBus(false);
    EXPECT_NE(banco::muestras().back().prueba(49), 0);
}

TEST_F(Secuenciador, ElSegundoAcknowledgeLlevaElVectorAlBusDeDatos) {
    // The timer's line (INT1) in service, its vector 0Bh.
    pic.escribePuerto(0x21, 0x00);
    pic.escribePuerto(0x25, 0x0B);
    pic.activaLinea(1);
    pic.reconoce(1);
    lineasControl.octeto(2) = 0;
    estado.cicloInta() = INTA_PRIMERO;
    corre({MO_INTA2}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(2).valor(), 0);
    estado.cicloInta() = INTA_SEGUNDO;
    corre({MO_INTA2}, {0});
    EXPECT_EQ(banco::muestras().back().octeto(2).valor(), 0x0B);
    EXPECT_EQ(estado.codigoError(), 0);
}

TEST_F(Secuenciador, LaLineaDelRelojYLasDelDispositivoSiguen) {
    // After the CPU's lines, the clock's line and the interrupt controller's INT line.
    pic.escribePuerto(0x21, 0x00);
    pic.activaLinea(0);
    ASSERT_EQ(pic.intr(), 1);
    corre({MO_DMA}, {0});
    EXPECT_NE(banco::muestras().back().prueba(LINEA_INT), 0);
    EXPECT_EQ(banco::muestras().back().prueba(LINEA_CLK) != 0, relojPerifericos.nivel() == 1);
}

} // namespace
