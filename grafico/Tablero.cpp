/*
 * Moves the board's objects between screens by assigning each its template from the row of screen
 * n.
 */
#include "grafico/Tablero.h"

void colocaCpuYRegistros(int n) {
    // The index is not checked here and there are two rows, so n must be 0 or 1.
    const PlantillasPantalla& p = plantillasPantalla[n];
    cajaCpu = p.cajaCpu;
    registroIP = p.registroIP;
    registroAX = p.registroAX;
    registroBX = p.registroBX;
    registroCX = p.registroCX;
    registroDX = p.registroDX;
}

void colocaIndicadoresYPines(int n) {
    const PlantillasPantalla& p = plantillasPantalla[n];
    indicadorInt = p.indicadorInt;
    indicadorHold = p.indicadorHold;
    pines[1] = p.pin01;
    pines[0] = p.pin00;
    pines[2] = p.pin02;
    pines[3] = p.pin03;
    pines[4] = p.pin04;
}
