// Drawing primitives of the kit, checked against the page's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "kit/Kit.h"
#include "kit/Pagina.h"

namespace {

using namespace bgi;

class Primitivas : public ::testing::Test {
  protected:
    void SetUp() override { borraPagina(); }

    static void borraPagina() {
        graphdefaults();
        setfillstyle(SOLID_FILL, BLACK);
        bar(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1);
        graphdefaults();
    }
    // Number of pixels of the given colour in the whole page.
    static int cuenta(int color) {
        std::vector<uint8_t> copia(ANCHO_PAGINA * ALTO_PAGINA);
        copiaPagina(copia.data());
        int n = 0;
        for (const uint8_t p : copia)
            n += p == color;
        return n;
    }
};

TEST_F(Primitivas, LasDoceTramasSeAlineanConLaPagina) {
    for (int trama = EMPTY_FILL; trama <= CLOSE_DOT_FILL; ++trama) {
        SCOPED_TRACE(trama);
        // Two cells wide, two rows tall, not starting on a cell boundary.
        setfillstyle(trama, GREEN);
        bar(3, 5, 3 + 16, 5 + 16);
        for (int y = 5; y <= 21; ++y)
            for (int x = 3; x <= 19; ++x) {
                const bool lleno = (TRAMAS_BGI[trama][y & 7] >> (7 - (x & 7))) & 1;
                ASSERT_EQ(getpixel(x, y), lleno ? GREEN : BLACK) << x << "," << y;
            }
    }
}

// Bars of every start column within a pattern cell and of widths below, at and above a cell and
// two: each pixel is its pattern bit, and the columns beside the bar stay black.
TEST_F(Primitivas, TramaEnCadaColumnaDeInicioYAnchura) {
    for (int inicio = 8; inicio < 16; ++inicio)
        for (int ancho : {1, 3, 7, 8, 9, 15, 16, 17, 30}) {
            SCOPED_TRACE(testing::Message() << inicio << " ancho " << ancho);
            borraPagina();
            setfillstyle(LTSLASH_FILL, YELLOW);
            bar(inicio, 10, inicio + ancho - 1, 17);
            for (int y = 10; y <= 17; ++y) {
                ASSERT_EQ(getpixel(inicio - 1, y), BLACK);
                ASSERT_EQ(getpixel(inicio + ancho, y), BLACK);
                for (int x = inicio; x < inicio + ancho; ++x) {
                    const bool lleno = (TRAMAS_BGI[LTSLASH_FILL][y & 7] >> (7 - (x & 7))) & 1;
                    ASSERT_EQ(getpixel(x, y), lleno ? YELLOW : BLACK) << x << "," << y;
                }
            }
        }
}

TEST_F(Primitivas, TramaEntrelazadaEnDosPosiciones) {
    setfillstyle(INTERLEAVE_FILL, GREEN);
    bar(0, 0, 7, 1);
    const std::array<int, 8> fila0 = {2, 2, 0, 0, 2, 2, 0, 0};
    const std::array<int, 8> fila1 = {0, 0, 2, 2, 0, 0, 2, 2};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(getpixel(x, 0), fila0[x]) << x;
        EXPECT_EQ(getpixel(x, 1), fila1[x]) << x;
    }
    // The same bar one pixel to the right paints the same page pixels where both cover.
    borraPagina();
    setfillstyle(INTERLEAVE_FILL, GREEN);
    bar(1, 0, 8, 1);
    for (int x = 1; x < 8; ++x) {
        EXPECT_EQ(getpixel(x, 0), fila0[x]) << x;
        EXPECT_EQ(getpixel(x, 1), fila1[x]) << x;
    }
    EXPECT_EQ(getpixel(8, 0), GREEN);
    EXPECT_EQ(getpixel(0, 0), BLACK);
}

TEST_F(Primitivas, BarraSinContornoConEsquinasInvertidasYRecortada) {
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, BLUE);
    bar(20, 30, 10, 15); // reversed corners
    EXPECT_EQ(cuenta(BLUE), 11 * 16);
    EXPECT_EQ(cuenta(YELLOW), 0);
    EXPECT_EQ(getpixel(10, 15), BLUE);
    EXPECT_EQ(getpixel(20, 30), BLUE);

    borraPagina();
    setfillstyle(SOLID_FILL, RED);
    bar(-5, -5, 2, 1);
    EXPECT_EQ(cuenta(RED), 3 * 2);
    bar(630, 470, 5000, 5000);
    EXPECT_EQ(cuenta(RED), 6 + 10 * 10);
}

