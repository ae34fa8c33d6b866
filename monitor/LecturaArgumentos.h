// Reading the arguments of a command line: the separators (blanks and commas) and decimal numbers
// of any length. A number is read without ever wrapping: past a limit far above every range a
// command accepts it stays at that limit, so that a long string of digits is refused by the range
// test instead of being taken modulo a power of two.
#pragma once

namespace argumentos {

// Above every decimal range of the commands (speeds, counts).
constexpr int TOPE_DECIMAL = 1000000000;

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

// Both texts are equal, letters compared without regard to case (a to z only).
constexpr bool igualesSinCaso(const char* a, const char* b) {
    auto mayuscula = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (mayuscula(*a) != mayuscula(*b)) return false;
    return *a == *b;
}

} // namespace argumentos
