// The answers of the memory, register and port commands, and the registers R knows by name.
#include "grafico/Tablero.h"
#include "monitor/ComandosMemoria.h"

namespace textosMemoria {

// A const at namespace scope is private to its file by default; the extern declarations in
// ComandosMemoria.h give these pointers external linkage. Without that include the handlers in
// ComandosMemoria.cpp would not link.
const char* const FALTA_DIRECCION = "Falta la dirección.";
const char* const NO_HEXADECIMAL = "Número no en hexadecimal.";
// The limit itself is accepted: FFFFh passes and 10000h gets this answer.
const char* const DIRECCION_FUERA_DE_RANGO = "La dirección debe estar entre 0 y 0FFFFh.";
const char* const NUMERO_NO_VALIDO = "Número no válido.";
const char* const DIRECCION_MAYOR_MEMORIA = "La dirección debe ser menor que 0FFFFH.";
const char* const FALTAN_DATOS = "Faltan los datos a introducir.";
const char* const DIRECCION_NO_HEXADECIMAL = "Dirección no en hexadecimal.";
const char* const DIRECCION_MAYOR_LECTURA = "La dirección debe ser menor que 0FFH.";
const char* const DIRECCION_MAYOR_ESCRITURA = "La dirección debe ser menor que 0FFh.";
const char* const DIRECCION_DESCONOCIDA = "Dirección desconocida.";
// Needs exactly one unsigned argument. It prints in lower case and without padding, so 3Ah shows
// as "3a" and 05h as "5".
const char* const CONTENIDO = "  Contenido: %x";
const char* const FALTA_DATO = "Falta el dato.";
const char* const DATO_MAYOR = "El dato debe ser menor que 0FFH.";
// Capital X gives capital digits and the h after it is literal text: 3Ah prints as "3Ah".
const char* const VALOR_MICROINTERRUPTORES = "El valor de los microinterruptores es %Xh";
const char* const NUMERO_MUY_GRANDE = "Número muy grande.";
// %c takes the digit's character, not its value: 'A' prints as A, whereas the number 10 would
// print a line feed.
const char* const NO_EXISTE_MICROINTERRUPTOR = "No existe el microinterruptor '%c'.";
const char* const REGISTRO_NO_VALIDO = "Registro no válido.";
// The limit depends on the part named in the table below: 1FFh fits AX but not AL, which is one
// half of the same box.
const char* const NUMERO_DEMASIADO_GRANDE = "Número demasiado grande.";

} // namespace textosMemoria

namespace registrosMonitor {

// clang-format off
const NombreRegistro nombres[NUMERO_NOMBRES] = {
    {"AL", &registroAX, ParteRegistro::bajo},
    {"AH", &registroAX, ParteRegistro::alto},
    {"AX", &registroAX, ParteRegistro::palabra},
    {"BL", &registroBX, ParteRegistro::bajo},
    {"BH", &registroBX, ParteRegistro::alto},
    {"BX", &registroBX, ParteRegistro::palabra},
    {"CL", &registroCX, ParteRegistro::bajo},
    {"CH", &registroCX, ParteRegistro::alto},
    {"CX", &registroCX, ParteRegistro::palabra},
    {"DL", &registroDX, ParteRegistro::bajo},
    {"DH", &registroDX, ParteRegistro::alto},
    {"DX", &registroDX, ParteRegistro::palabra},
    {"F",  nullptr,     ParteRegistro::banderas},
    {"IP", &registroIP, ParteRegistro::palabra},
    {"SP", &registroSP, ParteRegistro::palabra},
};
// clang-format on

} // namespace registrosMonitor
