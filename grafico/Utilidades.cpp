/*
 * Formats hexadecimal, upper-cases text and sleeps through the installed clock; the tone functions
 * do nothing.
 */
#include "grafico/Utilidades.h"

#include "grafico/Reloj.h"

char* escribeHex(uint32_t valor, char* destino) {
    static constexpr char DIGITOS[] = "0123456789ABCDEF";
    char inverso[8];
    int n = 0;
    // Digits come out lowest first: 0x1A3 is gathered as 3A1 and reversed below. Testing at the
    // end lets zero give one digit.
    do {
        inverso[n++] = DIGITOS[valor & 0xF];
        valor >>= 4;
    } while (valor != 0);
    for (int i = 0; i < n; ++i)
        destino[i] = inverso[n - 1 - i];
    destino[n] = '\0';
    return destino;
}

char* pasaAMayusculas(char* texto) {
    if (texto == nullptr) return texto;
    for (char* c = texto; *c != '\0'; ++c)
        *c = aMayuscula(*c);
    return texto;
}

void retarda(int ms) {
    if (ms > 0) Reloj::actual().duerme(ms);
}

void iniciaSonido() {}

void detieneSonido() {}
