#include "montador/Montador.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "montador/LectorRegistros.h"
#include "montador/RutaObjeto.h"

namespace vorlen {

namespace {

bool mismoFichero(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the object for reading. Only a regular file is taken: a folder or a
// device would fail at the first read, and opening a named pipe must not wait
// for a writer.
std::FILE* abreObjeto(const char* nombre, struct stat& identidad) {
    const int fd = ::open(nombre, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &identidad) != 0 || !S_ISREG(identidad.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) ::close(fd);
    return f;
}

// Opens the executable for writing, refusing a name that is the object itself
// (writing it would destroy the data being read) or anything but a regular file
// (a failed conversion deletes the executable). The file is emptied only after
// these checks.
std::FILE* abreEjecutable(const char* nombre, const struct stat& objeto) {
    struct stat previo;
    if (::stat(nombre, &previo) == 0 && (!S_ISREG(previo.st_mode) || mismoFichero(previo, objeto)))
        return nullptr;
    const int fd = ::open(nombre, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat abierto;
    if (::fstat(fd, &abierto) != 0 || !S_ISREG(abierto.st_mode) || mismoFichero(abierto, objeto) ||
        ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) ::close(fd);
    return f;
}

void agregaExtension(char* nombre, const char* extension) {
    if (!Montador::tieneExtension(nombre)) std::strcat(nombre, extension);
}

bool escribe(std::FILE* f, const char* texto, std::size_t longitud) {
    return std::fwrite(texto, 1, longitud, f) == longitud;
}

bool escribe(std::FILE* f, const char* texto) {
    return escribe(f, texto, std::strlen(texto));
}

} // namespace

int Montador::tieneExtension(const char* nombre) {
    return std::strchr(nombre, '.') != nullptr ? 1 : 0;
}

void Montador::extraeNombreBase(const char* nombre) {
    int longitud = 0;
    for (const char* p = nombre; *p != '\0' && *p != '.'; ++p) {
        if (*p == ':' || *p == '\\')
            longitud = 0;
        else if (longitud < LONGITUD_BASE)
            nombreBase[longitud++] = *p;
    }
    nombreBase[longitud] = '\0';
}

Montador::Conversion Montador::convierteObjeto(std::FILE* ejecutable, std::FILE* objeto) {
    if (!escribe(ejecutable, textos::TITULO_EJECUTABLE) ||
        !escribe(ejecutable, textos::FIN_LINEA_EJECUTABLE) ||
        !escribe(ejecutable, textos::FIN_LINEA_EJECUTABLE))
        return ERROR_ESCRITURA;

    static constexpr char HEX[] = "0123456789ABCDEF";
    LectorRegistros lector(objeto);
    Registro registro;
    // Address, count, checksum, the data bytes and the line end.
    char linea[4 + 2 + 2 + 2 * 255 + 2];
    for (;;) {
        switch (lector.leeRegistro(registro)) {
        case LectorRegistros::FIN:
            return std::fflush(ejecutable) == 0 && !std::ferror(ejecutable) ? CONVERSION_CORRECTA
                                                                            : ERROR_ESCRITURA;
        case LectorRegistros::ERRONEO:
            return DATOS_ERRONEOS;
        case LectorRegistros::ERROR_LECTURA:
            return ERROR_LECTURA;
        case LectorRegistros::REGISTRO:
            break;
        }
        std::size_t n = 0;
        auto pon = [&](unsigned valor, int digitos) {
            for (int d = digitos - 1; d >= 0; --d)
                linea[n++] = HEX[(valor >> (4 * d)) & 0xF];
        };
        // The count goes before the checksum, the reverse of the object's order.
        pon(registro.direccion, 4);
        pon(registro.cuenta, 2);
        pon(registro.suma, 2);
        for (unsigned i = 0; i < registro.cuenta; ++i)
            pon(registro.octetos[i], 2);
        linea[n++] = '\r';
        linea[n++] = '\n';
        if (!escribe(ejecutable, linea, n)) return ERROR_ESCRITURA;
    }
}

bool Montador::tomaNombreObjeto(char* nombre) {
    const int respuesta = lineaOrden.analizaLinea();
    if (respuesta < 1 || respuesta > 3) return false;
    lineaOrden.rebobina();
    return lineaOrden.leeCampo(nombre) == LineaOrden::CAMPO_NOMBRE;
}

// Asks for the executable name until the line is acceptable; false when the
// input ends.
bool Montador::pideLineaEjecutable() {
    for (;;) {
        std::fprintf(salida, textos::PIDE_EJECUTABLE, nombreBase);
        std::fflush(salida);
        if (!lineaOrden.leeLineaConsola(entrada)) return false;
        const int respuesta = lineaOrden.analizaLinea();
        if (respuesta == 1 || respuesta == 2) return true;
        std::fputs(textos::LINEA_NO_VALIDA, salida);
    }
}

// The input ended while a prompt waited for a line: close the prompt's line and fail.
int Montador::finEntrada() {
    std::fputs("\n", salida);
    std::fflush(salida);
    return SALIDA_ERROR;
}

void Montador::nombreEjecutablePorDefecto(char* nombre) const {
    std::strcpy(nombre, nombreBase);
    std::strcat(nombre, textos::EXTENSION_EJECUTABLE);
}

int Montador::ejecuta(int argc, const char* const argv[]) {
    std::fputs(textos::CABECERA, salida);

    char nombreObjeto[LONGITUD_NOMBRE] = {};
    char nombreEjecutable[LONGITUD_NOMBRE] = {};

    bool tomado = false;
    if (argc > 1) {
        lineaOrden.uneArgumentos(argc, argv);
        tomado = tomaNombreObjeto(nombreObjeto);
        if (!tomado) std::fputs(textos::LINEA_NO_VALIDA, salida);
    }
    while (!tomado) {
        std::fputs(textos::PIDE_OBJETO, salida);
        std::fflush(salida);
        if (!lineaOrden.leeLineaConsola(entrada)) return finEntrada();
        tomado = tomaNombreObjeto(nombreObjeto);
        if (!tomado) std::fputs(textos::LINEA_NO_VALIDA, salida);
    }

    agregaExtension(nombreObjeto, textos::EXTENSION_OBJETO);
    // The file is looked for whatever the case of the name typed; the messages and the default
    // executable name keep the name as typed.
    struct stat identidadObjeto;
    std::FILE* objeto = abreObjeto(RutaObjeto::busca(nombreObjeto).c_str(), identidadObjeto);
    if (objeto == nullptr) {
        std::fprintf(salida, textos::NO_SE_PUEDE_ABRIR, nombreObjeto);
        std::fflush(salida);
        return SALIDA_ERROR;
    }
    extraeNombreBase(nombreObjeto);

    // The executable name follows the object name on the same line.
    switch (lineaOrden.leeCampo(nombreEjecutable)) {
    case LineaOrden::CAMPO_NOMBRE:
        agregaExtension(nombreEjecutable, textos::EXTENSION_EJECUTABLE);
        break;
    case LineaOrden::CAMPO_VACIO:
        nombreEjecutablePorDefecto(nombreEjecutable);
        break;
    default:
        if (!pideLineaEjecutable()) {
            std::fclose(objeto);
            return finEntrada();
        }
        lineaOrden.rebobina();
        if (lineaOrden.leeCampo(nombreEjecutable) == LineaOrden::CAMPO_NOMBRE)
            agregaExtension(nombreEjecutable, textos::EXTENSION_EJECUTABLE);
        else
            nombreEjecutablePorDefecto(nombreEjecutable);
        break;
    }

    std::FILE* ejecutable = abreEjecutable(nombreEjecutable, identidadObjeto);
    if (ejecutable == nullptr) {
        std::fprintf(salida, textos::NO_SE_PUEDE_ABRIR, nombreEjecutable);
        std::fflush(salida);
        std::fclose(objeto);
        return SALIDA_ERROR;
    }

    std::fputs("\n\n", salida);
    Conversion conversion = convierteObjeto(ejecutable, objeto);
    // A close that fails may have lost the last data written.
    if (std::fclose(ejecutable) != 0 && conversion == CONVERSION_CORRECTA) conversion = ERROR_ESCRITURA;

    switch (conversion) {
    case CONVERSION_CORRECTA:
        std::fprintf(salida, textos::NOMBRE_EJECUTABLE, nombreEjecutable);
        break;
    case DATOS_ERRONEOS:
        std::fprintf(salida, textos::DATOS_ERRONEOS, nombreObjeto);
        break;
    case ERROR_LECTURA:
        std::fflush(salida);
        std::fprintf(errores, textos::NO_SE_PUEDE_LEER, nombreObjeto);
        std::fflush(errores);
        break;
    case ERROR_ESCRITURA:
        std::fflush(salida);
        std::fprintf(errores, textos::NO_SE_PUEDE_ESCRIBIR, nombreEjecutable);
        std::fflush(errores);
        break;
    }
    if (conversion != CONVERSION_CORRECTA) {
        std::fputs(textos::NO_CREADO, salida);
        // Nothing of a failed conversion may survive, not even in the file that a
        // link of this name points to, which deleting the name would leave behind.
        if (::truncate(nombreEjecutable, 0) != 0) {
            // Nothing more to do: the name goes all the same.
        }
        std::remove(nombreEjecutable);
    }

    std::fclose(objeto);
    std::fputs("\n", salida);
    std::fflush(salida);
    return conversion == CONVERSION_CORRECTA ? SALIDA_CORRECTA : SALIDA_ERROR;
}

} // namespace vorlen
