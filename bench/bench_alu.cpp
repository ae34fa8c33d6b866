// The ALU's computation: one operation with its flags, on bytes and on words, over a spread of
// operands so that no branch is always predicted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "grafico/EstadoSimulacion.h"
#include "maquina/Alu.h"
#include "maquina/OperacionAlu.h"
#include "maquina/RegF.h"

namespace {

struct Operandos {
    std::vector<uint16_t> a, b;
    explicit Operandos(std::size_t n) : a(n), b(n) {
        std::mt19937 azar(7);
        for (std::size_t i = 0; i < n; ++i) {
            a[i] = static_cast<uint16_t>(azar());
            b[i] = static_cast<uint16_t>(azar());
        }
    }
};

void calcula(benchmark::State& estado, bool palabra) {
    const Operandos operandos(4096);
    uint16_t banderas = 0x0200;
    std::size_t i = 0;
    unsigned codigo = ALU_ADD;
    for (auto _ : estado) {
        const ResultadoAlu r = Alu::calcula(codigo, palabra, operandos.a[i], operandos.b[i], banderas);
        banderas = r.banderas;
        benchmark::DoNotOptimize(r.resultado);
        i = (i + 1) & 4095;
        codigo = (codigo == ALU_SALTO) ? ALU_ADD : codigo + 1;
    }
    estado.SetItemsProcessed(estado.iterations());
}

void BM_AluOctetos(benchmark::State& estado) {
    calcula(estado, false);
}
void BM_AluPalabras(benchmark::State& estado) {
    calcula(estado, true);
}

// One operation alone, the commonest: an addition of words.
void BM_AluSumaPalabras(benchmark::State& estado) {
    const Operandos operandos(4096);
    uint16_t banderas = 0x0200;
    std::size_t i = 0;
    for (auto _ : estado) {
        const ResultadoAlu r = Alu::calcula(ALU_ADD, true, operandos.a[i], operandos.b[i], banderas);
        banderas = r.banderas;
        benchmark::DoNotOptimize(r.resultado);
        i = (i + 1) & 4095;
    }
    estado.SetItemsProcessed(estado.iterations());
}

} // namespace

// The flags of an operation written into the flags box, as every ALU micro-operation does: one
// store of the word, not one per flag (bytes stored one by one and read back as a word stall).
void BM_AluActualizaBanderas(benchmark::State& s) {
    const Operandos operandos(4096);
    estado.modoActual() = NIVEL_NINGUNO;
    estado.operandoPalabra() = 1;
    std::size_t i = 0;
    for (auto _ : s) {
        alu.fijaOp1(operandos.a[i]);
        alu.fijaOp2(operandos.b[i]);
        alu.actualizaBanderas(ALU_ADD);
        benchmark::DoNotOptimize(registroF.valor());
        i = (i + 1) & 4095;
    }
    s.SetItemsProcessed(s.iterations());
}

BENCHMARK(BM_AluOctetos);
BENCHMARK(BM_AluPalabras);
BENCHMARK(BM_AluSumaPalabras);
BENCHMARK(BM_AluActualizaBanderas);
