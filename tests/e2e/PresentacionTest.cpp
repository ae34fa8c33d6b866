// The title screen of the real tavix, read back from a PNG dump of the page taken while it waits
// for a key.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "PaginaPng.h"

namespace {

using namespace arranque;

struct Zona {
    int x1, y1, x2, y2;
    bool contiene(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Where a text of `caracteres` characters lands: its cells from (x, y), with a small margin.
Zona zonaTexto(int x, int y, int caracteres, int ancho, int alto) {
    return {x - 2, y - 2, std::min(639, x + caracteres * ancho + 2), std::min(479, y + alto + 3)};
}

class Presentacion : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = carpetaDePrueba();
        const Ejecucion e = ejecutaTavix(carpeta_, "inactivo\nvolcado titulo.png\nteclas \"x\"\ninactivo\n"
                                                   "volcado despues.png\n");
        ASSERT_EQ(e.codigo, 0) << e.errores;
        titulo_ = leePagina(carpeta_ / "titulo.png");
        despues_ = leePagina(carpeta_ / "despues.png");
        ASSERT_EQ(titulo_.size(), 640u * 480u);
        ASSERT_EQ(despues_.size(), 640u * 480u);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    int pixel(int x, int y) const { return titulo_[y * 640 + x]; }
    int cuenta(const Zona& z, int color) const {
        int n = 0;
        for (int y = z.y1; y <= z.y2; ++y)
            for (int x = z.x1; x <= z.x2; ++x)
                n += pixel(x, y) == color;
        return n;
    }

    fs::path carpeta_;
    std::vector<uint8_t> titulo_, despues_;
};

TEST_F(Presentacion, CajaEnRelieveYTextosBlancosSobreFondoNegro) {
    // The raised box: front in colour 1, its depth of 3 receding up and right one pixel high.
    EXPECT_EQ(pixel(140, 100), 1);
    EXPECT_EQ(pixel(145, 105), 1);
    EXPECT_EQ(pixel(495, 195), 1);
    EXPECT_EQ(pixel(500, 200), 1);
    EXPECT_EQ(pixel(139, 150), 0);
    EXPECT_EQ(pixel(141, 201), 0);
    EXPECT_EQ(pixel(501, 150), 0);
    EXPECT_EQ(pixel(503, 150), 1);
    EXPECT_EQ(pixel(504, 150), 0);
    EXPECT_EQ(pixel(300, 99), 1);
    EXPECT_EQ(pixel(300, 98), 0);

    // Font 2: size 10 cells 24x36, size 7 11x18, size 4 5x8.
    const Zona textos[] = {
        zonaTexto(200, 126, 11, 24, 36), // TAVIX V-4.0
        zonaTexto(250, 170, 12, 11, 18), // Beta Version
        zonaTexto(70, 250, 44, 11, 18),  // Incluye ANALIZADOR LOGICO y MODO CRONOGRAMAS
        zonaTexto(400, 400, 48, 5, 8),   zonaTexto(400, 415, 48, 5, 8), zonaTexto(400, 430, 48, 5, 8),
        zonaTexto(400, 445, 48, 5, 8),   zonaTexto(400, 460, 48, 5, 8),
    };
    for (const Zona& z : textos)
        EXPECT_GT(cuenta(z, 15), 60) << z.x1 << "," << z.y1;

    // Outside the box every pixel is black but the white of the texts; inside it only colour 1
    // and white.
    const Zona caja{140, 98, 503, 200};
    int fuera = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const int c = pixel(x, y);
            const bool enTexto = std::any_of(std::begin(textos), std::end(textos),
                                             [&](const Zona& z) { return z.contiene(x, y); });
            if (caja.contiene(x, y))
                fuera += !(c == 1 || c == 0 || (c == 15 && enTexto));
            else
                fuera += !(c == 0 || (c == 15 && enTexto));
        }
    EXPECT_EQ(fuera, 0);
}

TEST_F(Presentacion, LaTeclaBorraElTitulo) {
    // After the key the machine is drawn over a cleared page: the title's big text is gone (the
    // board has nothing white where it stood).
    const Zona titulos[] = {zonaTexto(200, 126, 11, 24, 36)};
    for (const Zona& z : titulos) {
        int blancos = 0;
        for (int y = z.y1; y <= z.y2; ++y)
            for (int x = z.x1; x <= z.x2; ++x)
                blancos += despues_[y * 640 + x] == 15;
        EXPECT_LT(blancos, 10) << z.x1 << "," << z.y1;
    }
    EXPECT_NE(despues_, titulo_);
}

} // namespace
