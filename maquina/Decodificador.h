// The instruction decoder: the mnemonic named by an instruction's opcode, and for the two-byte
// instructions by the opcode with its ModRM byte; and its picture, the box "DECODIFICADOR" of
// the CPU with an inner box that shows the mnemonic of the current instruction alone. The
// operands go only into the processor's instruction text (see TextoOperando).
//
// Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "grafico/CajaComposicion.h"
#include "grafico/CajaConEtiqueta.h"

// The outer box with its label "DECODIFICADOR", and the inner box whose label is the text shown.
struct PlantillaDecodificador {
    PlantillaCajaConEtiqueta caja;
    PlantillaCajaComposicion texto;
};

// What the decoder names for a byte: the mnemonic (or "????"), whether the byte was recognised,
// and whether the instruction's text is already complete (no operand text follows), so that the
// control lines may take it at once. The text is one of the decoder's own, zero-padded to
// Decodificador::LONGITUD_TEXTO bytes.
struct Mnemonico {
    const char* texto;
    bool reconocido;
    bool completo;
};

class Decodificador : public CajaConEtiqueta {
  public:
    // The width of the decoder's texts: at most 7 characters, zero-padded to the whole width, so
    // that the instruction text takes one in a copy of fixed size.
    static constexpr std::size_t LONGITUD_TEXTO = 8;
    // The text of a byte the decoder does not name.
    static constexpr char DESCONOCIDO[LONGITUD_TEXTO] = "????";
    // The instruction text of the processor: 19 characters and the terminator.
    static constexpr std::size_t LONGITUD_MNEMONICO = 20;

    // The first decode: the opcode alone. Every opcode that needs a ModRM byte is not recognised
    // here; its mnemonic comes with the second decode.
    static Mnemonico primeraDecodificacion(uint8_t codigo);
    // The second decode: the opcode kept from the first byte (its bit 0, byte or word, does not
    // matter) with the ModRM byte. Only the direct-address and [BX] memory forms and the register
    // forms the machine executes are named. This is also the interpreter's test of the
    // INC/DEC/NOT/NEG group: F6h and F7h exist only with reg 2 and 3, FEh and FFh only with reg 0
    // and 1; every other reg field is an unrecognised code.
    static Mnemonico segundaDecodificacion(uint8_t codigoOperacion, uint8_t modrm);
    // Either decode, by `segundo` (the state's segundoOcteto): `ir` is the opcode at the first,
    // the ModRM byte at the second.
    static Mnemonico decodifica(bool segundo, uint8_t codigoOperacion, uint8_t ir) {
        return segundo ? segundaDecodificacion(codigoOperacion, ir) : primeraDecodificacion(ir);
    }

    // From a screen's template; the text shown is the template's.
    constexpr explicit Decodificador(const PlantillaDecodificador& p)
        : CajaConEtiqueta(p.caja), cajaTexto_(p.texto) {}
    Decodificador(const Decodificador&) = delete;
    // Geometry and colours of both boxes from the template; the text shown stays (its first 13
    // characters).
    Decodificador& operator=(const PlantillaDecodificador& p);
    // Takes the template of screen n (0 or 1); nothing is drawn.
    void colocaEnPantalla(int pantalla);

    // The whole decode of the current byte, as the decode micro-operation asks for it:
    //  - the mnemonic of `ir` by `segundo` (see `decodifica`);
    //  - the box shows it when recognised, or when the display shows whole instructions (the
    //    state's instruccionCompleta; in fetch mode an unrecognised byte leaves the box alone);
    //  - it replaces the instruction text `mnemonico` (LONGITUD_MNEMONICO bytes, always
    //    terminated);
    //  - `mnemonicoCambiado` is set to 1 when the text is complete (an unrecognised byte's
    //    "????" always is) and left alone otherwise.
    // Answers 0 when decoded, 1 when not.
    int decodificaMnemonico(bool segundo, uint8_t codigoOperacion, uint8_t ir, char* mnemonico,
                            int& mnemonicoCambiado);

    // Copies the text (its first 13 characters) into the inner box, then `pinta`.
    void fijaTexto(const char* texto);
    // The text shown.
    const char* texto() const {
        tomaTextoPendiente();
        return cajaTexto_.etiqueta().texto();
    }

    // Below display level 4 and outside timing-diagram mode: the outer box and its label (only
    // while present, visible and in a full repaint), then the inner box with its text.
    void pinta() override;

    CajaComposicion& cajaTexto() {
        tomaTextoPendiente();
        return cajaTexto_;
    }
    const CajaComposicion& cajaTexto() const {
        tomaTextoPendiente();
        return cajaTexto_;
    }

    // The decoder's tables. A first-decode row names the opcodes `desde` to `hasta`; a
    // second-decode row names the opcode with bit 0 cleared, with the ModRM's reg field `reg`
    // (or any reg field, CUALQUIER_REG).
    struct FilaPrimera {
        uint8_t desde, hasta;
        char texto[LONGITUD_TEXTO];
        bool completo;
    };
    struct FilaSegunda {
        uint8_t codigo;
        int reg;
        char texto[LONGITUD_TEXTO];
    };
    static constexpr int CUALQUIER_REG = -1;
    static const std::span<const FilaPrimera> primeraTabla;
    // For every opcode, the number of its first-decode row (the first that names it), or -1.
    static const std::array<int8_t, 256> filaPrimeraDe;
    static const std::span<const FilaSegunda> formasMemoria;
    static const std::span<const FilaSegunda> formasRegistro;
    // For every even opcode (by codigo >> 1) and reg field (codigo >> 1) * 8 + reg, the number of
    // its row in formasMemoria and in formasRegistro (the first that names it), or -1.
    static const std::array<int8_t, 128 * 8> filaMemoriaDe;
    static const std::array<int8_t, 128 * 8> filaRegistroDe;

  private:
    // `fijaTexto` for a text of the decoder's own tables, which live as long as the program: it
    // is kept as a pointer and copied into the inner box when the box is painted or read.
    void fijaTextoTabla(const char* texto);
    // Copies the pending table text, if any, into the inner box.
    void tomaTextoPendiente() const;

    // Mutable for the pending text, copied in on the first read.
    mutable CajaComposicion cajaTexto_;
    // The table text the inner box shows but has not copied yet, or null.
    mutable const char* textoPendiente_ = nullptr;
};

// The templates of screens 0 and 1.
extern const PlantillaDecodificador plantillasDecodificador[2];
extern Decodificador decodificador;

// The screen switch's placing of the decoder on screen n.
void colocaDecodificador(int n);