struct CasoLinea {
    int x1, y1, x2, y2;
    bool discontinua;
    std::vector<std::pair<int, int>> pixeles;
};

TEST_F(Primitivas, LineasDeBresenhamConAmbosExtremos) {
    const std::vector<CasoLinea> casos = {
        {3, 4, 3, 4, false, {{3, 4}}},
        {0, 0, 4, 0, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {2, 3, 2, 0, false, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {0, 0, 3, 3, false, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0, 0, 4, 2, false, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {0, 0, 1, 5, false, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}}},
        // Partly off the page: only the pixels on it.
        {-3, -3, 2, 2, false, {{0, 0}, {1, 1}, {2, 2}}},
        // Dashed: 7 on, 4 off, counted from the first end point, also off the page.
        {0,
         0,
         21,
         0,
         true,
         {{0, 0},
          {1, 0},
          {2, 0},
          {3, 0},
          {4, 0},
          {5, 0},
          {6, 0},
          {11, 0},
          {12, 0},
          {13, 0},
          {14, 0},
          {15, 0},
          {16, 0},
          {17, 0}}},
        {-3, 0, 10, 0, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {8, 0}, {9, 0}, {10, 0}}},
        // Horizontal and vertical, right to left and upwards, across the page's far edges or
        // wholly beside it.
        {642, 479, 636, 479, false, {{636, 479}, {637, 479}, {638, 479}, {639, 479}}},
        {639, 482, 639, 477, false, {{639, 477}, {639, 478}, {639, 479}}},
        {5, -1, 20, -1, false, {}},
        {700, 3, 650, 3, false, {}},
        {-1, 3, -1, 9, false, {}},
        {8, 481, 8, 500, false, {}},
    };
    for (const CasoLinea& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.x1 << "," << caso.y1 << "-" << caso.x2 << "," << caso.y2);
        borraPagina();
        setcolor(WHITE);
        setlinestyle(caso.discontinua ? DASHED_LINE : SOLID_LINE, 0, NORM_WIDTH);
        line(caso.x1, caso.y1, caso.x2, caso.y2);
        EXPECT_EQ(cuenta(WHITE), static_cast<int>(caso.pixeles.size()));
        for (const auto& [x, y] : caso.pixeles)
            EXPECT_EQ(getpixel(x, y), WHITE) << x << "," << y;
    }
}

TEST_F(Primitivas, LineaEnormeSeRecortaSinDarLaVuelta) {
    setcolor(CYAN);
    line(-2000000000, 5, 2000000000, 5);
    EXPECT_EQ(cuenta(CYAN), ANCHO_PAGINA);
    line(7, 2000000000, 7, -2000000000);
    EXPECT_EQ(cuenta(CYAN), ANCHO_PAGINA + ALTO_PAGINA - 1);
}

TEST_F(Primitivas, ElEstiloDeLineaPasaALosContornos) {
    setcolor(WHITE);
    setlinestyle(DASHED_LINE, 0, NORM_WIDTH);
    line(0, 0, 0, 0);
    // The rectangle's edges are dashed, each restarting at its first corner: top left to right,
    // right side downwards, bottom right to left, left side upwards.
    setcolor(YELLOW);
    rectangle(10, 10, 40, 30);
    for (int x = 11; x < 40; ++x) {
        EXPECT_EQ(getpixel(x, 10) == YELLOW, (x - 10) % 11 < 7) << "arriba " << x;
        EXPECT_EQ(getpixel(x, 30) == YELLOW, (40 - x) % 11 < 7) << "abajo " << x;
    }
    for (int y = 11; y < 30; ++y)
        EXPECT_EQ(getpixel(40, y) == YELLOW, (y - 10) % 11 < 7) << "derecha " << y;

    // The polygon's outline too.
    borraPagina();
    setlinestyle(DASHED_LINE, 0, NORM_WIDTH);
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, BLUE);
    const int cuadrado[] = {100, 100, 130, 100, 130, 130, 100, 130};
    fillpoly(4, cuadrado);
    EXPECT_EQ(getpixel(106, 100), YELLOW);
    EXPECT_NE(getpixel(108, 100), YELLOW);
    EXPECT_EQ(getpixel(115, 115), BLUE);

    // A solid line puts solid outlines back.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    borraPagina();
    setcolor(YELLOW);
    rectangle(10, 10, 40, 30);
    EXPECT_EQ(cuenta(YELLOW), 2 * 31 + 2 * 19);
}

