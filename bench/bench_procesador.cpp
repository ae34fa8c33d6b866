// Micro-operations per second in fast mode (display level 4), each with its step after it: the
// control lines of the CPU, the clock and the devices. A memory read and write cycle through the
// sequencer, and whole instructions through the run's instruction step. The counter "reservas"
// counts the heap allocations made inside the timed loop: the hot loop makes none.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "apoyo/BucleRapido.h"
#include "apoyo/ReservasContadas.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"

namespace {

using reservasContadas::reservas;

constexpr uint32_t codigosCiclos[] = {MO_DIRECCION,    MO_LECTURA,         MO_LEE_MEMORIA,
                                      MO_DESDE_BUFFER, MO_DIRECCION,       MO_A_BUFFER,
                                      MO_ESCRITURA,    MO_ESCRIBE_MEMORIA, 0};
constexpr uint32_t argumentosCiclos[] = {OPD_IP, OPD_MEMORIA, 0, OPD_AL, OPD_SP, OPD_AL, OPD_MEMORIA, 0, 0};
constexpr int MICROOPERACIONES_CICLOS = 8;

void BM_CiclosDeMemoria(benchmark::State& s) {
    bucleRapido::modoRapido();
    registroIP = 0x2000;
    registroSP = 0x7FFE;
    procesador.fijaMicroprograma(codigosCiclos, argumentosCiclos);
    reservasContadas::contando = true;
    const long long antes = reservas.load();
    for (auto _ : s)
        procesador.ejecutaMicroprograma(0);
    s.counters["reservas"] = static_cast<double>(reservas.load() - antes);
    s.SetItemsProcessed(s.iterations() * MICROOPERACIONES_CICLOS);
}
BENCHMARK(BM_CiclosDeMemoria);

// The paints the handlers make in every memory cycle and fetch, at level 4: each must stay an
// inline gate that draws nothing (memory clears its marks).
void BM_PinturasNivel4(benchmark::State& s) {
    bucleRapido::modoRapido();
    for (auto _ : s) {
        registroIP.pinta();
        registroIR.pinta();
        memoria.fijaBloque1(0x2000);
        memoria.pinta();
        cajaDat.activa();
        cajaDat.desactiva();
    }
    s.SetItemsProcessed(s.iterations() * 5);
}
BENCHMARK(BM_PinturasNivel4);

void BM_Instrucciones(benchmark::State& s) {
    bucleRapido::modoRapido();
    for (uint32_t d = 0; d < Memoria::TAMANO; ++d)
        memoria.octeto(d) = 0x90;
    reservasContadas::contando = true;
    const long long antes = reservas.load();
    for (auto _ : s)
        procesador.ejecutaInstruccion();
    s.counters["reservas"] = static_cast<double>(reservas.load() - antes);
    // Each NOP is the six micro-operations of the opcode fetch.
    s.SetItemsProcessed(s.iterations() * 6);
}
BENCHMARK(BM_Instrucciones);

} // namespace
