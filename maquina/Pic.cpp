/*
 * Follows each interrupt request from its arrival to its end and drives INTR. A request sets a bit
 * in `irr_`, and `evaluaIntr` raises INTR if that request may interrupt what is in service. The
 * CPU then calls `reconoce` with cycle 1, which moves the request to `isr_`, and with cycle 2,
 * which drops INTR and gives the vector. The end command clears the bit in service and evaluates
 * again, so a waiting request gets its turn.
 */
#include "maquina/Pic.h"

#include "grafico/BusFlecha.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/LineasControl.h"

namespace {

constexpr uint8_t bitDe(int n) {
    // For n = 8, the answer of `prioridad` for an empty byte, the mask leaves 0, so callers change
    // no bit and need no test of their own.
    return static_cast<uint8_t>((1u << n) & 0xFF);
}

} // namespace

void Pic::activaLinea(int entrada) {
    // Callers pass 0 to 3; any other number is taken modulo 4, never as a shift out of range.
    const int n = entrada & 3;
    irr_ = static_cast<uint8_t>(irr_.valor() | bitDe(n));
    repinta(irr_);
    evaluaIntr();
}

uint8_t Pic::reconoce(int ciclo) {
    if (ciclo == 1) {
        // With requests 06h and mask F8h, p is 1: `isr_` gains 02h and `irr_` drops to 04h. The
        // exclusive OR can only clear, because p was found among the set bits of `irr_`.
        const int p = prioridad(static_cast<uint8_t>(irr_.valor() & ~imr_.valor()));
        isr_ = static_cast<uint8_t>(isr_.valor() | bitDe(p));
        irr_ = static_cast<uint8_t>(irr_.valor() ^ bitDe(p));
        repinta(isr_);
        repinta(irr_);
        return 0;
    }
    if (ciclo == 2) {
        const uint8_t v = vectorEnServicio();
        flechaIntr(false);
        fijaIntr(0);
        return v;
    }
    return 0;
}

uint8_t Pic::vectorEnServicio() const {
    const int s = prioridad(isr_.valor());
    // s is 4 to 7 for a bit that has no vector box and 8 when nothing is in service; the test also
    // keeps the index inside the array.
    return s < NUMERO_ENTRADAS ? vector_[s].valor() : VECTOR_ESPURIO;
}

uint8_t Pic::leePuerto(uint8_t puerto) {
    const int r = puerto & 0x0F;
    switch (r) {
    case 1:
        return imr_.valor();
    case 2:
        return irr_.valor();
    case 3:
        return isr_.valor();
    case 4:
    case 5:
    case 6:
    case 7:
        // Register 4 is the vector of input 0, so port 26h reads `vector_[2]`.
        return vector_[r - 4].valor();
    case 12:
    case 13:
    case 14:
    case 15:
        estado.codigoError() = 2;
        return 0;
    default: // 0 and 8 to 11
        return 0;
    }
}

void Pic::escribePuerto(uint8_t puerto, uint8_t valor) {
    const int r = puerto & 0x0F;
    switch (r) {
    case 0:
        // Any other byte written to the command register has no effect.
        if (valor == FIN_INTERRUPCION) finInterrupcion();
        break;
    case 1:
        imr_ = valor;
        repinta(imr_);
        break;
    case 2:
        irr_ = valor;
        repinta(irr_);
        break;
    case 3:
        isr_ = valor;
        repinta(isr_);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        vector_[r - 4] = valor;
        repinta(vector_[r - 4]);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
        estado.codigoError() = 2;
        break;
    default: // 8 to 11
        break;
    }
}

void Pic::muestraLineas() {
    if (presente_ == 0 || visible_ == 0 || estado.modoCronogramas() != 0) return;
    AnimacionForzada forzada;
    if (nivelIntr_ == 1) flechaIntr(true);
}

void Pic::reinicia() {
    isr_ = 0;
    irr_ = 0;
    imr_ = 0xFF;
    for (RegB& v : vector_)
        v = 0;
    pinta();
}

void Pic::pinta() {
    if (visible_ == 0 || estado.modoActual() == NIVEL_NINGUNO || estado.modoCronogramas() != 0) return;
    CajaConEtiqueta::pinta();
    imr_.pinta();
    isr_.pinta();
    irr_.pinta();
    for (RegB& v : vector_)
        v.pinta();
}

void Pic::evaluaIntr() {
    const int p = prioridad(static_cast<uint8_t>(irr_.valor() & ~imr_.valor()));
    const int s = prioridad(isr_.valor());
    // The comparison is strict, so an input cannot interrupt its own service, and two empty bytes
    // (8 and 8) raise nothing. With input 2 in service, a request on 1 raises INTR and one on 3
    // waits.
    if (p < s && nivelIntr_ == 0) {
        AnimacionForzada forzada;
        flechaIntr(true);
        fijaIntr(1);
    }
}

void Pic::finInterrupcion() {
    // Ends the highest-priority service, which is the lowest set bit: 06h becomes 04h. With
    // nothing in service the byte stays 0.
    isr_ = static_cast<uint8_t>(isr_.valor() ^ bitDe(prioridad(isr_.valor())));
    repinta(isr_);
    evaluaIntr();
}

void Pic::repinta(RegB& caja) {
    if (visible_ == 0 || estado.modoActual() == NIVEL_NINGUNO || estado.modoCronogramas() != 0) return;
    caja.pinta();
}

void Pic::flechaIntr(bool encendida) {
    // The INTR arrow is `flecha02` of the bus network (374, 50 to 349, 50); INTR itself is
    // `nivelIntr_`.
    if (encendida)
        flecha02.activa();
    else
        flecha02.desactiva();
}
