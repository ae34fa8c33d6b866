// The monitor's L and S commands: loading an executable or a memory image into memory, and
// saving a range of memory as a memory image. Each is called with the rest of the command line
// after its letter, prints its own console line (colour 0) when something is wrong and nothing
// when all went well, and answers 0 like every monitor handler.
//
// L reads and checks the whole file before it writes a byte of memory: a file that is not in the
// format is refused and memory stays as it was. S writes its file whole or not at all.
#pragma once

#include <cstdint>
#include <string>

#include "monitor/FicheroEjecutable.h"

class ComandosFichero {
  public:
    // L <fichero>, L <fichero>.EJE, L <fichero>.MEM.
    static int carga(const char* resto);
    // S <fichero>[.ext] [dir1 [dir2]]. The S+ and S- forms are the monitor's: a rest whose first
    // character past blanks and commas is + or - is not for this command.
    static int salva(const char* resto);

    // The work of each once its arguments are good, from the file name as typed (Latin-1, with
    // its extension): the message to print, FICHERO_SIN_MENSAJE on success.
    // Loading: the bytes of every record into memory, the addresses written marked for repaint,
    // then the memory windows repainted.
    static MensajeFichero cargaImagen(const std::string& fichero);
    // Saving the bytes from dir1 to dir2 inclusive.
    static MensajeFichero salvaRango(const std::string& fichero, uint16_t dir1, uint16_t dir2);

    // Prints the message on the console (nothing for FICHERO_SIN_MENSAJE).
    static void avisa(MensajeFichero mensaje);
};
