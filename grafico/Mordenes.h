// The control unit's micro-orders on the CPU screen: five short arrows that rise from the
// sequencer to the label "µORDENES". When an instruction has been decoded at the slowest display
// level they flash: arrows and label light up for half a second and go dark again.
#pragma once

#include <cstdint>

#include "grafico/BusFlecha.h"
#include "grafico/CaminoFlecha.h"
#include "grafico/EtiquetaActiva.h"
#include "grafico/PintarVirtual.h"

class Mordenes : public PintarVirtual, public EtiquetaActiva {
  public:
    static constexpr int32_t NUMERO_FLECHAS = 5;

    // The label from its template and each arrow on its path (an array of NUMERO_FLECHAS).
    constexpr Mordenes(const PlantillaEtiquetaActiva& etiqueta, const CaminoFlecha* caminos)
        : EtiquetaActiva(etiqueta) {
        for (int32_t i = 0; i < NUMERO_FLECHAS; ++i)
            flechas_[i].asignaCamino(caminos[i]);
    }

    // The five arrows, then the label as its state says. Like the flash, only while visible at
    // display level 0 outside timing-diagram mode; `presente` is not looked at.
    void pinta() override;
    // The flash: the arrows lit at the fastest pace, the label highlighted, half a second, then
    // everything dark again; the speed is put back as it was.
    void enciende();
    // The arrows and the label back to normal.
    void apaga();

    BusFlecha& flecha(int32_t i) { return flechas_[i]; }

  private:
    bool puedeMostrar() const;

    BusFlecha flechas_[NUMERO_FLECHAS];
};

extern Mordenes mordenes;
