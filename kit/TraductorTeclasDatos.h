// The tables of the key translation.
#pragma once

#include <cstdint>
#include <span>

namespace bgi {

// A key (by SDL keycode or scancode) and the number it is given.
struct TeclaCodigo {
    int tecla;
    int codigo;
};

// Keys without a character: the scan code after the 0, whatever Shift or Ctrl is held.
extern const std::span<const TeclaCodigo> TECLAS_SIN_CARACTER;
// The keypad with Num Lock off, by scancode: the same scan codes as the keys they stand for.
extern const std::span<const TeclaCodigo> TECLADO_NUMERICO;
// With the left Alt held: the scan codes of Alt+D, Alt+E, Alt+G, Alt+R and Alt+Ins.
extern const std::span<const TeclaCodigo> TECLAS_ALT;
// The character keys that give their byte on the press: Enter, Backspace, Tab, Esc.
extern const std::span<const TeclaCodigo> TECLAS_DE_CONTROL;
// Virtual-key numbers for the "no reconocido" line, by keycode, then by scancode (the keys of
// signs, as they lie on a US keyboard).
extern const std::span<const TeclaCodigo> VIRTUALES_POR_CODIGO;
extern const std::span<const TeclaCodigo> VIRTUALES_POR_POSICION;

} // namespace bgi