TEST_F(Primitivas, Barra3dConProfundidadYTapa) {
    setfillstyle(SOLID_FILL, BLUE);
    setcolor(YELLOW);
    bar3d(120, 110, 100, 100, 5, 1); // reversed corners normalised; dy = 5 * 577 / 1000 = 2
    EXPECT_EQ(getpixel(110, 105), BLUE);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {100, 100},
             {120, 110},
             {100, 110},
             {120, 100}, // outline corners
             {125, 108},
             {125, 98},
             {125, 103}, // the right depth edge
             {105, 98},
             {112, 98}, // the top's back edge
         })
        EXPECT_EQ(getpixel(x, y), YELLOW) << x << "," << y;
    EXPECT_EQ(getpixel(126, 98), BLACK);
    EXPECT_EQ(getpixel(125, 97), BLACK);
    EXPECT_EQ(getpixel(125, 109), BLACK);

    // dy for the depths the pictures use.
    const std::array<int, 6> dy = {0, 0, 1, 1, 2, 2};
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        borraPagina();
        setfillstyle(SOLID_FILL, BLUE);
        setcolor(YELLOW);
        bar3d(50, 50, 60, 60, d, 1);
        EXPECT_EQ(getpixel(60 + d, 50 - dy[d]), YELLOW);
        EXPECT_EQ(getpixel(60 + d, 50 - dy[d] - 1), BLACK);
        EXPECT_EQ(getpixel(50 + d, 50 - dy[d]), YELLOW);
    }

    // Depth 0: a flat framed box.
    borraPagina();
    setfillstyle(SOLID_FILL, BLUE);
    setcolor(YELLOW);
    bar3d(10, 10, 20, 15, 0, 1);
    EXPECT_EQ(cuenta(YELLOW), 2 * 11 + 2 * 4);
    EXPECT_EQ(cuenta(BLUE), 9 * 4);
}

TEST_F(Primitivas, ElipseDeRadioDosEsUnDiscoDeCincoPorCinco) {
    setfillstyle(SOLID_FILL, BLUE);
    setcolor(YELLOW);
    fillellipse(50, 60, 2, 2);
    const char* esperado[] = {
        ".YYY.", "YBBBY", "YBBBY", "YBBBY", ".YYY.",
    };
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            const char c = esperado[j][i];
            EXPECT_EQ(getpixel(48 + i, 58 + j), c == 'Y' ? YELLOW : c == 'B' ? BLUE : BLACK) << i << "," << j;
        }
    EXPECT_EQ(cuenta(YELLOW) + cuenta(BLUE), 21);
}

TEST_F(Primitivas, ElipseGrandeSimetricaYRecortada) {
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(GREEN);
    fillellipse(0, 0, 30, 20);
    EXPECT_EQ(getpixel(30, 0), GREEN);
    EXPECT_EQ(getpixel(31, 0), BLACK);
    EXPECT_EQ(getpixel(0, 20), GREEN);
    EXPECT_EQ(getpixel(0, 21), BLACK);
    EXPECT_EQ(getpixel(25, 15), BLACK); // outside: (25/30)^2 + (15/20)^2 > 1
    EXPECT_EQ(getpixel(15, 10), GREEN);
    EXPECT_EQ(getpixel(639, 0), BLACK);
    EXPECT_EQ(getpixel(0, 479), BLACK);
}

TEST_F(Primitivas, PoligonoConcavoParImpar) {
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(YELLOW);
    // A U: two legs joined at the top.
    const int u[] = {10, 10, 40, 10, 40, 40, 30, 40, 30, 20, 20, 20, 20, 40, 10, 40};
    fillpoly(8, u);
    EXPECT_EQ(getpixel(15, 30), GREEN);
    EXPECT_EQ(getpixel(35, 30), GREEN);
    EXPECT_EQ(getpixel(25, 15), GREEN);
    EXPECT_EQ(getpixel(25, 30), BLACK); // the notch
    EXPECT_EQ(getpixel(25, 21), BLACK);
    EXPECT_EQ(getpixel(10, 25), YELLOW);
    EXPECT_EQ(getpixel(25, 20), YELLOW);
    EXPECT_EQ(getpixel(30, 35), YELLOW);
    EXPECT_EQ(getpixel(41, 25), BLACK);
    EXPECT_EQ(cuenta(GREEN), 29 * 9 + 2 * (9 * 20) + 0);

    // A five-pointed star drawn as one crossing polygon: its middle is outside (even-odd).
    borraPagina();
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(GREEN);
    const int estrella[] = {250, 200, 279, 290, 202, 234, 298, 234, 221, 290};
    fillpoly(5, estrella);
    EXPECT_EQ(getpixel(250, 250), BLACK);
    EXPECT_EQ(getpixel(250, 215), GREEN);
    EXPECT_EQ(getpixel(210, 236), GREEN);
}

