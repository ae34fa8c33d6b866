// A bench for the peripherals' tests: a configuration and a screen applied to the devices' own
// flags, as the screen-element table does it, and a device's clock periods run by hand.
#pragma once

#include "grafico/EstadoSimulacion.h"
#include "maquina/Dma.h"
#include "maquina/Hand.h"
#include "maquina/Imp_paral.h"
#include "maquina/Imp_serie.h"
#include "maquina/Leds.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pio.h"
#include "maquina/Usart.h"
#include "maquina/Ventana.h"

namespace perifericos {

// Configuration c (0 to 4) on screen p: which devices exist and which are seen.
inline void configura(int c, int p = 1) {
    estado.configuracion() = c;
    estado.pantalla() = p;
    const struct {
        PintarVirtual& dispositivo;
        bool presente;
    } filas[] = {
        {hand, c == 2 || c == 3}, {dma, c == 3},     {usart, c == 4}, {impParal, c >= 1 && c <= 3},
        {impSerie, c == 4},       {ventana, c >= 1}, {pio, c <= 1},   {leds, c == 0},
        {mswitchs, c == 0},
    };
    for (const auto& f : filas) {
        f.dispositivo.fijaPresente(f.presente ? 1 : 0);
        f.dispositivo.fijaVisible(p == 1 ? 1 : 0);
    }
}

// n clock periods of the parallel printer, as the clock gives them.
inline void periodosParalela(int n) {
    for (int i = 0; i < n; ++i)
        impParal.avanza();
}

} // namespace perifericos
