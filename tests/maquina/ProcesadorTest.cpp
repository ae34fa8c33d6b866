// The run of a program: the instruction count, a stop between instructions, the unrecognised
// code, the timing-diagram override, the work of the gap between instructions, the idle cycles at
// the end, the paced waits and the state a run leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "apoyo/RelojFalso.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/Decodificador.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace {

using banco::consola;
using banco::muestras;
using banco::TeclaEnCadaEspera;

constexpr uint8_t NOP = 0x90;
// Each NOP: the opcode fetch, six micro-operations, twelve clock counts.
constexpr int MICROOPERACIONES_NOP = 6;
constexpr long long CUENTAS_NOP = 12;

// Fake devices: a printer with characters in its ring, printing one per clock period; a serial
// port or printer that never finishes; a DMA controller asking for the bus once.
int pendientes = 0;
int divisorParalela = -1;
int divisorSerie = -1;
int peticionesBus = 0;

class EjecucionProcesador : public banco::Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        for (uint16_t d = 0x2000; d < 0x2100; ++d)
            memoria.octeto(d) = NOP;
        registroIP = 0x2000;
        registroF = 0x0200;
        estado.configuracion() = CONFIGURACION_1;
        estado.pantalla() = PANTALLA_CPU;
        estado.codigoError() = 0;
        pendientes = 0;
        divisorParalela = divisorSerie = -1;
        peticionesBus = 0;
        enganchesMaquina.registra(PUESTO_IMP_PARAL, {.avanza = +[] { pendientes -= pendientes > 0; },
                                                     .tienePendientes = +[] { return pendientes; },
                                                     .fijaDivisor = +[](int d) { divisorParalela = d; }});
        enganchesMaquina.registra(PUESTO_IMP_SERIE, {.fijaDivisor = +[](int d) { divisorSerie = d; }});
        // Every gap between instructions asks the DMA controller whether it wants the bus.
        enganchesMaquina.registra(PUESTO_DMA, {.pideBus = +[] {
                                      ++peticionesBus;
                                      return 0;
                                  }});
    }
    void TearDown() override {
        for (PuestoDispositivo p : {PUESTO_IMP_PARAL, PUESTO_IMP_SERIE, PUESTO_USART, PUESTO_DMA})
            enganchesMaquina.registra(p, {});
        Banco::TearDown();
    }
};

TEST_F(EjecucionProcesador, CuentaDeInstrucciones) {
    decodificador.fijaTexto("MOV");
    const long long antes = relojPerifericos.avances();
    procesador.ejecuta(3);
    EXPECT_EQ(registroIP.valor(), 0x2003);
    EXPECT_EQ(muestras().size(), 3u * MICROOPERACIONES_NOP);
    EXPECT_EQ(estado.codigoError(), 0);
    // Three instructions and the one count of the run's end.
    EXPECT_EQ(relojPerifericos.avances() - antes, 3 * CUENTAS_NOP + 1);
    EXPECT_EQ(peticionesBus, 3);
    // After each instruction the decoder box and the instruction text go back to "????".
    EXPECT_STREQ(decodificador.texto(), "????");
}

TEST_F(EjecucionProcesador, ElTercerCodigoDesconocidoTerminaLaEjecucion) {
    memoria.octeto(0x2002) = 0x0F;
    procesador.ejecuta(5);
    EXPECT_EQ(estado.codigoError(), 1);
    EXPECT_EQ(registroIP.valor(), 0x2003);
    EXPECT_EQ(muestras().size(), 3u * MICROOPERACIONES_NOP);
    ASSERT_FALSE(consola().empty());
    EXPECT_EQ(consola().back(), "Error en la ejecución: código F no reconocido.");
    // The faulty instruction gets no gap work: no DMA grant or interrupt after it.
    EXPECT_EQ(peticionesBus, 2);
}

TEST_F(EjecucionProcesador, ElCodigoEnElMensajeVaSinCerosALaIzquierda) {
    memoria.octeto(0x2000) = 0x0C;
    procesador.ejecuta(0);
    EXPECT_EQ(consola().back(), "Error en la ejecución: código C no reconocido.");
}

