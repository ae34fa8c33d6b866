// Measuring and cutting UTF-8 texts without splitting a character: the labels keep at most a
// number of bytes, the console lines a number of characters.
#pragma once

namespace textoUtf8 {

// Bytes before the terminating zero.
constexpr int longitud(const char* texto) {
    int n = 0;
    while (texto[n] != '\0')
        ++n;
    return n;
}

// True for the continuation bytes 10xxxxxx of a multi-byte sequence.
constexpr bool esContinuacion(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Number of bytes of the longest start of `texto` that holds at most `maxBytes` bytes and at most
// `maxCaracteres` characters and does not end inside a character.
constexpr int corte(const char* texto, int maxBytes, int maxCaracteres) {
    int bytes = 0;
    int caracteres = 0;
    while (texto[bytes] != '\0' && caracteres < maxCaracteres) {
        int fin = bytes + 1;
        while (texto[fin] != '\0' && esContinuacion(texto[fin]))
            ++fin;
        if (fin > maxBytes) break;
        bytes = fin;
        ++caracteres;
    }
    return bytes;
}

// Characters (not bytes) of a text: every byte that does not continue a sequence.
constexpr int caracteres(const char* texto) {
    int n = 0;
    for (int i = 0; texto[i] != '\0'; ++i)
        if (!esContinuacion(texto[i])) ++n;
    return n;
}

// Copies the cut start of `origen` into `destino` (room for `maxBytes` bytes and the zero).
constexpr void copiaCortada(char* destino, const char* origen, int maxBytes, int maxCaracteres) {
    const int n = corte(origen, maxBytes, maxCaracteres);
    for (int i = 0; i < n; ++i)
        destino[i] = origen[i];
    destino[n] = '\0';
}

} // namespace textoUtf8
