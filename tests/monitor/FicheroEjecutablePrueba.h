// What the tests of the L and S commands share: a temporary working folder for each test, files
// written and read whole, the console line a command prints and a copy of the whole memory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "maquina/Memoria.h"
#include "monitor/ComandosFichero.h"

namespace prueba {

namespace fs = std::filesystem;

inline void escribeFichero(const std::string& nombre, const std::string& contenido) {
    std::ofstream(nombre, std::ios::binary) << contenido;
}

inline std::string leeFichero(const std::string& nombre) {
    std::ifstream f(nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline std::vector<uint8_t> copiaMemoria() {
    std::vector<uint8_t> m(Memoria::TAMANO);
    for (uint32_t d = 0; d < Memoria::TAMANO; ++d)
        m[d] = memoria.octeto(d);
    return m;
}

// The addresses where two copies of memory differ, the first few, for a readable failure.
inline std::string diferencias(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::string s;
    int n = 0;
    for (std::size_t d = 0; d < a.size() && n < 8; ++d)
        if (a[d] != b[d]) {
            s += " " + std::to_string(d);
            ++n;
        }
    return s;
}

// The console line printed by the command, "" when it printed none.
template <typename Orden> std::string mensajeDe(Orden orden) {
    pantalla.borra();
    orden();
    return pantalla.lineaActual() == 0 ? std::string() : std::string(pantalla.linea(0));
}

inline std::string carga(const char* resto) {
    return mensajeDe([&] { EXPECT_EQ(ComandosFichero::carga(resto), 0); });
}

inline std::string salva(const char* resto) {
    return mensajeDe([&] { EXPECT_EQ(ComandosFichero::salva(resto), 0); });
}

// Each test works in a fresh folder of its own, as the program works in its working folder.
class CarpetaDeTrabajo : public ::testing::Test {
  protected:
    void SetUp() override {
        anterior_ = fs::current_path();
        carpeta_ =
            fs::temp_directory_path() / ("tavix-ficheros-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        fs::current_path(carpeta_);
        estado.modoActual() = NIVEL_REGISTROS;
        estado.modoCronogramas() = 0;
    }
    void TearDown() override {
        fs::current_path(anterior_);
        fs::remove_all(carpeta_);
    }
    // The names in the folder, sorted.
    std::vector<std::string> nombres() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(carpeta_))
            v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    fs::path anterior_, carpeta_;
};

} // namespace prueba
