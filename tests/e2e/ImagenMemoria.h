// Reads back a memory image written by the S command: its records, and the byte each address
// holds.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace arranque {

// A memory image read from an S file: the bytes of its records, and which addresses they load.
struct Imagen {
    bool valida = false;
    std::size_t registros = 0;
    std::array<int, 0x10000> octetos{}; // -1: no record loads the address
};

inline int cifra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

inline int hexadecimal(const std::string& s, std::size_t pos, std::size_t n) {
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        const int c = i < s.size() ? cifra(s[i]) : -1;
        if (c < 0) return -1;
        v = v * 16 + c;
    }
    return v;
}

// S's format: two empty lines, then records AAAA NN 00 and NN bytes, every line ended by CR LF.
inline Imagen leeImagen(const std::string& texto) {
    Imagen im;
    im.octetos.fill(-1);
    if (texto.rfind("\r\n\r\n", 0) != 0) return im;
    std::size_t pos = 4;
    while (pos < texto.size()) {
        const std::size_t fin = texto.find("\r\n", pos);
        if (fin == std::string::npos) return im;
        const std::string linea = texto.substr(pos, fin - pos);
        pos = fin + 2;
        const int dir = hexadecimal(linea, 0, 4);
        const int n = hexadecimal(linea, 4, 2);
        if (dir < 0 || n < 0 || hexadecimal(linea, 6, 2) != 0 || linea.size() != 8 + 2 * std::size_t(n))
            return im;
        for (int i = 0; i < n; ++i) {
            const int b = hexadecimal(linea, 8 + 2 * std::size_t(i), 2);
            if (b < 0) return im;
            im.octetos[(dir + i) & 0xFFFF] = b;
        }
        ++im.registros;
    }
    im.valida = true;
    return im;
}

} // namespace arranque
