/*
 * Formats the value in hexadecimal into a local buffer, then draws it.
 */
#include "grafico/RegB.h"

#include "grafico/EstadoSimulacion.h"

void RegB::muestra() {
    char mostrado[TAMANO_MOSTRADO];
    formateaHexadecimal(mostrado);
    dibuja(mostrado);
}
