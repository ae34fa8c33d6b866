/*
 * Redraws and switches the highlight directly, without the visibility and display-level tests of
 * the base.
 */
#include "grafico/CajaComposicionActiva.h"

void CajaComposicionActiva::pinta() {
    dibuja();
}

void CajaComposicionActiva::activa() {
    fijaResaltado(1);
    dibujaActiva();
}

void CajaComposicionActiva::desactiva() {
    fijaResaltado(0);
    dibujaDesactivada();
}
