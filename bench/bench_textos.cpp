// The texts a fast run keeps up to date while it shows none of them: the phase sentences of an
// instruction, its operands appended to the mnemonic, the "????" between two instructions in
// the CPU, the control lines and the decoder box, and a phase read back as stepping reads it.
#include <benchmark/benchmark.h>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/InterpreteDatos.h"
#include "maquina/LineasControl.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/TextoOperando.h"

namespace {

// The phases of MOV AX,[BX] one after another: kept as pointers, nothing copied.
void BM_FasesDeUnaInstruccion(benchmark::State& s) {
    const char* const fases[] = {FASE_BUSQUEDA, FASE_INFORMACION_OPERANDOS, FASE_OPERANDO_MEMORIA,
                                 FASE_RESULTADO_REGISTRO, FASE_ACTUALIZA_IP};
    for (auto _ : s)
        for (const char* f : fases) {
            benchmark::DoNotOptimize(f);
            Procesador::fijaFase(f);
            benchmark::ClobberMemory();
        }
    s.SetItemsProcessed(s.iterations() * 5);
}
BENCHMARK(BM_FasesDeUnaInstruccion);

// A phase set and read, as the stepping header reads it: the one copy.
void BM_FaseLeida(benchmark::State& s) {
    for (auto _ : s) {
        Procesador::fijaFase(FASE_OPERANDO_MEMORIA);
        benchmark::DoNotOptimize(estado.fase());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FaseLeida);

// The operands of ADD AX,CX and JNZ 0F4H after their decodes: register names read no value, the
// byte at IP does.
void BM_TextosDeOperandos(benchmark::State& s) {
    estado.modoActual() = NIVEL_NINGUNO;
    estado.operandoPalabra() = 1;
    for (auto _ : s) {
        estado.segundoOcteto() = 1;
        procesador.codigoOperacion() = 0x03;
        registroIR = 0xC1;
        procesador.decodificaMnemonico();
        procesador.textoDestino(MO_A_AX, TextoOperando::PRIMERO);
        procesador.textoOperando(OPD_CX, TextoOperando::SEGUNDO);
        estado.segundoOcteto() = 0;
        registroIR = 0x75;
        procesador.decodificaMnemonico();
        procesador.textoOperando(OPD_TEXTO_OCTETO, TextoOperando::UNICO);
        benchmark::DoNotOptimize(procesador.mnemonico());
    }
    s.SetItemsProcessed(s.iterations() * 2);
}
BENCHMARK(BM_TextosDeOperandos);

// The gap between two instructions: "????" into the decoder box at display level 4 and into the
// CPU's text, then the text's one move into the lines on the next step.
void BM_TextoEntreInstrucciones(benchmark::State& s) {
    estado.modoActual() = NIVEL_NINGUNO;
    const char texto[LineasControl::LONGITUD_MNEMONICO] = "????";
    for (auto _ : s) {
        enganchesMaquina.fijaTextoDecodificador(Procesador::SIN_MNEMONICO);
        procesador.fijaMnemonico(Procesador::SIN_MNEMONICO);
        lineasControl.tomaMnemonico(texto);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextoEntreInstrucciones);

} // namespace
