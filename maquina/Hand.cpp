/*
 * Hands bytes from the CPU to the parallel printer, strobing each one by itself, and turns the
 * printer's readiness into an interrupt or a DMA request. A data write runs the whole strobe and
 * ends in a status write, which can raise the request for the next byte; a busy change told to
 * notificaOcupado can raise it too.
 */
#include "maquina/Hand.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/Dma.h"
#include "maquina/Imp_paral.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

namespace {

// The request's path: to the interrupt controller in configuration 2, to the DMA controller in 3.
bool haciaPic() {
    return estado.configuracion() == CONFIGURACION_2;
}

} // namespace

uint8_t Hand::leePuerto(uint8_t puerto) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return 0;
    }
    // Bit 0 alone selects the register: 40h is data, 41h is status.
    if ((puerto & 1) == 0) return dato_.valor();
    // BUSY and STROBE are rebuilt from the printer and strobe_, whatever was last written to them;
    // the other bits read back as stored.
    uint8_t v = static_cast<uint8_t>(est_.valor() & ~(BIT_BUSY | BIT_STROBE));
    if (strobe_ != 0) v |= BIT_STROBE;
    if (impParal.ocupado() != 0) v |= BIT_BUSY;
    est_ = v;
    repinta(est_);
    return v;
}

void Hand::escribePuerto(uint8_t puerto, uint8_t valor) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return;
    }
    if ((puerto & 1) == 0)
        escribeDato(valor);
    else
        escribeEst(valor);
}

void Hand::escribeDato(uint8_t valor) {
    AnimacionForzada forzada;
    // With BIT_RETIRADA clear the request drops before the byte goes out, so the closing
    // escribeEst can raise a new one; with it set, the request drops at the end, and only if the
    // printer is busy.
    if ((est_.valor() & (BIT_PETICION | BIT_RETIRADA)) == BIT_PETICION) retiraPeticion();
    dato_ = valor;
    repinta(dato_);
    bus72.activa(0);
    est_ = static_cast<uint8_t>(est_.valor() | BIT_STROBE);
    repinta(est_);
    // The strobe: its start latches the byte, its end lets BUSY drop while the printer has room.
    strobe_ = 1;
    flecha27.activa();
    impParal.recibe(dato_.valor(), 1);
    strobe_ = 0;
    flecha27.desactiva();
    impParal.recibe(dato_.valor(), 0);
    // Going through escribeEst also tests the request again, which merely clearing the bit would
    // not.
    escribeEst(static_cast<uint8_t>(est_.valor() & ~BIT_STROBE));
    bus72.desactiva();
    if (impParal.ocupado() != 0 &&
        (est_.valor() & (BIT_PETICION | BIT_RETIRADA)) == (BIT_PETICION | BIT_RETIRADA))
        retiraPeticion();
}

void Hand::escribeEst(uint8_t valor) {
    est_ = valor;
    repinta(est_);
    if ((valor & BIT_PETICION) != 0 && impParal.ocupado() == 0) levantaPeticion();
}

// Updates the status bit and its box but raises no request, unlike notificaOcupado.
void Hand::fijaOcupado(int ocupado) {
    const uint8_t v = est_.valor();
    est_ = static_cast<uint8_t>(ocupado != 0 ? (v | BIT_BUSY) : (v & ~BIT_BUSY));
    repinta(est_);
}

void Hand::notificaOcupado(int ocupado) {
    fijaOcupado(ocupado);
    if (ocupado == 0 && (est_.valor() & BIT_PETICION) != 0) levantaPeticion();
}

void Hand::levantaPeticion() {
    if (presente_ == 0) return;
    AnimacionForzada forzada;
    if (haciaPic()) {
        // A request already up is not signalled again until retiraPeticion clears peticion_.
        if (peticion_ == 0) {
            redBuses.activaTransferencia(UR_INT, UR_HAND);
            peticion_ = 1;
            pic.activaLinea(lineaPic_);
        }
        return;
    }
    if (peticion_ == 0) {
        redBuses.activaTransferencia(UR_DREQ, UR_DMA);
        peticion_ = 1;
    }
    // Repeated on every call, even with peticion_ already 1, unlike the interrupt path.
    dma.pideTransferencia();
}

void Hand::retiraPeticion() {
    if (presente_ == 0) return;
    AnimacionForzada forzada;
    if (haciaPic()) {
        redBuses.desactivaTransferencia(UR_INT, UR_HAND);
    } else {
        redBuses.desactivaTransferencia(UR_DREQ, UR_DMA);
        dma.quitaPeticion();
    }
    peticion_ = 0;
}

void Hand::muestraLineas() {
    // In configuration 3 the DMA controller shows the request; the INTR arrow is the interrupt
    // controller's.
    if (presente_ == 0 || visible_ == 0 || peticion_ == 0 || !haciaPic()) return;
    AnimacionForzada forzada;
    flecha29.activa();
    flecha33.activa();
}

void Hand::reinicia() {
    if (presente_ == 0) return;
    // Zeroing peticion_ alone would leave the bus drawing active and, outside configuration 2, the
    // DMA request standing.
    if (peticion_ != 0) retiraPeticion();
    dato_ = 0;
    est_ = 0;
    strobe_ = 0;
    pinta();
}

void Hand::pinta() {
    if (!registrosVisibles(*this)) return;
    CajaConEtiqueta::pinta();
    dato_.pinta();
    est_.pinta();
}

void Hand::repinta(RegB& caja) {
    if (registrosVisibles(*this)) caja.pinta();
}
