// The linker's main flow: takes the object and executable names from the command
// line or from two prompts, opens both files, converts the object's records into
// the executable file and reports the outcome.
#pragma once

#include <cstdio>

#include "montador/LineaOrden.h"

namespace vorlen {

// Texts of the program, as it prints them.
namespace textos {
extern const char CABECERA[];             // the banner
extern const char LINEA_NO_VALIDA[];      // a refused name line
extern const char PIDE_OBJETO[];          // the object prompt
extern const char PIDE_EJECUTABLE[];      // the executable prompt, with the base name
extern const char NO_SE_PUEDE_ABRIR[];    // with the file name
extern const char NOMBRE_EJECUTABLE[];    // success, with the executable name
extern const char DATOS_ERRONEOS[];       // bad object data, with the object name
extern const char NO_CREADO[];            // follows every failed conversion
extern const char NO_SE_PUEDE_LEER[];     // a read error in the object, with its name
extern const char NO_SE_PUEDE_ESCRIBIR[]; // a write error in the executable, with its name
extern const char TITULO_EJECUTABLE[];    // first line of the executable file
extern const char FIN_LINEA_EJECUTABLE[]; // line end inside the executable file
extern const char EXTENSION_OBJETO[];
extern const char EXTENSION_EJECUTABLE[];
} // namespace textos

class Montador {
  public:
    // Room for a name field plus the longest extension and the terminator.
    static constexpr int LONGITUD_NOMBRE = 90;
    static constexpr int LONGITUD_BASE = 8;

    // Exit codes.
    static constexpr int SALIDA_CORRECTA = 0;
    static constexpr int SALIDA_ERROR = 1;

    // Answers of convierteObjeto.
    enum Conversion {
        DATOS_ERRONEOS = 0,
        CONVERSION_CORRECTA = 1,
        ERROR_LECTURA = 2,  // the object could not be read
        ERROR_ESCRITURA = 3 // the executable could not be written
    };

    // Prompts are read from entrada; messages go to salida, and the failures of
    // the system underneath (a disk that fails) to errores.
    Montador(std::FILE* flujoEntrada, std::FILE* flujoSalida, std::FILE* flujoErrores)
        : entrada(flujoEntrada), salida(flujoSalida), errores(flujoErrores) {}

    // The whole run; answers the exit code.
    int ejecuta(int argc, const char* const argv[]);

    // 1 when the name contains a '.', else 0.
    static int tieneExtension(const char* nombre);

    // The base of the object name (the default executable name): from the start
    // to the first '.', restarted after every ':' or '\', at most 8 characters.
    void extraeNombreBase(const char* nombre);
    const char* base() const { return nombreBase; }

    // Writes the executable from the object's records.
    static Conversion convierteObjeto(std::FILE* ejecutable, std::FILE* objeto);

  private:
    bool tomaNombreObjeto(char* nombre);
    bool pideLineaEjecutable();
    int finEntrada();
    void nombreEjecutablePorDefecto(char* nombre) const;

    std::FILE* entrada;
    std::FILE* salida;
    std::FILE* errores;
    LineaOrden lineaOrden;
    char nombreBase[LONGITUD_BASE + 1] = {};
};

} // namespace vorlen
