// UTF-8 to ISO-8859-1 through iconv, one converter per thread.
#include "kit/ConversorLatin1.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>

namespace bgi {

namespace {

constexpr std::size_t CEROS_FINALES = 4;

// Each thread's converter, opened at its first text and kept until the thread ends: every text
// drawn needs the same one, and opening it costs more than converting a line.
class ConversorDelHilo {
  public:
    ~ConversorDelHilo() {
        if (abierto_) iconv_close(conversor_);
    }
    // Puts the converter in its initial state; false when it cannot be opened (tried again at
    // the next text).
    bool prepara() {
        if (!abierto_) {
            conversor_ = iconv_open("ISO-8859-1", "UTF-8");
            abierto_ = conversor_ != reinterpret_cast<iconv_t>(-1);
            if (!abierto_) return false;
        }
        iconv(conversor_, nullptr, nullptr, nullptr, nullptr);
        return true;
    }
    iconv_t conversor() const { return conversor_; }

  private:
    iconv_t conversor_{};
    bool abierto_ = false;
};

thread_local ConversorDelHilo conversorDelHilo;

} // namespace

char* ConversorLatin1::convierte(const char* texto) {
    if (texto == nullptr) return nullptr;
    // Plain ASCII is the same in Latin-1: copied as it is, without the converter.
    std::size_t ascii = 0;
    while (texto[ascii] != '\0' && static_cast<unsigned char>(texto[ascii]) < 0x80)
        ++ascii;
    if (texto[ascii] == '\0') {
        char* copia = static_cast<char*>(std::malloc(ascii + CEROS_FINALES));
        if (copia == nullptr) return nullptr;
        std::memcpy(copia, texto, ascii);
        std::memset(copia + ascii, 0, CEROS_FINALES);
        return copia;
    }
    if (!conversorDelHilo.prepara()) return nullptr;
    iconv_t conversor = conversorDelHilo.conversor();

    std::size_t capacidad = std::strlen(texto);
    char* salida = static_cast<char*>(std::malloc(capacidad + CEROS_FINALES));
    if (salida == nullptr) return nullptr;
    std::size_t escritos = 0;
    char* entrada = const_cast<char*>(texto);
    std::size_t quedanEntrada = capacidad;

    for (;;) {
        char* destino = salida + escritos;
        std::size_t quedanSalida = capacidad - escritos;
        const std::size_t resultado = iconv(conversor, &entrada, &quedanEntrada, &destino, &quedanSalida);
        escritos = static_cast<std::size_t>(destino - salida);
        if (resultado != static_cast<std::size_t>(-1) || errno == EINVAL) {
            // Finished, or stopped at an incomplete sequence at the end, which is dropped.
            quedanSalida = capacidad - escritos;
            iconv(conversor, nullptr, nullptr, &destino, &quedanSalida);
            escritos = static_cast<std::size_t>(destino - salida);
            std::memset(salida + escritos, 0, CEROS_FINALES);
            return salida;
        }
        if (errno != E2BIG) {
            // An invalid sequence, or a character Latin-1 does not have.
            std::free(salida);
            return nullptr;
        }
        capacidad += 2 * (quedanEntrada + CEROS_FINALES);
        char* mayor = static_cast<char*>(std::realloc(salida, capacidad + CEROS_FINALES));
        if (mayor == nullptr) {
            std::free(salida);
            return nullptr;
        }
        salida = mayor;
    }
}

} // namespace bgi
