/*
 * Keeps the switches' state in a single byte and draws it as a value box and a row of levers. A
 * toggle, a new value or a reset changes the byte first and then repaints from it, so the levers
 * hold no position of their own.
 */
#include "maquina/Mswitchs.h"

#include "grafico/EstadoSimulacion.h"
#include "maquina/LineasControl.h"

bool Mswitchs::seMuestra() const {
    return presente_ != 0 && visible_ != 0 && estado.modoCronogramas() == 0;
}

void Mswitchs::conmuta(int n) {
    if (presente_ == 0 || n < 0 || n >= NUMERO_INTERRUPTORES) return;
    // The exclusive OR flips bit n alone: 05h with n = 2 becomes 01h, and 05h again the next time.
    bits_ = static_cast<uint8_t>(bits_.valor() ^ (1u << n));
    if (visible_ != 0 && estado.modoCronogramas() == 0) bits_.pinta();
    pintaInterruptor(n);
}

void Mswitchs::fija(uint8_t valor) {
    bits_ = valor;
    pinta();
}

void Mswitchs::pintaInterruptor(int n) {
    if (!seMuestra() || n < 0 || n >= NUMERO_INTERRUPTORES) return;
    const int activa = (bits_.valor() >> n & 1) != 0 ? MITAD_UNO : MITAD_CERO;
    CajaActiva& otra = palancas_[n][1 - activa];
    CajaActiva& propia = palancas_[n][activa];
    const bool todo = estado.repintaTodo() != 0;
    // A half already in the right state is skipped, except on a full repaint, when both are drawn.
    if (otra.activada() != 0 || todo) otra.desactiva();
    if (propia.activada() == 0 || todo) {
        propia.pintaActiva();
        // The half's text is a pin name, which draws only on full repaints.
        const int repinta = estado.repintaTodo();
        estado.repintaTodo() = 1;
        rotulos_[n][activa].pinta();
        // The caller's flag comes back at once, so the forced repaint covers this text only.
        estado.repintaTodo() = repinta;
    }
}

void Mswitchs::reinicia() {
    if (presente_ != 0) bits_ = 0;
    pinta();
}

void Mswitchs::pinta() {
    if (!seMuestra()) return;
    if (estado.repintaTodo() != 0) Caja::pinta();
    bits_.pinta();
    for (int n = 0; n < NUMERO_INTERRUPTORES; ++n)
        pintaInterruptor(n);
}