TEST_F(EjecucionProcesador, GTerminaConEscYLaInstruccionEnCursoSeCompleta) {
    // Esc arrives during the second micro-operation of the second instruction.
    banco::alMuestrear() = +[](int n) {
        if (n == MICROOPERACIONES_NOP + 2) estado.abortar() = 1;
    };
    procesador.ejecuta(0);
    EXPECT_EQ(muestras().size(), 2u * MICROOPERACIONES_NOP);
    EXPECT_EQ(registroIP.valor(), 0x2002);
    EXPECT_EQ(estado.codigoError(), 0);
    EXPECT_EQ(estado.abortar().load(), 0);
}

TEST_F(EjecucionProcesador, EnModoCronogramasCorreANivelCuatroYDevuelveElModo) {
    static std::vector<int> niveles;
    niveles.clear();
    banco::alMuestrear() = +[](int) { niveles.push_back(estado.modoActual()); };
    estado.modoCronogramas() = 1;
    estado.modoEjecucion() = MODO_LENTO;
    procesador.ejecuta(2);
    ASSERT_EQ(niveles.size(), 2u * MICROOPERACIONES_NOP);
    for (int n : niveles)
        EXPECT_EQ(n, 4);
    EXPECT_EQ(estado.modoEjecucion(), MODO_LENTO);
    EXPECT_EQ(estado.modoActual().load(), NIVEL_REGISTROS);
    EXPECT_EQ(procesador.modoElegido(), 0);
    estado.modoCronogramas() = 0;
}

TEST_F(EjecucionProcesador, EnModoCronogramasLaBusquedaVuelveAlNivelCuatro) {
    // Fetch mode (slow without the whole instruction): each fetch runs at level 3 inside its
    // brackets, and the run goes back to its own level 4 after each, never to the chosen 0.
    static std::vector<int> niveles;
    niveles.clear();
    banco::alMuestrear() = +[](int) { niveles.push_back(estado.modoActual()); };
    estado.modoCronogramas() = 1;
    estado.modoEjecucion() = MODO_LENTO;
    estado.instruccionCompleta() = 0;
    memoria.octeto(0x2000) = 0xB0; // MOV AL,5Ah
    memoria.octeto(0x2001) = 0x5A;
    procesador.ejecuta(2);
    std::vector<int> vistos = niveles;
    std::sort(vistos.begin(), vistos.end());
    vistos.erase(std::unique(vistos.begin(), vistos.end()), vistos.end());
    EXPECT_EQ(vistos, (std::vector<int>{NIVEL_REGISTROS, NIVEL_NINGUNO}));
    EXPECT_EQ(estado.modoEjecucion(), MODO_LENTO);
    estado.instruccionCompleta() = 1;
    estado.modoCronogramas() = 0;
}

TEST_F(EjecucionProcesador, ElEstadoQueDejaUnaEjecucionPasoAPaso) {
    TeclaEnCadaEspera teclas;
    // F6 and F7 as the monitor sets them before the run.
    estado.pasoInstruccion() = PASO_PRIMERO;
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    estado.animaBuses() = 1;
    procesador.ejecuta(1);
    EXPECT_EQ(teclas.esperas, MICROOPERACIONES_NOP);
    for (int campo : {estado.abortar().load(), estado.pasoInstruccion(), estado.continuaInstruccion().load(),
                      estado.continuaCiclo().load(), estado.animaBuses()})
        EXPECT_EQ(campo, 0);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_APAGADO);
    EXPECT_EQ(estado.modoActual().load(), NIVEL_REGISTROS);
    EXPECT_EQ(estado.modoEjecucion(), MODO_RAPIDO);
    EXPECT_STREQ(procesador.mnemonico(), "????");
    EXPECT_EQ(procesador.mnemonicoCambiado(), 1);
    EXPECT_EQ(divisorParalela, 5);
    EXPECT_EQ(divisorSerie, 5);
    EXPECT_EQ(teclado.teclasDirectas(), 0);
    EXPECT_EQ(ayuda.lineaAyuda(), textosAyuda[AYUDA_MONITOR].id);
}

