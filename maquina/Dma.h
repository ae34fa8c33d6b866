// The one-channel DMA controller: it moves bytes between memory and the handshake port's data
// register, in either direction, or from one memory block to another, stealing the bus between
// instructions. It raises its bus request, the CPU grants the bus after the current instruction
// and hands control to `transfiere`, which runs the transfer as numbered steps, each one bus cycle
// of the CPU's sequencer, with a text while stepping, its control lines and its bus animation. A
// 16-bit count ends the transfer with an interrupt on INT3. Present in configuration 3; ports 50h
// to 57h. One global object, `dma`.
//
// Main thread only: `transfiere` runs inside the CPU's run loop and waits for F6 and F7 through
// the sequencer like any micro-operation.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/Fondo.h"
#include "grafico/RegB.h"
#include "grafico/RegX.h"
#include "maquina/DispositivoPuertos.h"
#include "maquina/LineasControl.h"

struct PlantillaDma {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegB ctrl, dato;
    PlantillaRegX rf, cont, rd;
    PlantillaFondo fondoDato;
    int lineaPic;
};

// The three transfers, by bits 1 and 2 of the control register.
enum ModoDma : int { DMA_MEMORIA_PERIFERICO, DMA_MEMORIA_MEMORIA, DMA_PERIFERICO_MEMORIA, NUMERO_MODOS_DMA };

// A mode's steps: the step that counts the byte, the two steps of the terminal count, the closing
// step, and the console text of each step (null: none).
struct PasosDma {
    int pasoCuenta, primerFin, segundoFin, cierre;
    const char* textos[17];
};

// What the control lines show in one step of a mode: lines set and cleared, the address and data
// bytes, and whether the step is the last (the controller then goes idle).
enum FuenteLineasDma : uint8_t {
    FUENTE_NINGUNA,
    FUENTE_RF,
    FUENTE_RD,
    FUENTE_MEMORIA_RF,
    FUENTE_HAND,
    FUENTE_DATO
};
struct FilaLineasDma {
    uint64_t pone, quita;
    FuenteLineasDma direccion, dato;
    bool ultima;
};

class Dma : public CajaConEtiqueta, public DispositivoPuertos {
  public:
    static constexpr uint8_t BIT_PARADA = 0x01;
    static constexpr uint8_t BIT_MEMORIA_MEMORIA = 0x02;
    static constexpr uint8_t BIT_HACIA_PERIFERICO = 0x04;
    static constexpr uint8_t BIT_BLOQUE = 0x08;
    static constexpr int NUMERO_PASOS = 17;

    static const PasosDma pasos[NUMERO_MODOS_DMA];
    static const FilaLineasDma lineas[NUMERO_MODOS_DMA][NUMERO_PASOS];

    constexpr explicit Dma(const PlantillaDma& p)
        : CajaConEtiqueta(p.caja), ctrl_(p.ctrl), dato_(p.dato), rf_(p.rf), cont_(p.cont), rd_(p.rd),
          fondoDato_(p.fondoDato), lineaPic_(p.lineaPic) {}
    Dma(const Dma&) = delete;
    Dma& operator=(const Dma&) = delete;

    // r = port AND 7: 0 to 5 the low and high bytes of RF, CONT and RD; 6 the status (read) or
    // the control register (write); 7 the start command (a read answers 0). While absent every
    // access sets `codigoError` to 2 and a read answers 0.
    uint8_t leePuerto(uint8_t puerto) override;
    void escribePuerto(uint8_t puerto, uint8_t valor) override;

    // A device's request (the handshake port in configuration 3, or the start command): DREQ, and
    // the bus request when started and not yet asking.
    void pideTransferencia();
    void quitaPeticion() { dreq_ = 0; }
    // The CPU grants the bus when both are non-zero.
    int peticionBus() const { return hrq_; }
    int habilitado() const { return iniciado_; }
    // The transfer step: 0 idle, 1 bus requested, 2 to 16 the steps of the transfer.
    int pasoTransferencia() const { return paso_; }
    // The transfer, after the CPU's first DMA bus cycle of the grant.
    void transfiere();

    // The DMA lines of the current step, while present.
    void actualizaLineas() {
        if (presente_ != 0) escribeLineas();
    }
    // The same, for the registry's writer of a configuration that has the controller. Idle, the
    // controller shows nothing (the first row of every mode is empty).
    void escribeLineas() {
        if (paso_ != 0) escribeLineasDelPaso();
    }
    // At the start of a run: the request arrows lit again while a request is up.
    void muestraLineas();
    // RESET, while present: registers, requests and start 0, repainted; the step stays.
    void reinicia();
    // While present, visible, below display level 4 and outside timing-diagram mode: the labelled
    // box (on full repaints), CTRL, RF, RD and CONT. The data latch shows only during a
    // memory-to-memory transfer.
    void pinta() override;

    ModoDma modo() const;
    const RegB& ctrl() const { return ctrl_; }
    const RegB& dato() const { return dato_; }
    const RegX& rf() const { return rf_; }
    const RegX& cont() const { return cont_; }
    const RegX& rd() const { return rd_; }
    int dreq() const { return dreq_; }

  private:
    void escribeLineasDelPaso();
    void arranca();
    // One step: the clock count and its text, then what the step does.
    void ejecutaPaso(ModoDma m, int k);
    void accionMemoriaPeriferico(int k);
    void accionMemoriaMemoria(int k);
    void accionPerifericoMemoria(int k);
    // Shared step actions.
    void senalAen();
    void senalDack();
    void direccionDesde(RegX& r);
    void terminaCuenta();
    void cierra(ModoDma m);
    // One DMA bus cycle of the sequencer.
    static void cicloBus(unsigned primero);
    void repinta(RegB& caja);
    void repinta(RegX& caja);

    RegB ctrl_;
    RegB dato_;
    RegX rf_;
    RegX cont_;
    RegX rd_;
    Fondo fondoDato_;
    int lineaPic_;
    int hrq_ = 0;
    int dreq_ = 0;
    int iniciado_ = 0;
    int paso_ = 0;
};

extern Dma dma;
