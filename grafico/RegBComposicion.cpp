/*
 * Writes label and value into a buffer that must hold TAMANO_MOSTRADO bytes, then draws it with no
 * visibility test.
 */
#include "grafico/RegBComposicion.h"

#include <cstdio>

void RegBComposicion::formateaDecimal(char* destino) const {
    char sufijo[8];
    std::snprintf(sufijo, sizeof sufijo, " %02u", static_cast<unsigned>(valor_));
    // For 7 the text is " 07", already three characters, so the cut changes nothing.
    sufijo[3] = '\0';
    std::snprintf(destino, TAMANO_MOSTRADO, "%s%s", etiqueta_.texto(), sufijo);
}

void RegBComposicion::formateaHexadecimal(char* destino) const {
    std::snprintf(destino, TAMANO_MOSTRADO, "%s %02X", etiqueta_.texto(), static_cast<unsigned>(valor_));
}

void RegBComposicion::pinta() {
    char mostrado[TAMANO_MOSTRADO];
    formateaDecimal(mostrado);
    dibuja(mostrado);
}
