/*
 * Turns the 16-bit value into text and draws it highlighted, plain, or replaced by a typed text;
 * each drawing formats into its own local buffer first.
 */
#include "grafico/RegX.h"

#include <cstdio>

#include "grafico/EstadoSimulacion.h"
#include "grafico/TextoUtf8.h"
#include "grafico/Utilidades.h"

// The high byte comes first: 0x2000 is split into 20 and 00.
void RegX::formatea(char* destino) const {
    const unsigned v = valor();
    std::snprintf(destino, TAMANO_MOSTRADO, "%s %02X %02X", etiqueta_.texto(), v >> 8, v & 0xFF);
}

void RegX::resalta() {
    if (!puedeResaltar()) return;
    char mostrado[TAMANO_MOSTRADO];
    formatea(mostrado);
    // The flags stay set after the pause, until `desactiva` clears them.
    fijaResaltado(1);
    dibujaActiva(mostrado);
    retarda(200);
}

void RegX::dibujaSinResaltar() {
    if (!puedeResaltar()) return;
    char mostrado[TAMANO_MOSTRADO];
    formatea(mostrado);
    dibujaDesactivada(mostrado);
}

void RegX::muestraTexto(const char* texto) {
    if (visible_ == 0 || estado.modoActual() == NIVEL_NINGUNO || estado.modoCronogramas() != 0) return;
    char mostrado[TAMANO_MOSTRADO];
    // A 13-byte label gives n = 14, which leaves 17 bytes for the text.
    const int n = std::snprintf(mostrado, sizeof mostrado, "%s ", etiqueta_.texto());
    // What does not fit is left out between two characters.
    textoUtf8::copiaCortada(mostrado + n, texto, TAMANO_MOSTRADO - 1 - n, TAMANO_MOSTRADO);
    etiqueta_.escribe(mostrado);
}
