// The decoder's mnemonic tables, its two screen templates and the decoder itself,
// constant-initialised from the screen-0 template.
#include "maquina/Decodificador.h"

#include "grafico/Colores.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int HORIZONTAL = 0;
constexpr int FUENTE = 2;
constexpr int CUALQUIERA = Decodificador::CUALQUIER_REG;

// A flat box without shadow in pattern 1: position, size, fill, border and number of frames.
constexpr PlantillaCaja caja(int x, int y, int ancho, int alto, int color, int borde, int profundidad) {
    return {1, 1, {{x, y, color, SOLIDA, ancho, alto}, borde, profundidad, 0}, 0, SOLIDA, Caja::SIN_SOMBRA};
}

// clang-format off

// First decode: the opcode alone. `completo`: no operand text follows.
constexpr Decodificador::FilaPrimera filasPrimera[] = {
    //  opcodes       text      complete
    {0x50, 0x54, "PUSH",  false},
    {0x58, 0x5C, "POP",   false},
    {0x70, 0x70, "JO",    false}, {0x71, 0x71, "JNO", false}, {0x72, 0x72, "JC", false},
    {0x73, 0x73, "JNC",   false}, {0x74, 0x74, "JZ",  false}, {0x75, 0x75, "JNZ", false},
    {0x78, 0x78, "JS",    false}, {0x79, 0x79, "JNS", false},
    {0x90, 0x90, "NOP",   true},
    {0x9C, 0x9C, "PUSHF", true},
    {0x9D, 0x9D, "POPF",  true},
    {0xB0, 0xBC, "MOV",   false},
    {0xC3, 0xC3, "RET",   true},
    // INT 3 has no operand text: its text is complete at once, so that the control lines and
    // the timing diagram show it like every other instruction's. INT n waits for its number.
    {0xCC, 0xCC, "INT",   true}, {0xCD, 0xCD, "INT", false},
    {0xCF, 0xCF, "IRET",  true},
    {0xE4, 0xE5, "IN",    false}, {0xEC, 0xED, "IN",  false},
    {0xE6, 0xE7, "OUT",   false}, {0xEE, 0xEF, "OUT", false},
    {0xE8, 0xE8, "CALL",  false},
    {0xE9, 0xE9, "JMP",   false},
    {0xF4, 0xF4, "HLT",   true},
    {0xFA, 0xFA, "CLI",   true},
    {0xFB, 0xFB, "STI",   true},
};

// Second decode, memory forms (a direct address or [BX]): the opcode with bit 0 cleared and the
// reg field of the ModRM byte.
constexpr Decodificador::FilaSegunda filasMemoria[] = {
    {0x00, CUALQUIERA, "ADD"}, {0x02, CUALQUIERA, "ADD"},
    {0x08, CUALQUIERA, "OR"},  {0x0A, CUALQUIERA, "OR"},
    {0x10, CUALQUIERA, "ADC"}, {0x12, CUALQUIERA, "ADC"},
    {0x18, CUALQUIERA, "SBB"}, {0x1A, CUALQUIERA, "SBB"},
    {0x20, CUALQUIERA, "AND"}, {0x22, CUALQUIERA, "AND"},
    {0x28, CUALQUIERA, "SUB"}, {0x2A, CUALQUIERA, "SUB"},
    {0x30, CUALQUIERA, "XOR"}, {0x32, CUALQUIERA, "XOR"},
    {0x38, CUALQUIERA, "CMP"}, {0x3A, CUALQUIERA, "CMP"},
    {0x88, CUALQUIERA, "MOV"}, {0x8A, CUALQUIERA, "MOV"},
    {0x80, 0, "ADD"}, {0x80, 1, "OR"},  {0x80, 2, "ADC"}, {0x80, 3, "SBB"},
    {0x80, 4, "AND"}, {0x80, 5, "SUB"}, {0x80, 6, "XOR"}, {0x80, 7, "CMP"},
    {0xC6, 0, "MOV"},
    {0xFE, 0, "INC"}, {0xFE, 1, "DEC"},
    {0xF6, 2, "NOT"}, {0xF6, 3, "NEG"},
};

// Second decode, register forms (ModRM bits 6 and 7 both 1). The forms with the destination in
// the r/m field (00h to 38h, 88h) and C6h have none.
constexpr Decodificador::FilaSegunda filasRegistro[] = {
    {0x02, CUALQUIERA, "ADD"},
    {0x0A, CUALQUIERA, "OR"},
    {0x12, CUALQUIERA, "ADC"},
    {0x1A, CUALQUIERA, "SBB"},
    {0x22, CUALQUIERA, "AND"},
    {0x2A, CUALQUIERA, "SUB"},
    {0x32, CUALQUIERA, "XOR"},
    {0x3A, CUALQUIERA, "CMP"},
    {0x8A, CUALQUIERA, "MOV"},
    {0x80, 0, "ADD"}, {0x80, 1, "OR"},  {0x80, 2, "ADC"}, {0x80, 3, "SBB"},
    {0x80, 4, "AND"}, {0x80, 5, "SUB"}, {0x80, 6, "XOR"}, {0x80, 7, "CMP"},
    {0xF6, 2, "NOT"}, {0xF6, 3, "NEG"},
    {0xFE, 0, "INC"}, {0xFE, 1, "DEC"},
};