// The even-odd rule as a test of each pixel centre, in exact arithmetic: on its scan line every
// edge that spans it (upper end included, lower end excluded) crosses once; the centre is painted
// when an odd number of crossings lie left of it or one lies on it.
std::vector<uint8_t> rellenoDeReferencia(const std::vector<int>& puntos, const uint8_t* filas,
                                         uint8_t color) {
    std::vector<uint8_t> pixeles(ANCHO_PAGINA * ALTO_PAGINA, 0);
    const int n = static_cast<int>(puntos.size() / 2);
    for (int y = 0; y < ALTO_PAGINA; ++y) {
        std::vector<std::pair<__int128, int64_t>> cortes;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            int64_t xa = puntos[2 * i], ya = puntos[2 * i + 1], xb = puntos[2 * j], yb = puntos[2 * j + 1];
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            if (y < ya || y >= yb) continue;
            cortes.push_back({__int128{xa} * (yb - ya) + __int128{y - ya} * (xb - xa), yb - ya});
        }
        if (cortes.empty()) continue;
        for (int x = 0; x < ANCHO_PAGINA; ++x) {
            int izquierda = 0;
            bool encima = false;
            for (const auto& [num, den] : cortes) {
                izquierda += num < __int128{x} * den;
                encima = encima || num == __int128{x} * den;
            }
            if ((encima || izquierda % 2 == 1) && (filas[y & 7] >> (7 - (x & 7))) & 1)
                pixeles[y * ANCHO_PAGINA + x] = color;
        }
    }
    return pixeles;
}

// Random polygons, small ones near and across the page's edges and a few with coordinates far off
// the page, in every fill pattern: the page after fillpoly is the reference fill with the outline
// drawn over it.
TEST_F(Primitivas, PoligonosAlAzarComoLaReglaParImpar) {
    std::mt19937 azar(12345);
    for (int caso = 0; caso < 60; ++caso) {
        const bool lejanos = caso % 20 == 19;
        const int lados = 3 + static_cast<int>(azar() % (caso % 3 == 0 ? 40 : 8));
        const int cx = static_cast<int>(azar() % 760) - 60, cy = static_cast<int>(azar() % 600) - 60;
        std::vector<int> puntos;
        for (int i = 0; i < lados; ++i) {
            if (lejanos) {
                puntos.push_back(static_cast<int>(azar() % 2000000001u) - 1000000000);
                puntos.push_back(static_cast<int>(azar() % 2000000001u) - 1000000000);
            } else {
                // Many points share a row or a column, as the machine's outlines do.
                const bool recto = azar() % 2 == 0 && i > 0;
                const int x = cx + static_cast<int>(azar() % 121) - 60;
                const int y = cy + static_cast<int>(azar() % 121) - 60;
                puntos.push_back(recto && azar() % 2 ? puntos[2 * i - 2] : x);
                puntos.push_back(recto ? puntos[2 * i - 1] : y);
            }
        }
        const int trama = caso % 12;
        const auto color = static_cast<uint8_t>(1 + caso % 15);
        SCOPED_TRACE(testing::Message() << "caso " << caso << ", " << lados << " lados, trama " << trama);

        borraPagina();
        setfillstyle(trama, color);
        setcolor(WHITE);
        fillpoly(lados, puntos.data());
        std::vector<uint8_t> obtenida(ANCHO_PAGINA * ALTO_PAGINA);
        copiaPagina(obtenida.data());

        borraPagina();
        const std::vector<uint8_t> relleno = rellenoDeReferencia(puntos, TRAMAS_BGI[trama].data(), color);
        std::vector<uint8_t> imagen(imagesize(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1));
        const int32_t cabecera[2] = {ANCHO_PAGINA, ALTO_PAGINA};
        std::memcpy(imagen.data(), cabecera, sizeof cabecera);
        std::memcpy(imagen.data() + sizeof cabecera, relleno.data(), relleno.size());
        putimage(0, 0, imagen.data(), COPY_PUT);
        setcolor(WHITE);
        for (int i = 0; i < lados; ++i) {
            const int j = (i + 1) % lados;
            line(puntos[2 * i], puntos[2 * i + 1], puntos[2 * j], puntos[2 * j + 1]);
        }
        std::vector<uint8_t> esperada(ANCHO_PAGINA * ALTO_PAGINA);
        copiaPagina(esperada.data());
        int distintos = 0;
        for (std::size_t k = 0; k < esperada.size(); ++k)
            distintos += esperada[k] != obtenida[k];
        EXPECT_EQ(distintos, 0);
    }
}

