// The board's own picture objects: the backgrounds, the CPU and peripherals boxes, the CPU's
// register boxes, the address, data and sequencer boxes, the DEMUX, CS and CLK2 boxes of the
// peripheral screen, the INT and HOLD indicators and the 75 pin names. They are built from
// constant templates (those of screen 0) before main and live until the program ends; the
// objects of the board that move with the screen also have their screen-1 templates.
#pragma once

#include <array>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/CajaEtiquetaActiva.h"
#include "grafico/Fondo.h"
#include "grafico/HoldInt.h"
#include "grafico/Pines.h"
#include "grafico/RegB.h"
#include "grafico/RegX.h"

extern Fondo fondoPlaca;
extern Fondo fondoCpu1;
extern Fondo fondoCpu2;
extern Fondo fondoCpu3;

extern CajaConEtiqueta cajaCpu;
extern CajaConEtiqueta cajaPerifericos;
extern CajaEtiquetaActiva cajaDir;
extern CajaEtiquetaActiva cajaDat;
extern CajaEtiquetaActiva cajaSecuenciador;
extern CajaConEtiqueta cajaDemux;
extern CajaConEtiqueta cajaCs;
extern CajaEtiquetaActiva cajaClk2;

extern RegX registroIP;
extern RegX registroAX;
extern RegX registroBX;
extern RegX registroCX;
extern RegX registroDX;
extern RegX registroSP;
extern RegX registroRI;
extern RegX registroID;
extern RegB registroIR;

extern HoldInt indicadorInt;
extern HoldInt indicadorHold;

// pin00 to pin74 are pines[0] to pines[74], numbered in construction order.
constexpr int NUM_PINES = 75;
extern std::array<Pines, NUM_PINES> pines;

// The templates of the objects that move with the screen, indexed by the screen 0 or 1.
struct PlantillasPantalla {
    PlantillaCajaConEtiqueta cajaCpu;
    PlantillaRegX registroIP, registroAX, registroBX, registroCX, registroDX;
    PlantillaHoldInt indicadorInt, indicadorHold;
    PlantillaPines pin00, pin01, pin02, pin03, pin04;
};
extern const PlantillasPantalla plantillasPantalla[2];

// Give the objects of the board that move their place on screen n (0 or 1), in the order of the
// screen switch; nothing is drawn. The first places the CPU box and its registers IP, AX, BX, CX
// and DX; the second the INT and HOLD indicators and the bus labels pin01, pin00, pin02 to pin04.
void colocaCpuYRegistros(int n);
void colocaIndicadoresYPines(int n);