TEST_F(EjecucionProcesador, F6MuestraLaPrimeraFaseSinEsperar) {
    TeclaEnCadaEspera teclas;
    estado.pasoInstruccion() = PASO_PRIMERO;
    estado.breveInstruccion() = 1;
    procesador.ejecuta(1);
    EXPECT_EQ(teclas.esperas, 0);
    const std::vector<std::string> esperadas = {"1er Ciclo de instrucción:",
                                                "Búsqueda del código de operación y decodificación."};
    EXPECT_EQ(consola(), esperadas);
}

TEST_F(EjecucionProcesador, F9CambiaDePantallaTrasLaInstruccionAntesDelDmaYLaInterrupcion) {
    // F9 during the first instruction; the DMA controller (wired in configuration 3) asks for
    // the bus once; INTR is up.
    // The configuration as the element table applies it: the devices of configuration 0 (the
    // LEDs, whose lines share byte 6 with the DMA controller's) left out.
    tablaElementos.cambiaConfiguracion(CONFIGURACION_3, 0);
    banco::alMuestrear() = +[](int n) {
        if (n == 3) estado.cambioPantalla() = 1;
    };
    enganchesMaquina.registra(PUESTO_DMA, {.pideBus = +[] { return peticionesBus++ == 0 ? 1 : 0; }});
    pic.escribePuerto(0x21, 0xFE);
    pic.escribePuerto(0x24, 0x40);
    pic.activaLinea(0);
    ASSERT_EQ(pic.intr(), 1);
    procesador.ejecuta(1);
    EXPECT_EQ(estado.pantalla(), PANTALLA_PERIFERICOS);
    EXPECT_EQ(estado.cambioPantalla().load(), 0);
    // The instruction, the one DMA bus cycle with HLDA, then the two acknowledge cycles and the
    // interrupt's entry.
    ASSERT_GT(muestras().size(), MICROOPERACIONES_NOP + 1u + 8u);
    EXPECT_EQ(muestras()[MICROOPERACIONES_NOP - 1].prueba(LINEA_PANTALLA), 0);
    const LineasControl& dma = muestras()[MICROOPERACIONES_NOP];
    EXPECT_NE(dma.prueba(LINEA_PANTALLA), 0);
    EXPECT_NE(dma.prueba(49), 0);
    EXPECT_EQ(dma.prueba(LINEA_INTA), 0);
    EXPECT_NE(muestras()[MICROOPERACIONES_NOP + 1].prueba(LINEA_INTA), 0);
    // The second acknowledge cycle carries the vector; INTR drops.
    EXPECT_EQ(muestras()[MICROOPERACIONES_NOP + 1 + 5].octeto(2).valor(), 0x40);
    EXPECT_EQ(pic.intr(), 0);
    tablaElementos.cambiaPantalla(PANTALLA_CPU);
}

TEST_F(EjecucionProcesador, IntrConLaBanderaIBorradaNoSeAtiende) {
    pic.escribePuerto(0x21, 0xFE);
    pic.activaLinea(0);
    registroF = 0x0000;
    procesador.ejecuta(2);
    EXPECT_EQ(muestras().size(), 2u * MICROOPERACIONES_NOP);
    EXPECT_EQ(pic.intr(), 1);
}

TEST_F(EjecucionProcesador, CiclosOciososHastaQueLaImpresoraTermina) {
    pendientes = 3;
    procesador.ejecuta(1);
    EXPECT_EQ(pendientes, 0);
    const std::size_t ociosos = muestras().size() - MICROOPERACIONES_NOP;
    // One character a period of 8 counts, two counts an idle cycle; the NOP's own 12 counts
    // printed one or two.
    EXPECT_GE(ociosos, 1u);
    EXPECT_LE(ociosos, 2u * 4u);
    // The idle cycles still run after a stop request.
    pendientes = 2;
    muestras().clear();
    banco::alMuestrear() = +[](int n) {
        if (n == 1) estado.abortar() = 1;
    };
    procesador.ejecuta(0);
    EXPECT_EQ(pendientes, 0);
    EXPECT_GT(muestras().size(), static_cast<std::size_t>(MICROOPERACIONES_NOP));
}

