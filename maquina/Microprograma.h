// The micro-programs the interpreter and the interrupt cycles run: each fills the slots of one
// shared template (the register, the byte, whether the last step increments) and runs it through
// the sequencer of `procesador`. `primero` is the sequencer's phase-start flag (1 starts a phase,
// 0 continues the one before).
#pragma once

#include <cstdint>

#include "maquina/InterpreteDatos.h"

class Microprograma {
  public:
    // Runs the template from the code at `desde`.
    static void corre(Plantilla& p, unsigned primero, int desde = 0);

    // A read at `registro` (IP or SP) into d, then the register plus 1 unless told otherwise.
    static void lee(uint32_t registro, uint32_t d, unsigned primero, bool incrementa = true);
    // A read or a write of the byte d or s at ri, with or without ri + 1.
    static void leeRi(uint32_t d, bool incrementa, unsigned primero);
    static void escribeRi(uint32_t s, bool incrementa, unsigned primero);
    // A push: r - 1, the byte s written at r, and r + 1 when asked (r is SP or ri).
    static void apila(uint32_t r, uint32_t s, bool incrementa, unsigned primero);
    // The last five codes of the push: the byte s written at ri.
    static void escribePila(uint32_t s, unsigned primero);
    // One transfer (MO_A_RI, MO_A_AX ...) with its argument.
    static void transfiere(uint32_t codigo, uint32_t argumento, unsigned primero);
    // A source into an ALU operand (MO_A_OP1 or MO_A_OP2).
    static void operando(uint32_t codigo, uint32_t fuente, unsigned primero);
    // One ALU operation.
    static void opera(uint32_t operacion, unsigned primero);
    // The ALU's result into a register (MO_A_AX ... MO_A_SP).
    static void resultado(uint32_t codigo, unsigned primero);
    // A port cycle of the input or output template with the byte `octeto` (AL or AH) at the
    // template's byte slot, with or without ri + 1 at its end.
    static void puerto(Plantilla& p, int posicionOctetos, uint32_t octeto, bool incrementa, unsigned primero);
};
