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
inline void configura(int c, int p = PANTALLA_PERIFERICOS) {
    estado.configuracion() = c;
    estado.pantalla() = p;
    const struct {
        PintarVirtual& dispositivo;
        bool presente;
    } filas[] = {
        {hand, c == CONFIGURACION_2 || c == CONFIGURACION_3},
        {dma, c == CONFIGURACION_3},
        {usart, c == CONFIGURACION_4},
        {impParal, c >= CONFIGURACION_1 && c <= CONFIGURACION_3},
        {impSerie, c == CONFIGURACION_4},
        {ventana, c >= CONFIGURACION_1},
        {pio, c <= CONFIGURACION_1},
        {leds, c == CONFIGURACION_0},
        {mswitchs, c == CONFIGURACION_0},
    };
    for (const auto& f : filas) {
        f.dispositivo.fijaPresente(f.presente ? 1 : 0);
        f.dispositivo.fijaVisible(p == PANTALLA_PERIFERICOS ? 1 : 0);
    }
}

// n clock periods of the parallel printer, as the clock gives them.
inline void periodosParalela(int n) {
    for (int i = 0; i < n; ++i)
        impParal.avanza();
}

} // namespace perifericos
