// The drawing queue's road for one command: submit a small bar and draw it at once, and the paced
// wait of fast mode, which is queued on every instruction and sleeps nothing.
#include <benchmark/benchmark.h>

#include "grafico/ColaDibujo.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"

namespace {

void BM_CuadroInmediato(benchmark::State& s) {
    colaDibujo.inmediato() = 1;
    int color = 0;
    for (auto _ : s) {
        cuadro.encola(10, 10, 17, 17, color, 1);
        color = (color + 1) & 15;
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_CuadroInmediato);

void BM_EsperaNivelCuatro(benchmark::State& s) {
    colaDibujo.inmediato() = 1;
    estado.activaEspera();
    estado.modoActual() = NIVEL_NINGUNO;
    for (auto _ : s)
        espera.encola();
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_EsperaNivelCuatro);

} // namespace
