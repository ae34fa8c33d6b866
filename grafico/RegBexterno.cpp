/*
 * Draws the value in hexadecimal whatever the presence and visibility flags say.
 */
#include "grafico/RegBexterno.h"

void RegBexterno::pinta() {
    char mostrado[TAMANO_MOSTRADO];
    formateaHexadecimal(mostrado);
    dibuja(mostrado);
}
