/*
 * Holds the texts the linker prints, the fixed pieces it writes into the executable and the
 * extensions it adds to names. The header declares them extern, which gives these constexpr arrays
 * external linkage; without it they would be private to this unit.
 */
#include "montador/Montador.h"

namespace vorlen::textos {

constexpr char CABECERA[] = "Montador VORLEN para el simulador TAVIX\n"
                            "Convierte un fichero objeto (.O) en un fichero ejecutable (.EJE)\n"
                            "\n";
constexpr char LINEA_NO_VALIDA[] = "Error: linea no valida; intentalo de nuevo.\n";
constexpr char PIDE_OBJETO[] = "Nombre del Fichero Objeto [.O]: ";
constexpr char PIDE_EJECUTABLE[] = "Nombre del Fichero Ejecutable [%s.EJE]: ";
constexpr char NO_SE_PUEDE_ABRIR[] = "Error: no es posible abrir el fichero '%s'.\n\n";
constexpr char NOMBRE_EJECUTABLE[] = "Info.: El nombre del fichero ejecutable sera '%s'.\n";
constexpr char DATOS_ERRONEOS[] = "Error: El fichero objeto '%s' contiene datos erroneos.\n";
constexpr char NO_CREADO[] = "Info.: No ha sido creado el fichero ejecutable.\n";
constexpr char NO_SE_PUEDE_LEER[] = "Error: no es posible leer el fichero '%s'.\n";
constexpr char NO_SE_PUEDE_ESCRIBIR[] = "Error: no es posible escribir el fichero '%s'.\n";
// Written with FIN_LINEA_EJECUTABLE twice after it, which gives the title line and an empty line
// before the first record.
constexpr char TITULO_EJECUTABLE[] = "Fichero Ejecutable!!";
constexpr char FIN_LINEA_EJECUTABLE[] = "\r\n";
constexpr char EXTENSION_OBJETO[] = ".O";
// These 4 characters fill Montador::LONGITUD_NOMBRE exactly: 85 for the field, 4 here and 1
// terminator. A longer extension needs a larger buffer.
constexpr char EXTENSION_EJECUTABLE[] = ".EJE";

} // namespace vorlen::textos
