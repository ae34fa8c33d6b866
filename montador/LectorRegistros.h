// Reads the records of an object file: hexadecimal text fields (load address,
// checksum, byte count, data bytes) separated by optional white space.
#pragma once

#include <cstdint>
#include <cstdio>

namespace vorlen {

// One object record; the checksum is kept as read.
struct Registro {
    std::uint16_t direccion = 0;
    std::uint8_t suma = 0;
    std::uint8_t cuenta = 0;
    std::uint8_t octetos[255] = {};
};

class LectorRegistros {
  public:
    enum Resultado {
        REGISTRO,     // a sound record was read
        FIN,          // the text ended before a load address
        ERRONEO,      // a field is missing or does not scan, or the checksum does not match
        ERROR_LECTURA // the file could not be read
    };

    // The text ends at the end of the file or at the first byte 1Ah.
    static constexpr int FIN_TEXTO = 0x1A;

    explicit LectorRegistros(std::FILE* fichero) : objeto(fichero) {}

    // Reads the next record. After anything but REGISTRO the reader stays where it
    // stopped and answers the same again.
    Resultado leeRegistro(Registro& registro);

  private:
    // Outcome of one field.
    enum Campo { CAMPO_LEIDO, CAMPO_FIN, CAMPO_NO_HEXADECIMAL };

    int mira(); // next byte without taking it, or EOF at the end of the text
    void avanza() { pendiente = SIN_PENDIENTE; }
    bool saltaBlancos(); // false when the text ended
    Campo leeCampo(int digitos, unsigned& valor);
    Resultado fallo() const { return errorLectura ? ERROR_LECTURA : ERRONEO; }

    static constexpr int SIN_PENDIENTE = -2;

    std::FILE* objeto;
    int pendiente = SIN_PENDIENTE;
    bool terminado = false;
    bool errorLectura = false;
    Resultado final = FIN; // the answer once the reader has stopped
    bool parado = false;
};

} // namespace vorlen
