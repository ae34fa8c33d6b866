// From a key press of the window to the bytes of the key queue. A key without a character gives
// 0 and its PC scan code; a character key gives its Latin-1 byte, which arrives with the text
// that the window system composes for the key (dead keys and AltGr included), so that a key press
// itself gives bytes only for the keys that produce no text: Enter, Backspace, Tab, Esc and
// Ctrl+letter.
//
// The values are the window library's (SDL) key codes, scan codes and modifier bits, as plain ints.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bgi {

struct EventoTecla {
    int codigo = 0;        // the key as the keyboard layout names it (SDL keycode)
    int posicion = 0;      // the physical key (SDL scancode)
    int modificadores = 0; // the modifier keys and locks held (SDL keymod bits)
};

struct Traduccion {
    uint8_t bytes[2] = {0, 0};
    int n = 0; // how many of `bytes` go to the key queue, as one key
    // The virtual-key number for the "no reconocido: %d" line of a key the translation does not
    // know, or -1.
    int noReconocido = -1;
    // Whether the text that this key press produces is typed as characters: not after Alt or
    // Ctrl keys, nor after the keys whose byte the press already gave.
    bool admiteTexto = true;
    // F11: the system menu, not the program, takes this key.
    bool abreMenu = false;
};

Traduccion traduceTecla(const EventoTecla& tecla);

// The characters of a composed text as Latin-1 bytes, one per character 20h..7Eh or A0h..FFh;
// any other character (controls, NUL, what Latin-1 lacks) is dropped.
std::vector<uint8_t> traduceTexto(std::string_view utf8);

} // namespace bgi
