// The ALU's operations with the console texts shown while stepping, its picture template and the
// ALU itself, constant-initialised from it.
#include "maquina/Alu.h"

namespace {

constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int HORIZONTAL = 0;

// The three register boxes: 57 by 15, fill 2 solid, border 7, depth 1, flat, no shadow;
// highlighted fill 12, border 4. The label at (x + 2, y + 2) on a 19 by 11 bar of colour 0 one
// pixel to its left; font 2, size 4, colour 15; highlighted 15 on 4. Every value starts at 0.
constexpr PlantillaRegX registro(Rotulo texto, int x, int y) {
    return {{{{1, 1, {{x, y, 2, SOLIDA, 57, 15}, 7, 1, 0}, 0, SOLIDA, Caja::SIN_SOMBRA}, 0, 12, 4, 4},
             {{x + 2, y + 2, {x + 1, y + 2, 0, SOLIDA, 19, 11}, 2, 4, HORIZONTAL, 15, texto}, 0, 15, 4}},
            0x0000};
}

} // namespace

constexpr PlantillaAlu plantillaAlu = {
    // outline: (44, 20), 100 by 96, fill 9 solid, border 9; drawn as a notched polygon
    {{1, 1, {{44, 20, 9, SOLIDA, 100, 96}, 9, 0, 0}, 0, SOLIDA, Caja::SIN_SOMBRA},
     // "ALU" at (113, 27) on a bar (112, 28), 25 by 12, colour 2 interleaved; font 2, size 5, colour 15
     {113, 27, {112, 28, 2, ENTRELAZADA, 25, 12}, 2, 5, HORIZONTAL, 15, "ALU"}},
    //       label  box at
    registro("Op1", 49, 30),
    registro("Op2", 49, 90),
    registro("Res", 82, 61),
};

constinit Alu alu{plantillaAlu};

// One row per operation code. "%s" in a text stands for the operation's three-letter name.
const Alu::FilaOperacion Alu::operaciones[Alu::NUMERO_OPERACIONES] = {
    {ALU_ADD, "ADD", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_SUB, "SUB", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_ADC, "ADC", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_SBB, "SBB", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_AND, "AND", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_OR, "OR", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_XOR, "XOR", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_NEG, "NEG", " NEG (Op1) -> Res", "NEG (Op1.l) -> Res.l"},
    {ALU_NOT, "NOT", " NOT (Op1) -> Res", "NOT (Op1.l) -> Res.l"},
    {ALU_CMP, "CMP", "(Op1) %s (Op2) -> Res", "(Op1.l) %s (Op2.l) -> Res.l"},
    {ALU_INC, "INC", "(Op1) ADD 1 -> Res", "(Op1.l) ADD 1 -> Res.l"},
    {ALU_DEC, "DEC", "(Op1) SUB 1 -> Res", "(Op1.l) SUB 1 -> Res.l"},
    // Vector and jump target are always computed on words: both forms show the word text.
    {ALU_VECTOR, "VECTOR", "(Op1) * 4 -> Res", "(Op1) * 4 -> Res"},
    {ALU_SALTO, "SALTO", "Cálculo de la dirección de salto", "Cálculo de la dirección de salto"},
};
