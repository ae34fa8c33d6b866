// The benchmarks' timed fast loop: the loop of BucleRapido.h prepared, then one instruction per
// iteration through the run's instruction step, counting instructions per second and, in
// "reservas", the heap allocations inside the timed loop. It brings ReservasContadas.h, so a
// benchmark program includes it in one source file.
#pragma once

#include <benchmark/benchmark.h>

#include "apoyo/BucleRapido.h"
#include "apoyo/ReservasContadas.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Procesador.h"

namespace bucleRapido {

// In the configuration given, whose devices stand idle beside the loop.
inline void mide(benchmark::State& s, int configuracion = CONFIGURACION_0) {
    prepara(configuracion);
    reservasContadas::contando = true;
    const long long antes = reservasContadas::reservas.load();
    for (auto _ : s) {
        procesador.ejecutaInstruccion();
        if (estado.codigoError() != 0) {
            s.SkipWithError("código no reconocido");
            break;
        }
    }
    reservasContadas::contando = false;
    s.counters["reservas"] = static_cast<double>(reservasContadas::reservas.load() - antes);
    s.SetItemsProcessed(s.iterations());
}

} // namespace bucleRapido
