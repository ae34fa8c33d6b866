// Reading the arguments of a command line: the separators (blanks and commas), tokens, and decimal
// and hexadecimal numbers of any length. A number is read without ever wrapping: past a limit far
// above every range a command accepts it stays at that limit, so that a long string of digits is
// refused by the range test instead of being taken modulo a power of two. Hexadecimal digits are
// upper case, as the command line hands them over.
#pragma once

namespace argumentos {

// Above every decimal range of the commands (speeds, counts).
constexpr int TOPE_DECIMAL = 1000000000;
// Above every hexadecimal range of the commands (addresses, ports, bytes, registers).
constexpr unsigned TOPE_HEXADECIMAL = 0x10000000;

constexpr bool esSeparador(char c) {
    return c == ' ' || c == ',';
}

// The first character that is neither a blank nor a comma.
constexpr const char* saltaSeparadores(const char* p) {
    while (esSeparador(*p))
        ++p;
    return p;
}

// Nothing but blanks and commas, or nothing at all, up to the end.
constexpr bool soloSeparadores(const char* p) {
    return *saltaSeparadores(p) == '\0';
}

constexpr bool esDigitoDecimal(char c) {
    return c >= '0' && c <= '9';
}

// The whole text is a decimal number: at least one digit and nothing else. Its value, held to
// TOPE_DECIMAL, goes into `valor`; false (and `valor` untouched) otherwise.
constexpr bool leeDecimal(const char* p, int& valor) {
    if (*p == '\0') return false;
    int v = 0;
    for (; *p != '\0'; ++p) {
        if (!esDigitoDecimal(*p)) return false;
        v = v >= TOPE_DECIMAL / 10 ? TOPE_DECIMAL : v * 10 + (*p - '0');
    }
    valor = v;
    return true;
}

constexpr bool esCifraHexadecimal(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The value of a hexadecimal digit.
constexpr unsigned valorCifra(char c) {
    return static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
}

// The end of the token that starts at p: the next blank, comma or the end of the text.
constexpr const char* finToken(const char* p) {
    while (*p != '\0' && !esSeparador(*p))
        ++p;
    return p;
}

// Every character up to the end is a hexadecimal digit (true for an empty text).
constexpr bool soloCifrasHexadecimales(const char* p) {
    for (; *p != '\0'; ++p)
        if (!esCifraHexadecimal(*p)) return false;
    return true;
}

// Every character up to the end is a hexadecimal digit or a separator.
constexpr bool soloHexadecimalesYSeparadores(const char* p) {
    for (; *p != '\0'; ++p)
        if (!esCifraHexadecimal(*p) && !esSeparador(*p)) return false;
    return true;
}

// The digits of [inicio, fin) after its leading zeros: 0 for a token of zeros alone.
constexpr int cifrasSignificativas(const char* inicio, const char* fin) {
    while (inicio < fin && *inicio == '0')
        ++inicio;
    return static_cast<int>(fin - inicio);
}

// The value of the hexadecimal digits [inicio, fin) (already checked), held to TOPE_HEXADECIMAL;
// 0 for an empty range.
constexpr unsigned valorHexadecimal(const char* inicio, const char* fin) {
    unsigned v = 0;
    for (; inicio < fin; ++inicio)
        v = v >= TOPE_HEXADECIMAL / 16 ? TOPE_HEXADECIMAL : v * 16 + valorCifra(*inicio);
    return v;
}

// The whole text is a hexadecimal number: at least one digit and nothing else. Its value, held
// to TOPE_HEXADECIMAL, goes into `valor`; false (and `valor` untouched) otherwise.
constexpr bool leeHexadecimal(const char* p, unsigned& valor) {
    if (*p == '\0' || !soloCifrasHexadecimales(p)) return false;
    const char* fin = p;
    while (*fin != '\0')
        ++fin;
    valor = valorHexadecimal(p, fin);
    return true;
}

// Both texts are equal, letters compared without regard to case (a to z only).
constexpr bool igualesSinCaso(const char* a, const char* b) {
    auto mayuscula = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (mayuscula(*a) != mayuscula(*b)) return false;
    return *a == *b;
}

} // namespace argumentos
