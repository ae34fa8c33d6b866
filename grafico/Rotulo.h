// The label text of a picture template. A label field holds 13 bytes and the terminating zero;
// a template whose text does not fit is refused when the program is compiled.
#pragma once

#include "grafico/TextoUtf8.h"

class Rotulo {
  public:
    static constexpr int CAPACIDAD = 13;

    consteval Rotulo() : texto_("") {}
    // Compile-time only: a text longer than the field makes the constant evaluation fail.
    consteval Rotulo(const char* texto) : texto_(texto) {
        if (textoUtf8::longitud(texto) > CAPACIDAD) throw "rótulo más largo que su campo de 13 bytes";
    }

    constexpr const char* texto() const { return texto_; }

  private:
    const char* texto_;
};

// Called by the constructors of the value boxes when the label leaves no room for the value in
// the 13-byte field. It is not constexpr, so a constant-initialised box with such a label does
// not compile; at run time it does nothing (the value is formatted into a buffer of its own).
inline void rotuloSinSitioParaElValor() {}

// Checks, while a value box is built, that its label and the `anchoValor` bytes of its value fit
// the label field.
constexpr void compruebaSitioDelValor(const char* rotulo, int anchoValor) {
    if (textoUtf8::longitud(rotulo) + anchoValor > Rotulo::CAPACIDAD) rotuloSinSitioParaElValor();
}
