// Texts of the timing diagrams in a dumped page, compared with the same text drawn here by the
// kit at the place it should stand: the diagram's font 2, horizontal.
#pragma once

#include <cstdint>
#include <vector>

#include "apoyo/SondasPagina.h"
#include "kit/Kit.h"

namespace textoPagina {

// Every pixel of the text drawn at (x, y) in the colour and size has that colour in the page.
inline bool textoEn(const std::vector<uint8_t>& p, int x, int y, const char* texto, int color = 15,
                    int tamano = 4) {
    sondas::limpia();
    bgi::settextstyle(2, 0, tamano);
    // The reference is drawn in a colour the page's text has, over black.
    bgi::setcolor(color == 0 ? 15 : color);
    bgi::outtextxy(x, y, texto);
    const std::vector<uint8_t> referencia = sondas::copia();
    int pixeles = 0;
    for (std::size_t i = 0; i < referencia.size(); ++i) {
        if (referencia[i] == 0) continue;
        ++pixeles;
        if (p[i] != color) return false;
    }
    return pixeles > 0;
}

inline int altoTexto(const char* t) {
    sondas::limpia();
    bgi::settextstyle(2, 0, 4);
    return bgi::textheight(t);
}

inline int anchoTexto(const char* t) {
    sondas::limpia();
    bgi::settextstyle(2, 0, 4);
    return bgi::textwidth(t);
}

} // namespace textoPagina
