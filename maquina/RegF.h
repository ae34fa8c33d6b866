// The KR16's flags register: the 16-bit flags word with the seven flags of the Intel 8086 layout,
// and its picture, a row of seven small boxes labelled with the flag letters, each drawn
// highlighted while its flag is set. The ALU writes the arithmetic flags one by one, the
// interpreter reads them for the conditional jumps and changes I, the stack moves the whole word
// and the monitor shows and edits it.
#pragma once

#include <cstdint>

#include "grafico/Caja.h"
#include "grafico/CajaComposicionActiva.h"
#include "grafico/UnionW.h"

// The flags by the index that `fijaBandera` and `bandera` take.
enum IndiceBandera : int {
    BANDERA_C = 0, // carry, bit 0
    BANDERA_P = 1, // parity, bit 2
    BANDERA_A = 2, // auxiliary carry, bit 4
    BANDERA_Z = 3, // zero, bit 6
    BANDERA_S = 4, // sign, bit 7
    BANDERA_I = 5, // interrupt enable, bit 9
    BANDERA_O = 6  // overflow, bit 11
};

// The frame, the seven flag boxes in screen order (I, Z, S, O, C, A, P) and the starting word.
struct PlantillaRegF {
    PlantillaCaja marco;
    PlantillaCajaComposicionActiva cajas[7];
    uint16_t valor;
};

class RegF : public Caja {
  public:
    static constexpr int NUMERO_BANDERAS = 7;
    // The word at start: I set, every other flag clear.
    static constexpr uint16_t VALOR_INICIAL = 0x0200;

    // The bit of the flags word that holds the flag of index i (0 for any other index).
    static constexpr uint16_t bit(int indice) {
        constexpr uint16_t bits[NUMERO_BANDERAS] = {1u << 0, 1u << 2, 1u << 4, 1u << 6,
                                                    1u << 7, 1u << 9, 1u << 11};
        return (indice >= 0 && indice < NUMERO_BANDERAS) ? bits[indice] : 0;
    }
    // The position on screen (0 leftmost) of the box of the flag of index i (0 to 6).
    static constexpr int posicion(int indice) {
        constexpr int posiciones[NUMERO_BANDERAS] = {4, 6, 5, 1, 2, 0, 3};
        return posiciones[indice];
    }
    // The six flags the ALU writes.
    static constexpr uint16_t BANDERAS_ARITMETICAS = 0x08D5;

    constexpr explicit RegF(const PlantillaRegF& p)
        : Caja(p.marco), cajas_{CajaComposicionActiva(p.cajas[0]), CajaComposicionActiva(p.cajas[1]),
                                CajaComposicionActiva(p.cajas[2]), CajaComposicionActiva(p.cajas[3]),
                                CajaComposicionActiva(p.cajas[4]), CajaComposicionActiva(p.cajas[5]),
                                CajaComposicionActiva(p.cajas[6])},
          palabra_(p.valor) {}
    // From the template of `registroF`: the word 0200h.
    RegF();

    // Sets the flag's bit when `valor` is non-zero, else clears it; other indices are ignored.
    // Nothing is repainted: callers repaint the box when they have finished.
    void fijaBandera(int indice, int valor) {
        const uint16_t b = bit(indice);
        palabra_.fijaValor(
            static_cast<uint16_t>(valor != 0 ? (palabra_.valor() | b) : (palabra_.valor() & ~b)));
    }
    // 1 when the flag is set, else 0; other indices answer 0.
    int bandera(int indice) const { return (palabra_.valor() & bit(indice)) != 0 ? 1 : 0; }

    // The whole word: stored and answered as given, the nine bits without a flag included. The
    // bytes `alto` and `bajo` (I is bit 1 and O bit 3 of the high byte) come from the word itself.
    // None of these paints.
    RegF& operator=(uint16_t palabra) {
        palabra_.fijaValor(palabra);
        return *this;
    }
    uint16_t valor() const { return palabra_.valor(); }
    uint8_t& alto() { return palabra_.alto(); }
    uint8_t& bajo() { return palabra_.bajo(); }
    uint8_t alto() const { return palabra_.alto(); }
    uint8_t bajo() const { return palabra_.bajo(); }

    // The whole picture, when present, visible, below display level 4 and outside timing-diagram
    // mode: each flag's box by its bit, the frame, then the seven boxes again over the frame.
    void pinta() override;
    // The register editor's cursor: "_" written as text alone over the letter of the flag of index
    // i (0 to 6; any other index does nothing), in the highlight colour while the box is
    // highlighted; the next paint shows the letter again. When present, visible and outside
    // timing-diagram mode, whatever the display level.
    void muestraCursor(int indice);

    // The box of the flag of index i (0 to 6).
    const CajaComposicionActiva& caja(int indice) const { return cajas_[posicion(indice)]; }

  private:
    CajaComposicionActiva cajas_[NUMERO_BANDERAS]; // in screen order: I, Z, S, O, C, A, P
    UnionW palabra_;
};

extern const PlantillaRegF plantillaRegistroF;
extern RegF registroF;
