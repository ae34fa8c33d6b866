/*
 * Moves characters between the ports and the serial link, one bit per slot. A port write goes
 * through transmite to the holding register and on to the shift register, which enviaBit empties;
 * recibeBitDeCaracter assembles the incoming byte, and a port read collects it. The inline
 * transmiteBit and recibeBit pace both directions by divisor_ and call in here only within a
 * character. fijaLineas must follow each change of the requests, RTS or TxD, since actualizaLineas
 * writes only the bits it prepared.
 */
#include "maquina/Usart.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/Imp_serie.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

// The stop-bit error shows only while control bit 0 is set, but it is remembered, so setting that
// bit later reveals it unless the errors were cleared. Right after a reset the byte is 01h, or 81h
// with the printer's DTR up.
uint8_t Usart::registroEstado() const {
    uint8_t v = 0;
    if (transmisorVacio_ != 0) v |= 0x01;
    if (datoDisponible_ != 0) v |= 0x02;
    if (errorSobrescritura_ != 0) v |= 0x04;
    if (errorParada_ != 0 && (ctrl_.valor() & BIT_ERROR_PARADA) != 0) v |= 0x08;
    if (rts_ != 0) v |= 0x20;
    if (impSerie.dtr() != 0) v |= 0x80;
    return v;
}

uint8_t Usart::leePuerto(uint8_t puerto) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return 0;
    }
    switch (puerto & 3) {
    case 0:
        retiraRx();
        datoDisponible_ = 0;
        return datoRecibido_;
    case 1:
        return datoTransmitir_;
    case 2:
        return registroEstado();
    default:
        estado.codigoError() = 2;
        return 0;
    }
}

void Usart::escribePuerto(uint8_t puerto, uint8_t valor) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return;
    }
    switch (puerto & 3) {
    case 0:
        datoRecibido_ = valor;
        break;
    case 1:
        transmite(valor);
        break;
    case 2:
        control(valor);
        break;
    default:
        estado.codigoError() = 2;
        break;
    }
}

void Usart::levantaTx() {
    AnimacionForzada forzada;
    redBuses.activaTransferencia(UR_TXRDY, UR_USART);
    peticionTx_ = 1;
    fijaLineas();
    pic.activaLinea(lineaTx_);
}

void Usart::levantaRx() {
    AnimacionForzada forzada;
    redBuses.activaTransferencia(UR_RXRDY, UR_USART);
    peticionRx_ = 1;
    fijaLineas();
    pic.activaLinea(lineaRx_);
}

void Usart::retiraTx() {
    AnimacionForzada forzada;
    redBuses.desactivaTransferencia(UR_TXRDY, UR_USART);
    peticionTx_ = 0;
    fijaLineas();
}

void Usart::retiraRx() {
    AnimacionForzada forzada;
    redBuses.desactivaTransferencia(UR_RXRDY, UR_USART);
    peticionRx_ = 0;
    fijaLineas();
}

// Callers set bitTx_ to 0 first, so that the next slot sends the start bit. The holding register
// counts as empty from here on, while its byte is still going out, so one more byte can be queued.
void Usart::cargaDesplazamiento() {
    dout_ = datoTransmitir_;
    repinta(dout_);
    transmitiendo_ = 1;
    transmisorVacio_ = 1;
    if ((ctrl_.valor() & BIT_INT_TX) != 0 && rts_ != 0 && peticionTx_ == 0) levantaTx();
}

void Usart::transmite(uint8_t valor) {
    reposoSerie.sal();
    datoTransmitir_ = valor;
    // An old request goes down before the load, because cargaDesplazamiento raises a new one only
    // when none is up.
    if (peticionTx_ != 0) retiraTx();
    if (transmitiendo_ == 0) {
        bitTx_ = 0;
        cargaDesplazamiento();
    } else {
        // The byte waits in the holding register; a further write replaces it.
        transmisorVacio_ = 0;
    }
}

