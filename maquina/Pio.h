// The parallel port: two 8-bit ports A and B, each with a direction register (bit n = 1 makes
// bit n of the port an input, 0 an output). It is part of configurations 0 and 1 and answers the
// ports 30h (A), 31h (B), 32h (A's directions) and 33h (B's directions); in the other
// configurations every access answers 0 and sets `codigoError` to 2. In configuration 0 port A's
// inputs read the micro-switches and port B's outputs drive the LEDs, each transfer shown on its
// bus with a pulse of two clock periods on its control line; in configuration 1 port B is the
// parallel printer's data, bit 1 of port A its STROBE and bit 0 of port A its BUSY. It draws
// itself as a box with its four register boxes on the peripherals screen. One global object,
// `pio`. Main thread only.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RegB.h"
#include "maquina/DispositivoPuertos.h"
#include "maquina/LineasControl.h"

struct PlantillaPio {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegB pa, pb, ca, cb;
};

// The parallel printer as the port sees it in configuration 1: `recibe` takes the byte on port
// B's outputs at each strobe, `ocupada` answers the printer's BUSY (1 busy, 0 ready) from the
// printer's own state. The port's global object is built wired to it; a port without one sends a
// strobed byte nowhere and reads BUSY as 0.
struct ImpresoraPio {
    void (*recibe)(uint8_t octeto) = nullptr;
    int (*ocupada)() = nullptr;
};

class Pio : public CajaConEtiqueta, public DispositivoPuertos {
  public:
    // Periods that a bus pulse lasts.
    static constexpr int PERIODOS_PULSO = 2;

    // The box, its label and the four register boxes from the template; both ports inputs.
    constexpr explicit Pio(const PlantillaPio& p)
        : CajaConEtiqueta(p.caja), pa_(p.pa), pb_(p.pb), ca_(p.ca), cb_(p.cb) {}
    // The same, wired to its printer of configuration 1.
    constexpr Pio(const PlantillaPio& p, const ImpresoraPio& impresora) : Pio(p) { impresora_ = impresora; }
    Pio(const Pio&) = delete;
    Pio& operator=(const Pio&) = delete;

    // Register r = port AND 3: 0 port A, 1 port B, 2 A's directions, 3 B's directions.
    uint8_t leePuerto(uint8_t puerto) override;
    void escribePuerto(uint8_t puerto, uint8_t valor) override;

    // One clock period: each bus pulse ends at the second period boundary after it began. Every
    // change of a pulse sets the kept bits: none set, no pulse runs. Inline: the clock steps the
    // port every period.
    void avanza() {
        if (bitsPulsos_ != 0) avanzaPulsos();
    }
    // While present: in configuration 1 byte 5 of the lines = port B's outputs; in
    // configuration 0 the LED-bus and switch-bus lines = their pulses.
    void actualizaLineas() {
        if (presente_ != 0) escribeLineas();
    }
    // The same writes, for the registry's writer of a configuration that has the port.
    void escribeLineas() {
        if (estado.configuracion() == CONFIGURACION_0) {
            // Lines 58 and 59 share byte 7: one write of the byte, from the bits kept with the
            // pulses.
            lineasControl.fijaOcteto(LINEA_BUS_LEDS / 8, BIT_BUS_A | BIT_BUS_B, bitsPulsos_);
        } else if (estado.configuracion() == CONFIGURACION_1) {
            lineasControl.octeto(LINEA_OCTETO5 / 8).fija(salidasB());
        }
    }
    // RESET, present or not: both ports 0 and all inputs, then repainted. The pulses run on.
    void reinicia();

    // While present, visible, below display level 4 and outside timing-diagram mode: the
    // labelled box (on full repaints), then the boxes CA, PA, CB, PB.
    void pinta() override;

    // The printer of configuration 1; see ImpresoraPio.
    void conectaImpresora(const ImpresoraPio& impresora) { impresora_ = impresora; }

    const RegB& pa() const { return pa_; }
    const RegB& pb() const { return pb_; }
    const RegB& ca() const { return ca_; }
    const RegB& cb() const { return cb_; }
    int pulsoA() const { return pulsoA_; }
    int pulsoB() const { return pulsoB_; }

  private:
    void avanzaPulsos();
    // Lines 58 (switch bus, port A's pulse) and 59 (LED bus, port B's pulse) as bits of byte 7.
    static_assert(LINEA_BUS_PERIF / 8 == LINEA_BUS_LEDS / 8);
    static constexpr unsigned BIT_BUS_A = 1u << (LINEA_BUS_PERIF % 8);
    static constexpr unsigned BIT_BUS_B = 1u << (LINEA_BUS_LEDS % 8);
    // Recomputes bitsPulsos_ after a pulse begins or ends.
    void fijaBitsPulsos() {
        bitsPulsos_ = static_cast<uint8_t>((pulsoA_ != 0 ? BIT_BUS_A : 0) | (pulsoB_ != 0 ? BIT_BUS_B : 0));
    }

    void escribePuertoA(uint8_t valor);
    void escribePuertoB(uint8_t valor);
    uint8_t leePuertoA();
    // Port B's output bits: what the LEDs or the printer see.
    uint8_t salidasB() const { return static_cast<uint8_t>(pb_.valor() & ~cb_.valor()); }
    void repinta(RegB& caja);

    RegB pa_;
    RegB pb_;
    RegB ca_;
    RegB cb_;
    int cuentaB_ = 0;
    int cuentaA_ = 0;
    int pulsoB_ = 0;
    int pulsoA_ = 0;
    // The pulses as the bits they light in byte 7 of the control lines.
    uint8_t bitsPulsos_ = 0;
    ImpresoraPio impresora_;
};

extern Pio pio;
