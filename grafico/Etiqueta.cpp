/*
 * Puts the bar down before the text so that the text ends on top; a null `mostrado` selects the
 * stored text.
 */
#include "grafico/Etiqueta.h"

#include "grafico/ComandosDibujo.h"

void Etiqueta::pinta(const char* mostrado) const {
    barra_.pinta();
    escribeTexto(color_, mostrado);
}

void Etiqueta::escribeTexto(int color, const char* mostrado) const {
    ::escribe.encola(x_, y_, color, fuente_, direccion_, tamano_, mostrado != nullptr ? mostrado : texto_);
}
