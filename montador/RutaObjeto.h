// Where the object file is on disk. The name typed may differ from the file's in the case of its
// letters (PROG for prog.o, as the simulator's L finds its files): the name as given goes first;
// otherwise each part of the path that is missing is taken from its folder by a match that
// ignores case.
#pragma once

#include <string>
#include <string_view>

namespace vorlen {

class RutaObjeto {
  public:
    // Two names equal but for the case of their letters: a to z, and the accented Latin letters
    // written in UTF-8 (À to Þ against à to þ).
    static bool igualesSinCaso(std::string_view a, std::string_view b);

    // The path to open for this one: the path itself when it names something; otherwise each
    // missing part replaced by the entry of its folder that matches it ignoring case (the first in
    // byte order when several do). When some part finds nothing, the path as given.
    static std::string busca(const std::string& ruta);
};

} // namespace vorlen
