/*
 * Moves bytes between the simulated memory and files for the two file commands. Each command
 * parses its arguments first, does the file work only if they are good, and hands whichever
 * message results to one printing routine. Loading gathers the whole file in a reader object
 * before copying to memory; saving copies the range out, formats it as text and writes that.
 */
#include "monitor/ComandosFichero.h"

#include <cerrno>
#include <memory>
#include <vector>

#include <unistd.h>

#include "grafico/Pantalla.h"
#include "grafico/RutaFichero.h"
#include "maquina/Memoria.h"
#include "monitor/ArgumentosFichero.h"
#include "monitor/Monitor.h"

int ComandosFichero::carga(const char* resto) {
    std::string fichero;
    MensajeFichero mensaje = ArgumentosFichero::carga(resto, fichero);
    if (mensaje == FICHERO_SIN_MENSAJE) mensaje = cargaImagen(fichero);
    avisa(mensaje);
    return 0;
}

int ComandosFichero::salva(const char* resto) {
    std::string fichero;
    uint16_t dir1 = 0;
    uint16_t dir2 = 0;
    MensajeFichero mensaje = ArgumentosFichero::salva(resto, fichero, dir1, dir2);
    if (mensaje == FICHERO_SIN_MENSAJE) mensaje = salvaRango(fichero, dir1, dir2);
    avisa(mensaje);
    return 0;
}

MensajeFichero ComandosFichero::cargaImagen(const std::string& fichero) {
    const int f = RutaFichero::abreLectura(fichero);
    if (f < 0) return FICHERO_NO_SE_PUEDE_ABRIR;
    auto lector = std::make_unique<FicheroEjecutable>();
    std::vector<char> bloque(1 << 16);
    bool leido = true;
    while (!lector->erroneo()) {
        const ssize_t n = ::read(f, bloque.data(), bloque.size());
        // An interrupted read is retried and must be tested before the general failure; a count of
        // 0 is the normal end of file.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) leido = false;
        if (n <= 0) break;
        lector->lee(bloque.data(), static_cast<std::size_t>(n));
    }
    ::close(f);
    if (!leido) return FICHERO_NO_SE_PUEDE_ABRIR;
    if (!lector->terminaLectura()) return FICHERO_DATOS_ERRONEOS;

    // The whole file is good: only now is memory written.
    for (uint32_t d = 0; d < FicheroEjecutable::TAMANO_MEMORIA; ++d) {
        const auto dir = static_cast<uint16_t>(d);
        // Addresses that no record wrote keep their present contents.
        if (!lector->escrito(dir)) continue;
        memoria.octeto(dir) = lector->octeto(dir);
        memoria.marcaDireccion(dir);
    }
    memoria.pinta();
    return FICHERO_SIN_MENSAJE;
}

MensajeFichero ComandosFichero::salvaRango(const std::string& fichero, uint16_t dir1, uint16_t dir2) {
    // Checked before the subtraction, which is unsigned: 5 to 3 would wrap to a huge count. Equal
    // addresses give one byte, and 0 to FFFFh gives 65536.
    if (dir1 > dir2) return FICHERO_DIRECCIONES_CRUZADAS;
    // Counted wider than an address: the range may end at FFFFh.
    const std::size_t n = static_cast<std::size_t>(dir2) - dir1 + 1;
    std::vector<uint8_t> octetos(n);
    for (std::size_t i = 0; i < n; ++i)
        octetos[i] = memoria.octeto(static_cast<uint32_t>(dir1 + i));
    const std::string texto = FicheroEjecutable::escribe(dir1, octetos.data(), n);
    return RutaFichero::escribe(fichero, texto) ? FICHERO_SIN_MENSAJE : FICHERO_NO_SE_PUEDE_ABRIR;
}

void ComandosFichero::avisa(MensajeFichero mensaje) {
    if (mensaje == FICHERO_SIN_MENSAJE) return;
    // The other messages index the text table directly, so its order must follow the enumeration.
    if (mensaje == FICHERO_COMANDO_ERRONEO)
        monitor.avisaComandoErroneo();
    else
        pantalla.imprime(FicheroEjecutable::MENSAJES[mensaje], 0);
}
