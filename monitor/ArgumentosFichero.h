// The arguments of the L and S commands, read from the rest of the command line after the letter
// (upper case, Latin-1, trailing blanks and commas trimmed). Pure: no file is touched and nothing
// is printed; each answers the message the command is to print, FICHERO_SIN_MENSAJE when the
// arguments are good.
#pragma once

#include <cstdint>
#include <string>

#include "monitor/FicheroEjecutable.h"

class ArgumentosFichero {
  public:
    // The longest name S takes; further characters of the name are dropped.
    static constexpr std::size_t LONGITUD_MAXIMA_NOMBRE = 60;
    // S's extension: at most three characters, "MEM" when none is given.
    static constexpr std::size_t LONGITUD_MAXIMA_EXTENSION = 3;
    // The characters S refuses in a name or an extension.
    static constexpr const char* CARACTERES_REFUSADOS = "'/[]:|<>+-=;,.";

    // L: "L <nombre>" loads nombre.EJE, "L <nombre>.EJE" and "L <nombre>.MEM" those files. The
    // name is every character up to a point or the end, blanks included; after a point nothing
    // but EJE or MEM may follow. `fichero` gets the name with its extension.
    static MensajeFichero carga(const char* resto, std::string& fichero);

    // S (without the + and - forms, which the monitor sends elsewhere): "S <nombre>[.ext]
    // [dir1 [dir2]]". `fichero` gets name, point and extension; the range is 0 to FFFFh when no
    // address is given, dir1 to FFFFh with one.
    static MensajeFichero salva(const char* resto, std::string& fichero, uint16_t& dir1, uint16_t& dir2);

    // S-: "S-" stores DEFAULT.CRO, "S- <nombre>[.ext]" that file: the name up to a blank, point or
    // the end, the extension (CRO when none) up to a blank or the end, the rest let be. `fichero`
    // gets name, point and extension.
    static MensajeFichero almacena(const char* resto, std::string& fichero);

    // A hexadecimal address token (digits 0-9 and A-F, already checked) of at most four
    // significant digits; leading zeros are free and a token of zeros alone is 0. False when it
    // has more digits.
    static bool leeDireccion(const char* inicio, const char* fin, uint16_t& dir);
};
