/*
 * Carries out DMA transfers one numbered step at a time and keeps the picture in time with them.
 * Port accesses load the registers and start or stop the controller; a request then raises `hrq_`,
 * and `transfiere`, run once the bus is granted, alternates the sequencer's bus cycles with steps
 * that `ejecutaPaso` hands to the action method of the mode. `dreq_` decides whether another byte
 * moves, and `iniciado_` whether a request may ask for the bus. `paso_` links the transfer to the
 * control lines: the transfer sets it, and `escribeLineasDelPaso` uses it to pick a table row and
 * clears it after the closing one.
 */
#include "maquina/Dma.h"

#include <bit>

#include "grafico/Espera.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/RedBuses.h"
#include "maquina/AnimacionForzada.h"
#include "maquina/Hand.h"
#include "maquina/InterpreteDatos.h"
#include "maquina/LineasControl.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/Procesador.h"

namespace {

// The paths of a transfer light only where the controller is wired.
void enciende(UnidadRed origen, UnidadRed destino) {
    if (estado.configuracion() == CONFIGURACION_3) redBuses.activaTransferencia(origen, destino);
}
// A pair of paths, the first on screen 0, the second on screen 1.
void enciende(UnidadRed o0, UnidadRed d0, UnidadRed o1, UnidadRed d1) {
    if (estado.pantalla() == PANTALLA_CPU)
        enciende(o0, d0);
    else
        enciende(o1, d1);
}
void enciendeEnPantalla1(UnidadRed origen, UnidadRed destino) {
    if (estado.pantalla() == PANTALLA_PERIFERICOS) enciende(origen, destino);
}
// Both pairs put out whatever the screen: an unlit arrow stays as it is.
void apaga(UnidadRed origen, UnidadRed destino) {
    redBuses.desactivaTransferencia(origen, destino);
}
void apaga(UnidadRed o0, UnidadRed d0, UnidadRed o1, UnidadRed d1) {
    apaga(o0, d0);
    apaga(o1, d1);
}
// At display level 4 every byte moved makes one paced wait.
void esperaRapida() {
    if (estado.modoActual() == NIVEL_NINGUNO) espera.encola();
}

} // namespace

// Bit 1 wins over bit 2: 04h alone gives memory to peripheral and neither bit gives peripheral to
// memory, while both 02h and 06h give memory to memory. A control value of 0Ch is masked to 04h,
// so the block bit plays no part.
ModoDma Dma::modo() const {
    const int m = ctrl_.valor() & (BIT_MEMORIA_MEMORIA | BIT_HACIA_PERIFERICO);
    if (m == BIT_HACIA_PERIFERICO) return DMA_MEMORIA_PERIFERICO;
    if (m == 0) return DMA_PERIFERICO_MEMORIA;
    return DMA_MEMORIA_MEMORIA;
}

uint8_t Dma::leePuerto(uint8_t puerto) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return 0;
    }
    switch (puerto & 7) {
    case 0:
        return rf_.bajo();
    case 1:
        return rf_.alto();
    case 2:
        return cont_.bajo();
    case 3:
        return cont_.alto();
    case 4:
        return rd_.bajo();
    case 5:
        return rd_.alto();
    case 6:
        // Bit 7 reads 1 while stopped and 0 while started, when bit 0 is masked off as well. With
        // 0Ah in the control register the status is 8Ah before the start and 0Ah after it.
        return static_cast<uint8_t>(iniciado_ != 0 ? (ctrl_.valor() & 0x7E) : (ctrl_.valor() | 0x80));
    default:
        // Reading the start port starts the controller just as writing it does, so even a read
        // made only to look at the port has this effect.
        arranca();
        return 0;
    }
}

void Dma::escribePuerto(uint8_t puerto, uint8_t valor) {
    if (presente_ == 0) {
        estado.codigoError() = 2;
        return;
    }
    const int r = puerto & 7;
    // Each register stands twice, so that r picks the register and its bit 0 the half: port 53h
    // gives r = 3, the high byte of CONT.
    RegX* const registros[] = {&rf_, &rf_, &cont_, &cont_, &rd_, &rd_};
    if (r < 6) {
        RegX& x = *registros[r];
        if ((r & 1) == 0)
            x.bajo() = valor;
        else
            x.alto() = valor;
        repinta(x);
        return;
    }
    if (r == 6) {
        ctrl_ = valor;
        repinta(ctrl_);
        // The stop bit only stops. Writing a control value with it clear does not start the
        // controller; that takes an access to port 7 of the block.
        if ((valor & BIT_PARADA) != 0) iniciado_ = 0;
        return;
    }
    arranca();
}

