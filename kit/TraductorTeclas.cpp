// From a key press of the window to the bytes of the key queue.
#include "kit/TraductorTeclas.h"

#include <SDL_keycode.h>

#include "kit/TraductorTeclasDatos.h"

namespace bgi {

namespace {

int busca(std::span<const TeclaCodigo> tabla, int tecla) {
    for (const TeclaCodigo& t : tabla)
        if (t.tecla == tecla) return t.codigo;
    return -1;
}

// The virtual-key number of a key for the "no reconocido" line: letters as their capital,
// digits as themselves, the named keys by table, any other key by its own keycode.
int numeroVirtual(const EventoTecla& e) {
    if (e.codigo >= 'a' && e.codigo <= 'z') return e.codigo - 'a' + 'A';
    if (e.codigo >= '0' && e.codigo <= '9') return e.codigo;
    int v = busca(VIRTUALES_POR_CODIGO, e.codigo);
    if (v < 0) v = busca(VIRTUALES_POR_POSICION, e.posicion);
    return v < 0 ? e.codigo : v;
}

} // namespace

Traduccion traduceTecla(const EventoTecla& e) {
    Traduccion t;
    const int m = e.modificadores;
    // Alt is the left Alt key alone: the right one is AltGr on most layouts, and Ctrl+Alt is
    // the way to AltGr on others, so both go on typing characters.
    const bool alt = (m & KMOD_LALT) != 0 && (m & KMOD_CTRL) == 0;
    const bool ctrl = (m & KMOD_CTRL) != 0 && (m & (KMOD_ALT | KMOD_MODE)) == 0;
    auto par = [&t](int codigo) {
        t.bytes[0] = 0;
        t.bytes[1] = static_cast<uint8_t>(codigo);
        t.n = 2;
        t.admiteTexto = false;
    };

    if (e.codigo == SDLK_F11) {
        t.abreMenu = true;
        t.admiteTexto = false;
        t.noReconocido = numeroVirtual(e);
        return t;
    }
    const int numerico = (m & KMOD_NUM) == 0 ? busca(TECLADO_NUMERICO, e.posicion) : -1;
    if (alt) {
        t.admiteTexto = false;
        int codigo = busca(TECLAS_ALT, e.codigo);
        if (codigo < 0 && numerico == 0x52) codigo = 0xA2; // keypad 0 is Ins
        if (codigo >= 0) {
            par(codigo);
        } else {
            t.noReconocido = numeroVirtual(e);
        }
        return t;
    }
    int codigo = busca(TECLAS_SIN_CARACTER, e.codigo);
    if (codigo < 0) codigo = numerico;
    if (codigo >= 0) {
        par(codigo);
        return t;
    }

    t.noReconocido = numeroVirtual(e);
    const int control = busca(TECLAS_DE_CONTROL, e.codigo);
    if (control >= 0) {
        t.bytes[0] = static_cast<uint8_t>(control);
        t.n = 1;
        t.admiteTexto = false;
    } else if (ctrl) {
        t.admiteTexto = false;
        if (e.codigo >= 'a' && e.codigo <= 'z') {
            t.bytes[0] = static_cast<uint8_t>(e.codigo - 'a' + 1);
            t.n = 1;
        }
    }
    return t;
}

std::vector<uint8_t> traduceTexto(std::string_view utf8) {
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        unsigned long c;
        std::size_t largo;
        if (b < 0x80) {
            c = b, largo = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F, largo = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, largo = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07, largo = 4;
        } else {
            ++i;
            continue;
        }
        std::size_t j = 1;
        for (; j < largo && i + j < utf8.size(); ++j) {
            unsigned char s = static_cast<unsigned char>(utf8[i + j]);
            if ((s & 0xC0) != 0x80) break;
            c = (c << 6) | (s & 0x3F);
        }
        if (j < largo) {
            i += j;
            continue;
        }
        i += largo;
        // Two-byte forms below 80h are overlong and stand for nothing.
        if (largo == 2 && c < 0x80) continue;
        if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF)) bytes.push_back(static_cast<uint8_t>(c));
    }
    return bytes;
}

} // namespace bgi
