// The CPU's cycles that are not instructions of their own: the entry into an interrupt, shared by
// INT n, INT 3 and hardware interrupts; the two interrupt-acknowledge cycles with which the CPU
// takes the interrupt controller's request between instructions; the bus grant to the DMA
// controller; and the services the simulator itself gives software interrupts 0, 3, 6 and 7
// while their vectors keep the values memory starts with.
#include <cstdio>

#include "entrada/Teclado.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/HoldInt.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "grafico/UnidadRed.h"
#include "maquina/Alu.h"
#include "maquina/CablesProcesador.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/InterpreteDatos.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Microprograma.h"
#include "maquina/Pic.h"
#include "maquina/Procesador.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace {

// The interrupt-enable flag's bit in the flags word.
constexpr uint16_t BIT_I = 0x0200;

// INT 7: AL bytes from BX upwards, as they are, in console lines of 60 characters.
void imprimeMemoria() {
    char linea[LONGITUD_LINEA_INT7 + 1];
    const int cuenta = registroAX.bajo();
    const uint16_t base = registroBX.valor();
    int n = 0;
    bool impresa = false;
    for (int i = 0; i < cuenta; ++i) {
        linea[n++] = static_cast<char>(memoria.octeto(static_cast<uint16_t>(base + i)));
        if (n == LONGITUD_LINEA_INT7) {
            linea[n] = '\0';
            pantalla.imprime(linea, 0);
            n = 0;
            impresa = true;
        }
    }
    // The rest, or one empty line when nothing was to print.
    if (n > 0 || !impresa) {
        linea[n] = '\0';
        pantalla.imprime(linea, 0);
    }
}

// INT 6: one key, its low byte stored at BX; a code 0 is followed by the key that counts.
void leeTeclaEnMemoria() {
    teclado.desactivaTeclasDirectas();
    int tecla = teclado.leeTecla();
    if (tecla == 0) tecla = teclado.leeTecla();
    const uint16_t direccion = registroBX.valor();
    memoria.octeto(direccion) = static_cast<uint8_t>(tecla & 0xFF);
    teclado.activaTeclasDirectas();
    memoria.marcaDireccion(direccion);
    memoria.pinta();
}

} // namespace

// ---- The interrupt entry -------------------------------------------------------------------------

void Procesador::apilaEstado() {
    fijaFase(FASE_ALMACENA_FLAGS);
    Microprograma::apila(OPD_SP, OPD_RF_ALTO, false, 1);
    Microprograma::apila(OPD_SP, OPD_RF_BAJO, false, 0);
    // I cleared, with no phase header of its own.
    if (pasoVisible()) pantalla.imprime(TEXTO_BORRA_I, 0);
    registroF = static_cast<uint16_t>(registroF.valor() & ~BIT_I);
    registroF.pinta();
    fijaFase(FASE_ALMACENA_IP);
    Microprograma::apila(OPD_SP, OPD_IP_ALTO, false, 1);
    Microprograma::apila(OPD_SP, OPD_IP_BAJO, false, 0);
}

void Procesador::entraInterrupcion() {
    apilaEstado();
    // IP from the vector: its address Op1 x 4 into ri, then the two bytes; ri ends at 4n + 1.
    fijaFase(FASE_ACTUALIZA_IP);
    Microprograma::opera(ALU_VECTOR, 1);
    Microprograma::transfiere(MO_A_RI, OPD_RES_A_RI, 0);
    Microprograma::leeRi(OPD_IP_BAJO, true, 0);
    estado.limpiaBuses() = LIMPIA_FONDOS;
    Microprograma::leeRi(OPD_IP_ALTO, false, 0);
}

void Procesador::atiendeInterrupcion() {
    const int anima = estado.animaBuses();
    estado.animaBuses() = 1;
    indicadorInt.activa();
    // Both acknowledge cycles show the same phase.
    fijaFase(FASE_INTA);
    estado.cicloInta() = INTA_PRIMERO;
    Microprograma::corre(plantillaInta, 1);
    estado.cicloInta() = INTA_SEGUNDO;
    Microprograma::corre(plantillaInta, 1);
    estado.cicloInta() = INTA_NINGUNO;
    estado.operandoPalabra() = 1;
    estado.limpiaBuses() = LIMPIA_MICROORDENES;
    repintaCaminosRi();
    estado.animaBuses() = anima;
    // Op1 holds the vector from the second cycle. A hardware interrupt gets no reserved service.
    entraInterrupcion();
    indicadorInt.pinta();
}

void Procesador::inta1() {
    if (pasoVisible()) pantalla.imprime(TEXTO_INTA1, 0);
    cablesProcesador.enciendeFlecha(FLECHA_INTA);
}

