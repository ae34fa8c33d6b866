/*
 * Opens and replaces files whose names arrive in Latin-1, on a file system addressed in UTF-8.
 * Reading converts the name, then looks for it ignoring case, one path component at a time, and
 * accepts only regular files. Writing converts the name but takes its case literally; the content
 * goes to a temporary file that is renamed over the target as the last step, so a failure before
 * that leaves the old content in place.
 */
#include "grafico/RutaFichero.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The next character of a name: a UTF-8 sequence decoded, or a stray byte as its Latin-1 value.
char32_t siguienteCaracter(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    int seguidos = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    // The lead byte gives the number of bytes that follow, its own payload bits and the smallest
    // value that length may encode. Bytes such as 0xC0 or 0xF5 cannot start a sequence and fall
    // through as Latin-1.
    if (b >= 0xC2 && b <= 0xDF) {
        seguidos = 1, c = b & 0x1F, minimo = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        seguidos = 2, c = b & 0x0F, minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        seguidos = 3, c = b & 0x07, minimo = 0x10000;
    }
    // The last byte of the sequence must lie inside the name. C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    if (seguidos > 0 && i + seguidos < s.size()) {
        bool valido = true;
        for (int k = 1; valido && k <= seguidos; ++k) {
            valido = (byte(i + k) & 0xC0) == 0x80;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        // Overlong forms, surrogates and values above 0x10FFFF are refused: E0 80 80 decodes to 0,
        // below 0x800, so E0 is taken alone.
        if (valido && c >= minimo && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) {
            i += seguidos + 1;
            return c;
        }
    }
    // At least one byte is consumed in every case, so the callers' loops end.
    ++i;
    return b;
}

// Latin-1 letters to upper case; every other character as it is.
char32_t mayuscula(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xE9 becomes 0xC9. 0xF7 is the division sign, and 0xFF has its capital outside Latin-1, so
    // both stay.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

// Uses lstat, so a link counts as existing even when its target does not.
bool existe(const std::string& ruta) {
    struct stat datos {};
    return ::lstat(ruta.c_str(), &datos) == 0;
}

// An empty folder means the current one; adding a slash there would make the path absolute.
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
        // With several matches the lowest in byte order wins, so the choice does not depend on the
        // order readdir gives.
        if (RutaFichero::igualesSinCaso(n, nombre) && (elegida.empty() || n < elegida)) elegida.assign(n);
    }
    ::closedir(d);
    return elegida;
}

// A write may take only part of the data, so the loop goes on from where it stopped; one
// interrupted by a signal is repeated.
bool escribeTodo(int f, std::string_view contenido) {
    const char* p = contenido.data();
    std::size_t quedan = contenido.size();
    while (quedan > 0) {
        const ssize_t n = ::write(f, p, quedan);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        quedan -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string RutaFichero::utf8DesdeLatin1(std::string_view latin1) {
    std::string s;
    s.reserve(latin1.size() * 2);
    for (char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            s += c;
        } else {
            // 0xE9 becomes C3 A9: the top two bits go into the first byte, the low six into the
            // second.
            s += static_cast<char>(0xC0 | b >> 6);
            s += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return s;
}

bool RutaFichero::igualesSinCaso(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
        if (mayuscula(siguienteCaracter(a, i)) != mayuscula(siguienteCaracter(b, j))) return false;
    // Both names must be used up, or a prefix would count as equal.
    return i == a.size() && j == b.size();
}

// An exact match wins at once. Otherwise the path is rebuilt from the left, and a component
// without a match returns the path as it was given.
std::string RutaFichero::buscaSinCaso(const std::string& ruta) {
    if (ruta.empty() || existe(ruta)) return ruta;
    std::string hallada = ruta[0] == '/' ? "/" : "";
    std::size_t inicio = 0;
    while (inicio <= ruta.size()) {
        std::size_t fin = ruta.find('/', inicio);
        if (fin == std::string::npos) fin = ruta.size();
        const std::string parte = ruta.substr(inicio, fin - inicio);
        // After the last component this goes one past the size, which ends the loop.
        inicio = fin + 1;
        if (parte.empty()) continue;
        const std::string tal = une(hallada, parte);
        // An exact entry is preferred to one that differs in case. The dot names are kept here
        // because `entradaSinCaso` skips them.
        if (existe(tal) || parte == "." || parte == "..") {
            hallada = tal;
            continue;
        }
        const std::string entrada = entradaSinCaso(hallada, parte);
        if (entrada.empty()) return ruta;
        hallada = une(hallada, entrada);
    }
    return hallada;
}

// Returns a descriptor that the caller must close, or -1.
int RutaFichero::abreLectura(const std::string& nombreLatin1) {
    const std::string ruta = buscaSinCaso(utf8DesdeLatin1(nombreLatin1));
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the type check
    // below could refuse it.
    const int f = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (f < 0) return -1;
    struct stat datos {};
    if (::fstat(f, &datos) != 0 || !S_ISREG(datos.st_mode)) {
        ::close(f);
        return -1;
    }
    return f;
}

bool RutaFichero::escribe(const std::string& nombreLatin1, std::string_view contenido) {
    std::string destino = utf8DesdeLatin1(nombreLatin1);
    if (destino.empty()) return false;

    // A link is written through: the file it points at is the one replaced.
    struct stat enlace {};
    if (::lstat(destino.c_str(), &enlace) == 0 && S_ISLNK(enlace.st_mode)) {
        if (char* real = ::realpath(destino.c_str(), nullptr)) {
            destino = real;
            // realpath allocates its result with malloc.
            std::free(real);
        }
    }
    // Only a regular file is replaced; a folder, pipe or device under the name is let be.
    struct stat anterior {};
    const bool habia = ::stat(destino.c_str(), &anterior) == 0;
    if (habia && !S_ISREG(anterior.st_mode)) return false;
    // A file that may not be written stays as it is, as it would if it were written in place.
    if (habia && ::access(destino.c_str(), W_OK) != 0) return false;

    // The new file beside the old one, so that the rename stays within one file system.
    const std::size_t barra = destino.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "" : destino.substr(0, barra + 1);
    const std::string base = barra == std::string::npos ? destino : destino.substr(barra + 1);
    std::string temporal;
    int f = -1;
    for (int intento = 0; intento < 100 && f < 0; ++intento) {
        // For "dir/a.txt" and process 123 the first try is "dir/.a.txt.123-0.tmp".
        temporal =
            carpeta + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(intento) + ".tmp";
        // O_EXCL keeps an existing file from being overwritten; a taken name moves on to the next
        // number, any other error gives up.
        f = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (f < 0 && errno != EEXIST) return false;
    }
    if (f < 0) return false;

    bool bien = escribeTodo(f, contenido);
    // The mode given to open is reduced by the umask, so the old file's permission bits are set
    // explicitly.
    if (bien && habia) bien = ::fchmod(f, anterior.st_mode & 07777) == 0;
    // The data is flushed before the rename, so that after a crash the name does not lead to a
    // file still lacking its content.
    if (bien) bien = ::fsync(f) == 0;
    // Closed even after a failure; an error reported only at this point also stops the rename.
    if (::close(f) != 0) bien = false;
    if (bien) bien = ::rename(temporal.c_str(), destino.c_str()) == 0;
    if (!bien) ::unlink(temporal.c_str());
    return bien;
}
