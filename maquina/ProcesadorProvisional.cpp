// Stand-ins for the processor's operations that come with the instruction interpreter, the port
// cycle, the register and ALU micro-operations and the interrupt cycles. Each keeps only what the
// run, the sequencer and the peripheral clock rely on: the same number of step-text tests (so the
// same clock counts) and the register changes of the opcode fetch. Whoever writes one of these
// operations removes its stand-in from this file.
//
// The stand-in interpreter fetches the opcode and knows NOP alone; every other code is
// unrecognised.
#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/Alu.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Pic.h"
#include "maquina/Procesador.h"

namespace {

constexpr uint8_t CODIGO_NOP = 0x90;

// The opcode fetch: the byte at IP into IR, the decode, IP plus 1.
constexpr uint32_t codigosBusqueda[] = {
    MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER, MO_DECODIFICA, MO_INCREMENTA, 0};
constexpr uint32_t argumentosBusqueda[] = {OPD_IP, OPD_MEMORIA, 0, OPD_IR, 0, OPD_IP, 0};
constexpr uint32_t codigosVacios[] = {0};
constexpr uint32_t argumentosNulos[] = {0, 0, 0, 0, 0};
// One interrupt-acknowledge cycle, closed by a bus cycle.
constexpr uint32_t codigosInta[] = {MO_INTA1, MO_INTA2, MO_INTA3, MO_DMA, 0};
// One bus cycle given to the DMA controller.
constexpr uint32_t codigosDma[] = {MO_DMA, 0};

bool registroDeDireccion(uint32_t r) {
    return r == OPD_RI || r == OPD_IP || r == OPD_SP;
}

RegX& registroPorCodigo(uint32_t r) {
    return r == OPD_RI ? registroRI : r == OPD_IP ? registroIP : registroSP;
}

} // namespace

// ---- The interpreter --------------------------------------------------------------------------

void Procesador::buscaInstruccion() {
    fijaMicroprograma(codigosBusqueda, argumentosBusqueda);
    ejecutaMicroprograma(estado.segundoOcteto() == 0 ? 1 : 0);
}

void Procesador::interpretaCodigo() {
    if (registroIR.valor() == CODIGO_NOP) {
        fijaMicroprograma(codigosVacios, argumentosNulos);
        ejecutaMicroprograma(0);
        return;
    }
    codigoDesconocido();
}

// ---- Interrupts and the bus grant -------------------------------------------------------------

void Procesador::atiendeInterrupcion() {
    // The two acknowledge cycles; the entry into the interrupt comes with the interrupt cycles.
    const int anima = estado.animaBuses();
    estado.animaBuses() = 1;
    fijaFase("Primer ciclo de INTA.");
    fijaMicroprograma(codigosInta, argumentosNulos);
    estado.cicloInta() = 1;
    ejecutaMicroprograma(1);
    estado.cicloInta() = 2;
    ejecutaMicroprograma(1);
    estado.cicloInta() = 0;
    estado.operandoPalabra() = 1;
    estado.limpiaBuses() = 2;
    estado.animaBuses() = anima;
}

void Procesador::cedeBus() {
    // The bus stays granted (`concedeBus`) for the whole transfer, the DMA controller's own
    // steps included.
    const int anima = estado.animaBuses();
    estado.animaBuses() = 1;
    pasoVisible();
    fijaFase("Transferencia de un octeto por DMA.");
    concedeBus(true);
    fijaMicroprograma(codigosDma, argumentosNulos);
    ejecutaMicroprograma(1);
    concedeBus(false);
    estado.animaBuses() = anima;
}

void Procesador::inta1() {
    pasoVisible();
}

void Procesador::inta2() {
    const int ciclo = estado.cicloInta();
    if (ciclo != 1 && ciclo != 2) return;
    pasoVisible();
    if (ciclo == 1) pic.reconoce(1);
}

void Procesador::inta3() {
    const int ciclo = estado.cicloInta();
    if (ciclo != 1 && ciclo != 2) return;
    pasoVisible();
    if (ciclo == 2) alu.fijaOp1(pic.reconoce(2));
}

// ---- The input/output cycle -------------------------------------------------------------------

void Procesador::activaLecturaES() {
    pasoVisible();
}

void Procesador::activaEscrituraES() {
    pasoVisible();
}

void Procesador::cargaDireccionPuerto() {
    pasoVisible();
}

void Procesador::leeDePuerto(uint32_t) {
    pasoVisible();
}

void Procesador::escribeEnPuerto(uint32_t) {
    pasoVisible();
}

void Procesador::seleccionaChip() {
    pasoVisible();
}

void Procesador::bufferAAcumulador() {
    pasoVisible();
}

void Procesador::acumuladorABuffer() {
    pasoVisible();
}

void Procesador::activaES() {
    pasoVisible();
}

// ---- Registers and ALU ------------------------------------------------------------------------

void Procesador::decodifica() {
    pasoVisible();
}

void Procesador::incrementa(uint32_t registro) {
    if (!registroDeDireccion(registro)) return;
    pasoVisible();
    RegX& r = registroPorCodigo(registro);
    ++r;
    r.pinta();
}

void Procesador::decrementa(uint32_t registro) {
    if (!registroDeDireccion(registro)) return;
    pasoVisible();
    RegX& r = registroPorCodigo(registro);
    --r;
    r.pinta();
}

void Procesador::operaAlu(uint32_t operacion) {
    alu.opera(operacion);
}

void Procesador::cargaRi(uint32_t transferencia) {
    if (transferencia >= OPD_BX_A_RI && transferencia <= OPD_RES_A_IP) pasoVisible();
}

void Procesador::cargaAX(uint32_t) {
    pasoVisible();
}

void Procesador::cargaBX(uint32_t) {
    pasoVisible();
}

void Procesador::cargaCX(uint32_t) {
    pasoVisible();
}

void Procesador::cargaDX(uint32_t) {
    pasoVisible();
}

void Procesador::cargaSP(uint32_t fuente) {
    if (fuente == OPD_RES || (fuente >= OPD_AX && fuente <= OPD_DX)) pasoVisible();
}

void Procesador::cargaOp1(uint32_t) {
    pasoVisible();
}

void Procesador::cargaOp2(uint32_t) {
    pasoVisible();
}
