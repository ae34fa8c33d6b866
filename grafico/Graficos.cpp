/*
 * Forwards window, measuring and keyboard calls to the `bgi` kit, adapting arguments and results
 * where the two sides differ.
 */
#include "grafico/Graficos.h"

#include <cstdio>

#include "kit/Kit.h"

int iniciaGraficos() {
    return bgi::initgraph(bgi::VGA, bgi::VGAHI, "") < 0 ? 0 : 1;
}

int cierraGraficos() {
    bgi::closegraph(bgi::ALL_WINDOWS);
    return 1;
}

int leePixel(int x, int y) {
    return bgi::getpixel(x, y);
}

unsigned calculaTamanoImagen(int x1, int y1, int x2, int y2) {
    return bgi::imagesize(x1, y1, x2, y2);
}

void fijaEstiloTexto(int fuente, int direccion, int tamano) {
    bgi::settextstyle(fuente, direccion, tamano);
}

int mideAltoTexto(const char* texto) {
    // A null text is measured as an empty one, so callers need no test of their own.
    return bgi::textheight(texto != nullptr ? texto : "");
}

int mideAnchoTexto(const char* texto) {
    return bgi::textwidth(texto != nullptr ? texto : "");
}

int leeTeclaVentana() {
    int c = bgi::getch();
    std::printf("getch = %d\n", c);
    // A zero announces a key whose scan code needs a second read; bit 8 then keeps it apart from
    // the characters: 3Bh becomes 13Bh.
    if (c != 0) return c;
    std::printf("esperando mas...\n");
    // The scan code arrives as a signed byte (Alt+Ins is A2h): keep its eight bits.
    c = (bgi::getch() & 0xFF) | 0x100;
    std::printf("getch = %d", c);
    return c;
}

int despiertaTeclado() {
    bgi::despiertaLector();
    return 1;
}

void avisaOcioso(bool ocioso) {
    bgi::avisaOcioso(ocioso);
}

void avisaDetenido(bool detenido) {
    bgi::avisaDetenido(detenido);
}

bool alternaPantallaCompleta() {
    return bgi::conmutaPantallaCompleta();
}
