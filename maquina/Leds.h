// The eight LEDs that the parallel port's port B drives in configuration 0, the only
// configuration they are part of. The box shows their byte; LED i is lit while bit i is 1 (LED 0
// is the rightmost). They draw even in fast mode, so they follow the program at every speed. One
// global object, `leds`. Main thread only.
#pragma once

#include <cstdint>

#include "grafico/Caja.h"
#include "grafico/CajaActiva.h"
#include "grafico/RegBexterno.h"
#include "maquina/LineasControl.h"

struct PlantillaLeds {
    PlantillaCaja caja;
    PlantillaRegB bits;
    PlantillaCajaActiva lamparas[8];
};

class Leds : public Caja {
  public:
    static constexpr int NUMERO_LEDS = 8;

    constexpr explicit Leds(const PlantillaLeds& p)
        : Caja(p.caja), bits_(p.bits), lamparas_{CajaActiva(p.lamparas[0]), CajaActiva(p.lamparas[1]),
                                                 CajaActiva(p.lamparas[2]), CajaActiva(p.lamparas[3]),
                                                 CajaActiva(p.lamparas[4]), CajaActiva(p.lamparas[5]),
                                                 CajaActiva(p.lamparas[6]), CajaActiva(p.lamparas[7])} {}
    Leds(const Leds&) = delete;
    Leds& operator=(const Leds&) = delete;

    // The LEDs show `octeto`; drawn only when it differs from what they show.
    void fija(uint8_t octeto);
    // Byte 6 of the control lines = the LEDs, while present.
    void actualizaLineas() {
        if (presente_ != 0) escribeLineas();
    }
    // The same write, for the registry's writer of a configuration that has the LEDs.
    void escribeLineas() { lineasControl.octeto(LINEA_OCTETO6 / 8).fija(bits_.valor()); }
    // RESET: all off while present, then repainted.
    void reinicia();

    // While present, visible and outside timing-diagram mode, at any display level: the frame (on
    // full repaints), the value box, then each LED lit or off.
    void pinta() override;

    uint8_t valor() const { return bits_.valor(); }
    const RegBexterno& bits() const { return bits_; }
    const CajaActiva& lampara(int i) const { return lamparas_[i & 7]; }

  private:
    RegBexterno bits_;
    CajaActiva lamparas_[NUMERO_LEDS];
};

extern Leds leds;
