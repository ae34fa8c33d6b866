// Fuzz target for the object record reader. Built and run by `make fuzz`.
//
// Every input is read with LectorRegistros and with a small independent model of
// the object grammar; both must agree on the records and on how the text ends.
// The records read are then written back in the plainest spelling (full width,
// abutting) and must read back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "montador/LectorRegistros.h"

using vorlen::LectorRegistros;
using vorlen::Registro;

namespace {

struct Leido {
    std::vector<std::vector<unsigned>> registros; // address, checksum, count, bytes...
    bool bueno = false;                           // the text ended cleanly
};

Leido leeConLector(const std::string& texto) {
    Leido r;
    std::string copia = texto + '\x1A'; // never an empty buffer; 1Ah ends the text anyway
    std::FILE* f = ::fmemopen(copia.data(), copia.size(), "rb");
    if (f == nullptr) std::abort();
    LectorRegistros lector(f);
    Registro reg;
    for (;;) {
        const auto resultado = lector.leeRegistro(reg);
        if (resultado != LectorRegistros::REGISTRO) {
            if (resultado == LectorRegistros::ERROR_LECTURA) std::abort();
            r.bueno = resultado == LectorRegistros::FIN;
            // Once stopped, the reader keeps its answer.
            if (lector.leeRegistro(reg) != resultado) std::abort();
            break;
        }
        std::vector<unsigned> v = {reg.direccion, reg.suma, reg.cuenta};
        unsigned x = reg.suma;
        for (unsigned i = 0; i < reg.cuenta; ++i) {
            v.push_back(reg.octetos[i]);
            x ^= reg.octetos[i];
        }
        if (x != 0) std::abort(); // only sound records are handed out
        r.registros.push_back(v);
    }
    std::fclose(f);
    return r;
}

// The grammar, written out plainly over the whole text.
Leido leeConModelo(const std::string& entrada) {
    const std::string texto = entrada.substr(0, entrada.find('\x1A'));
    std::size_t i = 0;
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto hex = [](char c) { return std::strchr("0123456789abcdefABCDEF", c) != nullptr && c != '\0'; };
    auto salta = [&] {
        while (i < texto.size() && blanco(texto[i]))
            ++i;
    };
    auto campo = [&](std::size_t ancho, unsigned& valor) {
        salta();
        if (i >= texto.size() || !hex(texto[i])) return false;
        const std::size_t inicio = i;
        while (i < texto.size() && i - inicio < ancho && hex(texto[i]))
            ++i;
        valor = static_cast<unsigned>(std::strtoul(texto.substr(inicio, i - inicio).c_str(), nullptr, 16));
        return true;
    };
    Leido r;
    for (;;) {
        salta();
        if (i >= texto.size()) {
            r.bueno = true;
            return r;
        }
        unsigned a, c, n;
        if (!campo(4, a) || !campo(2, c) || !campo(2, n)) return r;
        std::vector<unsigned> v = {a, c, n};
        unsigned x = c;
        for (unsigned k = 0; k < n; ++k) {
            unsigned b;
            if (!campo(2, b)) return r;
            v.push_back(b);
            x ^= b;
        }
        if (x != 0) return r;
        r.registros.push_back(v);
    }
}

std::string escribe(const std::vector<std::vector<unsigned>>& registros) {
    std::string t;
    char hex[8];
    for (const auto& v : registros) {
        std::snprintf(hex, sizeof hex, "%04X", v[0]);
        t += hex;
        for (std::size_t k = 1; k < v.size(); ++k) {
            std::snprintf(hex, sizeof hex, "%02X", v[k]);
            t += hex;
        }
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    const Leido lector = leeConLector(texto);
    const Leido modelo = leeConModelo(texto);
    if (lector.bueno != modelo.bueno || lector.registros != modelo.registros) std::abort();

    const Leido otraVez = leeConLector(escribe(lector.registros));
    if (!otraVez.bueno || otraVez.registros != lector.registros) std::abort();
    return 0;
}
