// The operands of the instruction text: while an instruction runs, the interpreter appends them
// to the mnemonic the decoder wrote, phase by phase, as it learns them: registers by name,
// memory through BX as "[BX]", immediate values, addresses and ports in hexadecimal with a
// trailing "H" ("MOV AL,07H", "IN AL,40H", "ADD 3000H,AX").
//
// The functions write into the caller's text buffer, bounded by its size and always terminated;
// they answer whether the operand list is complete (the only operand, or the second of two), so
// that the caller marks its text changed. The value of a register or of memory is the one at the
// moment of the call; the text does not follow later changes. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class TextoOperando {
  public:
    // Position of an operand: the only one, the first of two, the second of two.
    static constexpr unsigned UNICO = 0;
    static constexpr unsigned PRIMERO = 1;
    static constexpr unsigned SEGUNDO = 2;

    // The hexadecimal form of a value: "0" before a value below 16, the value in upper-case
    // digits without leading zeros, then "H" (5: "05H", ABh: "ABH", 1234h: "1234H").
    static constexpr std::size_t LONGITUD_HEX = 16;
    static void formaHex(uint32_t valor, char (&destino)[LONGITUD_HEX]);

    // Whether the phase sentence is one of the two port phases ("Lectura desde el puerto.",
    // "Escritura en el puerto."), regardless of the case of A to Z.
    static bool fasePuerto(const char* fase);

    // What the operand codes read, taken at the moment of the call.
    struct Valores {
        uint16_t id;        // the internal data register
        uint16_t op2;       // the ALU's second operand
        uint16_t ri;        // the internal address register
        uint8_t octetoIP;   // the memory byte at IP
        uint16_t palabraIP; // the memory word at IP (high byte at IP + 1, wrapping at FFFFh)
        bool puerto;        // the phase is a port phase: ri is a port, shown by its low byte
    };
    // The values in the machine now: registroID, alu, registroRI, memory at registroIP, the
    // phase of `estado`.
    static Valores valoresActuales();

    // Appends the separator of the position (a blank for 0 and 1, a comma for 2, nothing for any
    // other) and the operand of an `Operando` code; a code without text appends nothing after
    // the separator. Answers whether the position completes the list (0 or 2).
    static bool anadeOperando(char* texto, std::size_t capacidad, uint32_t operando, unsigned posicion,
                              const Valores& valores);
    // The same with the machine's values now.
    static bool anadeOperando(char* texto, std::size_t capacidad, uint32_t operando, unsigned posicion);

    // Appends the separator and the name of the register that a transfer MO_A_AX .. MO_A_SP
    // writes: the word register in word form (`palabra`, the state's operandoPalabra), otherwise
    // its high or low half by `alto` (byteAlto); SP has no half, and any other code no name.
    static bool anadeDestino(char* texto, std::size_t capacidad, uint32_t destino, unsigned posicion,
                             bool palabra, bool alto);
    // The same with `estado`'s operandoPalabra and byteAlto now.
    static bool anadeDestino(char* texto, std::size_t capacidad, uint32_t destino, unsigned posicion);

    // The text of an operand alone (no separator): empty for a code without text. `destino`
    // holds LONGITUD_HEX bytes.
    static void operando(uint32_t operando, const Valores& valores, char (&destino)[LONGITUD_HEX]);

    // The text of an operand that reads no value (a register's name, "[BX]"), or null.
    static const char* nombreFijo(uint32_t operando);

    // The names the operand texts use, and the two port phases.
    struct NombreOperando {
        uint32_t codigo;
        const char* nombre;
    };
    struct NombreDestino {
        uint32_t codigo;
        const char* palabra;
        const char* alto;
        const char* bajo;
    };
    static const std::span<const NombreOperando> registros;
    // For every operand code below CODIGOS_INDEXADOS (every register's), the number of its row in
    // `registros`, or -1.
    static constexpr std::size_t CODIGOS_INDEXADOS = 64;
    static const std::array<int8_t, CODIGOS_INDEXADOS> registroDe;
    static const NombreDestino destinos[5];
    static const char* const FASE_LECTURA_PUERTO;
    static const char* const FASE_ESCRITURA_PUERTO;
};
