// The pieces of the step after every micro-operation, each alone: the devices' line writers in
// each configuration (the registry's writer for the configuration's devices), a clock period with
// its devices' steps, one count of the peripheral clock without a serial device, and in
// configurations 0 and 4 with the serial link idle or never at rest, the recorder's sample while it neither
// records nor shows a diagram, the bus network's look-up of a transfer's row, the decode's instruction text
// at display level 4 and the text's copy into the control lines.
#include <benchmark/benchmark.h>

#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBusesDatos.h"
#include "grafico/TablaElementos.h"
#include "maquina/Decodificador.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/Imp_serie.h"
#include "maquina/LineasControl.h"
#include "maquina/RelojPerifericos.h"

namespace {

void BM_EscritoresDeLineas(benchmark::State& s) {
    tablaElementos.cambiaConfiguracion(static_cast<int>(s.range(0)), 1);
    for (auto _ : s)
        enganchesMaquina.actualizaLineas();
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_EscritoresDeLineas)->DenseRange(CONFIGURACION_0, CONFIGURACION_4);

// Clock counts in fast mode, each with the step after a micro-operation.
void mideCuentas(benchmark::State& s) {
    estado.modoActual() = NIVEL_NINGUNO;
    estado.animacionEnCurso() = 0;
    for (auto _ : s) {
        relojPerifericos.avanza();
        relojPerifericos.actualizaLinea();
    }
    s.SetItemsProcessed(s.iterations());
}

void BM_CuentaDelReloj(benchmark::State& s) {
    mideCuentas(s);
}
BENCHMARK(BM_CuentaDelReloj);

// A count in the configuration given as the monitor applies it, with its devices idle: in
// configuration 4 the serial port and the serial printer rest, and the count is the link's
// idle turn.
void BM_CuentaDelRelojEnConfiguracion(benchmark::State& s) {
    tablaElementos.cambiaConfiguracion(static_cast<int>(s.range(0)), 1);
    mideCuentas(s);
}
BENCHMARK(BM_CuentaDelRelojEnConfiguracion)->Arg(CONFIGURACION_0)->Arg(CONFIGURACION_4);

// A count in configuration 4 with the serial printer in XON/XOFF mode, which never lets the link
// rest: every count is a full turn each way.
void BM_CuentaDelRelojEnlaceActivo(benchmark::State& s) {
    tablaElementos.cambiaConfiguracion(CONFIGURACION_4, 1);
    impSerie.fijaProtocolo(Imp_serie::PROTOCOLO_XON_XOFF);
    mideCuentas(s);
    impSerie.fijaProtocolo(Imp_serie::PROTOCOLO_DTR);
}
BENCHMARK(BM_CuentaDelRelojEnlaceActivo);

// One clock period in fast mode, configuration 0, the devices idle: eight counts and the period
// step of the timer (no match), the parallel printer, the F10 button and the parallel port (no
// pulse), as in a run where the program touches no device.
void BM_PeriodoDelReloj(benchmark::State& s) {
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    estado.modoActual() = NIVEL_NINGUNO;
    estado.animacionEnCurso() = 0;
    for (auto _ : s)
        for (int i = 0; i < RelojPerifericos::CUENTAS_PERIODO; ++i)
            relojPerifericos.avanza();
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_PeriodoDelReloj);

// The same instruction text sample after sample, as between two instructions, through the
// sampler that start-up installs.
void BM_MuestraDelRegistrador(benchmark::State& s) {
    Registrador::instala();
    lineasControl.copiaMnemonico("MOV AX,[BX]");
    for (auto _ : s)
        enganchesMaquina.tomaMuestra(lineasControl);
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_MuestraDelRegistrador);

// The pairs of a memory read and write and of an I/O cycle, and one that only a general row has.
void BM_BuscaTransferencia(benchmark::State& s) {
    constexpr struct {
        uint32_t origen;
        int32_t destino;
    } pares[] = {{UR_CPU, UR_MRD}, {UR_CPU, UR_MWR}, {UR_MRD, UR_DEMUX}, {UR_IOR, UR_PIO}, {UR_IOR, 19}};
    for (auto _ : s)
        for (const auto& p : pares) {
            uint32_t origen = p.origen;
            int32_t destino = p.destino;
            benchmark::DoNotOptimize(origen);
            benchmark::DoNotOptimize(destino);
            benchmark::DoNotOptimize(buscaTransferencia(origen, destino));
            benchmark::DoNotOptimize(buscaApagado(origen, destino));
        }
    s.SetItemsProcessed(s.iterations() * 5);
}
BENCHMARK(BM_BuscaTransferencia);

// The decodes of ADD AX,CX and INC CX in turns, as in a fast run: the box paints nothing, so
// its text is not copied until something reads it.
void BM_DecodificacionRapida(benchmark::State& s) {
    estado.modoActual() = NIVEL_NINGUNO;
    char texto[Decodificador::LONGITUD_MNEMONICO] = {};
    int cambiado = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(decodificador.decodificaMnemonico(true, 0x03, 0xC1, texto, cambiado));
        benchmark::DoNotOptimize(decodificador.decodificaMnemonico(false, 0x41, 0x41, texto, cambiado));
    }
    s.SetItemsProcessed(s.iterations() * 2);
}
BENCHMARK(BM_DecodificacionRapida);

// The instruction text into the lines, upper-cased and zero-padded, as after every change.
void BM_CopiaMnemonico(benchmark::State& s) {
    const char* const textos[] = {"MOV AX,[BX]", "inc cx"};
    for (auto _ : s)
        for (const char* t : textos) {
            benchmark::DoNotOptimize(t);
            lineasControl.copiaMnemonico(t);
            benchmark::ClobberMemory();
        }
    s.SetItemsProcessed(s.iterations() * 2);
}
BENCHMARK(BM_CopiaMnemonico);

} // namespace
