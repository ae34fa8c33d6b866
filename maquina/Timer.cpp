/*
 * Handles the timer steps that have something to show or a match to signal, plus port access,
 * reset and painting. The inline avanza ends a finished OUT pulse first, then calls in here when
 * the display is on or the new count equals the compare value. Equality is tested only on a step,
 * not on a port write.
 */
#include "maquina/Timer.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "grafico/Tablero.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

void Timer::avanzaContador(uint8_t siguiente) {
    const bool muestra = estado.modoActual() != NIVEL_NINGUNO;
    AnimacionForzada forzada;
    if (muestra) {
        cajaClk2.activa();
        flecha05.activa();
    }
    cont_ = siguiente;
    repinta(cont_);
    if (cont_.valor() == comp_.valor()) {
        // A match while OUT is high keeps it high and does not restart its count.
        if (muestra) flecha06.activa();
        fijaSalida(1);
        pic.activaLinea(lineaPic_);
        if (muestra) flecha06.desactiva();
    }
    if (muestra) {
        cajaClk2.desactiva();
        flecha05.desactiva();
    }
}

uint8_t Timer::leePuerto(uint8_t puerto) {
    return (puerto & 1) == 0 ? cont_.valor() : comp_.valor();
}

void Timer::escribePuerto(uint8_t puerto, uint8_t valor) {
    RegB& caja = (puerto & 1) == 0 ? cont_ : comp_;
    caja = valor;
    repinta(caja);
}

void Timer::reinicia() {
    cuentaPulso_ = 0;
    fijaSalida(0);
    // Both registers end at 0 without a match; left unprogrammed, the first comes 256 periods
    // later, when FFh wraps to 0.
    comp_ = 0;
    cont_ = 0;
    pinta();
}

void Timer::pinta() {
    if (!registrosVisibles(*this)) return;
    CajaConEtiqueta::pinta();
    cont_.pinta();
    comp_.pinta();
}

void Timer::repinta(RegB& caja) {
    if (!registrosVisibles(*this)) return;
    caja.pinta();
}
