// Where the devices, the decoder box and the timing-diagram recorder plug into the CPU's run and
// the peripheral clock. Each device has a fixed place, in the order in which the devices write
// their control lines after every micro-operation; a device joins by filling its place with the
// operations it has (a `RegistroDispositivo` beside its global object, or a row of the starting
// table in EnganchesMaquinaDatos.cpp); an empty operation is skipped. The interrupt controller is
// wired in the starting table.
//
// The table holds plain function pointers and is constant-initialised, so that a device may join
// from any file's static initialiser and the CPU's hot loop pays one pointer test per call.
// Main thread only.
#pragma once

#include "maquina/LineasControl.h"

// The places, in the order in which the devices write their lines.
enum PuestoDispositivo : int {
    PUESTO_F10,       // botonF10, the F10 push-button
    PUESTO_PIC,       // pic, the interrupt controller
    PUESTO_TIMER,     // timer
    PUESTO_LEDS,      // leds
    PUESTO_MSWITCHS,  // mswitchs, the micro-switches
    PUESTO_PIO,       // pio, the parallel port
    PUESTO_IMP_PARAL, // impParal, the parallel printer
    PUESTO_HAND,      // hand, the handshake port
    PUESTO_DMA,       // dma, the DMA controller
    PUESTO_USART,     // usart, the serial port
    PUESTO_IMP_SERIE, // impSerie, the serial printer
    NUMERO_PUESTOS
};

// What a device offers; each operation is optional.
struct EngancheDispositivo {
    // Every device: its control lines, after every micro-operation (`actualizaLineas`).
    void (*actualizaLineas)() = nullptr;
    // The interrupt controller, the printers, the DMA controller, the handshake and serial
    // ports: their arrows lit again at the start of a run (`muestraLineas`).
    void (*muestraLineas)() = nullptr;
    // The timer, the printers, the F10 button and the parallel port: one clock period (`avanza`).
    void (*avanza)() = nullptr;
    // The serial port and the serial printer: one turn of the serial link, the level put on the
    // transmit line (`transmiteBit`) and the level seen on the receive line (`recibeBit`).
    int (*transmiteBit)() = nullptr;
    void (*recibeBit)(int nivel) = nullptr;
    // The printers: characters waiting in their ring (`Impresora::tienePendientes`); the serial
    // port: a character still going out (`Usart::ocupada`).
    int (*tienePendientes)() = nullptr;
    // The serial printer: a flow-control character going out (`Imp_serie::transmitiendo`).
    int (*transmitiendo)() = nullptr;
    // The printers: their clock divider (`Impresora::divisor`).
    void (*fijaDivisor)(int divisor) = nullptr;
    // The DMA controller: it requests the bus and has been started (`Dma::peticionBus` and
    // `Dma::habilitado`), and the step of its transfer (`Dma::estado`).
    int (*pideBus)() = nullptr;
    int (*pasoTransferencia)() = nullptr;
};

class EnganchesMaquina {
  public:
    constexpr EnganchesMaquina() = default;
    // The starting table: one row per place.
    constexpr explicit EnganchesMaquina(const EngancheDispositivo (&filas)[NUMERO_PUESTOS]) {
        for (int i = 0; i < NUMERO_PUESTOS; ++i)
            dispositivos_[i] = filas[i];
    }
    EnganchesMaquina(const EnganchesMaquina&) = delete;
    EnganchesMaquina& operator=(const EnganchesMaquina&) = delete;

    const EngancheDispositivo& dispositivo(PuestoDispositivo p) const { return dispositivos_[p]; }
    // A device takes its place; a later call for the same place replaces the earlier one.
    void registra(PuestoDispositivo p, const EngancheDispositivo& e) { dispositivos_[p] = e; }

    // Every device's lines, in the order of the places.
    void actualizaLineas() const {
        for (const EngancheDispositivo& e : dispositivos_)
            if (e.actualizaLineas != nullptr) e.actualizaLineas();
    }
    // One device's operations, doing nothing while the device has none.
    void muestraLineas(PuestoDispositivo p) const {
        if (dispositivos_[p].muestraLineas != nullptr) dispositivos_[p].muestraLineas();
    }
    void avanza(PuestoDispositivo p) const {
        if (dispositivos_[p].avanza != nullptr) dispositivos_[p].avanza();
    }
    void fijaDivisor(PuestoDispositivo p, int divisor) const {
        if (dispositivos_[p].fijaDivisor != nullptr) dispositivos_[p].fijaDivisor(divisor);
    }
    // 0 while the device has no such operation.
    int tienePendientes(PuestoDispositivo p) const {
        return dispositivos_[p].tienePendientes != nullptr ? dispositivos_[p].tienePendientes() : 0;
    }
    int transmitiendo(PuestoDispositivo p) const {
        return dispositivos_[p].transmitiendo != nullptr ? dispositivos_[p].transmitiendo() : 0;
    }
    int pideBus() const {
        const EngancheDispositivo& d = dispositivos_[PUESTO_DMA];
        return d.pideBus != nullptr ? d.pideBus() : 0;
    }
    int pasoTransferencia() const {
        const EngancheDispositivo& d = dispositivos_[PUESTO_DMA];
        return d.pasoTransferencia != nullptr ? d.pasoTransferencia() : 0;
    }
    // One turn of the serial link from `emisor` to `receptor`: what the emitter puts on its line
    // reaches the receiver. Without an emitter the line rests at 1.
    void turnoSerie(PuestoDispositivo emisor, PuestoDispositivo receptor) const {
        const int nivel =
            dispositivos_[emisor].transmiteBit != nullptr ? dispositivos_[emisor].transmiteBit() : 1;
        if (dispositivos_[receptor].recibeBit != nullptr) dispositivos_[receptor].recibeBit(nivel);
    }

    // The timing-diagram recorder: one sample, a copy of the line set, after every micro-operation
    // (`Registrador::tomaMuestra` on `registrador`).
    using TomaMuestra = void (*)(const LineasControl& lineas);
    void instalaRegistrador(TomaMuestra f) { tomaMuestra_ = f; }
    void tomaMuestra(const LineasControl& lineas) const {
        if (tomaMuestra_ != nullptr) tomaMuestra_(lineas);
    }

    // The decoder box's text (`Decodificador::fijaTexto` on `decodificador`).
    using FijaTexto = void (*)(const char* texto);
    void instalaDecodificador(FijaTexto f) { fijaTextoDecodificador_ = f; }
    void fijaTextoDecodificador(const char* texto) const {
        if (fijaTextoDecodificador_ != nullptr) fijaTextoDecodificador_(texto);
    }

  private:
    EngancheDispositivo dispositivos_[NUMERO_PUESTOS] = {};
    TomaMuestra tomaMuestra_ = nullptr;
    FijaTexto fijaTextoDecodificador_ = nullptr;
};

extern EnganchesMaquina enganchesMaquina;

// Puts a device at its place when it is built. Define one beside the device's global object.
struct RegistroDispositivo {
    RegistroDispositivo(PuestoDispositivo p, const EngancheDispositivo& e) {
        enganchesMaquina.registra(p, e);
    }
};
