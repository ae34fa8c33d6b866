#include "maquina/Pio.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/Leds.h"
#include "maquina/LineasControl.h"
#include "maquina/Mswitchs.h"

namespace {

// The wiring of the two configurations that have the port.
constexpr int CON_LEDS_E_INTERRUPTORES = CONFIGURACION_0;
constexpr int CON_IMPRESORA = CONFIGURACION_1;

constexpr uint8_t BIT_BUSY = 1 << 0;
constexpr uint8_t BIT_STROBE = 1 << 1;

// A bus pulse: its counter runs while it lasts, and at the second period both return to 0.
void avanzaPulso(int& pulso, int& cuenta) {
    if (pulso == 1 && ++cuenta == Pio::PERIODOS_PULSO) {
        cuenta = 0;
        pulso = 0;
    }
}

} // namespace

uint8_t Pio::leePuerto(uint8_t puerto) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return 0;
    }
    switch (puerto & 3) {
    case 0:
        return leePuertoA();
    case 1:
        return pb_.valor();
    case 2:
        return ca_.valor();
    default:
        return cb_.valor();
    }
}

void Pio::escribePuerto(uint8_t puerto, uint8_t valor) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return;
    }
    switch (puerto & 3) {
    case 0:
        escribePuertoA(valor);
        break;
    case 1:
        escribePuertoB(valor);
        break;
    case 2:
        ca_ = valor;
        repinta(ca_);
        break;
    default:
        cb_ = valor;
        repinta(cb_);
        break;
    }
}

void Pio::escribePuertoA(uint8_t valor) {
    AnimacionForzada forzada;
    pa_ = valor;
    repinta(pa_);
    if (estado.configuracion() != CON_IMPRESORA || (ca_.valor() & BIT_STROBE) != 0) return;
    // Every write with the strobe bit set strobes again; the falling edge hands nothing over.
    if ((pa_.valor() & BIT_STROBE) != 0) {
        flecha27.activa();
        if (impresora_.recibe != nullptr) impresora_.recibe(salidasB());
    } else {
        flecha27.desactiva();
    }
}

void Pio::escribePuertoB(uint8_t valor) {
    AnimacionForzada forzada;
    pb_ = valor;
    repinta(pb_);
    if (cb_.valor() == 0xFF) return; // no output bit
    if (estado.configuracion() == CON_LEDS_E_INTERRUPTORES) {
        bus71.activa(0);
        pulsoB_ = 1;
        fijaBitsPulsos();
        leds.fija(salidasB());
        bus71.desactiva();
    } else if (estado.configuracion() == CON_IMPRESORA) {
        // The printer takes the byte only at the strobe.
        bus72.activa(0);
        bus72.desactiva();
    }
}

uint8_t Pio::leePuertoA() {
    AnimacionForzada forzada;
    if (estado.configuracion() == CON_LEDS_E_INTERRUPTORES && ca_.valor() != 0) {
        // Input bits from the switches; output bits keep the value last written.
        pa_ = static_cast<uint8_t>(pa_.valor() & ~ca_.valor());
        bus70.activa(0);
        pulsoA_ = 1;
        fijaBitsPulsos();
        pa_ = static_cast<uint8_t>(pa_.valor() | (ca_.valor() & mswitchs.valor()));
        repinta(pa_);
        bus70.desactiva();
    } else if (estado.configuracion() == CON_IMPRESORA && (ca_.valor() & BIT_BUSY) != 0) {
        const bool ocupada = impresora_.ocupada != nullptr && impresora_.ocupada() != 0;
        pa_ = static_cast<uint8_t>(ocupada ? pa_.valor() | BIT_BUSY : pa_.valor() & ~BIT_BUSY);
        repinta(pa_);
    }
    return pa_.valor();
}

void Pio::avanzaPulsos() {
    avanzaPulso(pulsoB_, cuentaB_);
    avanzaPulso(pulsoA_, cuentaA_);
    fijaBitsPulsos();
}

void Pio::reinicia() {
    pa_ = 0;
    pb_ = 0;
    ca_ = 0xFF;
    cb_ = 0xFF;
    pinta();
}

void Pio::pinta() {
    if (!registrosVisibles(*this)) return;
    CajaConEtiqueta::pinta();
    ca_.pinta();
    pa_.pinta();
    cb_.pinta();
    pb_.pinta();
}

void Pio::repinta(RegB& caja) {
    if (!registrosVisibles(*this)) return;
    caja.pinta();
}
