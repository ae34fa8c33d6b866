// Probes of the kit's page for the picture tests: start clean, read the page back, count colours
// in a rectangle and compare regions with a reference drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "grafico/EstadoSimulacion.h"
#include "kit/Kit.h"
#include "kit/Texto.h"

namespace sondas {

inline std::vector<uint8_t> copia() {
    std::vector<uint8_t> p(bgi::ANCHO_PAGINA * bgi::ALTO_PAGINA);
    bgi::copiaPagina(p.data());
    return p;
}

// The page black, the kit's drawing state at its defaults and the console face loaded; the
// state's gates as main finds them (display level 3, no full repaint, no timing-diagram mode).
inline void limpia() {
    estado.modoActual() = NIVEL_REGISTROS;
    estado.repintaTodo() = 0;
    estado.modoCronogramas() = 0;
    bgi::texto.registraFuente();
    bgi::graphdefaults();
    bgi::setfillstyle(1, 0);
    bgi::bar(0, 0, bgi::ANCHO_PAGINA - 1, bgi::ALTO_PAGINA - 1);
    bgi::graphdefaults();
}

// Pixels of the colour inside the inclusive rectangle.
inline int cuenta(int x1, int y1, int x2, int y2, int color) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (bgi::getpixel(x, y) == color) ++n;
    return n;
}

// The same in a copy of the page.
inline int cuenta(const std::vector<uint8_t>& imagen, int x1, int y1, int x2, int y2, int color) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (imagen[y * bgi::ANCHO_PAGINA + x] == color) ++n;
    return n;
}

// Pixels that are not black anywhere on the page.
inline int pintados() {
    int n = 0;
    for (uint8_t c : copia())
        if (c != 0) ++n;
    return n;
}

// Whether two page copies agree inside the inclusive rectangle.
inline bool iguales(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x1, int y1, int x2,
                    int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (a[y * bgi::ANCHO_PAGINA + x] != b[y * bgi::ANCHO_PAGINA + x]) return false;
    return true;
}

// A text drawn straight through the kit, as the reference of what a picture should write.
inline void textoReferencia(int x, int y, int color, int fuente, int tamano, const char* texto) {
    bgi::setcolor(color);
    bgi::settextstyle(fuente, 0, tamano);
    bgi::outtextxy(x, y, texto);
}

} // namespace sondas
