// KR16 instructions per second in fast mode (display level 4): a small loop of memory, ALU and
// jump instructions, each through the run's instruction step with all its micro-operations and
// their steps after them; in configuration 0, and in 3 and 4 with the DMA controller, the
// handshake port, the serial port and the printers idle beside it (the argument). The counter "reservas"
// counts the heap allocations inside the timed loop: the hot loop makes none.
#include <benchmark/benchmark.h>

#include "apoyo/MideBucleRapido.h"

namespace {

void BM_BucleDeInstrucciones(benchmark::State& s) {
    bucleRapido::mide(s, static_cast<int>(s.range(0)));
}
BENCHMARK(BM_BucleDeInstrucciones)->Arg(CONFIGURACION_0)->Arg(CONFIGURACION_3)->Arg(CONFIGURACION_4);

} // namespace
