/*
 * Holds the message texts of FicheroEjecutable as one constant table, with a text for each
 * FICHERO_ code.
 */
#include "monitor/FicheroEjecutable.h"

// Position is the only link between a text and its code, so a new code needs its text at the same
// place. A list shorter than NUMERO_MENSAJES_FICHERO still compiles and leaves null pointers at
// the end.
const char* const FicheroEjecutable::MENSAJES[NUMERO_MENSAJES_FICHERO] = {
    "",                                                     // FICHERO_SIN_MENSAJE
    "Falta el nombre del fichero.",                         // FICHERO_FALTA_NOMBRE
    "Nombre de fichero erroneo.",                           // FICHERO_NOMBRE_ERRONEO
    "El fichero no se puede abrir.",                        // FICHERO_NO_SE_PUEDE_ABRIR
    "El fichero contiene datos erróneos.",                  // FICHERO_DATOS_ERRONEOS
    "",                                                     // FICHERO_COMANDO_ERRONEO (the monitor's)
    "El nombre de fichero contiene caracteres no válidos.", // FICHERO_CARACTERES_NO_VALIDOS
    "Dirección no válida.",                                 // FICHERO_DIRECCION_NO_VALIDA
    "La dirección debe ser menor que 0FFFFh.",              // FICHERO_DIRECCION_MAYOR
    "La 1ª dirección debe ser menor que la 2ª.",            // FICHERO_DIRECCIONES_CRUZADAS
};