void Dma::arranca() {
    iniciado_ = 1;
    ctrl_ = static_cast<uint8_t>(ctrl_.valor() & ~BIT_PARADA);
    repinta(ctrl_);
    // Memory to memory has no device to ask for the bus, so the start command makes the request
    // itself. The other modes wait for a call to `pideTransferencia`.
    if ((ctrl_.valor() & BIT_MEMORIA_MEMORIA) != 0) pideTransferencia();
}

void Dma::pideTransferencia() {
    dreq_ = 1;
    // The request is noted in `dreq_` even while stopped, but the bus is asked for only when
    // started. Testing `hrq_` keeps a repeated request from setting `paso_` back to 1 in the
    // middle of a transfer.
    if (iniciado_ == 1 && hrq_ == 0) {
        hrq_ = 1;
        AnimacionForzada forzada;
        enciende(UR_PERIFERICOS, UR_CPU, UR_HRQ, UR_DMA);
        paso_ = 1;
    }
}

void Dma::cicloBus(unsigned primero) {
    procesador.fijaMicroprograma(plantillaDma.codigos, plantillaDma.argumentos);
    procesador.ejecutaMicroprograma(primero);
}

// The mode is read once, so the whole grant follows one step table. Step 2 runs once per grant and
// the steps from 3 to the count step once per byte.
void Dma::transfiere() {
    AnimacionForzada forzada;
    paso_ = 2;
    const ModoDma m = modo();
    const PasosDma& p = pasos[m];
    ejecutaPaso(m, 2);
    bool primera = true;
    while (dreq_ == 1) {
        cicloBus(primera ? 0 : 1);
        primera = false;
        // The count step has no bus cycle after it here, because the next one depends on what
        // follows: another byte opens with `cicloBus(1)`, the terminal count with `cicloBus(0)`.
        // Memory to peripheral thus takes 8 cycles a byte: the opening one and one after each of
        // steps 3 to 9.
        for (int k = 3; k <= p.pasoCuenta; ++k) {
            paso_ = k;
            ejecutaPaso(m, k);
            if (k < p.pasoCuenta) cicloBus(0);
        }
        // Whether the request stays for another byte.
        if ((ctrl_.valor() & BIT_BLOQUE) != 0)
            dreq_ = 1;
        else if (m == DMA_MEMORIA_PERIFERICO)
            dreq_ = (hand.leePuerto(0x41) & Hand::BIT_RETIRADA) != 0 ? dreq_ : 0;
        // CONT is tested after its decrement, so a count of 1 moves one byte, and at least one
        // byte moves whatever the count. Clearing `dreq_` at the end of this block is what leaves
        // the loop in block mode, which has just set it to 1.
        if (cont_.valor() == 0) {
            cicloBus(0);
            paso_ = p.primerFin;
            iniciado_ = 0;
            ejecutaPaso(m, p.primerFin);
            cicloBus(0);
            paso_ = p.segundoFin;
            ejecutaPaso(m, p.segundoFin);
            dreq_ = 0;
        }
    }
    if (m == DMA_MEMORIA_PERIFERICO) cicloBus(0);
    paso_ = p.cierre;
    cierra(m);
    // The bus is given back but `iniciado_` stays 1 if the count has not run out, so the next
    // device request can raise `hrq_` again and carry on from the current RF and CONT.
    hrq_ = 0;
}

void Dma::ejecutaPaso(ModoDma m, int k) {
    // Each step is one clock count; its text shows while the steps' texts are shown.
    const char* texto = pasos[m].textos[k];
    if (procesador.pasoVisible() && texto != nullptr) pantalla.imprime(texto, 0);
    switch (m) {
    case DMA_MEMORIA_PERIFERICO:
        accionMemoriaPeriferico(k);
        break;
    case DMA_MEMORIA_MEMORIA:
        accionMemoriaMemoria(k);
        break;
    default:
        accionPerifericoMemoria(k);
        break;
    }
}

