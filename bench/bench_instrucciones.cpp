// KR16 instructions per second in fast mode (display level 4): a small loop of memory, ALU and
// jump instructions, each through the run's instruction step with all its micro-operations and
// their steps after them. The counter "reservas" counts the heap allocations inside the timed
// loop: the hot loop makes none.
#include <benchmark/benchmark.h>

#include "apoyo/BucleRapido.h"
#include "apoyo/ReservasContadas.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Procesador.h"

namespace {

void BM_BucleDeInstrucciones(benchmark::State& s) {
    bucleRapido::prepara();
    reservasContadas::contando = true;
    const long long antes = reservasContadas::reservas.load();
    for (auto _ : s) {
        procesador.ejecutaInstruccion();
        if (estado.codigoError() != 0) {
            s.SkipWithError("código no reconocido");
            break;
        }
    }
    s.counters["reservas"] = static_cast<double>(reservasContadas::reservas.load() - antes);
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_BucleDeInstrucciones);

} // namespace
