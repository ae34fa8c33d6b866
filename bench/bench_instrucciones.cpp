// KR16 instructions per second in fast mode (display level 4): a small loop of memory, ALU and
// jump instructions, each through the run's instruction step with all its micro-operations and
// their steps after them. The counter "reservas" counts the heap allocations inside the timed
// loop: the hot loop makes none.
#include <benchmark/benchmark.h>

#include "apoyo/MideBucleRapido.h"

namespace {

void BM_BucleDeInstrucciones(benchmark::State& s) {
    bucleRapido::mide(s);
}
BENCHMARK(BM_BucleDeInstrucciones);

} // namespace
