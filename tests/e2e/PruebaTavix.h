// The fixture of the end-to-end tests that drive tavix past its title screen: a fresh working
// folder (kept when the test fails, to look at), the script run after the title's key, and the
// page dumps read back by name.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "PaginaPng.h"

namespace arranque {

class PruebaTavix : public ::testing::Test {
  protected:
    void SetUp() override { carpeta = carpetaDePrueba(); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(carpeta);
    }

    // Runs the script after the title's key; `volcado NAME.png` lines dump the page.
    Ejecucion ejecuta(const std::string& guion) {
        return ejecutaTavix(carpeta, "tecla INTRO\ninactivo\n" + guion);
    }
    std::vector<uint8_t> volcado(const std::string& nombre) { return leePagina(carpeta / (nombre + ".png")); }
    // A file the run left in the working folder, whole.
    std::string fichero(const std::string& nombre) { return leeFichero(carpeta / nombre); }
    // `n` bytes of `d` from `en` in hexadecimal, blank-separated ("5A 00 FF").
    static std::string octetosHex(const std::string& d, std::size_t en, std::size_t n) {
        std::string s;
        char t[4];
        for (std::size_t i = 0; i < n; ++i) {
            std::snprintf(t, sizeof t, i == 0 ? "%02X" : " %02X", static_cast<unsigned char>(d[en + i]));
            s += t;
        }
        return s;
    }

    // Copies the demo's programs into the working folder.
    void copiaProgramas() {
        for (const char* nombre : {"ZOMERI.EJE", "ZOPIRA.EJE", "ZOLFAN.EJE"})
            fs::copy_file(fs::path(TAVIX_RECURSOS) / nombre, carpeta / nombre);
    }

    fs::path carpeta;
};

} // namespace arranque