// Wholly above, below, left or right of the page, near it or far off: nothing is drawn.
TEST_F(Primitivas, PoligonoFueraDeLaPaginaNoDibujaNada) {
    const std::vector<std::vector<int>> casos = {
        {10, -30, 60, -30, 60, -1, 10, -1},
        {10, 480, 60, 480, 35, 530},
        {-50, 10, -1, 10, -1, 90, -50, 90},
        {640, 10, 700, 40, 640, 90},
        {0, -2000000000, 100, -2000000000, 100, -1000000000},
        {0, 1000000000, 100, 2000000000, 100, 1500000000},
    };
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(YELLOW);
    for (const std::vector<int>& p : casos)
        fillpoly(static_cast<int>(p.size() / 2), p.data());
    EXPECT_EQ(cuenta(BLACK), ANCHO_PAGINA * ALTO_PAGINA);
}

TEST_F(Primitivas, PoligonoDeMenosDeDosPuntosNoDibujaNada) {
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(YELLOW);
    const int p[] = {10, 10, 20, 10};
    fillpoly(1, p);
    fillpoly(0, p);
    fillpoly(-3, p);
    fillpoly(3, nullptr);
    EXPECT_EQ(cuenta(BLACK), ANCHO_PAGINA * ALTO_PAGINA);
    fillpoly(2, p); // two points: just the segment
    EXPECT_EQ(cuenta(YELLOW), 11);
    EXPECT_EQ(cuenta(GREEN), 0);
}

TEST_F(Primitivas, PixelFueraDeLaPaginaEsCero) {
    setfillstyle(SOLID_FILL, WHITE);
    bar(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-100000, -5}, {2147483647, 3}})
        EXPECT_EQ(getpixel(x, y), 0) << x << "," << y;
    EXPECT_EQ(getpixel(639, 479), WHITE);
}

TEST_F(Primitivas, ImagenesCopiaYOExclusivo) {
    EXPECT_EQ(imagesize(0, 0, 8, 10), 8u + 9 * 11);
    EXPECT_EQ(imagesize(8, 10, 0, 0), 8u + 9 * 11);
    EXPECT_EQ(imagesize(0, 0, 639, 479), 8u + 640 * 480);

    // A 9x11 patch with every colour.
    for (int j = 0; j < 11; ++j)
        for (int i = 0; i < 9; ++i) {
            setfillstyle(SOLID_FILL, (i + j) & 15);
            bar(100 + i, 200 + j, 100 + i, 200 + j);
        }
    std::vector<uint8_t> imagen(imagesize(100, 200, 108, 210));
    getimage(108, 210, 100, 200, imagen.data());
    int32_t cabecera[2];
    std::memcpy(cabecera, imagen.data(), sizeof cabecera);
    EXPECT_EQ(cabecera[0], 9);
    EXPECT_EQ(cabecera[1], 11);

    putimage(300, 300, imagen.data(), COPY_PUT);
    for (int j = 0; j < 11; ++j)
        for (int i = 0; i < 9; ++i)
            ASSERT_EQ(getpixel(300 + i, 300 + j), (i + j) & 15);

    // Exclusive-or: onto colour 5, twice gives 5 back.
    setfillstyle(SOLID_FILL, MAGENTA);
    bar(400, 100, 420, 120);
    putimage(405, 105, imagen.data(), XOR_PUT);
    EXPECT_EQ(getpixel(405, 105), 5 ^ 0);
    EXPECT_EQ(getpixel(406, 105), 5 ^ 1);
    EXPECT_EQ(getpixel(413, 115), 5 ^ 18 % 16);
    putimage(405, 105, imagen.data(), XOR_PUT);
    for (int y = 100; y <= 120; ++y)
        for (int x = 400; x <= 420; ++x)
            ASSERT_EQ(getpixel(x, y), MAGENTA);
}

