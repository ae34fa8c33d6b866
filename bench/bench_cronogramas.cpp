// The timing-diagram recorder's cost. On the fast loop of bench_instrucciones: without the
// recorder, with it idle (only the mnemonic compared; the instruction box off, and on, which a
// fast run draws only at its end), and recording into its ring (S+). "reservas" counts heap
// allocations inside the timed loop: none. Then the live diagram at speed 31 with its window
// full, a page of 6 and of 15 signals: samples per second, and the kit's primitives per sample
// ("primitivas", with "variacion" the difference between the largest and smallest sample: the
// drawing per sample is constant, the scroll moves the picture instead of redrawing it).
#include <algorithm>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "apoyo/MideBucleRapido.h"
#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"
#include "kit/Kit.h"
#include "kit/Texto.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"
#include "maquina/Procesador.h"

namespace {

void BM_BucleSinRegistrador(benchmark::State& s) {
    enganchesMaquina.instalaRegistrador(nullptr);
    bucleRapido::mide(s);
}
BENCHMARK(BM_BucleSinRegistrador);

void BM_BucleRegistradorInactivo(benchmark::State& s) {
    Registrador::instala();
    registrador.reinicia();
    estado.muestraInstruccion() = static_cast<int>(s.range(0));
    bucleRapido::mide(s);
}
BENCHMARK(BM_BucleRegistradorInactivo)->ArgName("caja")->Arg(0)->Arg(1);

void BM_BucleRegistradorGrabando(benchmark::State& s) {
    Registrador::instala();
    registrador.reinicia();
    estado.muestraInstruccion() = 0;
    registrador.almacenaBuffer(2, Registrador::FICHERO_POR_DEFECTO);
    bucleRapido::mide(s);
}
BENCHMARK(BM_BucleRegistradorGrabando);

// A memory read and the idle cycle after it, on the screen and configuration given.
LineasControl muestra(bool lectura, int pantalla, int configuracion) {
    LineasControl l;
    l.octeto(1).fija(0x20);
    if (lectura) {
        l.octeto(2).fija(0x5A);
        l.pone(LINEA_RD);
        l.pone(LINEA_BUS_DIR);
        l.pone(LINEA_BUS_DAT);
    }
    l.pone(LINEA_CLK);
    l.octeto(7).fija(static_cast<unsigned>(pantalla << 4 | configuracion << 5));
    l.copiaMnemonico("MOV AL,[BX]");
    return l;
}

// 6 signals on the CPU screen; 15 on screen 1 in configuration 3.
void BM_DiagramaVivo(benchmark::State& s) {
    const bool quince = s.range(0) == 15;
    const int pantalla = quince ? PANTALLA_PERIFERICOS : PANTALLA_CPU;
    const int configuracion = quince ? CONFIGURACION_3 : CONFIGURACION_0;
    bgi::texto.registraFuente();
    estado.modoCronogramas() = 1;
    estado.modoActual() = NIVEL_NINGUNO;
    estado.muestraInstruccion() = 0;
    registrador.reinicia();
    registrador.fijaVelocidad(31);
    registrador.cambiaModo(0);
    const LineasControl a = muestra(true, pantalla, configuracion);
    const LineasControl b = muestra(false, pantalla, configuracion);
    // The window full: every sample scrolls.
    for (int i = 0; i < 30; ++i)
        registrador.tomaMuestra(i % 2 == 0 ? a : b);
    uint64_t menor = UINT64_MAX, mayor = 0, total = 0;
    bool par = false;
    for (auto _ : s) {
        // The counts restart at 0 after cycle 999 with a fresh window: keep clear of it.
        if (registrador.cicloActual >= 990) {
            s.PauseTiming();
            registrador.cicloActual = registrador.ultimoCiclo = 30;
            registrador.primerCiclo = 5;
            s.ResumeTiming();
        }
        const uint64_t antes = bgi::generacionPagina();
        registrador.tomaMuestra(par ? a : b);
        const uint64_t n = bgi::generacionPagina() - antes;
        menor = std::min(menor, n);
        mayor = std::max(mayor, n);
        total += n;
        par = !par;
    }
    s.counters["primitivas"] = static_cast<double>(total) / static_cast<double>(s.iterations());
    s.counters["variacion"] = static_cast<double>(mayor - menor);
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_DiagramaVivo)->ArgName("senales")->Arg(6)->Arg(15);

} // namespace
