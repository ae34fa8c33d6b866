// Where the devices, the decoder box and the timing-diagram recorder plug into the CPU's run, the
// peripheral clock and the RESET command. Each device has a fixed place, in the order in which
// the devices write their control lines after every micro-operation, and fills it with the
// operations it has; an empty operation is skipped. Every place, the port map's device blocks,
// the decoder's and the recorder's hooks and the RESET order are the rows of one registry,
// EnganchesMaquinaDatos.cpp; nothing registers itself from a static initialiser.
//
// The table holds plain function pointers and is constant-initialised, so that no start-up order
// matters and the CPU's hot loop pays one pointer test per call. Main thread only.
#pragma once

#include "grafico/PintarVirtual.h"
#include "maquina/LineasControl.h"
#include "maquina/ReposoSerie.h"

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
    // `Dma::habilitado`), the step of its transfer (`Dma::pasoTransferencia`), and the transfer
    // itself, run by the CPU's bus grant after its first bus cycle (`Dma::transfiere`).
    int (*pideBus)() = nullptr;
    int (*pasoTransferencia)() = nullptr;
    void (*transfiere)() = nullptr;
    // The monitor's RESET: the device's `reinicia`, in the order of ORDEN_REINICIO.
    void (*reinicia)() = nullptr;
};

// The registry's own rows called directly: the devices' lines, and the serial link's turn each
// way together with whether either serial device is in the configuration (a serial device that is
// not does nothing on the link).
struct AtajosEnganches {
    // The writer of every device's lines for the devices in the configuration: a configuration's
    // own set of devices has a writer that asks no device whether it is in; any other set gets
    // one that asks each. It is chosen again (`eligeEscritor`) when a presence has changed since
    // the generation it was chosen at. Kept apart from the registry, which nothing writes while
    // the program runs.
    struct EscritorElegido {
        void (*escribe)() = nullptr;
        unsigned long long generacion = 0;
    };
    EscritorElegido* escritor = nullptr;
    void (*eligeEscritor)() = nullptr;
    void (*turnoEnlaceSerie)() = nullptr;
    // The serial port's and the serial printer's pictures, whose `presente` says whether they are
    // in the configuration; read inline on every clock count.
    const PintarVirtual* serie[2] = {nullptr, nullptr};
};

class EnganchesMaquina {
  public:
    using TomaMuestra = void (*)(const LineasControl& lineas);
    using FijaTexto = void (*)(const char* texto);

    // The devices that RESET resets, in the order it resets them.
    static constexpr int NUMERO_REINICIOS = 10;
    static const PuestoDispositivo ORDEN_REINICIO[NUMERO_REINICIOS];

    constexpr EnganchesMaquina() = default;
    // The registry: one row per place and the decoder box's hook; the recorder's are installed at
    // start-up. `atajos`, when given, does for the registry's own rows what the walks below do
    // through the table, with direct calls.
    constexpr EnganchesMaquina(const EngancheDispositivo (&filas)[NUMERO_PUESTOS],
                               FijaTexto textoDecodificador, AtajosEnganches atajos = {})
        : atajos_(atajos), fijaTextoDecodificador_(textoDecodificador) {
        for (int i = 0; i < NUMERO_PUESTOS; ++i)
            dispositivos_[i] = filas[i];
        resume();
    }
    EnganchesMaquina(const EnganchesMaquina&) = delete;
    EnganchesMaquina& operator=(const EnganchesMaquina&) = delete;

    const EngancheDispositivo& dispositivo(PuestoDispositivo p) const { return dispositivos_[p]; }
    // Another device at a place (tests put stand-ins there); it replaces the registry's row.
    void registra(PuestoDispositivo p, const EngancheDispositivo& e) {
        dispositivos_[p] = e;
        // The registry's direct calls no longer match the table, and the link's rest, which
        // belongs to the registry's own serial devices, ends.
        atajos_ = {};
        reposoSerie.revisa();
        resume();
    }

