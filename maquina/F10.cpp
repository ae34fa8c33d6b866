/*
 * Carries a press of the button from the request to its release: the press sets the level and
 * signals the interrupt controller at once, then the clock counts periods until the level drops.
 * Drawing is conditional throughout, so a hidden button still interrupts.
 */
#include "maquina/F10.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

void F10::pulsa() {
    fijaPulsado(1);
    const bool dibuja = visible_ != 0 && estado.modoCronogramas() == 0;
    if (dibuja) {
        AnimacionForzada forzada;
        activa();
        flecha04.activa();
    }
    pic.activaLinea(lineaPic_);
    if (dibuja && estado.modoActual() < NIVEL_REGISTROS) {
        AnimacionForzada forzada;
        desactiva();
        flecha04.desactiva();
    }
}

void F10::avanzaPulsado() {
    if (visible_ != 0 && estado.modoActual() > NIVEL_LINEAS && estado.modoCronogramas() == 0) {
        AnimacionForzada forzada;
        desactiva();
        flecha04.desactiva();
    }
    // Calls bring the count to 1, 2 and 3; the fourth zeroes it, so the next press starts afresh.
    if (++cuenta_ == PERIODOS_PULSADO) {
        cuenta_ = 0;
        fijaPulsado(0);
    }
}

void F10::pinta() {
    if (visible_ == 0 || estado.modoCronogramas() != 0) return;
    CajaComposicionActiva::pinta();
}
