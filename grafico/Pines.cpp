/*
 * Queues the label as a text command when all four display conditions hold, otherwise nothing.
 */
#include "grafico/Pines.h"

#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"

void Pines::pinta() {
    if (presente_ != 0 && visible_ != 0 && estado.repintaTodo() != 0 && estado.modoCronogramas() == 0)
        escribe.encola(x_, y_, color_, fuente_, direccion_, tamano_, texto_);
}
