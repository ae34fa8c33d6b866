/*
 * Carries characters bit by bit between the serial link and the printer's ring. Received bits
 * gather in octetoRx_ and enter the ring once their stop bit is good; print slots take them out.
 * The ring's fill drives flow control: the DTR line in one mode, XOFF and XON characters sent by
 * transmiteEnRanura in the other. A change of dtr_ or txd_ must be followed by fijaLineas, because
 * escribeLineas sends only the stored line bits.
 */
#include "maquina/Imp_serie.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/LineasControl.h"

void Imp_serie::fijaDtr(int dtr) {
    dtr_ = dtr;
    fijaLineas();
    AnimacionForzada forzada;
    if (dtr != 0)
        flecha61.activa();
    else
        flecha61.desactiva();
}

void Imp_serie::destella() {
    flecha59.activa();
    flecha59.desactiva();
}

void Imp_serie::avanza() {
    ++cuentaImpresion_;
    if (!ranuraImpresion()) return;
    // A printed character makes room.
    if (protocolo_ == PROTOCOLO_DTR && dtr_ == 0) fijaDtr(1);
    imprimeSiguiente();
}

// bitTx_ is 0 at rest or before a start bit, 1 to 8 for data, 9 for the stop bit and 10 for the
// idle slot. XOFF, 13h, leaves as 0, then 1 1 0 0 1 0 0 0, then 1.
int Imp_serie::transmiteEnRanura() {
    // Until escribeLineas gives the turn back, a further call answers 1 and leaves the character
    // where it was.
    if (estado.turnoImpresora() == 0) {
        estado.bitImpresora() = 0;
        return 1;
    }
    estado.turnoImpresora() = 0;
    estado.bitImpresora() = 1;
    int nivel = 1;
    if (bitTx_ == 0 && octetoTx_ == 0) {
        // Idle: the flow decision, on the count of waiting characters.
        const int espera = pendientes_.cuenta();
        if (estadoFlujo_ == XON && espera == 2) {
            octetoTx_ = XOFF;
            estadoFlujo_ = XOFF;
        } else if (estadoFlujo_ == XOFF && espera < 2) {
            estadoFlujo_ = XON;
            octetoTx_ = XON;
        }
    } else if (bitTx_ == 0) {
        AnimacionForzada forzada;
        enviandoFlujo_ = 1;
        destella();
        bitTx_ = 1;
        nivel = 0;
    } else if (bitTx_ <= 8) {
        AnimacionForzada forzada;
        destella();
        nivel = octetoTx_ & 1;
        octetoTx_ = static_cast<uint8_t>(octetoTx_ >> 1);
        ++bitTx_;
    } else if (bitTx_ == 9) {
        AnimacionForzada forzada;
        destella();
        bitTx_ = 10;
        enviandoFlujo_ = 0;
    } else {
        // One idle slot after each flow-control character.
        bitTx_ = 0;
        octetoTx_ = 0;
    }
    txd_ = nivel;
    fijaLineas();
    return nivel;
}

void Imp_serie::recibeBitDeCaracter(int nivel) {
    if (bitRx_ <= 8) {
        // Bits enter at the top, so after eight shifts the first one received is bit 0 and nothing
        // of the previous character remains.
        octetoRx_ = static_cast<uint8_t>((octetoRx_ >> 1) | (nivel == 1 ? 0x80 : 0));
        ++bitRx_;
    } else {
        bitRx_ = 0;
        if (nivel == 1) {
            pendientes_.mete(octetoRx_);
            if (protocolo_ == PROTOCOLO_DTR && pendientes_.estaLleno() && dtr_ != 0) fijaDtr(0);
        } else {
            // A bad stop bit: the character is dropped.
            octetoRx_ = 0;
        }
    }
}

void Imp_serie::fijaProtocolo(int modo) {
    // enReposo depends on the mode, so the rest ends before it changes.
    reposoSerie.sal();
    protocolo_ = modo != 0 ? PROTOCOLO_XON_XOFF : PROTOCOLO_DTR;
}

int Imp_serie::fijaVelocidad(int valor) {
    reposoSerie.sal();
    if (valor == 6) {
        divisorBit_ = 3;
        return 0;
    }
    if (valor == 18) {
        divisorBit_ = 1;
        return 0;
    }
    return 1;
}

void Imp_serie::muestraLineas() {
    if (presente_ == 0) return;
    if (protocolo_ == PROTOCOLO_DTR && !pendientes_.estaLleno()) {
        dtr_ = 1;
        fijaLineas();
    }
    if (dtr_ != 0 && visible_ != 0) {
        AnimacionForzada forzada;
        flecha61.activa();
    }
}

void Imp_serie::reinicia() {
    reposoSerie.sal();
    if (presente_ == 0) return;
    reiniciaAnillo();
    protocolo_ = PROTOCOLO_DTR;
    octetoRx_ = octetoTx_ = 0;
    divisorBit_ = 3;
    cuentaRx_ = cuentaTx_ = 0;
    estadoFlujo_ = XON;
    txd_ = enviandoFlujo_ = 0;
    fijaLineas();
    if (dtr_ != 0) fijaDtr(0);
}
