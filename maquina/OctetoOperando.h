// The byte that an operand code names in a memory cycle: a register half (AH, the low byte of
// ri, of the flags word ...), a whole byte register (ri or IR taking the byte as its value) or an
// ALU operand or result byte. One row per operand code, indexed by the code: `lee` gives the byte
// a write cycle stores, `escribe` stores the byte a read cycle brought and repaints its box. A code
// a cycle does not take has no function in that column.
#pragma once

#include <array>
#include <cstdint>

#include "maquina/MicroOperacion.h"

struct OctetoOperando {
    uint8_t (*lee)();
    void (*escribe)(uint8_t octeto);

    // The row of the code, or null past the last code with a byte.
    static const OctetoOperando* de(uint32_t operando) {
        return operando < NUMERO_CODIGOS ? &tabla[operando] : nullptr;
    }

    // The codes up to OPD_RES, the last with a byte.
    static constexpr uint32_t NUMERO_CODIGOS = OPD_RES + 1;
    static const std::array<OctetoOperando, NUMERO_CODIGOS> tabla;
};
