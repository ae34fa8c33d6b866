#include "montador/RutaObjeto.h"

#include <dirent.h>
#include <sys/stat.h>

namespace vorlen {

namespace {

// UTF-8 lead byte of the Latin-1 letters À..ÿ; its second byte tells upper (80h..9Eh) from
// lower (A0h..BEh) case, the multiplication and division signs (97h, B7h) standing apart.
constexpr unsigned char LATIN1_SUPERIOR = 0xC3;

// The character at s[i] with its case folded to upper, as one or two bytes; advances i.
unsigned siguienteMayuscula(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b >= 'a' && b <= 'z') return b - 32;
    if (b != LATIN1_SUPERIOR || i >= s.size()) return b;
    auto segundo = static_cast<unsigned char>(s[i]);
    if ((segundo & 0xC0) != 0x80) return b;
    ++i;
    if (segundo >= 0xA0 && segundo <= 0xBE && segundo != 0xB7) segundo -= 0x20;
    return b << 8 | segundo;
}

bool existe(const std::string& ruta) {
    struct stat datos {};
    return ::lstat(ruta.c_str(), &datos) == 0;
}

std::string une(const std::string& carpeta, const std::string& parte) {
    if (carpeta.empty()) return parte;
    if (carpeta.back() == '/') return carpeta + parte;
    return carpeta + "/" + parte;
}

// The entry of the folder that matches the name ignoring case, or "" when none does.
std::string entradaSinCaso(const std::string& carpeta, const std::string& nombre) {
    DIR* d = ::opendir(carpeta.empty() ? "." : carpeta.c_str());
    if (d == nullptr) return {};
    std::string elegida;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n == "." || n == "..") continue;
        if (RutaObjeto::igualesSinCaso(n, nombre) && (elegida.empty() || n < elegida)) elegida.assign(n);
    }
    ::closedir(d);
    return elegida;
}

} // namespace

bool RutaObjeto::igualesSinCaso(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
        if (siguienteMayuscula(a, i) != siguienteMayuscula(b, j)) return false;
    return i == a.size() && j == b.size();
}

std::string RutaObjeto::busca(const std::string& ruta) {
    if (ruta.empty() || existe(ruta)) return ruta;
    std::string hallada = ruta[0] == '/' ? "/" : "";
    std::size_t inicio = 0;
    while (inicio <= ruta.size()) {
        std::size_t fin = ruta.find('/', inicio);
        if (fin == std::string::npos) fin = ruta.size();
        const std::string parte = ruta.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (parte.empty()) continue;
        const std::string tal = une(hallada, parte);
        if (parte == "." || parte == ".." || existe(tal)) {
            hallada = tal;
            continue;
        }
        const std::string entrada = entradaSinCaso(hallada, parte);
        if (entrada.empty()) return ruta;
        hallada = une(hallada, entrada);
    }
    return hallada;
}

} // namespace vorlen