void Procesador::inta2() {
    const int ciclo = estado.cicloInta();
    if (ciclo != 1 && ciclo != 2) return;
    const bool visible = pasoVisible();
    if (ciclo == 1) {
        if (visible) pantalla.imprime(TEXTO_INTA2_CICLO1, 0);
        pic.reconoce(1);
        return;
    }
    if (visible) {
        // The input in service, read from the in-service register without a port access.
        char texto[32];
        std::snprintf(texto, sizeof texto, FORMATO_INTA2_CICLO2, Pic::prioridad(pic.isr().valor()));
        pantalla.imprime(texto, 0);
    }
    cablesProcesador.enciendeBus(BUS_PIC_DATOS, 1);
    cajaDat.activa();
}

void Procesador::inta3() {
    const int ciclo = estado.cicloInta();
    cablesProcesador.apagaFlecha(FLECHA_INTA);
    if (ciclo != 1 && ciclo != 2) return;
    const bool visible = pasoVisible();
    if (ciclo == 1) {
        if (visible) pantalla.imprime(TEXTO_INTA3_CICLO1, 0);
        return;
    }
    if (visible) pantalla.imprime(TEXTO_INTA3_CICLO2, 0);
    cablesProcesador.apagaBus(BUS_PIC_DATOS);
    cablesProcesador.enciendeBus(BUS_OP1_DATOS, 1);
    // Nothing in service answers the spurious vector; no register outside the four is read.
    alu.fijaOp1(pic.reconoce(2));
    cajaDat.desactiva();
    cablesProcesador.apagaBus(BUS_OP1_DATOS);
}

// ---- The bus grant -------------------------------------------------------------------------------

bool Procesador::concedeBusAhora() {
    // The controller is asked first; the grant goes only to a controller that the configuration
    // wires.
    return enganchesMaquina.pideBus() != 0 && MapaPuertos::cableado(DISPOSITIVO_DMA, estado.configuracion());
}

void Procesador::cedeBus() {
    const int anima = estado.animaBuses();
    estado.animaBuses() = 1;
    if (pasoVisible()) pantalla.imprime(TEXTO_HLDA, 0);
    if (estado.configuracion() == CONFIGURACION_3) {
        if (estado.pantalla() == PANTALLA_CPU)
            cablesProcesador.activaTransferencia(UR_CPU, UR_PERIFERICOS);
        else
            cablesProcesador.activaTransferencia(UR_HLDA, UR_DMA);
    }
    indicadorHold.activa();
    fijaFase(FASE_DMA);
    // HLDA shows in the control lines only while the bus is granted.
    concedeBus(true);
    Microprograma::corre(plantillaDma, 1);
    // The controller's own steps (the registry's DMA row), each one more bus cycle of the DMA
    // micro-program.
    enganchesMaquina.transfiereDma();
    concedeBus(false);
    indicadorHold.pinta();
    cablesProcesador.desactivaTransferencia(UR_HLDA, UR_DMA);
    estado.animaBuses() = anima;
}

// ---- The reserved services -----------------------------------------------------------------------

void Procesador::serviciosReservados() {
    int vector = -1;
    for (const VectorReservado& v : vectoresReservados)
        if (registroRI.valor() == v.ri && registroIP.valor() == v.ip) vector = v.vector;
    if (vector < 0) return;

    if (pasoVisible()) {
        pantalla.imprime(TEXTO_RESERVADA, COLOR_RESERVADA);
        pantalla.escribe(TEXTO_TRAS_RESERVADA, COLOR_TEXTOS_PASO);
    }
    if (vector == 6) leeTeclaEnMemoria();
    if (vector == 7) imprimeMemoria();

    // The return on the simulator's side, without texts or waits: IP and the flags from the
    // frame; vectors 0 and 3 end the run, 6 and 7 clear a pending stop request.
    const int pasoInstruccion = estado.pasoInstruccion();
    const int pasoCiclo = relojPerifericos.pasoCiclo();
    estado.pasoInstruccion() = PASO_APAGADO;
    relojPerifericos.pasoCiclo() = PASO_APAGADO;
    Microprograma::lee(OPD_SP, OPD_IP_BAJO, 0);
    Microprograma::lee(OPD_SP, OPD_IP_ALTO, 0);
    Microprograma::lee(OPD_SP, OPD_RF_BAJO, 0);
    estado.abortar() = (vector == 0 || vector == 3) ? 1 : 0;
    Microprograma::lee(OPD_SP, OPD_RF_ALTO, 0);
    estado.pasoInstruccion() = pasoInstruccion;
    relojPerifericos.pasoCiclo() = pasoCiclo;
}
