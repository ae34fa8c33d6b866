// The code sets of a micro-program: the micro-operation codes, one per step of the KR16's
// instruction cycle, and the argument codes that the transfers, strobes and operand texts take. A
// micro-program is a list of micro-operation codes ended by 0, with a parallel list holding each
// code's argument (an `Operando`, or an `OperacionAlu` for MO_ALU).
#pragma once

#include <cstdint>

enum MicroOperacion : uint32_t {
    MO_DIRECCION = 1,        // register (ri, IP or SP) to the address buffer
    MO_LEE_MEMORIA = 2,      // memory to the data buffer
    MO_ESCRIBE_MEMORIA = 3,  // data buffer to memory
    MO_DIRECCION_PUERTO = 4, // ri to the address buffer, for a port
    MO_LEE_PUERTO = 5,       // port to AL or AH
    MO_ESCRIBE_PUERTO = 6,   // AL or AH to the port
    MO_LECTURA = 7,          // read strobe, memory or input/output
    MO_SELECCION = 8,        // chip select of the port's device
    MO_DECODIFICA = 9,       // decode of IR
    MO_INCREMENTA = 10,      // ri, IP or SP plus 1
    MO_DECREMENTA = 11,      // ri, IP or SP minus 1
    MO_ALU = 12,             // one ALU operation
    MO_A_RI = 13,            // the transfers into ri and IP
    MO_A_AX = 14,            // transfers into the word registers and their halves
    MO_A_BX = 15,
    MO_A_CX = 16,
    MO_A_DX = 17,
    MO_A_SP = 18,
    MO_A_OP1 = 19, // transfers into the ALU's operands
    MO_A_OP2 = 20,
    MO_DESDE_BUFFER = 21, // data buffer (the memory byte) to a register
    MO_A_BUFFER = 22,     // a register to the data buffer (and the memory byte)
    MO_BUFFER_A_AL = 23,  // data buffer to AL or AH, end of an input cycle
    MO_AL_A_BUFFER = 24,  // AL or AH to the data buffer, for an output cycle
    MO_ESCRITURA = 25,    // write strobe, memory or input/output
    MO_IOM = 26,          // the io/m signal
    MO_INTA1 = 27,        // the three steps of an interrupt-acknowledge cycle
    MO_INTA2 = 28,
    MO_INTA3 = 29,
    MO_DMA = 30,    // a bus cycle given to the DMA controller; no handler
    MO_OCIOSO = 31, // an idle bus cycle; no handler, it ends micro-operation stepping
};

// The highest code with a meaning; the sequencer runs no handler for larger ones.
constexpr uint32_t ULTIMA_MICROOPERACION = MO_OCIOSO;

enum Operando : uint32_t {
    OPD_RI = 1, // ri, the internal address register
    OPD_IP = 2,
    OPD_SP = 3,
    OPD_MEMORIA = 4, // strobe target: memory
    OPD_ES = 5,      // strobe target: input/output
    // The byte halves, high before low.
    OPD_AH = 10,
    OPD_AL = 11,
    OPD_BH = 12,
    OPD_BL = 13,
    OPD_CH = 14,
    OPD_CL = 15,
    OPD_DH = 16,
    OPD_DL = 17,
    // Low and high bytes of id (the internal data register), ri, the flags word, IP and SP.
    OPD_ID_BAJO = 20,
    OPD_ID_ALTO = 21,
    OPD_RI_BAJO = 22,
    OPD_RI_ALTO = 23,
    OPD_RF_BAJO = 24,
    OPD_RF_ALTO = 25,
    OPD_IP_BAJO = 26,
    OPD_IP_ALTO = 27,
    OPD_SP_BAJO = 28,
    OPD_SP_ALTO = 29,
    OPD_OP1 = 31,      // Op1 loaded with a byte as its whole value
    OPD_OP2 = 32,      // the same for Op2
    OPD_OP1_ALTO = 33, // the high byte of Op1
    OPD_OP1_BAJO = 34, // Op1 loaded with a byte as its whole value (high byte 0)
    OPD_OP2_ALTO = 35,
    OPD_OP2_BAJO = 36,
    OPD_IR = 37,
    OPD_RES_BAJO = 38, // low and high byte of the ALU's result
    OPD_RES_ALTO = 39,
    OPD_RES = 40, // the result: a word, or its low byte in byte form
    OPD_AX = 41,
    OPD_BX = 42,
    OPD_CX = 43,
    OPD_DX = 44,
    OPD_ID = 45, // id as a word (operand text only)
    // The five transfers of MO_A_RI.
    OPD_BX_A_RI = 46,
    OPD_DX_A_RI = 47,
    OPD_RI_A_IP = 48,
    OPD_RES_A_RI = 49,
    OPD_RES_A_IP = 50,
    // Operand text only.
    OPD_TEXTO_BX = 65,
    OPD_TEXTO_RI = 66,
    OPD_TEXTO_PALABRA = 67,
    OPD_TEXTO_OCTETO = 68,
};
