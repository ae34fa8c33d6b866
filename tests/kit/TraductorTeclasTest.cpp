/*
 * Checks how key presses and typed text become the bytes the program reads. Tables of cases go
 * through bgi::traduceTecla, which takes a key code, a physical position and modifiers, and
 * through bgi::traduceTexto, which turns UTF-8 into Latin-1. A press and its text are separate
 * inputs, so the tables also pin down which of the two yields the byte, lest a character arrive
 * twice or not at all. Small helpers copy the result's bytes into a vector and rebuild from them
 * the code the program would see.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <vector>

#include "kit/TraductorTeclas.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One key press and its expected translation. The table rows are filled by position, so the order
// of the fields matters.
struct Caso {
    const char* que;
    int codigo;
    int posicion;
    int modificadores;
    // Empty when the press itself delivers nothing, one byte for a plain code, or 0 and a scan
    // code for an extended key.
    Bytes bytes;
    // -1 in the rows that give a 0 and scan code pair. The other rows expect a key code here even
    // when a byte is delivered: Intro gives byte 13 and also reports 13.
    int noReconocido;
    // Whether text that follows the press may still be typed. It is true only in rows with no
    // bytes, but no bytes does not imply it: Alt+X delivers nothing and its text is refused too.
    bool admiteTexto;
};

// Copies just the first n bytes, so whatever lies beyond them in the array cannot affect a
// comparison; n = 0 gives an empty vector.
Bytes bytesDe(const bgi::Traduccion& t) {
    return Bytes(t.bytes, t.bytes + t.n);
}

// The code the program's key read builds from the bytes: 100h plus the scan code after a 0.
int codigoLeido(const Bytes& b) {
    // The size alone selects the extended form, and b must not be empty. The scan code is
    // unsigned, so A2h gives 1A2h, while a single byte is sign-extended: F1h is 241 - 256 = -15.
    return b.size() == 2 ? 0x100 + b[1] : static_cast<signed char>(b[0]);
}

} // namespace

TEST(TraductorTeclas, TablaDePulsaciones) {
    const int NUM = KMOD_NUM;
    // Ctrl with a letter expects its place in the alphabet, so Z gives 26, while the reported code
    // stays the capital letter.
    const Caso casos[] = {
        {"Av Pág", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, NUM, {0, 0x51}, -1, false},
        {"Re Pág", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, {0, 0x49}, -1, false},
        {"Inicio", SDLK_HOME, SDL_SCANCODE_HOME, 0, {0, 0x47}, -1, false},
        {"Fin", SDLK_END, SDL_SCANCODE_END, 0, {0, 0x4F}, -1, false},
        {"Izquierda", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, {0, 0x4B}, -1, false},
        {"Arriba", SDLK_UP, SDL_SCANCODE_UP, 0, {0, 0x48}, -1, false},
        {"Derecha", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, {0, 0x4D}, -1, false},
        {"Abajo", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, {0, 0x50}, -1, false},
        {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, {0, 0x52}, -1, false},
        {"Supr", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, {0, 0x53}, -1, false},
        {"Clear", SDLK_CLEAR, SDL_SCANCODE_CLEAR, 0, {0, 0x4C}, -1, false},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, {0, 0x3B}, -1, false},
        {"F8", SDLK_F8, SDL_SCANCODE_F8, 0, {0, 0x42}, -1, false},
        {"F9", SDLK_F9, SDL_SCANCODE_F9, 0, {0, 0x43}, -1, false},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, {0, 0x44}, -1, false},
        {"Mayús+F3", SDLK_F3, SDL_SCANCODE_F3, KMOD_LSHIFT, {0, 0x3D}, -1, false},
        {"Ctrl+Av Pág", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL, {0, 0x51}, -1, false},
        // The keypad with Num Lock off stands for the cursor keys; with it on it types digits.
        {"numérico 7", SDLK_KP_7, SDL_SCANCODE_KP_7, 0, {0, 0x47}, -1, false},
        {"numérico 5", SDLK_KP_5, SDL_SCANCODE_KP_5, 0, {0, 0x4C}, -1, false},
        {"numérico 3", SDLK_KP_3, SDL_SCANCODE_KP_3, 0, {0, 0x51}, -1, false},
        {"numérico 0", SDLK_KP_0, SDL_SCANCODE_KP_0, 0, {0, 0x52}, -1, false},
        {"numérico .", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, {0, 0x53}, -1, false},
        {"numérico 7 con Bloq Num", SDLK_KP_7, SDL_SCANCODE_KP_7, NUM, {}, 103, true},
        // Left Alt with D, E, G, R and Ins; anything else with Alt is not known.
        {"Alt+G", SDLK_g, SDL_SCANCODE_G, KMOD_LALT, {0, 0x22}, -1, false},
        {"Alt+D", SDLK_d, SDL_SCANCODE_D, KMOD_LALT, {0, 0x20}, -1, false},
        {"Alt+E", SDLK_e, SDL_SCANCODE_E, KMOD_LALT, {0, 0x12}, -1, false},
        {"Alt+R", SDLK_r, SDL_SCANCODE_R, KMOD_LALT | KMOD_LSHIFT, {0, 0x13}, -1, false},
        {"Alt+Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LALT, {0, 0xA2}, -1, false},
        {"Alt+numérico 0", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_LALT, {0, 0xA2}, -1, false},
        {"Alt+X", SDLK_x, SDL_SCANCODE_X, KMOD_LALT, {}, 'X', false},
        {"Alt+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, {}, 121, false},
        {"Alt+Av Pág", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LALT, {}, 34, false},
        {"Alt sola", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, {}, 18, false},
        // AltGr (right Alt, or Ctrl with Alt) goes on typing the layout's characters.
        {"AltGr+2", SDLK_2, SDL_SCANCODE_2, KMOD_RALT, {}, '2', true},
        {"AltGr como modo+2", SDLK_2, SDL_SCANCODE_2, KMOD_MODE, {}, '2', true},
        {"Ctrl+Alt+G", SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL | KMOD_LALT, {}, 'G', true},
        // Keys whose byte comes with the press; the text they may produce is not typed again.
        {"Intro", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, {13}, 13, false},
        {"Intro del numérico", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, NUM, {13}, 13, false},
        {"Retroceso", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, {8}, 8, false},
        {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, {9}, 9, false},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, {27}, 27, false},
        {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, {1}, 'A', false},
        {"Ctrl+Mayús+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_LSHIFT, {26}, 'Z', false},
        {"Ctrl+2", SDLK_2, SDL_SCANCODE_2, KMOD_LCTRL, {}, '2', false},
        // Character keys: their byte arrives with the text; the press is only reported.
        {"a", SDLK_a, SDL_SCANCODE_A, 0, {}, 'A', true},
        {"ñ", 0xF1, SDL_SCANCODE_SEMICOLON, 0, {}, 186, true},
        {"espacio", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, {}, 32, true},
        {"Mayús", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {}, 16, true},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, {}, 123, true},
    };
    for (const Caso& c : casos) {
        bgi::Traduccion t = bgi::traduceTecla({c.codigo, c.posicion, c.modificadores});
        EXPECT_EQ(bytesDe(t), c.bytes) << c.que;
        EXPECT_EQ(t.noReconocido, c.noReconocido) << c.que;
        EXPECT_EQ(t.admiteTexto, c.admiteTexto) << c.que;
        // No key in this table may open the menu; F11 has its own test.
        EXPECT_FALSE(t.abreMenu) << c.que;
    }
}

TEST(TraductorTeclas, CodigosQueLeeElPrograma) {
    struct Codigo {
        int codigo, posicion, modificadores, leido;
    };
    // Each of these presses yields at least one byte, as codigoLeido requires.
    const Codigo casos[] = {
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, 0x151},
        {SDLK_g, SDL_SCANCODE_G, KMOD_LALT, 0x122},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LALT, 0x1A2},
        {SDLK_F10, SDL_SCANCODE_F10, 0, 0x144},
        {SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, 1},
    };
    for (const Codigo& c : casos)
        EXPECT_EQ(codigoLeido(bytesDe(bgi::traduceTecla({c.codigo, c.posicion, c.modificadores}))), c.leido);
    // Characters above 7Fh reach the program as negative codes.
    EXPECT_EQ(codigoLeido(bgi::traduceTexto("ñ")), -15);
}

TEST(TraductorTeclas, F11AbreElMenuSinLlegarAlPrograma) {
    // The int casts give the braced list a single element type, without which the loop would not
    // compile.
    for (int m : {0, int(KMOD_LALT), int(KMOD_LCTRL)}) {
        bgi::Traduccion t = bgi::traduceTecla({SDLK_F11, SDL_SCANCODE_F11, m});
        EXPECT_TRUE(t.abreMenu);
        // No bytes and no text allowed: nothing of the key gets through, with Alt or Ctrl held as
        // well.
        EXPECT_EQ(t.n, 0);
        EXPECT_FALSE(t.admiteTexto);
    }
}

TEST(TraductorTeclas, TextoALatin1) {
    struct Texto {
        const char* utf8;
        Bytes bytes;
    };
    // UTF-8 pairs decode by joining their payload bits: C3h B1h is 3 * 64 + 31h = F1h, and C2h 85h
    // is 85h, a control that is dropped. The F1h literal is split from the "a" because a hex
    // escape would take that letter as another digit.
    const Texto casos[] = {
        {"a", {'a'}},
        {"ñÑ¡º", {0xF1, 0xD1, 0xA1, 0xBA}},
        {" ~", {' ', '~'}},
        {"€", {}},        // not in Latin-1
        {"\x01\x7F", {}}, // controls
        {"\xC2\x85", {}}, // a C1 control
        {"\xC0\x80", {}}, // an overlong NUL
        {"\xF1"
         "a",
         {'a'}},          // a stray byte is skipped
        {"b\xC3", {'b'}}, // a cut sequence
        {"\xF0\x9F\x98\x80x", {'x'}},
    };
    for (const Texto& c : casos)
        EXPECT_EQ(bgi::traduceTexto(c.utf8), c.bytes) << c.utf8;
    // The explicit length keeps the NUL inside the view; built from the bare literal, it would end
    // there and be empty.
    EXPECT_EQ(bgi::traduceTexto(std::string_view("\0a", 2)), Bytes{'a'}); // NUL is dropped
}
