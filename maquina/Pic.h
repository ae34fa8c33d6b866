// The machine's interrupt controller: four request inputs INT0 to INT3 (F10 push-button, timer,
// handshake or serial receiver, DMA terminal count or serial transmitter), a request, an
// in-service and a mask register of 8 bits each, one programmable vector number per input, and
// the INTR output that the CPU tests between instructions and in the HLT wait. Bit n of the
// three registers stands for input n; the lower bit number has the higher priority (INT0
// highest). It answers the ports 20h to 2Fh in every configuration, and draws itself as a box
// with its seven register boxes on the peripherals screen. One global object, `pic`.
//
// Main thread only: the keyboard thread's F10 press reaches `activaLinea` through the main
// thread's mailbox.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/RegB.h"
#include "maquina/DispositivoPuertos.h"
#include "maquina/LineasControl.h"

struct PlantillaPic {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegB vector[4];
    PlantillaRegB imr, isr, irr;
};

class Pic : public CajaConEtiqueta, public DispositivoPuertos {
  public:
    static constexpr int NUMERO_ENTRADAS = 4;
    // The byte of the end-of-interrupt command, written to register 0.
    static constexpr uint8_t FIN_INTERRUPCION = 0x20;
    // The vector that the second acknowledge cycle answers when no input 0 to 3 is in service:
    // the request was masked or cleared by port writes after INTR rose, INTR was left up by a
    // RESET, or a program set in-service bits 4 to 7 itself. Vector 0 points, as memory starts,
    // at an IRET, and a hardware interrupt gets no reserved service, so such a spurious
    // acknowledge returns at once and the run goes on.
    static constexpr uint8_t VECTOR_ESPURIO = 0;

    // The box, its label and the seven register boxes from the template; every input masked,
    // nothing requested or in service, INTR low.
    constexpr explicit Pic(const PlantillaPic& p)
        : CajaConEtiqueta(p.caja), vector_{RegB(p.vector[0]), RegB(p.vector[1]), RegB(p.vector[2]),
                                           RegB(p.vector[3])},
          imr_(p.imr), isr_(p.isr), irr_(p.irr) {}
    Pic(const Pic&) = delete;
    Pic& operator=(const Pic&) = delete;

    // The index of the lowest set bit of the byte, 0 to 7, or 8 when the byte is 0.
    static constexpr int prioridad(uint8_t octeto) {
        for (int n = 0; n < 8; ++n)
            if ((octeto >> n & 1) != 0) return n;
        return 8;
    }

    // A request on input n (0 to 3; other numbers are taken modulo 4): sets its bit of the
    // request register and raises INTR when the request is unmasked and of higher priority
    // than every line in service.
    void activaLinea(int entrada);
    // The CPU's acknowledge cycles. Cycle 1: the best unmasked request goes in service; answers 0.
    // Cycle 2: INTR drops; answers the vector of the line in service (VECTOR_ESPURIO when no
    // input 0 to 3 is). Any other cycle answers 0. Never sets an error code.
    uint8_t reconoce(int ciclo);
    // The INTR output, 0 or 1.
    int intr() const { return nivelIntr_; }
    // INTR as its bit of byte 3, kept with the state it shows.
    unsigned bitLinea() const { return bitLinea_; }
    // The vector that the second acknowledge cycle answers now, with no effect: what the data bus
    // carries in that cycle.
    uint8_t vectorEnServicio() const;

    // Register r = port AND 0Fh: 0 command (20h ends the interrupt in service; reads 0), 1 mask,
    // 2 requests, 3 in service, 4 to 7 the vectors of INT0 to INT3, 8 to 11 nothing (reads 0,
    // writes ignored), 12 to 15 no register (reads 0, and both set `codigoError` to 2).
    uint8_t leePuerto(uint8_t puerto) override;
    void escribePuerto(uint8_t puerto, uint8_t valor) override;

    // Control line INT = INTR, after every micro-operation.
    void actualizaLineas() { lineasControl.fija(LINEA_INT, nivelIntr_); }
    // At the start of a run: the INTR arrow lit again while INTR is up.
    void muestraLineas();
    // RESET: nothing requested or in service, every input masked, the vectors 0, then repainted.
    // INTR and its arrow keep their state.
    void reinicia();

    // While visible, below display level 4 and outside timing-diagram mode: the labelled box (on
    // full repaints), then the mask, in-service, request and vector boxes.
    void pinta() override;

    const RegB& imr() const { return imr_; }
    const RegB& isr() const { return isr_; }
    const RegB& irr() const { return irr_; }
    const RegB& vector(int entrada) const { return vector_[entrada & 3]; }

  private:
    // Raises INTR when the best unmasked request beats the best line in service and INTR is low.
    void evaluaIntr();
    void finInterrupcion();
    // A register box after its value changed: only while visible, below display level 4 and
    // outside timing-diagram mode.
    void repinta(RegB& caja);
    // The INTR arrow from the controller to the CPU, lit or put out.
    void flechaIntr(bool encendida);

    RegB vector_[NUMERO_ENTRADAS];
    RegB imr_;
    RegB isr_;
    RegB irr_;
    int nivelIntr_ = 0;
    uint8_t bitLinea_ = 0;
    void fijaIntr(int nivel) {
        nivelIntr_ = nivel;
        bitLinea_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_INT, nivel));
    }
};

extern Pic pic;
