// KR16 instructions per second in fast mode (display level 4): a small loop of memory, ALU and
// jump instructions, each through the run's instruction step with all its micro-operations and
// their steps after them. The counter "reservas" counts the heap allocations inside the timed
// loop: the hot loop makes none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/Procesador.h"
#include "maquina/RegF.h"

namespace {

std::atomic<long long> reservas{0};

} // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
    reservas.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// 2000h MOV AX,[BX]; ADD AX,CX; MOV [BX],AX; INC CX; CMP CX,AX; JNZ 2000h; JMP 2000h.
constexpr uint8_t bucle[] = {0x8B, 0x07, 0x03, 0xC1, 0x89, 0x07, 0xFF, 0xC1,
                             0x3B, 0xC8, 0x75, 0xF4, 0xE9, 0x00, 0x20};

void BM_BucleDeInstrucciones(benchmark::State& s) {
    estado.modoEjecucion() = 4;
    estado.modoActual() = 4;
    estado.modoCronogramas() = 0;
    estado.pasoCiclo() = 0;
    estado.pasoInstruccion() = 0;
    estado.configuracion() = 0;
    for (std::size_t i = 0; i < sizeof bucle; ++i)
        memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = bucle[i];
    registroIP = 0x2000;
    registroBX = 0x3000;
    registroSP = 0x8000;
    registroF = 0x0200;
    const long long antes = reservas.load();
    for (auto _ : s) {
        procesador.ejecutaInstruccion();
        if (estado.codigoError() != 0) {
            s.SkipWithError("código no reconocido");
            break;
        }
    }
    s.counters["reservas"] = static_cast<double>(reservas.load() - antes);
    s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_BucleDeInstrucciones);

} // namespace
