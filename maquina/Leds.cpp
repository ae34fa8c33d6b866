/*
 * Keeps the byte shown by the LEDs and draws value box and lamps from it, so a repaint needs no
 * other input.
 */
#include "maquina/Leds.h"

#include "grafico/EstadoSimulacion.h"
#include "maquina/LineasControl.h"

void Leds::fija(uint8_t octeto) {
    const bool cambia = octeto != bits_.valor();
    bits_ = octeto;
    if (cambia) pinta();
}

void Leds::reinicia() {
    if (presente_ != 0) bits_ = 0;
    pinta();
}

void Leds::pinta() {
    if (presente_ == 0 || visible_ == 0 || estado.modoCronogramas() != 0) return;
    if (estado.repintaTodo() != 0) Caja::pinta();
    bits_.pinta();
    for (int i = 0; i < NUMERO_LEDS; ++i) {
        // Byte 05h lights lamps 0 and 2 and puts out the other six.
        if ((bits_.valor() >> i & 1) != 0)
            lamparas_[i].pintaActiva();
        else
            lamparas_[i].desactiva();
    }
}
