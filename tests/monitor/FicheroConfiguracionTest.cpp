// The configuration file's option byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "grafico/EstadoSimulacion.h"
#include "monitor/FicheroConfiguracion.h"

namespace {

namespace fs = std::filesystem;

// Both the tests and leeConfiguracion name TAVIX.CNF without a directory, so each test moves the
// whole process into a scratch folder and back. The process id in the folder name keeps test
// processes running at the same time from sharing it.
class FicheroConfiguracionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        anterior_ = fs::current_path();
        carpeta_ = fs::temp_directory_path() / ("tavix-cnf-" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
        fs::current_path(carpeta_);
    }
    void TearDown() override {
        // The old directory is restored before the folder is deleted, so the process is never left
        // in a directory that no longer exists.
        fs::current_path(anterior_);
        fs::remove_all(carpeta_);
    }
    fs::path anterior_, carpeta_;
};

TEST_F(FicheroConfiguracionTest, OpcionSegunElContenido) {
    struct Caso {
        const char* nombre;
        bool existe;
        std::string contenido;
        int resultado;
        int opcion;
    };
    const char clave = static_cast<char>(FicheroConfiguracion::CLAVE);
    const Caso casos[] = {
        {"sin fichero", false, "", 0, 1},
        {"vacío", true, "", 0, 1},
        {"S", true, std::string(1, 'S' ^ clave), 1, 1},
        {"s y más bytes", true, std::string(1, 's' ^ clave) + "xyz", 1, 1},
        {"N", true, std::string(1, 'N' ^ clave), 1, 0},
        {"S sin cifrar", true, "S", 1, 0},
        {"byte 0", true, std::string(1, '\0'), 1, 0},
    };
    for (const Caso& c : casos) {
        // Clears the previous case's file, so "sin fichero" really finds none; removing an absent
        // file is not an error.
        fs::remove("TAVIX.CNF");
        // The temporary stream closes at the end of this statement, which puts the bytes in the
        // file before it is read.
        if (c.existe) std::ofstream("TAVIX.CNF", std::ios::binary) << c.contenido;
        // Preset to 1 so that a 0 must come from the file, while a result of 0 has to leave the 1
        // alone.
        estado.muestraInstruccion() = 1;
        EXPECT_EQ(leeConfiguracion(), c.resultado) << c.nombre;
        EXPECT_EQ(estado.muestraInstruccion(), c.opcion) << c.nombre;
    }
}

TEST_F(FicheroConfiguracionTest, SoloCuentaUnFicheroRegular) {
    estado.muestraInstruccion() = 1;
    fs::create_directory("TAVIX.CNF");
    EXPECT_EQ(leeConfiguracion(), 0);
    fs::remove("TAVIX.CNF");
    // A pipe under that name must not hold the start-up.
    ASSERT_EQ(::mkfifo("TAVIX.CNF", 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    EXPECT_EQ(leeConfiguracion(), 0);
    EXPECT_EQ(estado.muestraInstruccion(), 1);
}

} // namespace
