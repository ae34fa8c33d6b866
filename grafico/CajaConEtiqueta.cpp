/*
 * Paints a box and then its label, in that order so that the box's fill cannot cover the text.
 */
#include "grafico/CajaConEtiqueta.h"

#include "grafico/EstadoSimulacion.h"

void CajaConEtiqueta::pinta() {
    if (presente_ != 0 && visible_ != 0 && estado.repintaTodo() != 0 && estado.modoCronogramas() == 0)
        dibuja();
}

void CajaConEtiqueta::dibuja(const char* mostrado) {
    Caja::pinta();
    etiqueta_.pinta(mostrado);
}
