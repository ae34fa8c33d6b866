// The three binary files of the timing diagrams, byte for byte: a stored diagram (.CRO: the
// 11-byte visibility mask, the int32 count N, then N samples of 11 bytes, oldest first), a
// trigger (.DSP: 88 pattern bytes, then the int32 delay) and a filter (.FIL: the 11-byte visible
// set). Integers are 32-bit signed, least significant byte first. No header.
//
// Readers take a file only when it is exactly its size and its values are in range, so that a
// refused file changes nothing; masks read are cut to the defined signals. Files are written
// whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "cronogramas/BufferMuestras.h"

class FicheroCronograma {
  public:
    static constexpr int TAMANO_CABECERA = 15;
    static constexpr int TAMANO_DISPARO = 92;
    static constexpr int TAMANO_FILTRO = 11;
    static constexpr int MAXIMO_RETARDO = 999;

    // The bytes of a stored diagram of the mask and every sample of the ring, oldest first.
    static std::string componeCronograma(const ConjuntoSenales& mascara, const BufferMuestras& muestras);
    // Reads a stored diagram: false, with the outputs untouched, unless 0 <= N <= 1000 and the
    // data is exactly 15 + 11 N bytes.
    static bool leeCronograma(std::string_view datos, ConjuntoSenales& mascara, BufferMuestras& muestras,
                              int& numero);

    static std::string componeDisparo(const char* patron, int retardo);
    enum ResultadoDisparo { DISPARO_LEIDO, DISPARO_MALFORMADO, DISPARO_FUERA_DE_RANGO };
    // Reads a trigger: its 88 pattern bytes and a delay of 0 to 999; anything else leaves the
    // outputs untouched.
    static ResultadoDisparo leeDisparo(std::string_view datos, char* patron, int& retardo);

    static std::string componeFiltro(const ConjuntoSenales& filtro);
    static bool leeFiltro(std::string_view datos, ConjuntoSenales& filtro);

    // The whole file of that (Latin-1) name, looked for regardless of case; false when it cannot
    // be opened or read, or holds more than `maximo` bytes (then it is not one of ours).
    static bool leeFichero(const std::string& nombre, std::size_t maximo, std::string& datos);
    // Writes the file whole; false when it cannot be.
    static bool escribeFichero(const std::string& nombre, std::string_view datos);
};
