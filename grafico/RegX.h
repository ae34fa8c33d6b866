// The CPU's 16-bit register boxes (IP, AX ... and the internal registers), the ALU's operands
// and the DMA controller's 16-bit registers: the label followed by the value as two pairs of
// hexadecimal digits ("IP 20 00"); highlighted while a micro-operation uses the register.
#pragma once

#include "grafico/RegW.h"

class RegX final : public RegW {
  public:
    constexpr RegX() = default;
    constexpr explicit RegX(const PlantillaRegX& p) : RegW(p) {
        compruebaSitioDelValor(p.caja.etiqueta.etiqueta.texto.texto(), 6);
    }
    RegX& operator=(const PlantillaRegX& p) {
        RegW::operator=(p);
        return *this;
    }
    RegX& operator=(uint16_t valor) {
        fijaValor(valor);
        return *this;
    }
    // Copies everything: position, colours, label, flags and value.
    RegX& operator=(const RegX&) = default;
    RegX(const RegX&) = default;

    RegX& operator++() {
        fijaValor(static_cast<uint16_t>(valor() + 1));
        return *this;
    }
    RegX& operator--() {
        fijaValor(static_cast<uint16_t>(valor() - 1));
        return *this;
    }

    // The label, a blank and the four digits with a blank between the second and the third
    // (the label keeps its case: "ri 00 00").
    void formatea(char* destino) const override;

    // Highlighted, then the calling thread sleeps 200 ms: only when visible, at display level 0
    // and outside timing-diagram mode; otherwise nothing happens, the flags included. Levels 3
    // and 4 are turned away inline: the run highlights a register in most micro-operations.
    void activa() {
        if (!nivelSinAnimacion()) resalta();
    }
    // The highlight flags are cleared in any case, so that a later repaint does not show a stale
    // highlight; drawn normally only under the test of `activa`.
    void desactiva() {
        fijaResaltado(0);
        if (!nivelSinAnimacion()) dibujaSinResaltar();
    }
    // The label, a blank and `texto` instead of the value, as text alone (no box, no bar): when
    // visible, below display level 4 and outside timing-diagram mode. The register editor shows
    // what is being typed this way.
    void muestraTexto(const char* texto);

  private:
    // The highlight and the normal drawing below level 3, under the gate of `activa`.
    void resalta();
    void dibujaSinResaltar();
};
