/*
 * Holds the two lines of text for the queue's overflow notice.
 */
#include "grafico/ColaDibujo.h"

const char* const ColaDibujo::LINEAS_DESBORDAMIENTO[2] = {
    "¡¡Error!!: Espacio de almacenamiento agotado.",
    "           Consulte a su distribuidor.",
};
