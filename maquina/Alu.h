// The KR16's arithmetic and logic unit: two operands, one result and the fourteen operations,
// each on bytes or on 16-bit words, writing the flags by the rules of the Intel 8086; and its
// picture, a notched outline labelled "ALU" with the boxes "Op1", "Op2" and "Res" inside.
#pragma once

#include <cstddef>
#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/RegX.h"
#include "grafico/UnionW.h"
#include "maquina/OperacionAlu.h"

// The outline with its label, then the three boxes.
struct PlantillaAlu {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegX op1, op2, res;
};

// What one operation gives: its result in the operation's width (a byte in byte form) and the
// flags word after it.
struct ResultadoAlu {
    uint16_t resultado;
    uint16_t banderas;
};

// The result value is the ALU's result as the transfer micro-operations read it (whole, low byte,
// high byte); `res` is its displayed copy. Both are written together and hold the same value; in
// byte form only their low bytes are written.
class Alu : public CajaConEtiqueta {
  public:
    // One row of the operation table: the code, its name and the console texts of the two forms
    // ("%s" stands for the name).
    struct FilaOperacion {
        unsigned codigo;
        const char* nombre;
        const char* textoPalabra;
        const char* textoOcteto;
    };
    static constexpr std::size_t NUMERO_OPERACIONES = ULTIMA_OPERACION_ALU - PRIMERA_OPERACION_ALU + 1;
    static const FilaOperacion operaciones[NUMERO_OPERACIONES];

    // Longest console text, terminator included.
    static constexpr std::size_t LONGITUD_TEXTO = 48;

    // The operation `codigo` on the operands a and b (whole words; byte form uses their low bytes
    // alone) with the flags word `banderas` as it stands before it. Flags the operation keeps, and
    // every bit outside C, P, A, Z, S and O, come back unchanged. An unknown code gives result 0 and
    // the flags unchanged. Vector and jump target work on words whatever `palabra` says.
    static ResultadoAlu calcula(unsigned codigo, bool palabra, uint16_t a, uint16_t b, uint16_t banderas);

    // The flags word after the operation `codigo` from its operands a, b and its result r (in the
    // operation's width), given the word before it: the flags rule of the operation alone.
    static uint16_t banderasTras(unsigned codigo, bool palabra, uint16_t a, uint16_t b, uint16_t r,
                                 uint16_t banderas);

    // The console text of the operation in the given form; false (and an empty text) for an
    // unknown code.
    static bool textoPaso(unsigned codigo, bool palabra, char (&texto)[LONGITUD_TEXTO]);

    constexpr explicit Alu(const PlantillaAlu& p)
        : CajaConEtiqueta(p.caja), op1(p.op1), op2(p.op2), res(p.res) {}

    // Runs one operation on Op1 and Op2 in the width that `operandoPalabra` gives: the step-text
    // test (one read of `pasoCiclo`, so one count of the peripheral clock, whatever the outcome),
    // the result into the value and `res`, and the flags into `registroF` (not repainted); then
    // the Res box is repainted.
    void opera(unsigned codigo);
    // Writes the flags of the operation from Op1, Op2 and Res one by one; codes that change no
    // flag do nothing.
    void actualizaBanderas(unsigned codigo);

    // An operand's whole value (a byte given here becomes the value with high byte 0), or one of
    // its bytes with the other kept; then the operand's box is repainted.
    void fijaOp1(uint16_t valor) {
        op1 = valor;
        pintaOp1();
    }
    void fijaOp2(uint16_t valor) {
        op2 = valor;
        pintaOp2();
    }
    void fijaOp1Alto(uint8_t octeto) {
        op1.alto() = octeto;
        pintaOp1();
    }
    void fijaOp1Bajo(uint8_t octeto) {
        op1.bajo() = octeto;
        pintaOp1();
    }
    void fijaOp2Alto(uint8_t octeto) {
        op2.alto() = octeto;
        pintaOp2();
    }
    void fijaOp2Bajo(uint8_t octeto) {
        op2.bajo() = octeto;
        pintaOp2();
    }

    // The result value in word form: the value and `res` together. Nothing is repainted.
    Alu& operator=(uint16_t valor) {
        fijaValor(valor);
        res = valor;
        return *this;
    }

    // The result value as the transfer micro-operations read it: whole, high byte, low byte.
    uint16_t valor() const { return resultado_.valor(); }
    void fijaValor(uint16_t valor) { resultado_.fijaValor(valor); }
    uint8_t& alto() { return resultado_.alto(); }
    uint8_t& bajo() { return resultado_.bajo(); }
    uint8_t alto() const { return resultado_.alto(); }
    uint8_t bajo() const { return resultado_.bajo(); }

    // Read by the operand text.
    uint16_t valorOp2() const { return op2.valor(); }
    uint8_t bajoOp2() const { return op2.bajo(); }

    // The whole picture: the notched outline, its label and the three boxes. Like each box's own
    // repaint below, only when present, visible, below display level 4 and outside
    // timing-diagram mode.
    void pinta() override;
    void pintaOp1();
    void pintaOp2();
    void pintaRes();

    // The seven corners of the outline (x, y pairs): the box's rectangle with a notch 15 pixels
    // deep and 20 high cut into the middle of its left side.
    static constexpr int VERTICES_CONTORNO = 7;
    void contorno(int (&puntos)[2 * VERTICES_CONTORNO]) const;

    RegX op1; // "Op1": first operand; byte operations use its low byte
    RegX op2; // "Op2": second operand
    RegX res; // "Res": the displayed copy of the result; P, Z and S are computed from it

  private:
    bool puedePintar() const;

    UnionW resultado_;
};

extern const PlantillaAlu plantillaAlu;
extern Alu alu;
