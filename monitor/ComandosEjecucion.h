// The answers of the run and trace commands (G and T), for the handlers in ComandosEjecucion.cpp.
#pragma once

namespace textosEjecucion {

// G: a breakpoint argument with a character that is neither a hexadecimal digit nor a separator.
extern const char* const DIRECCION_ERRONEA;
// G: the first breakpoint with more than four significant digits.
extern const char* const DIRECCION_MAYOR;
// G: the second breakpoint with more than four significant digits (this text has no final point).
extern const char* const DIRECCION_MAYOR_SEGUNDA;
// G: a third argument.
extern const char* const DEMASIADOS_PARAMETROS;
// T: a count outside 1 to 10000.
extern const char* const TRAZAS_FUERA_DE_RANGO;

} // namespace textosEjecucion