TEST_F(Primitivas, ImagenesIncorrectasNoDibujanNada) {
    setfillstyle(SOLID_FILL, MAGENTA);
    bar(0, 0, 639, 479);
    std::vector<uint8_t> vacia(imagesize(0, 0, 8, 10), 0); // never filled by getimage
    putimage(10, 10, vacia.data(), COPY_PUT);
    putimage(10, 10, vacia.data(), XOR_PUT);
    const std::vector<std::array<int32_t, 2>> cabeceras = {{0, 5}, {5, 0}, {-1, 5}, {641, 1}, {1, 481}};
    std::vector<uint8_t> mala(8 + 641 * 2, 0);
    for (const auto& c : cabeceras) {
        std::memcpy(mala.data(), c.data(), 8);
        putimage(10, 10, mala.data(), COPY_PUT);
    }
    putimage(10, 10, nullptr, COPY_PUT);
    // An operation other than copy and exclusive-or.
    std::vector<uint8_t> buena(imagesize(0, 0, 1, 1));
    getimage(600, 0, 601, 1, buena.data());
    std::memset(buena.data() + 8, 0, 4);
    putimage(10, 10, buena.data(), 7);
    EXPECT_EQ(cuenta(MAGENTA), ANCHO_PAGINA * ALTO_PAGINA);
}

TEST_F(Primitivas, ImagenesEnElBordeDeLaPagina) {
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 3, 3);
    // Half outside: the outside part reads as 0.
    std::vector<uint8_t> imagen(imagesize(-2, -2, 1, 1));
    getimage(-2, -2, 1, 1, imagen.data());
    const uint8_t* px = imagen.data() + 8;
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2 * 4 + 2], RED);
    EXPECT_EQ(px[3 * 4 + 1], 0);
    // Put at the right edge: clipped, nothing wraps to the next row.
    putimage(637, 10, imagen.data(), COPY_PUT);
    EXPECT_EQ(getpixel(639, 12), RED);
    EXPECT_EQ(getpixel(0, 13), BLACK);
    EXPECT_EQ(getpixel(0, 12), BLACK);
    // Larger than the page: stored as an empty image that draws nothing.
    std::vector<uint8_t> enorme(imagesize(0, 0, 640, 0));
    getimage(0, 0, 640, 0, enorme.data());
    int32_t cabecera[2];
    std::memcpy(cabecera, enorme.data(), 8);
    EXPECT_EQ(cabecera[0], 0);
    EXPECT_EQ(cabecera[1], 0);
}

TEST_F(Primitivas, CadaPrimitivaAvanzaLaGeneracion) {
    const uint64_t antes = generacionPagina();
    line(0, 0, 5, 5);
    EXPECT_EQ(generacionPagina(), antes + 1);
    bar3d(10, 10, 20, 20, 3, 1);
    EXPECT_EQ(generacionPagina(), antes + 2);
    EXPECT_EQ(getpixel(1, 1), WHITE);
    EXPECT_EQ(generacionPagina(), antes + 2); // reading changes nothing
}

