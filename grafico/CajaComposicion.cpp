/*
 * Draws box and label directly, without the repaint test its base applies.
 */
#include "grafico/CajaComposicion.h"

void CajaComposicion::pinta() {
    dibuja();
}
