// UTF-8 to ISO-8859-1 through iconv.
#include "kit/ConversorLatin1.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>

namespace bgi {

namespace {
constexpr std::size_t CEROS_FINALES = 4;
}

char* ConversorLatin1::convierte(const char* texto) {
    if (texto == nullptr) return nullptr;
    iconv_t conversor = iconv_open("ISO-8859-1", "UTF-8");
    if (conversor == reinterpret_cast<iconv_t>(-1)) return nullptr;

    std::size_t capacidad = std::strlen(texto);
    char* salida = static_cast<char*>(std::malloc(capacidad + CEROS_FINALES));
    if (salida == nullptr) {
        iconv_close(conversor);
        return nullptr;
    }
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
            iconv_close(conversor);
            std::memset(salida + escritos, 0, CEROS_FINALES);
            return salida;
        }
        if (errno != E2BIG) {
            // An invalid sequence, or a character Latin-1 does not have.
            iconv_close(conversor);
            std::free(salida);
            return nullptr;
        }
        capacidad += 2 * (quedanEntrada + CEROS_FINALES);
        char* mayor = static_cast<char*>(std::realloc(salida, capacidad + CEROS_FINALES));
        if (mayor == nullptr) {
            iconv_close(conversor);
            std::free(salida);
            return nullptr;
        }
        salida = mayor;
    }
}

} // namespace bgi
