// The wires' drawing: every wire of the peripheral screen painted at rest once, as the full
// repaint does, and one whole transfer along the control bus (the longest, IOR from the DEMUX to
// the interrupt controller: two arrows and the marker's run) at speed 31, where the paced waits
// of 1 ms sleep nothing.
#include <benchmark/benchmark.h>

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "grafico/RedBusesDatos.h"

namespace {

void preparaPantalla1() {
    colaDibujo.inmediato() = 1;
    estado.activaEspera();
    estado.fijaVelocidad(31);
    estado.modoActual() = 0;
    estado.animaBuses() = 1;
    estado.pantalla() = 1;
    estado.configuracion() = 0;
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

} // namespace
