// The wires' drawing: every wire of the peripheral screen painted at rest once, as the full
// repaint does, and one whole transfer along the control bus (the longest, IOR from the DEMUX to
// the interrupt controller: two arrows and the marker's run) at speed 31, where the paced waits
// of 1 ms sleep nothing. At display level 4: the CPU's wires lit, read and put out, which only
// sets and reads their flags, and the bus clean-up after a memory micro-program, whose background
// patches the page still shows as painted.
#include <benchmark/benchmark.h>

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "grafico/RedBusesDatos.h"
#include "grafico/Tablero.h"
#include "maquina/CablesProcesador.h"
#include "maquina/ProcesadorDatos.h"

namespace {

void preparaPantalla1() {
    colaDibujo.inmediato() = 1;
    estado.activaEspera();
    estado.fijaVelocidad(31);
    estado.modoActual() = NIVEL_COMPLETO;
    estado.animaBuses() = 1;
    estado.pantalla() = PANTALLA_PERIFERICOS;
    estado.configuracion() = CONFIGURACION_0;
    for (const DefinicionCable& d : definicionesCables) {
        PintarVirtual* w = d.clase == CABLE_BUS ? static_cast<PintarVirtual*>(RedBuses::bus(d.numero))
                                                : static_cast<PintarVirtual*>(RedBuses::flecha(d.numero));
        w->fijaPresente(d.configuraciones & 1);
        w->fijaVisible((d.pantallas >> 1) & 1);
    }
    colocaCables(1);
}

void BM_PintaCablesPantalla1(benchmark::State& s) {
    preparaPantalla1();
    for (auto _ : s) {
        for (const DefinicionCable& d : definicionesCables) {
            if (d.clase == CABLE_FLECHA)
                RedBuses::flecha(d.numero)->pinta();
            else
                RedBuses::bus(d.numero)->pinta();
        }
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_PintaCablesPantalla1);

void BM_TransferenciaVelocidad31(benchmark::State& s) {
    preparaPantalla1();
    for (auto _ : s) {
        redBuses.activaTransferencia(UR_IOR, UR_PIC);
        redBuses.desactivaTransferencia(UR_IOR, UR_PIC);
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_TransferenciaVelocidad31);

void nivel4() {
    colaDibujo.inmediato() = 1;
    estado.modoActual() = NIVEL_NINGUNO;
    estado.pantalla() = PANTALLA_CPU;
    estado.configuracion() = CONFIGURACION_0;
}

// The numbers of the wires of busesDireccionCpu and busesDatosCpu.
constexpr int NUMEROS_DIRECCION[] = {6, 1, 7, 10, 13, 8, 2, 17};
constexpr int NUMEROS_DATOS[] = {3, 4, 14, 11, 12, 5, 18};

void BM_CablesDeLaCpuNivel4(benchmark::State& s) {
    nivel4();
    int encendidos = 0;
    for (auto _ : s) {
        for (int bus : NUMEROS_DIRECCION)
            cablesProcesador.enciendeBus(bus, 0);
        for (int bus : NUMEROS_DATOS)
            cablesProcesador.enciendeBus(bus, 1);
        encendidos += busesDireccionCpu.encendidos() + busesDatosCpu.encendidos();
        for (int bus : NUMEROS_DIRECCION)
            cablesProcesador.apagaBus(bus);
        for (int bus : NUMEROS_DATOS)
            cablesProcesador.apagaBus(bus);
        cablesProcesador.enciendeFlecha(3);
        cablesProcesador.apagaFlecha(3);
        benchmark::DoNotOptimize(encendidos);
    }
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_CablesDeLaCpuNivel4);

// The memory strobes' transfers at level 4, on both screens: only their arrows' lit flags change.
void BM_TransferenciasNivel4(benchmark::State& s) {
    nivel4();
    for (auto _ : s) {
        cablesProcesador.activaTransferencia(UR_CPU, UR_MRD);
        cablesProcesador.desactivaTransferencia(UR_MRD, UR_DEMUX);
        cablesProcesador.activaTransferencia(UR_MWR, UR_DEMUX);
        cablesProcesador.desactivaTransferencia(UR_MWR, UR_DEMUX);
    }
    s.SetItemsProcessed(s.iterations() * 4);
}
BENCHMARK(BM_TransferenciasNivel4);

void BM_LimpiezaDeBusesNivel4(benchmark::State& s) {
    nivel4();
    estado.repintaTodo() = 1;
    for (auto _ : s) {
        fondoCpu3.pinta();
        cablesProcesador.repintaBus(BUS_DX_DATOS);
        fondoCpu2.pinta();
        cablesProcesador.repintaBus(BUS_IP_DIRECCION);
        fondoCpu1.pinta();
        cablesProcesador.repintaBus(BUS_IP_DATOS);
    }
    estado.repintaTodo() = 0;
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_LimpiezaDeBusesNivel4);

} // namespace