TEST_F(EjecucionProcesador, FueraDeLaConfiguracion4NoSeEsperaALosDispositivosSerie) {
    // A serial port left busy and a serial printer left sending, as a configuration change leaves
    // them: absent, they never finish.
    enganchesMaquina.registra(PUESTO_USART, {.tienePendientes = +[] { return 1; }});
    enganchesMaquina.registra(PUESTO_IMP_SERIE,
                              {.tienePendientes = +[] { return 1; }, .transmitiendo = +[] { return 1; }});
    procesador.ejecuta(1);
    EXPECT_EQ(muestras().size(), static_cast<std::size_t>(MICROOPERACIONES_NOP));
}

TEST_F(EjecucionProcesador, EscTerminaLosCiclosOciososAunqueElPuertoSerieNoAcabe) {
    estado.configuracion() = CONFIGURACION_4;
    enganchesMaquina.registra(PUESTO_USART, {.tienePendientes = +[] { return 1; }});
    banco::alMuestrear() = +[](int n) {
        if (n == MICROOPERACIONES_NOP + 1) estado.abortar() = 1;
    };
    procesador.ejecuta(1);
    EXPECT_EQ(muestras().size(), MICROOPERACIONES_NOP + 1u + Procesador::CICLOS_OCIOSOS_TRAS_PARADA);
    EXPECT_EQ(estado.abortar().load(), 0);
    // An idle cycle is two clock counts and ends micro-operation stepping.
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_APAGADO);
}

// A fast run paints nothing, and each memory access clears the window's mark; the repaint at the
// run's end still shows the window where the CPU left it, with the bytes it wrote (both windows).
TEST_F(EjecucionProcesador, AlTerminarLasVentanasDeMemoriaMuestranLoQueDejoLaEjecucion) {
    estado.segundoBloque() = 1;
    colocaMemoria(0);
    memoria.direccionBloque1() = 0x2000;
    memoria.direccionBloque2() = 0x3000;
    estado.repintaTodo() = 1;
    estado.modoActual() = NIVEL_REGISTROS;
    memoria.pinta();
    estado.repintaTodo() = 0;
    ASSERT_STREQ(memoria.fila(4).etiqueta().texto(), "2000 90");
    ASSERT_STREQ(memoria.fila(13).etiqueta().texto(), "3000 00");
    // MOV AL,5Ah; MOV [3000h],AL.
    const uint8_t codigo[] = {0xB0, 0x5A, 0x88, 0x06, 0x00, 0x30};
    for (std::size_t i = 0; i < sizeof codigo; ++i)
        memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = codigo[i];
    procesador.ejecuta(2);
    EXPECT_EQ(memoria.direccionBloque1(), 0x3000);
    EXPECT_STREQ(memoria.fila(4).etiqueta().texto(), "3000 5A");
    EXPECT_STREQ(memoria.fila(0).etiqueta().texto(), "2FFC 00");
    EXPECT_STREQ(memoria.fila(13).etiqueta().texto(), "3000 5A");
    EXPECT_EQ(memoria.repinta1(), 0);
    EXPECT_EQ(memoria.repinta2(), 0);
    estado.segundoBloque() = 0;
}

TEST_F(EjecucionProcesador, EsperasPausadasPorNivelYVelocidad) {
    RelojFalso reloj;
    estado.activaEspera();
    struct Caso {
        int modo, velocidad;
        std::vector<int> suenos;
    };
    // Below display level 4 the run's last wait lasts 32 - speed milliseconds, slept in two
    // halves; at level 4 every wait lasts 1 ms and sleeps nothing.
    const Caso casos[] = {{3, 15, {8, 8}}, {3, 0, {16, 16}}, {3, 31, {}}, {4, 0, {}}};
    for (const Caso& c : casos) {
        reloj.suenos.clear();
        registroIP = 0x2000;
        estado.modoEjecucion() = c.modo;
        estado.fijaVelocidad(c.velocidad);
        procesador.ejecuta(2);
        EXPECT_EQ(reloj.suenos, c.suenos) << "modo " << c.modo << " velocidad " << c.velocidad;
    }
    estado.fijaVelocidad(15);
}

} // namespace
