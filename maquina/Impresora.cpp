/*
 * Paints the printer and moves its waiting characters, one per call and oldest first, from the
 * ring to the paper window.
 */
#include "maquina/Impresora.h"

#include "grafico/Colores.h"
#include "grafico/Escribe.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Ventana.h"

void Impresora::pinta() {
    if (presente_ == 0 || visible_ == 0 || estado.ventanaImpresora() != 0 || estado.modoCronogramas() != 0)
        return;
    CajaComposicion::pinta();
    for (Caja& c : partes_)
        c.pinta();
    for (int i = 0; i < 5; ++i)
        escribe.encola(436, 362 + 2 * i, NEGRO, 2, 0, 5, "-|-");
}

void Impresora::imprimeSiguiente() {
    // With an empty ring nothing is written, which lets Imp_serie::avanza call this without a
    // test.
    if (!pendientes_.estaVacio()) ventana.escribe(pendientes_.saca());
}

void Impresora::reiniciaAnillo() {
    pendientes_.limpia();
    cuentaImpresion_ = 0;
}
