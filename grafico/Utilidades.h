// Small helpers shared across the program: hexadecimal text, upper-casing, the millisecond sleep
// of the calling thread and the (silent) tone.
#pragma once

#include <cstdint>

// Writes the value in upper-case hexadecimal without leading zeros ("%X") into `destino` (at
// least 16 bytes) and answers `destino`.
char* escribeHex(uint32_t valor, char* destino);
// Upper-cases a to z in place; every other byte is left as it is. Answers the same text.
char* pasaAMayusculas(char* texto);
// One character as pasaAMayusculas leaves it: a to z upper-cased, every other byte as it is.
constexpr char aMayuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// The calling thread sleeps that many milliseconds, through the installed clock; 0 or less
// returns at once.
void retarda(int ms);
// The tone: silent.
void iniciaSonido();
void detieneSonido();