void Dma::senalAen() {
    enciende(UR_PERIFERICOS, UR_CPU, UR_AEN, UR_DMA);
}

void Dma::senalDack() {
    enciendeEnPantalla1(UR_DACK, UR_DMA);
}

void Dma::direccionDesde(RegX& r) {
    bus00.activa(1);
    memoria.fijaBloque1(r.valor());
    memoria.pinta();
}

void Dma::terminaCuenta() {
    // The line comes from the template, which gives 3. The step after this one puts out only the
    // arrow and does not touch the interrupt controller.
    pic.activaLinea(lineaPic_);
    enciendeEnPantalla1(UR_INT, UR_DMA);
}

void Dma::accionMemoriaPeriferico(int k) {
    switch (k) {
    case 2:
        senalAen();
        break;
    case 3:
        senalDack();
        break;
    case 4:
        direccionDesde(rf_);
        break;
    case 5:
        enciende(UR_PERIFERICOS, UR_MRD, UR_MRD, UR_DMA);
        break;
    case 6:
        bus16.activa(0);
        break;
    case 7:
        enciende(UR_DMA, UR_IOW);
        break;
    case 8:
        // The byte goes straight from memory to the port without passing through `dato_`. It must
        // move before step 9 advances RF, and the wait comes before the paths go out so that they
        // stay lit during it.
        hand.escribePuerto(0x40, memoria.octeto(rf_.valor()));
        esperaRapida();
        apaga(UR_DMA, UR_IOW);
        apaga(UR_PERIFERICOS, UR_MRD, UR_MRD, UR_DMA);
        bus16.desactiva();
        bus00.desactiva();
        break;
    case 9:
        ++rf_;
        repinta(rf_);
        break;
    case 10:
        --cont_;
        repinta(cont_);
        break;
    case 11:
        terminaCuenta();
        break;
    case 12:
        apaga(UR_INT, UR_DMA);
        break;
    default:
        break;
    }
}

void Dma::accionMemoriaMemoria(int k) {
    switch (k) {
    case 2:
        senalAen();
        break;
    case 3:
        direccionDesde(rf_);
        break;
    case 4:
        enciende(UR_PERIFERICOS, UR_MRD, UR_MRD, UR_DMA);
        break;
    case 5:
        bus15.activa(0);
        break;
    case 6:
        // The latch holds the byte between the read and the write, which use the address and data
        // buses in turn. Bytes are copied singly in ascending order, so with RD = RF + 1 each read
        // finds the byte just written and the first one fills the block.
        dato_ = memoria.octeto(rf_.valor());
        repinta(dato_);
        apaga(UR_PERIFERICOS, UR_MRD, UR_MRD, UR_DMA);
        bus15.desactiva();
        bus00.desactiva();
        break;
    case 7:
        direccionDesde(rd_);
        break;
    case 8:
        bus15.activa(1);
        break;
    case 9:
        enciende(UR_PERIFERICOS, UR_MWR, UR_MWR, UR_DMA);
        break;
    case 10:
        memoria.octeto(rd_.valor()) = dato_.valor();
        memoria.marcaDireccion(rd_.valor());
        memoria.pinta();
        esperaRapida();
        apaga(UR_PERIFERICOS, UR_MWR, UR_MWR, UR_DMA);
        bus15.desactiva();
        bus00.desactiva();
        break;
    case 11:
        ++rf_;
        repinta(rf_);
        break;
    case 12:
        ++rd_;
        repinta(rd_);
        break;
    case 13:
        --cont_;
        repinta(cont_);
        break;
    case 14:
        terminaCuenta();
        break;
    case 15:
        apaga(UR_INT, UR_DMA);
        break;
    default:
        break;
    }
}

void Dma::accionPerifericoMemoria(int k) {
    switch (k) {
    case 5:
        enciende(UR_DMA, UR_IOR);
        break;
    case 6:
        bus16.activa(1);
        break;
    case 7:
        enciende(UR_PERIFERICOS, UR_MWR, UR_MWR, UR_DMA);
        break;
    case 8: {
        const uint8_t v = hand.leePuerto(0x40);
        memoria.octeto(rf_.valor()) = v;
        memoria.marcaDireccion(rf_.valor());
        memoria.pinta();
        esperaRapida();
        apaga(UR_PERIFERICOS, UR_MWR, UR_MWR, UR_DMA);
        apaga(UR_DMA, UR_IOR);
        bus16.desactiva();
        bus00.desactiva();
        break;
    }
    // Sharing these steps relies on both modes using the same numbers for them; renumbering one
    // mode's table means splitting this case.
    default:
        // Steps 2 to 4 and 9 to 12 are those of memory to peripheral.
        accionMemoriaPeriferico(k);
        break;
    }
}