// A watched bar is intact only while the last primitive that wrote inside it was a bar of its
// fill covering it whole; writes beside it change nothing.
TEST_F(Primitivas, BarraVigiladaIntactaHastaQueAlgoEscribeEncima) {
    const int n = vigilaBarra(100, 100, 140, 120, WIDE_DOT_FILL, LIGHTBLUE);
    ASSERT_GE(n, 0);
    EXPECT_EQ(vigilaBarra(140, 120, 100, 100, WIDE_DOT_FILL, LIGHTBLUE), n); // the same bar
    EXPECT_NE(vigilaBarra(100, 100, 140, 120, WIDE_DOT_FILL, BLUE), n);
    EXPECT_EQ(vigilaBarra(0, 0, 1, 1, 99, BLUE), -1);
    EXPECT_FALSE(barraIntacta(-1));
    EXPECT_FALSE(barraIntacta(n)); // never painted

    auto pintaLaBarra = [] {
        setfillstyle(WIDE_DOT_FILL, LIGHTBLUE);
        bar(100, 100, 140, 120);
    };
    std::vector<unsigned char> imagen(imagesize(0, 0, 3, 3));
    getimage(0, 0, 3, 3, imagen.data());
    const int triangulo[] = {130, 118, 150, 130, 160, 118};
    struct Caso {
        const char* nombre;
        void (*dibuja)(const unsigned char* imagen, const int* puntos);
        bool intacta;
    };
    const Caso casos[] = {
        {"nada", [](const unsigned char*, const int*) {}, true},
        {"línea al lado", [](const unsigned char*, const int*) { line(90, 90, 200, 90); }, true},
        {"barra al lado", [](const unsigned char*, const int*) { bar(141, 100, 150, 120); }, true},
        {"línea encima",
         [](const unsigned char*, const int*) {
             line(90, 110, 95, 130);
             line(95, 130, 100, 120);
         },
         false},
        {"rectángulo", [](const unsigned char*, const int*) { rectangle(120, 80, 200, 100); }, false},
        {"barra dentro, otra trama",
         [](const unsigned char*, const int*) {
             setfillstyle(SOLID_FILL, LIGHTBLUE);
             bar(110, 105, 112, 107);
         },
         false},
        {"barra dentro, misma trama",
         [](const unsigned char*, const int*) {
             setfillstyle(WIDE_DOT_FILL, LIGHTBLUE);
             bar(110, 105, 112, 107);
         },
         false},
        {"barra que la cubre, misma trama",
         [](const unsigned char*, const int*) {
             setfillstyle(WIDE_DOT_FILL, LIGHTBLUE);
             bar(90, 90, 150, 130);
         },
         true},
        {"barra que la cubre y contorno",
         [](const unsigned char*, const int*) {
             setfillstyle(WIDE_DOT_FILL, LIGHTBLUE);
             bar3d(100, 100, 140, 120, 0, 0);
         },
         false},
        {"elipse", [](const unsigned char*, const int*) { fillellipse(95, 95, 6, 6); }, false},
        {"polígono", [](const unsigned char*, const int* p) { fillpoly(3, p); }, false},
        {"imagen", [](const unsigned char* i, const int*) { putimage(139, 119, i, COPY_PUT); }, false},
        {"texto", [](const unsigned char*, const int*) { outtextxy(96, 112, "AB"); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pintaLaBarra();
        ASSERT_TRUE(barraIntacta(n));
        c.dibuja(imagen.data(), triangulo);
        EXPECT_EQ(barraIntacta(n), c.intacta);
    }
    // Clearing the page leaves it not intact.
    pintaLaBarra();
    borraPagina();
    EXPECT_FALSE(barraIntacta(n));
}

TEST_F(Primitivas, ValoresPorDefecto) {
    setcolor(RED);
    setfillstyle(INTERLEAVE_FILL, GREEN);
    setlinestyle(DASHED_LINE, 0, NORM_WIDTH);
    graphdefaults();
    line(0, 0, 20, 0);
    EXPECT_EQ(cuenta(WHITE), 21);
    bar(30, 30, 31, 31);
    EXPECT_EQ(cuenta(WHITE), 25);
    // A pattern outside the table leaves the fill unchanged.
    setfillstyle(42, RED);
    bar(40, 40, 40, 40);
    EXPECT_EQ(getpixel(40, 40), WHITE);
}

} // namespace

namespace {

// The window's thread copies the page while the main thread draws: every copy shows whole
// primitives only.
TEST(PaginaHilos, LaCopiaNuncaVeMediaPrimitiva) {
    using namespace bgi;
    std::atomic<bool> fin{false};
    std::thread dibujante([&] {
        for (int i = 0; i < 300; ++i) {
            setfillstyle(SOLID_FILL, i & 15);
            bar(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1);
        }
        fin = true;
    });
    std::vector<uint8_t> copia(ANCHO_PAGINA * ALTO_PAGINA);
    int copias = 0;
    int mezcladas = 0;
    int retrocesos = 0;
    uint64_t generacion = 0;
    while (!fin || copias == 0) {
        const uint64_t g = generacionPagina();
        retrocesos += g < generacion;
        generacion = g;
        copiaPagina(copia.data());
        ++copias;
        mezcladas += std::count(copia.begin(), copia.end(), copia[0]) != static_cast<long>(copia.size());
    }
    dibujante.join();
    EXPECT_EQ(mezcladas, 0);
    EXPECT_EQ(retrocesos, 0);
    EXPECT_EQ(getpixel(0, 0), 299 & 15);
}

} // namespace
