// Runs the real tavix headless in a folder of its own, with a script, and collects what a user
// would see: exit code, standard output and error, and how long the run took.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace arranque {

namespace fs = std::filesystem;

struct Ejecucion {
    int codigo = -1;
    std::string salida;
    std::string errores;
    double segundos = 0;
};

inline std::string leeFichero(const fs::path& fichero) {
    std::ifstream entrada(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// A fresh working folder named after the running test.
inline fs::path carpetaDePrueba() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path carpeta =
        fs::temp_directory_path() / ("tavix-" + std::string(info->test_suite_name()) + "-" + info->name() +
                                     "-" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    return carpeta;
}

// Runs tavix in `carpeta` with the script (written to guion.txt) and the environment assignments
// `entorno` put before the command.
inline Ejecucion ejecutaTavix(const fs::path& carpeta, const std::string& guion,
                              const std::string& entorno = "TAVIX_KIT=sinventana TAVIX_GUION=guion.txt") {
    std::ofstream(carpeta / "guion.txt") << guion;
    const std::string orden = "cd '" + carpeta.string() + "' && env " + entorno + " '" + TAVIX_BINARIO +
                              "' > salida.txt 2> errores.txt < /dev/null";
    const auto inicio = std::chrono::steady_clock::now();
    const int estado = std::system(orden.c_str());
    Ejecucion e;
    e.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    e.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    e.salida = leeFichero(carpeta / "salida.txt");
    e.errores = leeFichero(carpeta / "errores.txt");
    return e;
}

} // namespace arranque
