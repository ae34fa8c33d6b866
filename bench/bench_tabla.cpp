// The full repaint of the peripherals screen in configuration 3, the one with the most elements
// present (the DMA controller, the handshake port, the parallel printer and their pins), walking
// the whole element table: widgets, arrows and resting buses, as a screen or configuration change
// draws them. It is to stay under 3 ms.
#include <benchmark/benchmark.h>

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/TablaElementos.h"

namespace {

void BM_RepintadoPantalla1Configuracion3(benchmark::State& s) {
    colaDibujo.inmediato() = 1;
    tablaElementos.cambiaConfiguracion(CONFIGURACION_3, 0);
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    for (auto _ : s) {
        estado.modoActual() = NIVEL_COMPLETO;
        estado.repintaTodo() = 1;
        tablaElementos.pintaCajas();
        tablaElementos.pintaFlechas();
        tablaElementos.pintaBuses();
        estado.repintaTodo() = 0;
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_RepintadoPantalla1Configuracion3)->Unit(benchmark::kMillisecond);

} // namespace
