#include "monitor/FicheroEjecutable.h"

namespace {

// The value of a hexadecimal digit of either case, or -1.
constexpr int valorHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Two digits already known to be hexadecimal.
constexpr unsigned parHex(const char* p) {
    return static_cast<unsigned>(valorHex(p[0]) << 4 | valorHex(p[1]));
}

constexpr char cifrasMayusculas[] = "0123456789ABCDEF";
constexpr char cifrasMinusculas[] = "0123456789abcdef";

void anadeHex(std::string& s, unsigned valor, int cifras, const char* tabla) {
    for (int i = cifras - 1; i >= 0; --i)
        s += tabla[(valor >> (4 * i)) & 0xF];
}

} // namespace

FicheroEjecutable::FicheroEjecutable() : octetos_(TAMANO_MEMORIA, 0), escritos_(TAMANO_MEMORIA, 0) {}

void FicheroEjecutable::lee(const char* datos, std::size_t n) {
    for (std::size_t i = 0; i < n && fase_ != ERRONEO; ++i) {
        const char c = datos[i];
        if (fase_ == TITULO) {
            // The title is skipped whole, however long it is.
            if (c == '\n') fase_ = SEGUNDA_LINEA;
            continue;
        }
        if (c == '\n') {
            terminaLinea();
            continue;
        }
        // No line of the format is longer than a record and its CR.
        if (longitud_ == sizeof linea_) {
            fase_ = ERRONEO;
            break;
        }
        linea_[longitud_++] = c;
    }
}

bool FicheroEjecutable::terminaLectura() {
    // A text without a single line end has not even its title.
    if (fase_ == TITULO) fase_ = ERRONEO;
    // A last line without its end (or with half of it, a lone CR).
    if (fase_ != ERRONEO && longitud_ > 0) terminaLinea();
    return fase_ != ERRONEO;
}

void FicheroEjecutable::terminaLinea() {
    std::size_t n = longitud_;
    longitud_ = 0;
    if (n > 0 && linea_[n - 1] == '\r') --n;
    switch (fase_) {
    case SEGUNDA_LINEA:
        // Anything on line 2 would be lost unseen: it is not in the format.
        fase_ = n == 0 ? REGISTROS : ERRONEO;
        break;
    case REGISTROS:
        if (n == 0)
            fase_ = LINEAS_VACIAS_FINALES;
        else if (!leeRegistro(linea_, n))
            fase_ = ERRONEO;
        break;
    case LINEAS_VACIAS_FINALES:
        // Empty lines are let be at the end of the file only; a record after one is not.
        if (n != 0) fase_ = ERRONEO;
        break;
    default:
        break;
    }
}

bool FicheroEjecutable::leeRegistro(const char* linea, std::size_t n) {
    if (n < 8 || n % 2 != 0) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (valorHex(linea[i]) < 0) return false;
    const std::size_t cuenta = parHex(linea + 4);
    if (n != 8 + 2 * cuenta) return false;
    unsigned dir = parHex(linea) << 8 | parHex(linea + 2);
    for (std::size_t k = 0; k < cuenta; ++k) {
        octetos_[dir] = static_cast<uint8_t>(parHex(linea + 8 + 2 * k));
        if (escritos_[dir] == 0) ++octetosEscritos_;
        escritos_[dir] = 1;
        dir = (dir + 1) & 0xFFFF;
    }
    ++registros_;
    return true;
}

std::string FicheroEjecutable::escribe(uint16_t dir1, const uint8_t* octetos, std::size_t n) {
    std::string texto;
    texto.reserve(4 + numeroRegistros(n) * (10 + 2 * OCTETOS_REGISTRO));
    texto += "\r\n\r\n";
    for (std::size_t i = 0; i < n; i += OCTETOS_REGISTRO) {
        const std::size_t cuenta = n - i < OCTETOS_REGISTRO ? n - i : OCTETOS_REGISTRO;
        anadeHex(texto, static_cast<unsigned>((dir1 + i) & 0xFFFF), 4, cifrasMayusculas);
        anadeHex(texto, static_cast<unsigned>(cuenta), 2, cifrasMayusculas);
        texto += "00";
        for (std::size_t k = 0; k < cuenta; ++k)
            anadeHex(texto, octetos[i + k], 2, cifrasMinusculas);
        texto += "\r\n";
    }
    return texto;
}