// clang-format on

} // namespace

const std::span<const Decodificador::FilaPrimera> Decodificador::primeraTabla{filasPrimera};

namespace {

// The first-decode rows by opcode, found when the program is built.
constexpr std::array<int8_t, 256> indexaPrimera() {
    static_assert(std::size(filasPrimera) < 128, "the first-decode index holds row numbers in a signed byte");
    std::array<int8_t, 256> indice{};
    for (int c = 0; c < 256; ++c) {
        indice[static_cast<std::size_t>(c)] = -1;
        for (std::size_t i = 0; i < std::size(filasPrimera); ++i)
            if (c >= filasPrimera[i].desde && c <= filasPrimera[i].hasta) {
                indice[static_cast<std::size_t>(c)] = static_cast<int8_t>(i);
                break;
            }
    }
    return indice;
}

// For a second-decode table, the first row naming each even opcode (its half, codigo >> 1) with
// each reg field, or -1.
template <std::size_t N>
constexpr std::array<int8_t, 128 * 8> indexaSegunda(const Decodificador::FilaSegunda (&filas)[N]) {
    static_assert(N < 128, "the second-decode index holds row numbers in a signed byte");
    std::array<int8_t, 128 * 8> indice{};
    for (int c = 0; c < 128; ++c)
        for (int reg = 0; reg < 8; ++reg) {
            int8_t& fila = indice[static_cast<std::size_t>(c * 8 + reg)];
            fila = -1;
            for (std::size_t i = 0; i < N; ++i)
                if (filas[i].codigo == c * 2 &&
                    (filas[i].reg == Decodificador::CUALQUIER_REG || filas[i].reg == reg)) {
                    fila = static_cast<int8_t>(i);
                    break;
                }
        }
    return indice;
}

} // namespace

constinit const std::array<int8_t, 256> Decodificador::filaPrimeraDe = indexaPrimera();
constinit const std::array<int8_t, 128 * 8> Decodificador::filaMemoriaDe = indexaSegunda(filasMemoria);
constinit const std::array<int8_t, 128 * 8> Decodificador::filaRegistroDe = indexaSegunda(filasRegistro);
const std::span<const Decodificador::FilaSegunda> Decodificador::formasMemoria{filasMemoria};
const std::span<const Decodificador::FilaSegunda> Decodificador::formasRegistro{filasRegistro};

// clang-format off
constexpr PlantillaDecodificador plantillasDecodificador[2] = {
    // screen 0: the box (20, 280), 165 by 40, fill 4, border 9, one frame
    {{caja(20, 280, 165, 40, 4, 9, 1),
      // "DECODIFICADOR" at (42, 282) on a bar (39, 284), 127 by 16, colour 2 interleaved; size 6
      {42, 282, {39, 284, 2, ENTRELAZADA, 127, 16}, FUENTE, 6, HORIZONTAL, BLANCO, "DECODIFICADOR"}},
     // the text box (77, 302), 52 by 14, fill 2, border 9, two frames; the text at (82, 299) on a
     // bar (77, 302), 52 by 14, colour 1; size 6
     {caja(77, 302, 52, 14, 2, 9, 2),
      {82, 299, {77, 302, 1, SOLIDA, 52, 14}, FUENTE, 6, HORIZONTAL, BLANCO, "????"}}},
    // screen 1: the box (237, 124), 95 by 26, fill 4, border 9, one frame
    {{caja(237, 124, 95, 26, 4, 9, 1),
      // "DECODIFICADOR" at (245, 123) on a bar (244, 125), 77 by 9, colour 2; size 4
      {245, 123, {244, 125, 2, SOLIDA, 77, 9}, FUENTE, 4, HORIZONTAL, BLANCO, "DECODIFICADOR"}},
     // the text box (265, 136), 40 by 12, fill 4, border 9, one frame; the text at (274, 137) on
     // a bar (270, 138), 30 by 8, colour 1; size 4
     {caja(265, 136, 40, 12, 4, 9, 1),
      {274, 137, {270, 138, 1, SOLIDA, 30, 8}, FUENTE, 4, HORIZONTAL, BLANCO, "????"}}},
};
// clang-format on

constinit Decodificador decodificador{plantillasDecodificador[0]};
