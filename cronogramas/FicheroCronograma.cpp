/*
 * Turns stored diagrams, triggers and filters into byte strings and back, and moves such strings
 * to and from disk. The composing and reading functions work in memory only and share the small
 * helpers below, which keeps both directions on one layout. Each reader checks size and range
 * before it touches an output.
 */
#include "cronogramas/FicheroCronograma.h"

#include <cerrno>
#include <cstdint>

#include <unistd.h>

#include "cronogramas/Cronograma.h"
#include "grafico/RutaFichero.h"

namespace {

void poneEntero(std::string& s, int32_t v) {
    // Shifted as unsigned, so a negative value keeps its bit pattern; 1000 becomes the bytes E8 03
    // 00 00.
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// The caller must have checked that four bytes follow `en`, as the indexing does not. Going
// through unsigned char keeps a byte such as 0xE8 from spreading its sign over the higher ones.
int32_t tomaEntero(std::string_view d, std::size_t en) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(static_cast<unsigned char>(d[en + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

void poneConjunto(std::string& s, const ConjuntoSenales& c) {
    for (int i = 0; i < ConjuntoSenales::NUMERO_OCTETOS; ++i)
        s.push_back(static_cast<char>(c.byte(i).valor()));
}

ConjuntoSenales tomaConjunto(std::string_view d, std::size_t en) {
    ConjuntoSenales c;
    for (int i = 0; i < ConjuntoSenales::NUMERO_OCTETOS; ++i)
        c.byte(i).fija(static_cast<unsigned char>(d[en + i]));
    return c;
}

} // namespace

std::string FicheroCronograma::componeCronograma(const ConjuntoSenales& mascara,
                                                 const BufferMuestras& muestras) {
    std::string s;
    s.reserve(TAMANO_CABECERA + ConjuntoSenales::NUMERO_OCTETOS * muestras.cuenta());
    poneConjunto(s, mascara);
    poneEntero(s, muestras.cuenta());
    for (int i = 0; i < muestras.cuenta(); ++i)
        poneConjunto(s, muestras.lee(i));
    return s;
}

bool FicheroCronograma::leeCronograma(std::string_view datos, ConjuntoSenales& mascara,
                                      BufferMuestras& muestras, int& numero) {
    if (datos.size() < TAMANO_CABECERA) return false;
    const int32_t n = tomaEntero(datos, ConjuntoSenales::NUMERO_OCTETOS);
    if (n < 0 || n > BufferMuestras::MAXIMO_MUESTRAS) return false;
    // n is known not to be negative by now, so the conversion is exact; two samples need 15 + 22 =
    // 37 bytes.
    if (datos.size() != TAMANO_CABECERA + static_cast<std::size_t>(ConjuntoSenales::NUMERO_OCTETOS) * n)
        return false;
    mascara = tomaConjunto(datos, 0) & Cronograma::definidas();
    // The ring is emptied only after every check has passed, and with n at most 1000 no sample
    // read pushes out another.
    muestras.limpia();
    for (int i = 0; i < n; ++i)
        muestras.mete(tomaConjunto(datos, TAMANO_CABECERA + ConjuntoSenales::NUMERO_OCTETOS * i));
    numero = n;
    return true;
}

std::string FicheroCronograma::componeDisparo(const char* patron, int retardo) {
    // The explicit length keeps zero bytes inside the pattern; patron must hold 88 bytes.
    std::string s(patron, ConjuntoSenales::NUMERO_SENALES);
    poneEntero(s, retardo);
    return s;
}

FicheroCronograma::ResultadoDisparo FicheroCronograma::leeDisparo(std::string_view datos, char* patron,
                                                                  int& retardo) {
    if (datos.size() != TAMANO_DISPARO) return DISPARO_MALFORMADO;
    const int32_t r = tomaEntero(datos, ConjuntoSenales::NUMERO_SENALES);
    if (r < 0 || r > MAXIMO_RETARDO) return DISPARO_FUERA_DE_RANGO;
    // Writes 88 bytes and no terminator.
    datos.copy(patron, ConjuntoSenales::NUMERO_SENALES);
    retardo = r;
    return DISPARO_LEIDO;
}

std::string FicheroCronograma::componeFiltro(const ConjuntoSenales& filtro) {
    std::string s;
    poneConjunto(s, filtro);
    return s;
}

bool FicheroCronograma::leeFiltro(std::string_view datos, ConjuntoSenales& filtro) {
    if (datos.size() != TAMANO_FILTRO) return false;
    filtro = tomaConjunto(datos, 0) & Cronograma::definidas();
    return true;
}

bool FicheroCronograma::leeFichero(const std::string& nombre, std::size_t maximo, std::string& datos) {
    const int fd = RutaFichero::abreLectura(nombre);
    if (fd < 0) return false;
    std::string leido;
    char bloque[4096];
    bool bien = true;
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is tried again.
            if (errno == EINTR) continue;
            bien = false;
            break;
        }
        leido.append(bloque, static_cast<std::size_t>(n));
        // Tested after each block, so an oversized file is given up at most 4096 bytes past the
        // limit.
        if (leido.size() > maximo) {
            bien = false;
            break;
        }
    }
    ::close(fd);
    if (!bien) return false;
    // The output changes only here, so a failed read leaves it as it was.
    datos = std::move(leido);
    return true;
}

bool FicheroCronograma::escribeFichero(const std::string& nombre, std::string_view datos) {
    return RutaFichero::escribe(nombre, datos);
}
