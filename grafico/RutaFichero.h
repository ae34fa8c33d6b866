// File names between the command line and the file system. Names are typed in Latin-1 and the
// line is upper-cased, while the file system takes UTF-8 and tells case apart; so a name typed
// is converted to UTF-8, and a file to be read is looked for by its name as given and then, part
// by part of its path, by a match that ignores case in its folder: "PROG.EJE" finds prog.eje.
// Only regular files are read, and a file is written whole or not at all.
#pragma once

#include <string>
#include <string_view>

class RutaFichero {
  public:
    // The Latin-1 text in UTF-8.
    static std::string utf8DesdeLatin1(std::string_view latin1);

    // Two names equal but for the case of their letters (the Latin-1 letters: a to z and the
    // accented ones). Each is read as UTF-8; a byte that is not part of a UTF-8 character stands
    // for its Latin-1 character, so a file named in Latin-1 is found too.
    static bool igualesSinCaso(std::string_view a, std::string_view b);

    // The path of the file to read for a UTF-8 path: the path itself when it names something;
    // otherwise each part that is missing is replaced by an entry of its folder that matches it
    // ignoring case (the first one in byte order when several do). When some part finds nothing
    // the path is answered as given, and opening it fails.
    static std::string buscaSinCaso(const std::string& ruta);

    // Opens the file for reading, from a Latin-1 name as typed: converted, looked for as above,
    // and opened without blocking (a pipe with no writer cannot hold the program). Answers the
    // descriptor, or -1 when there is no such file or it is not a regular file.
    static int abreLectura(const std::string& nombreLatin1);

    // Writes `contenido` as the file of that Latin-1 name (converted; not looked for), replacing
    // what was there: into a new file in the same folder, which is then renamed over the old one,
    // so that a failed write leaves the old file as it was and no half-written one. A link is
    // written through, and a file replaced keeps its permissions. False when the file cannot be
    // written (the name is a folder or another thing that is not a regular file, no room, no
    // permission...).
    static bool escribe(const std::string& nombreLatin1, std::string_view contenido);
};
