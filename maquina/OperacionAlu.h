// The operation codes of the ALU: the argument of the ALU micro-operation, chosen by the
// interpreter and by the interrupt entry.
#pragma once

enum OperacionAlu : unsigned {
    ALU_ADD = 51,    // a + b
    ALU_SUB = 52,    // a - b
    ALU_ADC = 53,    // a + b + C
    ALU_SBB = 54,    // a - b - C
    ALU_AND = 55,    // a AND b
    ALU_OR = 56,     // a OR b
    ALU_XOR = 57,    // a XOR b
    ALU_NEG = 58,    // 0 - a
    ALU_NOT = 59,    // every bit of a inverted
    ALU_CMP = 60,    // a - b, flags as SUB
    ALU_INC = 61,    // a + 1
    ALU_DEC = 62,    // a - 1
    ALU_VECTOR = 63, // a * 4: vector number to vector address (16 bits)
    ALU_SALTO = 64   // a + b's low byte sign-extended: relative jump target (16 bits)
};

constexpr unsigned PRIMERA_OPERACION_ALU = ALU_ADD;
constexpr unsigned ULTIMA_OPERACION_ALU = ALU_SALTO;
