// Fuzz target for the executable / memory-image reader and the L and S argument readers. Built and
// run by `make fuzz`.
//
// Every input is read as a file: whole, and in pieces whose sizes come from the input itself;
// both readings and a small independent model of the format must agree on whether the text is
// good and on every byte it loads. What a good text loads is written back by the writer and must
// read back the same. The input, cut at its first zero byte, is also handed to the L and S
// argument readers as the rest of a command line; what they accept must keep their promises.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "monitor/ArgumentosFichero.h"
#include "monitor/FicheroEjecutable.h"

namespace {

// What the model loads: the byte of every address, and the addresses loaded in increasing order.
struct Imagen {
    bool buena = false;
    std::vector<uint8_t> octetos = std::vector<uint8_t>(0x10000);
    std::vector<uint16_t> cargadas;
};

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The format written out plainly over the whole text, line by line.
Imagen deModelo(const std::string& texto) {
    Imagen r;
    const std::size_t primera = texto.find('\n');
    if (primera == std::string::npos) return r;
    std::vector<std::string> lineas;
    std::size_t inicio = primera + 1;
    for (;;) {
        const std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) {
            if (inicio < texto.size()) lineas.push_back(texto.substr(inicio));
            break;
        }
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    std::vector<bool> cargada(0x10000);
    bool vacias = false;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        std::string l = lineas[i];
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (i == 0) {
            if (!l.empty()) return r;
            continue;
        }
        if (l.empty()) {
            vacias = true;
            continue;
        }
        if (vacias || l.size() < 8 || l.size() % 2 != 0) return r;
        for (char c : l)
            if (hex(c) < 0) return r;
        auto par = [&](std::size_t k) { return static_cast<unsigned>(hex(l[k]) * 16 + hex(l[k + 1])); };
        const unsigned n = par(4);
        if (l.size() != 8 + 2 * n) return r;
        unsigned dir = par(0) << 8 | par(2);
        for (unsigned k = 0; k < n; ++k) {
            r.octetos[dir] = static_cast<uint8_t>(par(8 + 2 * k));
            if (!cargada[dir]) r.cargadas.push_back(static_cast<uint16_t>(dir));
            cargada[dir] = true;
            dir = (dir + 1) & 0xFFFF;
        }
    }
    std::sort(r.cargadas.begin(), r.cargadas.end());
    r.buena = true;
    return r;
}

// The reader agrees with the model: both good or both not, and when good the same addresses
// loaded with the same bytes.
bool concuerda(FicheroEjecutable& lector, const Imagen& modelo) {
    const bool buena = lector.terminaLectura();
    if (buena != modelo.buena) return false;
    if (!buena) return true;
    if (lector.octetosEscritos() != modelo.cargadas.size()) return false;
    for (uint16_t d : modelo.cargadas)
        if (!lector.escrito(d) || lector.octeto(d) != modelo.octetos[d]) return false;
    return true;
}

// The runs of loaded addresses written back, as S writes each, and read again.
void idaYVuelta(const Imagen& imagen) {
    std::string texto = "\r\n\r\n";
    for (std::size_t i = 0; i < imagen.cargadas.size();) {
        std::size_t j = i + 1;
        while (j < imagen.cargadas.size() && imagen.cargadas[j] == imagen.cargadas[j - 1] + 1)
            ++j;
        const uint16_t dir1 = imagen.cargadas[i];
        const std::string parte = FicheroEjecutable::escribe(dir1, &imagen.octetos[dir1], j - i);
        if (parte.compare(0, 4, "\r\n\r\n") != 0) std::abort();
        texto += parte.substr(4);
        i = j;
    }
    FicheroEjecutable lector;
    lector.lee(texto.data(), texto.size());
    if (!concuerda(lector, imagen) || !imagen.buena) std::abort();
}

bool contieneAlguno(const std::string& s, const char* caracteres) {
    return s.find_first_of(caracteres) != std::string::npos;
}

void argumentos(const std::string& resto) {
    std::string fichero;
    if (ArgumentosFichero::carga(resto.c_str(), fichero) == FICHERO_SIN_MENSAJE) {
        const std::size_t punto = fichero.find('.');
        if (punto == 0 || punto == std::string::npos || fichero.size() != punto + 4) std::abort();
        const std::string ext = fichero.substr(punto + 1);
        if (ext != "EJE" && ext != "MEM") std::abort();
    }
    uint16_t dir1 = 0;
    uint16_t dir2 = 0;
    fichero.clear();
    if (ArgumentosFichero::salva(resto.c_str(), fichero, dir1, dir2) == FICHERO_SIN_MENSAJE) {
        const std::size_t punto = fichero.find('.');
        if (punto == 0 || punto == std::string::npos || punto > ArgumentosFichero::LONGITUD_MAXIMA_NOMBRE)
            std::abort();
        const std::string ext = fichero.substr(punto + 1);
        if (ext.empty() || ext.size() > ArgumentosFichero::LONGITUD_MAXIMA_EXTENSION) std::abort();
        if (contieneAlguno(fichero.substr(0, punto), ArgumentosFichero::CARACTERES_REFUSADOS) ||
            contieneAlguno(ext, ArgumentosFichero::CARACTERES_REFUSADOS) || contieneAlguno(fichero, " "))
            std::abort();
        if (dir1 > dir2) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    const Imagen modelo = deModelo(texto);

    FicheroEjecutable entero;
    entero.lee(texto.data(), texto.size());
    if (!concuerda(entero, modelo)) std::abort();

    // Pieces of 1 to 16 bytes, their sizes taken from the text's own bytes.
    FicheroEjecutable aTrozos;
    for (std::size_t i = 0, k = 0; i < texto.size(); ++k) {
        const std::size_t trozo = std::min<std::size_t>(1 + (datos[k % tamano] & 0x0F), texto.size() - i);
        aTrozos.lee(texto.data() + i, trozo);
        i += trozo;
    }
    if (!concuerda(aTrozos, modelo)) std::abort();

    if (modelo.buena) idaYVuelta(modelo);

    argumentos(texto.substr(0, texto.find('\0')));
    return 0;
}
