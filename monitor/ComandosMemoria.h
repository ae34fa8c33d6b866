// The answers of the memory, register and port commands (B, D, E, I, O, M, R) and the registers R
// sets, for the handlers in ComandosMemoria.cpp.
#pragma once

class RegX;

namespace textosMemoria {

// D: nothing after the letter.
extern const char* const FALTA_DIRECCION;
// D and R: a character that is not a hexadecimal digit (a blank included); M likewise.
extern const char* const NO_HEXADECIMAL;
// D and D D: an address above FFFFh.
extern const char* const DIRECCION_FUERA_DE_RANGO;
// E and O: a character that is neither a hexadecimal digit nor a separator.
extern const char* const NUMERO_NO_VALIDO;
// E: an address of more than four significant digits.
extern const char* const DIRECCION_MAYOR_MEMORIA;
// E: an address and no data.
extern const char* const FALTAN_DATOS;
// I: a character that is not a hexadecimal digit.
extern const char* const DIRECCION_NO_HEXADECIMAL;
// I and O: a port of more than two significant digits (the two texts differ in one letter).
extern const char* const DIRECCION_MAYOR_LECTURA;
extern const char* const DIRECCION_MAYOR_ESCRITURA;
// I and O: no device answers the port.
extern const char* const DIRECCION_DESCONOCIDA;
// I: what the port gave, as a printf format of one unsigned.
extern const char* const CONTENIDO;
// O and R: nothing after the port or the register.
extern const char* const FALTA_DATO;
// O: a byte of more than two significant digits.
extern const char* const DATO_MAYOR;
// M: the switches' byte, as a printf format of one unsigned.
extern const char* const VALOR_MICROINTERRUPTORES;
// M: more than two significant digits.
extern const char* const NUMERO_MUY_GRANDE;
// M: a switch number 8 to F, as a printf format of one character.
extern const char* const NO_EXISTE_MICROINTERRUPTOR;
// R: a name that names no register.
extern const char* const REGISTRO_NO_VALIDO;
// R: a value above what the register holds.
extern const char* const NUMERO_DEMASIADO_GRANDE;

} // namespace textosMemoria

// What R sets: the whole box, one of its halves, or the flags word.
enum class ParteRegistro { palabra, alto, bajo, banderas };

// A register as R names it, and its box (null for the flags, which live in `registroF`).
struct NombreRegistro {
    const char* nombre;
    RegX* caja;
    ParteRegistro parte;
};

namespace registrosMonitor {

constexpr int NUMERO_NOMBRES = 15;
extern const NombreRegistro nombres[NUMERO_NOMBRES];

} // namespace registrosMonitor