void Dma::cierra(ModoDma m) {
    if (m != DMA_MEMORIA_MEMORIA) apaga(UR_DACK, UR_DMA);
    apaga(UR_AEN, UR_DMA);
    apaga(UR_HRQ, UR_DMA);
    // Only step 6 of memory to memory paints DATO, so only that mode has a latch to cover. The
    // full-repaint flag is up for this single paint and ends at 0 whatever it held before.
    if (m == DMA_MEMORIA_MEMORIA && registrosVisibles(*this)) {
        // The data latch hidden again.
        estado.repintaTodo() = 1;
        fondoDato_.pinta();
        estado.repintaTodo() = 0;
    }
}

void Dma::escribeLineasDelPaso() {
    // A step outside the table falls back to row 0, which is empty in every mode.
    const FilaLineasDma& f = lineas[modo()][paso_ < NUMERO_PASOS ? paso_ : 0];
    // `b & (b - 1)` drops the lowest set bit, so the loop visits just the lines named: a mask with
    // bits 48 and 50 gives 48, then 50.
    for (uint64_t b = f.pone; b != 0; b &= b - 1)
        lineasControl.pone(static_cast<unsigned>(std::countr_zero(b)));
    for (uint64_t b = f.quita; b != 0; b &= b - 1)
        lineasControl.quita(static_cast<unsigned>(std::countr_zero(b)));
    if (f.direccion != FUENTE_NINGUNA) {
        const uint16_t d = f.direccion == FUENTE_RF ? rf_.valor() : rd_.valor();
        // The address is split low byte first: 1234h puts 34h in byte 0 and 12h in byte 1.
        lineasControl.octeto(0).fija(d & 0xFF);
        lineasControl.octeto(1).fija(d >> 8);
    }
    if (f.dato != FUENTE_NINGUNA) {
        uint8_t v = dato_.valor();
        if (f.dato == FUENTE_MEMORIA_RF) v = memoria.octeto(rf_.valor());
        // This takes the data register itself and not `leePuerto`, so showing the lines makes no
        // port access.
        if (f.dato == FUENTE_HAND) v = hand.dato().valor();
        lineasControl.octeto(2).fija(v);
    }
    // The closing row is written once; after it the controller counts as idle and `escribeLineas`
    // does nothing until the next request sets `paso_`.
    if (f.ultima) paso_ = 0;
}

void Dma::muestraLineas() {
    if (presente_ == 0) return;
    AnimacionForzada forzada;
    // This arrow stands for a device's request, so it is left out in memory to memory, where the
    // controller raises `dreq_` itself.
    if (dreq_ == 1 && (ctrl_.valor() & BIT_MEMORIA_MEMORIA) == 0) {
        flecha29.activa();
        flecha34.activa();
    }
    if (hrq_ == 1 && iniciado_ == 1 && estado.pantalla() == PANTALLA_PERIFERICOS &&
        estado.configuracion() == CONFIGURACION_3) {
        flecha36.activa();
        flecha48.activa();
    }
}

void Dma::reinicia() {
    if (presente_ == 0) return;
    ctrl_ = 0;
    rf_ = uint16_t{0};
    cont_ = uint16_t{0};
    rd_ = uint16_t{0};
    dato_ = 0;
    hrq_ = dreq_ = iniciado_ = 0;
    pinta();
}

void Dma::pinta() {
    if (!registrosVisibles(*this)) return;
    CajaConEtiqueta::pinta();
    ctrl_.pinta();
    rf_.pinta();
    rd_.pinta();
    cont_.pinta();
}

void Dma::repinta(RegB& caja) {
    if (registrosVisibles(*this)) caja.pinta();
}

void Dma::repinta(RegX& caja) {
    if (registrosVisibles(*this)) caja.pinta();
}
