/*
 * Pulls hexadecimal fields out of a stream through a one-byte lookahead: mira fetches a byte and
 * holds it in pendiente until avanza drops it. leeRegistro builds each record from leeCampo, which
 * skips leading blanks itself. The first answer other than REGISTRO is latched in final and
 * parado, so later calls return it without touching the stream.
 */
#include "montador/LectorRegistros.h"

namespace vorlen {

namespace {

bool esBlanco(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int valorHexadecimal(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

int LectorRegistros::mira() {
    if (pendiente != SIN_PENDIENTE) return pendiente;
    if (terminado) return EOF;
    const int c = std::getc(objeto);
    if (c == EOF || c == FIN_TEXTO) {
        // A read error is not an end of file: it must not pass for a clean end.
        if (c == EOF && std::ferror(objeto)) errorLectura = true;
        // Once this is set getc is not called again, so bytes after a 1Ah stay unread.
        terminado = true;
        return EOF;
    }
    pendiente = c;
    return c;
}

bool LectorRegistros::saltaBlancos() {
    for (;;) {
        const int c = mira();
        if (c == EOF) return false;
        if (!esBlanco(c)) return true;
        avanza();
    }
}

LectorRegistros::Campo LectorRegistros::leeCampo(int digitos, unsigned& valor) {
    if (!saltaBlancos()) return CAMPO_FIN;
    int digito = valorHexadecimal(mira());
    if (digito < 0) return CAMPO_NO_HEXADECIMAL;
    valor = 0;
    // The field takes as many digits as there are, up to its width, so that
    // fields written at full width may abut.
    for (int leidos = 0; leidos < digitos && digito >= 0; ++leidos) {
        // With a width of 4, "1F " gives 1Fh, while "12345" gives 1234h and leaves the 5 for the
        // next field.
        valor = valor * 16 + static_cast<unsigned>(digito);
        avanza();
        digito = valorHexadecimal(mira());
    }
    return CAMPO_LEIDO;
}

LectorRegistros::Resultado LectorRegistros::leeRegistro(Registro& registro) {
    if (parado) return final;

    auto para = [this](Resultado r) {
        parado = true;
        final = r;
        return r;
    };

    // Text that ends here, between records, is a clean end; inside a record it becomes ERRONEO
    // through fallo.
    if (!saltaBlancos()) return para(errorLectura ? ERROR_LECTURA : FIN);

    unsigned direccion = 0, suma = 0, cuenta = 0;
    if (leeCampo(4, direccion) != CAMPO_LEIDO || leeCampo(2, suma) != CAMPO_LEIDO ||
        leeCampo(2, cuenta) != CAMPO_LEIDO)
        return para(fallo());

    registro.direccion = static_cast<std::uint16_t>(direccion);
    registro.suma = static_cast<std::uint8_t>(suma);
    registro.cuenta = static_cast<std::uint8_t>(cuenta);

    // The XOR of the checksum and the data bytes must come to zero: 03h with 01h and 02h passes.
    // Address and count are not covered.
    unsigned comprobacion = suma;
    for (unsigned i = 0; i < cuenta; ++i) {
        unsigned octeto = 0;
        if (leeCampo(2, octeto) != CAMPO_LEIDO) return para(fallo());
        registro.octetos[i] = static_cast<std::uint8_t>(octeto);
        comprobacion ^= octeto;
    }
    if (comprobacion != 0) return para(ERRONEO);
    return REGISTRO;
}

} // namespace vorlen
