// The title screen shown once at start-up, before the machine is drawn.
#pragma once

// One text of the title screen, in white, font 2, horizontal.
struct TextoPresentacion {
    int x;
    int y;
    int tamano;
    const char* texto;
};

struct PlantillaPresentacion {
    // The raised box behind the title: corners, colour (also its border) and depth.
    int caja[4];
    int colorCaja;
    int profundidad;
    // The title, its two lines below and the five lines of credits.
    TextoPresentacion textos[8];
    // How long the title waits for a key, in seconds.
    int espera;
};

extern const PlantillaPresentacion plantillaPresentacion;
// Where the credit lines start among the texts, and how many there are; the help's information box
// and the demo's intro show them too.
constexpr int PRIMER_CREDITO = 3;
constexpr int NUMERO_CREDITOS = 5;

// Draws the title screen, waits up to 8 seconds for a key (which is consumed and not used; the
// first poll starts the keyboard thread), then clears the page.
void muestraPresentacion();