void Usart::control(uint8_t valor) {
    reposoSerie.sal();
    ctrl_ = valor;
    repinta(ctrl_);
    divisor_ = (valor & BIT_RAPIDO) != 0 ? 1 : 3;
    // A byte already waiting raises its interrupt as soon as it is enabled. Clearing an enable bit
    // or RTS withdraws no request; that takes the data read or write, or a reset.
    if ((valor & BIT_INT_RX) != 0 && datoDisponible_ != 0 && peticionRx_ == 0) levantaRx();
    if ((valor & BIT_BORRA_ERRORES) != 0) errorParada_ = errorSobrescritura_ = 0;
    if ((valor & BIT_RTS) != 0) {
        fijaRts(1);
        if ((valor & BIT_INT_TX) != 0 && transmisorVacio_ != 0 && peticionTx_ == 0) levantaTx();
    } else {
        fijaRts(0);
    }
}

void Usart::fijaRts(int rts) {
    rts_ = rts;
    fijaLineas();
    AnimacionForzada forzada;
    if (rts != 0)
        flecha60.activa();
    else
        flecha60.desactiva();
}

void Usart::destella() {
    flecha58.activa();
    flecha58.desactiva();
}

// bitTx_ runs from 0 (start) through 1 to 8 (data, lowest bit first) to 9 (stop). 41h leaves as 0,
// then 1,0,0,0,0,0,1,0, then 1.
int Usart::enviaBit() {
    AnimacionForzada forzada;
    int nivel = 1;
    if (bitTx_ == 0) {
        nivel = 0;
        destella();
        bitTx_ = 1;
    } else if (bitTx_ <= 8) {
        nivel = dout_.valor() & 1;
        dout_ = static_cast<uint8_t>(dout_.valor() >> 1);
        repinta(dout_);
        destella();
        ++bitTx_;
    } else {
        // The stop bit; a waiting byte follows without an idle slot.
        if (transmisorVacio_ == 0) {
            bitTx_ = 0;
            cargaDesplazamiento();
        } else {
            transmitiendo_ = 0;
        }
        destella();
    }
    txd_ = nivel;
    fijaLineas();
    return nivel;
}

void Usart::recibeBitDeCaracter(int nivel) {
    if (bitRx_ <= 8) {
        // Bits enter at the top and move down, so after eight shifts the first one received is bit
        // 0.
        din_ = static_cast<uint8_t>((din_.valor() >> 1) | (nivel == 1 ? 0x80 : 0));
        repinta(din_);
        ++bitRx_;
        return;
    }
    // The stop bit: a bad one is still stored, with the error set.
    if (nivel == 0) errorParada_ = 1;
    // Tested before the flag is set below, or every byte would count as an overrun. The new byte
    // replaces the unread one.
    if (datoDisponible_ != 0) errorSobrescritura_ = 1;
    bitRx_ = 0;
    datoDisponible_ = 1;
    datoRecibido_ = din_.valor();
    if ((ctrl_.valor() & BIT_INT_RX) != 0) levantaRx();
}

void Usart::muestraLineas() {
    if (presente_ == 0 || visible_ == 0) return;
    AnimacionForzada forzada;
    if (peticionTx_ != 0) {
        flecha56.activa();
        flecha63.activa();
    }
    if (peticionRx_ != 0) {
        flecha57.activa();
        flecha62.activa();
    }
    if (rts_ != 0) flecha60.activa();
}

int Usart::ocupada() const {
    return presente_ != 0 && (transmisorVacio_ == 0 || transmitiendo_ == 1) ? 1 : 0;
}

void Usart::reinicia() {
    reposoSerie.sal();
    if (presente_ == 0) return;
    // The arrows follow the state they show.
    if (peticionTx_ != 0) retiraTx();
    if (peticionRx_ != 0) retiraRx();
    if (rts_ != 0) fijaRts(0);
    datoRecibido_ = datoTransmitir_ = 0;
    din_ = 0;
    dout_ = 0;
    ctrl_ = 0;
    divisor_ = 3;
    // TxD goes to 0, not to its resting 1, so enReposo answers false until a transmit slot sets
    // it.
    txd_ = errorParada_ = errorSobrescritura_ = 0;
    fijaLineas();
    bitRx_ = bitTx_ = cuentaRx_ = cuentaTx_ = 0;
    datoDisponible_ = transmitiendo_ = 0;
    transmisorVacio_ = 1;
    pinta();
}

void Usart::pinta() {
    if (!registrosVisibles(*this)) return;
    CajaConEtiqueta::pinta();
    din_.pinta();
    dout_.pinta();
    ctrl_.pinta();
}

void Usart::repinta(RegB& caja) {
    if (registrosVisibles(*this)) caja.pinta();
}
