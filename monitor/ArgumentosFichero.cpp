#include "monitor/ArgumentosFichero.h"

#include <cstring>

#include "grafico/LecturaArgumentos.h"

using argumentos::esSeparador;
using argumentos::finToken;
using argumentos::saltaSeparadores;

namespace {

bool refusado(char c) {
    return c != '\0' && std::strchr(ArgumentosFichero::CARACTERES_REFUSADOS, c) != nullptr;
}

bool contieneRefusado(const std::string& texto) {
    for (char c : texto)
        if (refusado(c)) return true;
    return false;
}

} // namespace

MensajeFichero ArgumentosFichero::carga(const char* resto, std::string& fichero) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') return FICHERO_FALTA_NOMBRE;
    const char* punto = std::strchr(p, '.');
    if (punto == nullptr) {
        fichero.assign(p);
        fichero += ".EJE";
        return FICHERO_SIN_MENSAJE;
    }
    if (std::strcmp(punto + 1, "EJE") != 0 && std::strcmp(punto + 1, "MEM") != 0)
        return FICHERO_NOMBRE_ERRONEO;
    // "L .EJE" names no file: a hidden ".EJE" is never what is meant.
    if (punto == p) return FICHERO_FALTA_NOMBRE;
    fichero.assign(p);
    return FICHERO_SIN_MENSAJE;
}

MensajeFichero ArgumentosFichero::salva(const char* resto, std::string& fichero, uint16_t& dir1,
                                        uint16_t& dir2) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') return FICHERO_COMANDO_ERRONEO;

    // The name: up to a comma, blank, point or the end.
    std::string nombre;
    for (; *p != '\0' && !esSeparador(*p) && *p != '.'; ++p)
        if (nombre.size() < LONGITUD_MAXIMA_NOMBRE) nombre += *p;
    if (contieneRefusado(nombre)) return FICHERO_CARACTERES_NO_VALIDOS;
    // "S .MEM" would make a hidden file with no name of its own.
    if (nombre.empty()) return FICHERO_FALTA_NOMBRE;

    // The extension: after a point, at most three characters up to a blank, comma or the end;
    // the rest of that token is let be.
    std::string extension = "MEM";
    if (*p == '.') {
        ++p;
        if (*p != '\0' && !esSeparador(*p)) {
            extension.clear();
            for (; *p != '\0' && !esSeparador(*p); ++p)
                if (extension.size() < LONGITUD_MAXIMA_EXTENSION) extension += *p;
            if (contieneRefusado(extension)) return FICHERO_CARACTERES_NO_VALIDOS;
        }
    }

    // The addresses: every character left is a separator or a hexadecimal digit.
    p = saltaSeparadores(p);
    if (!argumentos::soloHexadecimalesYSeparadores(p)) return FICHERO_DIRECCION_NO_VALIDA;
    uint16_t primera = 0x0000;
    uint16_t segunda = 0xFFFF;
    if (*p != '\0') {
        const char* fin = finToken(p);
        if (!leeDireccion(p, fin, primera)) return FICHERO_DIRECCION_MAYOR;
        p = saltaSeparadores(fin);
        if (*p != '\0') {
            // Anything after the second address is let be.
            fin = finToken(p);
            if (!leeDireccion(p, fin, segunda)) return FICHERO_DIRECCION_MAYOR;
        }
    }
    if (primera > segunda) return FICHERO_DIRECCIONES_CRUZADAS;

    fichero = nombre + "." + extension;
    dir1 = primera;
    dir2 = segunda;
    return FICHERO_SIN_MENSAJE;
}

MensajeFichero ArgumentosFichero::almacena(const char* resto, std::string& fichero) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        fichero = "DEFAULT.CRO";
        return FICHERO_SIN_MENSAJE;
    }
    std::string nombre;
    for (; *p != '\0' && *p != ' ' && *p != '.'; ++p)
        if (nombre.size() < LONGITUD_MAXIMA_NOMBRE) nombre += *p;
    if (contieneRefusado(nombre)) return FICHERO_CARACTERES_NO_VALIDOS;
    if (nombre.empty()) return FICHERO_FALTA_NOMBRE;
    std::string extension = "CRO";
    if (*p == '.') {
        ++p;
        if (*p != '\0' && *p != ' ') {
            extension.clear();
            for (; *p != '\0' && *p != ' '; ++p)
                if (extension.size() < LONGITUD_MAXIMA_EXTENSION) extension += *p;
            if (contieneRefusado(extension)) return FICHERO_CARACTERES_NO_VALIDOS;
        }
    }
    fichero = nombre + "." + extension;
    return FICHERO_SIN_MENSAJE;
}

bool ArgumentosFichero::leeDireccion(const char* inicio, const char* fin, uint16_t& dir) {
    // Counted, not accumulated: a long string of digits cannot wrap into a small address.
    if (argumentos::cifrasSignificativas(inicio, fin) > 4) return false;
    dir = static_cast<uint16_t>(argumentos::valorHexadecimal(inicio, fin));
    return true;
}
