// Programs run through the real tavix, headless: a program written here as an executable file,
// tavix started in a folder of its own, the command lines typed and entered one by one, then the
// rest of a script; the results read back from S images and PNG dumps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "ImagenMemoria.h"
#include "PaginaPng.h"

namespace arranque {

using Pagina = std::vector<uint8_t>;
// Blocks of bytes by their first address.
using Programa = std::map<uint16_t, std::vector<uint8_t>>;

// An executable file: the title line, an empty line, then one record a block: AAAA NN CC and the
// bytes, each line ended by CR LF.
inline std::string ejecutable(const Programa& programa) {
    std::string t = "Fichero Ejecutable!!\r\n\r\n";
    for (const auto& [direccion, octetos] : programa) {
        char cabecera[16];
        std::snprintf(cabecera, sizeof cabecera, "%04X%02X00", direccion,
                      static_cast<unsigned>(octetos.size()));
        t += cabecera;
        for (uint8_t b : octetos) {
            char d[4];
            std::snprintf(d, sizeof d, "%02X", b);
            t += d;
        }
        t += "\r\n";
    }
    return t;
}

// A text's bytes, for a block of a program.
inline std::vector<uint8_t> octetosDe(const std::string& texto) {
    return {texto.begin(), texto.end()};
}

class ProgramaTavix : public ::testing::Test {
  protected:
    void SetUp() override { carpeta = carpetaDePrueba(); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(carpeta);
    }

    // The program as PROG.EJE; tavix started, the title's key, the lines typed and entered (each
    // waited for), then the rest of the script as given.
    Ejecucion ejecuta(const Programa& programa, const std::vector<std::string>& ordenes,
                      const std::string& resto) {
        std::ofstream(carpeta / "PROG.EJE", std::ios::binary) << ejecutable(programa);
        std::string guion = "tecla INTRO\ninactivo\n";
        for (const std::string& o : ordenes)
            guion += orden(o) + "inactivo 60000\n";
        return ejecutaTavix(carpeta, guion + resto);
    }
    static std::string orden(const std::string& o) { return "teclas \"" + o + "\"\ntecla INTRO\n"; }

    Imagen imagen(const std::string& fichero) { return leeImagen(leeFichero(carpeta / fichero)); }
    Pagina volcado(const std::string& nombre) { return leePagina(carpeta / (nombre + ".png")); }

    fs::path carpeta;
};

} // namespace arranque
