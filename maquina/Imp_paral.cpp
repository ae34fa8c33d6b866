#include "maquina/Imp_paral.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/Hand.h"
#include "maquina/LineasControl.h"

namespace {

// The handshake port drives the printer in these configurations.
bool conPuertoHand() {
    const int c = estado.configuracion();
    return c == CONFIGURACION_2 || c == CONFIGURACION_3;
}

} // namespace

void Imp_paral::fijaOcupado(int ocupado) {
    ocupado_ = ocupado;
    AnimacionForzada forzada;
    if (ocupado != 0)
        flecha28.activa();
    else
        flecha28.desactiva();
}

void Imp_paral::recibe(uint8_t octeto, int strobe) {
    if (strobe != 0) {
        pulsoStb_ = 1;
        pulsoBus_ = 1;
        if (pendientes_.estaLleno()) return; // the byte is lost, BUSY stays as it is
        fijaOcupado(1);
        pulsoBusy_ = 1;
        cuentaBusy_ = 0;
        if (conPuertoHand()) hand.fijaOcupado(1);
        pendientes_.mete(octeto);
        return;
    }
    if (pendientes_.estaLleno()) return;
    fijaOcupado(0);
    if (conPuertoHand()) hand.fijaOcupado(0);
}

void Imp_paral::avanzaPulsos() {
    if (pulsoStb_ == 1 && ++cuentaStb_ == 2) pulsoStb_ = cuentaStb_ = 0;
    if (pulsoBusy_ == 1 && cuentaBusy_ < 1) ++cuentaBusy_;
    if (pulsoBus_ == 1 && ++cuentaBus_ == 3) pulsoBus_ = cuentaBus_ = 0;
}

void Imp_paral::imprimeEnRanura() {
    if (!pendientes_.estaVacio()) {
        if (ocupado_ == 0) {
            fijaOcupado(1);
            pulsoBusy_ = 1;
            cuentaBusy_ = 0;
            if (conPuertoHand()) hand.notificaOcupado(1);
        }
        imprimeSiguiente();
        fijaOcupado(0);
    }
    // At every print slot, printed or not: an enabled request that is not up rises again.
    if (conPuertoHand()) hand.notificaOcupado(0);
}

void Imp_paral::muestraLineas() {
    if (presente_ == 0 || visible_ == 0) return;
    if (pendientes_.estaLleno()) {
        ocupado_ = 1;
        pulsoBusy_ = 1;
        cuentaBusy_ = 0;
    }
    if (ocupado_ != 0) {
        AnimacionForzada forzada;
        flecha28.activa();
    }
}

void Imp_paral::reinicia() {
    if (presente_ == 0) return;
    reiniciaAnillo();
    pulsoStb_ = cuentaStb_ = cuentaBusy_ = pulsoBusy_ = 0;
    // An empty ring leaves the printer ready.
    if (ocupado_ != 0) fijaOcupado(0);
}
