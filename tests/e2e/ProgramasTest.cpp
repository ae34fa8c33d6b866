// A program's whole road through the real binaries: an object file written here, linked by vorlen,
// loaded by L in headless tavix, run with G up to a breakpoint or to its end, and memory saved with
// S; the saved images are read back here and must hold what the program left in memory, the
// breakpoint bytes put back. A full-memory image loaded into a fresh tavix and saved again comes
// out the same.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "ImagenMemoria.h"

namespace {

using namespace arranque;

// One object record: address, check byte (the exclusive or of the bytes), count and the bytes.
std::string registroObjeto(uint16_t dir, const std::vector<uint8_t>& octetos) {
    uint8_t control = 0;
    for (uint8_t b : octetos)
        control ^= b;
    char cabecera[16];
    std::snprintf(cabecera, sizeof cabecera, "%04X %02X %02X", dir, control,
                  static_cast<unsigned>(octetos.size()));
    std::string r = cabecera;
    for (uint8_t b : octetos) {
        char t[4];
        std::snprintf(t, sizeof t, " %02X", b);
        r += t;
    }
    return r + "\n";
}

class Programas : public ::testing::Test {
  protected:
    void SetUp() override { carpeta = carpetaDePrueba(); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(carpeta);
    }

    // PROG.O written, "vorlen PROG;" run in the folder: PROG.EJE.
    void enlaza(const std::string& objeto) {
        std::ofstream(carpeta / "PROG.O", std::ios::binary) << objeto;
        const std::string orden =
            "cd '" + carpeta.string() + "' && '" + VORLEN_BINARIO + "' 'PROG;' > vorlen.txt 2>&1 < /dev/null";
        const int estado = std::system(orden.c_str());
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << leeFichero(carpeta / "vorlen.txt");
        ASSERT_TRUE(fs::exists(carpeta / "PROG.EJE")) << leeFichero(carpeta / "vorlen.txt");
    }

    // tavix run with these command lines, each typed, entered and waited for; fast mode first,
    // so that runs take no paced time.
    Ejecucion ejecuta(const std::vector<std::string>& ordenes) {
        std::string guion = "tecla INTRO\ninactivo\nteclas \"+\"\ntecla INTRO\ninactivo\n";
        for (const std::string& o : ordenes)
            guion += "teclas \"" + o + "\"\ntecla INTRO\ninactivo 60000\n";
        return ejecutaTavix(carpeta, guion);
    }

    Imagen imagen(const std::string& fichero) { return leeImagen(leeFichero(carpeta / fichero)); }

    fs::path carpeta;
};

constexpr uint8_t NOP = 0x90;

TEST_F(Programas, NopsHastaUnPuntoDeRupturaYLaMemoriaGuardada) {
    // 32 NOPs at 2000h; the run stops at the breakpoint at 2010h, given twice.
    enlaza(registroObjeto(0x2000, std::vector<uint8_t>(32, NOP)));
    const Ejecucion e = ejecuta({"L PROG", "G 2010 2010", "S TRAS 2000 2100", "S TODO"});
    ASSERT_EQ(e.codigo, 0) << e.errores;

    const Imagen tras = imagen("TRAS.MEM");
    ASSERT_TRUE(tras.valida);
    EXPECT_EQ(tras.registros, 8u); // 257 bytes in records of 35
    for (uint32_t d = 0x2000; d < 0x2020; ++d)
        EXPECT_EQ(tras.octetos[d], NOP) << std::hex << d;
    // Past the program: the loaded zeros; no INT 3 left anywhere.
    for (uint32_t d = 0x2020; d <= 0x2100; ++d)
        EXPECT_EQ(tras.octetos[d], 0) << std::hex << d;

    // The whole memory: 1873 records, the last of 16 bytes, 149806 bytes of text.
    const std::string todo = leeFichero(carpeta / "TODO.MEM");
    EXPECT_EQ(todo.size(), 149806u);
    const Imagen completa = leeImagen(todo);
    ASSERT_TRUE(completa.valida);
    EXPECT_EQ(completa.registros, 1873u);
    for (uint32_t d = 0; d < 0x10000; ++d)
        ASSERT_NE(completa.octetos[d], -1) << std::hex << d;
    for (uint32_t d = 0x2000; d < 0x2020; ++d)
        EXPECT_EQ(completa.octetos[d], NOP) << std::hex << d;
    EXPECT_EQ(todo.substr(todo.size() - 42, 8), "FFF01000");

    // The image into a fresh tavix and saved again: the same memory, byte for byte.
    const Ejecucion otra = ejecuta({"L TODO.MEM", "S OTRA"});
    ASSERT_EQ(otra.codigo, 0) << otra.errores;
    EXPECT_EQ(leeFichero(carpeta / "OTRA.MEM"), todo);
}

// A program that leaves its results in memory: 5Ah at 1000h and A5h at 1001h, then INT 0.
const std::vector<uint8_t> PROGRAMA = {
    0xBB, 0x00, 0x10, // 2000 MOV BX,1000h
    0xB0, 0x5A,       // 2003 MOV AL,5Ah
    0x88, 0x07,       // 2005 MOV [BX],AL
    0xFF, 0xC3,       // 2007 INC BX
    0xB0, 0xA5,       // 2009 MOV AL,A5h
    0x88, 0x07,       // 200B MOV [BX],AL
    0xCD, 0x00,       // 200D INT 0
};

TEST_F(Programas, LosResultadosDelProgramaEnLaMemoriaGuardada) {
    enlaza(registroObjeto(0x2000, PROGRAMA));
    // Up to a breakpoint, then on from it to the program's INT 0.
    const Ejecucion e =
        ejecuta({"L PROG", "G 2009", "S MITAD 1000 1001", "G", "S FIN 1000 1001", "S CODIGO 2000 200E"});
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Imagen mitad = imagen("MITAD.MEM");
    ASSERT_TRUE(mitad.valida);
    EXPECT_EQ(mitad.octetos[0x1000], 0x5A);
    EXPECT_EQ(mitad.octetos[0x1001], 0x00);
    const Imagen fin = imagen("FIN.MEM");
    ASSERT_TRUE(fin.valida);
    EXPECT_EQ(fin.octetos[0x1000], 0x5A);
    EXPECT_EQ(fin.octetos[0x1001], 0xA5);
    // The program's bytes as they were loaded: the breakpoint's INT 3 is gone.
    const Imagen codigo = imagen("CODIGO.MEM");
    ASSERT_TRUE(codigo.valida);
    for (std::size_t i = 0; i < PROGRAMA.size(); ++i)
        EXPECT_EQ(codigo.octetos[0x2000 + i], PROGRAMA[i]) << i;

    // Three instructions traced in a fresh tavix: the first result only.
    const Ejecucion traza = ejecuta({"L PROG", "T 3", "S TRES 1000 1001"});
    ASSERT_EQ(traza.codigo, 0) << traza.errores;
    const Imagen tres = imagen("TRES.MEM");
    ASSERT_TRUE(tres.valida);
    EXPECT_EQ(tres.octetos[0x1000], 0x5A);
    EXPECT_EQ(tres.octetos[0x1001], 0x00);
}

} // namespace
