// The eight two-position micro-switches that the parallel port's port A reads in configuration
// 0, the only configuration they are part of. The user toggles one with the keys 0 to 7 during a
// run, or sets them with the monitor. The box shows their byte; switch i is in position 1 while
// bit i is 1 (switch 0 is the rightmost), and shows it by the highlighted half of its lever. One
// global object, `mswitchs`.
//
// Main thread only: the keyboard thread's hot keys reach `conmuta` through the main thread's
// mailbox, so a toggle never races a read of port A.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "grafico/Caja.h"
#include "grafico/CajaActiva.h"
#include "grafico/Pines.h"
#include "grafico/RegBexterno.h"
#include "maquina/LineasControl.h"

// The two halves of a switch's lever, and of its texts: index 0 the half marked "1", index 1 the
// half marked "0".
struct PlantillaInterruptor {
    PlantillaCajaActiva palanca[2];
    PlantillaPines rotulo[2];
};

struct PlantillaMswitchs {
    PlantillaCaja caja;
    PlantillaRegB bits;
    PlantillaInterruptor interruptores[8];
};

class Mswitchs : public Caja {
  public:
    static constexpr int NUMERO_INTERRUPTORES = 8;
    static constexpr int MITAD_UNO = 0;
    static constexpr int MITAD_CERO = 1;

    constexpr explicit Mswitchs(const PlantillaMswitchs& p)
        : Caja(p.caja), bits_(p.bits),
          palancas_(palancasDe(p, std::make_index_sequence<NUMERO_INTERRUPTORES>{})),
          rotulos_(rotulosDe(p, std::make_index_sequence<NUMERO_INTERRUPTORES>{})) {}
    Mswitchs(const Mswitchs&) = delete;
    Mswitchs& operator=(const Mswitchs&) = delete;

    // Toggles switch n (0 to 7; other numbers change nothing), only while present; repaints the
    // value box and the switch.
    void conmuta(int n);
    // All eight at once, present or not; drawn only while present.
    void fija(uint8_t valor);
    // The switches' byte.
    uint8_t valor() const { return bits_.valor(); }
    // Switch n's lever, while present, visible and outside timing-diagram mode: the half of its
    // position highlighted with its text, the other half normal; on a full repaint both drawn.
    void pintaInterruptor(int n);
    // Byte 5 of the control lines = the switches, while present.
    void actualizaLineas() {
        if (presente_ != 0) escribeLineas();
    }
    // The same write, for the registry's writer of a configuration that has the switches.
    void escribeLineas() { lineasControl.octeto(LINEA_OCTETO5 / 8).fija(bits_.valor()); }
    // RESET: all switches to 0 while present, then repainted.
    void reinicia();

    // While present, visible and outside timing-diagram mode: the frame (on full repaints), the
    // value box, then the eight levers.
    void pinta() override;

    const RegBexterno& bits() const { return bits_; }
    const CajaActiva& palanca(int n, int mitad) const { return palancas_[n & 7][mitad & 1]; }

  private:
    using Palanca = std::array<CajaActiva, 2>;
    using Rotulos = std::array<Pines, 2>;
    template <std::size_t... I>
    static constexpr std::array<Palanca, NUMERO_INTERRUPTORES> palancasDe(const PlantillaMswitchs& p,
                                                                          std::index_sequence<I...>) {
        return {
            Palanca{CajaActiva(p.interruptores[I].palanca[0]), CajaActiva(p.interruptores[I].palanca[1])}...};
    }
    template <std::size_t... I>
    static constexpr std::array<Rotulos, NUMERO_INTERRUPTORES> rotulosDe(const PlantillaMswitchs& p,
                                                                         std::index_sequence<I...>) {
        return {Rotulos{Pines(p.interruptores[I].rotulo[0]), Pines(p.interruptores[I].rotulo[1])}...};
    }

    bool seMuestra() const;

    RegBexterno bits_;
    std::array<Palanca, NUMERO_INTERRUPTORES> palancas_;
    std::array<Rotulos, NUMERO_INTERRUPTORES> rotulos_;
};

extern Mswitchs mswitchs;