    // Every device's lines, in the order of the places: the registry's writer for the devices in
    // the configuration; with stand-ins at some place, the devices that write lines walked, from
    // a list kept as the places are filled.
    void actualizaLineas() const {
        if (AtajosEnganches::EscritorElegido* e = atajos_.escritor; e != nullptr) {
            if (e->generacion != PintarVirtual::generacionPresencia()) atajos_.eligeEscritor();
            e->escribe();
            return;
        }
        for (int i = 0; i < nEscritores_; ++i)
            escritores_[i]();
    }
    // Whether the serial port or the serial printer is in the program: without either a turn of
    // the serial link does nothing.
    bool hayEnlaceSerie() const {
        if (!hayEnlaceSerie_) return false;
        const PintarVirtual* const* serie = atajos_.serie;
        return serie[0] == nullptr || serie[0]->presente() != 0 || serie[1]->presente() != 0;
    }
    // One turn of the serial link each way: serial port to serial printer, then back.
    void turnoEnlaceSerie() const {
        if (atajos_.turnoEnlaceSerie != nullptr) {
            atajos_.turnoEnlaceSerie();
            return;
        }
        turnoSerie(PUESTO_USART, PUESTO_IMP_SERIE);
        turnoSerie(PUESTO_IMP_SERIE, PUESTO_USART);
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
    // The DMA controller's transfer steps; without the controller the grant is its one bus
    // cycle alone.
    void transfiereDma() const {
        const EngancheDispositivo& d = dispositivos_[PUESTO_DMA];
        if (d.transfiere != nullptr) d.transfiere();
    }
    // One turn of the serial link from `emisor` to `receptor`: what the emitter puts on its line
    // reaches the receiver. Without an emitter the line rests at 1.
    void turnoSerie(PuestoDispositivo emisor, PuestoDispositivo receptor) const {
        const int nivel =
            dispositivos_[emisor].transmiteBit != nullptr ? dispositivos_[emisor].transmiteBit() : 1;
        if (dispositivos_[receptor].recibeBit != nullptr) dispositivos_[receptor].recibeBit(nivel);
    }

    // RESET: every device's `reinicia`, in the order of ORDEN_REINICIO.
    void reiniciaDispositivos() const {
        for (PuestoDispositivo p : ORDEN_REINICIO)
            if (dispositivos_[p].reinicia != nullptr) dispositivos_[p].reinicia();
    }

    // The timing-diagram recorder: one sample, a copy of the line set, after every micro-operation
    // (`Registrador::tomaMuestra` on `registrador`). Tests put a sampler of their own.
    void instalaRegistrador(TomaMuestra f) { tomaMuestra_ = f; }
    void tomaMuestra(const LineasControl& lineas) const {
        if (tomaMuestra_ != nullptr) tomaMuestra_(lineas);
    }

    // The end of every run, after the machine's repaint: the recorder shows what the run kept
    // from the screen (`Registrador::muestraInstruccionPendiente`).
    using FinEjecucion = void (*)();
    void instalaFinEjecucion(FinEjecucion f) { finEjecucion_ = f; }
    void finEjecucion() const {
        if (finEjecucion_ != nullptr) finEjecucion_();
    }

    // The decoder box's text (`Decodificador::fijaTexto` on `decodificador`).
    void fijaTextoDecodificador(const char* texto) const {
        if (fijaTextoDecodificador_ != nullptr) fijaTextoDecodificador_(texto);
    }

  private:
    // The line writers in place order, and whether a serial device is in, from the places.
    constexpr void resume() {
        nEscritores_ = 0;
        for (const EngancheDispositivo& e : dispositivos_)
            if (e.actualizaLineas != nullptr) escritores_[nEscritores_++] = e.actualizaLineas;
        const EngancheDispositivo& puerto = dispositivos_[PUESTO_USART];
        const EngancheDispositivo& impresora = dispositivos_[PUESTO_IMP_SERIE];
        hayEnlaceSerie_ = puerto.transmiteBit != nullptr || puerto.recibeBit != nullptr ||
                          impresora.transmiteBit != nullptr || impresora.recibeBit != nullptr;
    }

    EngancheDispositivo dispositivos_[NUMERO_PUESTOS] = {};
    AtajosEnganches atajos_;
    void (*escritores_[NUMERO_PUESTOS])() = {};
    int nEscritores_ = 0;
    bool hayEnlaceSerie_ = false;
    FijaTexto fijaTextoDecodificador_ = nullptr;
    // The recorder's hooks, installed at start-up, are kept apart from the registry object, so
    // that nothing in it is written while the program runs (stand-ins aside) and the compiler may
    // fold its rows. There is one registry.
    static inline TomaMuestra tomaMuestra_ = nullptr;
    static inline FinEjecucion finEjecucion_ = nullptr;
};

extern EnganchesMaquina enganchesMaquina;
