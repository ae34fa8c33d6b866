// Runs the fast loop of bench_instrucciones a given number of instructions and stops, so that
// callgrind can count the host instructions one KR16 instruction costs: the difference between
// two runs of different lengths, over the difference in instructions, leaves start-up out.
// bench/cuenta-instrucciones.sh does the two runs and the division.
//
//   cuenta_instrucciones INSTRUCCIONES [CONFIGURACION [REGISTRADOR [SALTO]]]
//
// CONFIGURACION 0 to 4 (default 0); REGISTRADOR 1 installs the timing-diagram recorder, idle, as
// the program does at start; SALTO 1 runs the one-instruction program JMP 2000h instead of the loop.
#include <cstdio>
#include <cstdlib>

#include "apoyo/BucleRapido.h"
#include "cronogramas/Registrador.h"
#include "maquina/Memoria.h"
#include "maquina/Procesador.h"

namespace {

// Whether `texto` is a whole decimal number from `minimo` to `maximo`.
bool leeNumero(const char* texto, long minimo, long maximo, long& valor) {
    char* fin = nullptr;
    valor = std::strtol(texto, &fin, 10);
    return fin != texto && *fin == '\0' && valor >= minimo && valor <= maximo;
}

} // namespace

int main(int argc, char** argv) {
    long n = 0, configuracion = CONFIGURACION_0, conRegistrador = 0, salto = 0;
    if (argc < 2 || argc > 5 || !leeNumero(argv[1], 1, 100000000, n) ||
        (argc > 2 && !leeNumero(argv[2], CONFIGURACION_0, CONFIGURACION_4, configuracion)) ||
        (argc > 3 && !leeNumero(argv[3], 0, 1, conRegistrador)) ||
        (argc > 4 && !leeNumero(argv[4], 0, 1, salto))) {
        std::fprintf(stderr,
                     "uso: cuenta_instrucciones INSTRUCCIONES [CONFIGURACION [REGISTRADOR [SALTO]]]\n");
        return 2;
    }
    if (conRegistrador == 1) Registrador::instala();
    bucleRapido::prepara(static_cast<int>(configuracion));
    if (salto == 1) {
        memoria.octeto(0x2000) = 0xE9; // JMP 2000h (absolute)
        memoria.octeto(0x2001) = 0x00;
        memoria.octeto(0x2002) = 0x20;
    }
    for (long i = 0; i < n && estado.codigoError() == 0; ++i)
        procesador.ejecutaInstruccion();
    if (estado.codigoError() != 0) {
        std::fprintf(stderr, "código no reconocido\n");
        return 1;
    }
    return 0;
}
