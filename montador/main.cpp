// vorlen: turns an object file (.O) into an executable file (.EJE) for the simulator.
#include <cstdio>

#include "montador/Montador.h"

int main(int argc, char* argv[]) {
    vorlen::Montador montador(stdin, stdout, stderr);
    return montador.ejecuta(argc, argv);
}
