// The answers of the run and trace commands.
#include "monitor/ComandosEjecucion.h"

namespace textosEjecucion {

const char* const DIRECCION_ERRONEA = "Dirección errónea.";
const char* const DIRECCION_MAYOR = "La dirección debe ser menor que 0FFFFH.";
const char* const DIRECCION_MAYOR_SEGUNDA = "La dirección debe ser menor que 0FFFFH";
const char* const DEMASIADOS_PARAMETROS = "Demasiados parámetros.";
const char* const TRAZAS_FUERA_DE_RANGO = "El número de trazas debe estar entre 1 y 10000.";

} // namespace textosEjecucion
