// The real tavix, headless: after the title the machine picture of configuration 0 on screen 0,
// with the console frame, the status panel and the command line's help band, read back from a
// PNG dump of the page.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PaginaPng.h"

namespace {

namespace fs = std::filesystem;

int cuenta(const std::vector<uint8_t>& p, int x1, int y1, int x2, int y2, int color) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += p[y * 640 + x] == color;
    return n;
}

TEST(TableroArranque, ElVolcadoTrasElTituloMuestraLaMaquinaEnLaConfiguracion0) {
    const fs::path carpeta = fs::temp_directory_path() / ("tavix-tablero-" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    {
        std::ofstream guion(carpeta / "guion.txt");
        guion << "tecla INTRO\n"
                 "inactivo\n"
                 "volcado arranque.png\n"
                 "cerrar\n";
    }
    const std::string orden = "cd '" + carpeta.string() +
                              "' && TAVIX_KIT=sinventana TAVIX_GUION=guion.txt '" + TAVIX_BINARIO +
                              "' > salida.txt 2> errores.txt";
    const int estadoSalida = std::system(orden.c_str());
    ASSERT_EQ(estadoSalida, 0) << orden;
    const fs::path volcado = carpeta / "arranque.png";
    ASSERT_TRUE(fs::exists(volcado));

    const std::vector<uint8_t> p = arranque::leePagina(volcado);
    ASSERT_EQ(p.size(), 640u * 480u);

    // The board's dark-blue dots, the CPU box's light-blue dots and its green "CPU" bar.
    EXPECT_GT(cuenta(p, 395, 5, 445, 100, 1), 100);
    EXPECT_GT(cuenta(p, 10, 10, 100, 15, 9), 50);
    EXPECT_GT(cuenta(p, 336, 7, 379, 26, 2), 50);
    // The register boxes in green with white text: AX, IP, SP and IR.
    for (int y : {30, 240, 265, 229}) {
        const int x1 = y == 229 ? 90 : 235;
        EXPECT_GT(cuenta(p, x1, y - 5, x1 + 20, y + 5, 2), 10) << y;
        EXPECT_GT(cuenta(p, x1, y - 5, x1 + 20, y + 5, 15), 5) << y;
    }
    // The sequencer in red, the console frame, the status panel and the help band.
    EXPECT_EQ(p[380 * 640 + 30], 4);
    EXPECT_EQ(p[400 * 640 + 11], 15);
    EXPECT_EQ(p[430 * 640 + 100], 0);
    EXPECT_EQ(p[445 * 640 + 520], 1);
    EXPECT_EQ(p[444 * 640 + 600], 8);
    EXPECT_EQ(p[475 * 640 + 630], 1);
    EXPECT_GT(cuenta(p, 5, 470, 635, 479, 15), 100);
    fs::remove_all(carpeta);
}

} // namespace
