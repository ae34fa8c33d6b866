// The tables of the key translation.
#include "kit/TraductorTeclasDatos.h"

#include <SDL_keycode.h>

namespace bgi {

namespace {

// clang-format off
constexpr TeclaCodigo SIN_CARACTER[] = {
    {SDLK_CLEAR, 0x4C},
    {SDLK_PAGEUP, 0x49},
    {SDLK_PAGEDOWN, 0x51},
    {SDLK_END, 0x4F},
    {SDLK_HOME, 0x47},
    {SDLK_LEFT, 0x4B},
    {SDLK_UP, 0x48},
    {SDLK_RIGHT, 0x4D},
    {SDLK_DOWN, 0x50},
    {SDLK_INSERT, 0x52},
    {SDLK_DELETE, 0x53},
    {SDLK_F1, 0x3B},
    {SDLK_F2, 0x3C},
    {SDLK_F3, 0x3D},
    {SDLK_F4, 0x3E},
    {SDLK_F5, 0x3F},
    {SDLK_F6, 0x40},
    {SDLK_F7, 0x41},
    {SDLK_F8, 0x42},
    {SDLK_F9, 0x43},
    {SDLK_F10, 0x44},
};

// Matched by scancode, because a keypad key keeps its own keycode whether Num Lock is on or off.
// traduceTecla looks here only with Num Lock off: keypad 7 then queues 0, 47h. The 0x52 of keypad
// 0 is also compared by value there to turn Alt+keypad 0 into A2h, so the two must change
// together.
constexpr TeclaCodigo NUMERICO[] = {
    {SDL_SCANCODE_KP_7, 0x47},      // Home
    {SDL_SCANCODE_KP_8, 0x48},      // Up
    {SDL_SCANCODE_KP_9, 0x49},      // Page Up
    {SDL_SCANCODE_KP_4, 0x4B},      // Left
    {SDL_SCANCODE_KP_5, 0x4C},      // Clear
    {SDL_SCANCODE_KP_6, 0x4D},      // Right
    {SDL_SCANCODE_KP_1, 0x4F},      // End
    {SDL_SCANCODE_KP_2, 0x50},      // Down
    {SDL_SCANCODE_KP_3, 0x51},      // Page Down
    {SDL_SCANCODE_KP_0, 0x52},      // Ins
    {SDL_SCANCODE_KP_PERIOD, 0x53}, // Del
};

// With the left Alt held and no Ctrl, a key absent from here queues nothing and is only reported,
// even if SIN_CARACTER has it: Alt+F1 prints 112.
constexpr TeclaCodigo ALT[] = {
    {SDLK_d, 0x20},
    {SDLK_e, 0x12},
    {SDLK_g, 0x22},
    {SDLK_r, 0x13},
    {SDLK_INSERT, 0xA2},
};

// These go out as a single byte with no leading 0, and are tried before Ctrl+letter, so Ctrl+Enter
// still gives 13. The press is reported as well.
constexpr TeclaCodigo CONTROL[] = {
    {SDLK_RETURN, 13},
    {SDLK_RETURN2, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_ESCAPE, 27},
};

// Letters and digits never get this far, since numeroVirtual answers them first. The F1 to F10
// rows serve presses with Alt; without it those keys return before any report.
constexpr TeclaCodigo POR_CODIGO[] = {
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_CLEAR, 12},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_MODE, 18},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},
    {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_LGUI, 91},
    {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},
    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97},
    {SDLK_KP_2, 98},
    {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},
    {SDLK_KP_5, 101},
    {SDLK_KP_6, 102},
    {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},
    {SDLK_KP_9, 105},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, 112},
    {SDLK_F2, 113},
    {SDLK_F3, 114},
    {SDLK_F4, 115},
    {SDLK_F5, 116},
    {SDLK_F6, 117},
    {SDLK_F7, 118},
    {SDLK_F8, 119},
    {SDLK_F9, 120},
    {SDLK_F10, 121},
    {SDLK_F11, 122},
    {SDLK_F12, 123},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
};

// Tried only when the keycode has no row above, as the sign on these keys varies with the layout.
// A key typing ñ at the US semicolon's place gives 186.
constexpr TeclaCodigo POR_POSICION[] = {
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};
// clang-format on

} // namespace

// Each span takes its length from its array, so a new row needs no other change. The search stops
// at the first match and uses -1 for absence, so codes must not be negative.
const std::span<const TeclaCodigo> TECLAS_SIN_CARACTER = SIN_CARACTER;
const std::span<const TeclaCodigo> TECLADO_NUMERICO = NUMERICO;
const std::span<const TeclaCodigo> TECLAS_ALT = ALT;
const std::span<const TeclaCodigo> TECLAS_DE_CONTROL = CONTROL;
const std::span<const TeclaCodigo> VIRTUALES_POR_CODIGO = POR_CODIGO;
const std::span<const TeclaCodigo> VIRTUALES_POR_POSICION = POR_POSICION;

} // namespace bgi
