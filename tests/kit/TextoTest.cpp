// Text: cell sizes, where a text lands, measuring, and glyphs drawn on the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/Texto.h"

namespace {

using namespace bgi;

struct CasoCelda {
    int fuente, tamano;
    Celda celda;
};

TEST(TextoCeldas, TablaPorFactoresTruncada) {
    const std::vector<CasoCelda> casos = {
        {2, 5, {7, 11}},   // 8 x 0.95, 12 x 0.95
        {2, 7, {11, 18}},  // 12 x 0.99, 18 x 1.0
        {2, 6, {9, 15}},   //
        {2, 10, {24, 36}}, //
        {2, 3, {4, 6}},    //
        {2, 4, {5, 8}},    // 6 x 0.95, 9 x 0.95
        {0, 1, {8, 8}},    //
        {0, 10, {80, 80}}, //
        {1, 4, {20, 29}},  // 22 x 0.95, 31 x 0.95
        {4, 7, {43, 64}},  // 44 x 0.99, 64
        {9, 5, {23, 39}},  // 25 x 0.95, 42 x 0.95
        {2, 0, {0, 0}},    // size 0: empty cell
        {11, 1, {11, 19}}, // font held to 10
        {-4, 2, {16, 16}}, // font held to 0
        {2, 12, {24, 36}}, // size held to 10
        {2, -1, {0, 0}},   // size held to 0
    };
    for (const CasoCelda& c : casos) {
        EXPECT_EQ(celdaTexto(c.fuente, c.tamano), c.celda) << "fuente " << c.fuente << " tamano " << c.tamano;
    }
}

struct CasoColocacion {
    const char* texto;
    int tamano;
    bool vertical;
    int x, y;
    Origen origen;
};

TEST(TextoColocacion, AjustesPorTamano) {
    const std::vector<CasoColocacion> casos = {
        {"LEDS 1", 5, false, 100, 50, {104, 52}},
        {"INTERRUPCIONES", 5, false, 100, 50, {104, 52}},
        {"-|-", 5, false, 100, 50, {99, 52}},
        {"-|-x", 5, false, 100, 50, {101, 50}}, // exactly "-|-" only
        {"LEDS", 5, false, 100, 50, {101, 50}}, // "LEDS " with its blank
        {"AX", 5, false, 100, 50, {101, 50}},
        {"ABCD EF", 6, false, 10, 10, {15, 12}},
        {"ABCDE F", 6, false, 10, 10, {11, 12}},
        {"ABC", 6, false, 10, 10, {11, 12}},
        {"ABCD", 6, false, 10, 10, {11, 12}},
        {"X", 1, false, 10, 10, {10, 9}},
        {"X", 4, false, 10, 10, {11, 11}},
        {"X", 7, false, 10, 10, {13, 10}},
        {"X", 3, false, 10, 10, {10, 10}},
        {"X", 10, false, 10, 10, {10, 10}},
        {"mwr.", 0, true, 7, 100, {7, 120}}, // vertical: 5 pixels a character lower
        {"mrd", 4, true, 7, 100, {8, 116}},
    };
    for (const CasoColocacion& c : casos) {
        EXPECT_EQ(colocaTexto(c.x, c.y, c.texto, c.tamano, c.vertical), c.origen)
            << "\"" << c.texto << "\" tamano " << c.tamano;
    }
}

TEST(TextoMedidas, AnchoPorCaracteresLatin1) {
    settextstyle(2, HORIZ_DIR, 5);
    EXPECT_EQ(textwidth("ABC"), 21);
    EXPECT_EQ(textheight("ABC"), 11);
    EXPECT_EQ(textwidth(""), 0);
    EXPECT_EQ(textwidth("¡¡Error!!"), 9 * 7); // 11 bytes of UTF-8, 9 characters
    EXPECT_EQ(textwidth("a\xFF"
                        "b"),
              3 * 7); // not UTF-8: measured byte for byte
    settextstyle(0, HORIZ_DIR, 1);
    EXPECT_EQ(textwidth("año"), 24);
    EXPECT_EQ(textheight(""), 8);
    settextstyle(2, HORIZ_DIR, 0);
    EXPECT_EQ(textwidth("ABC"), 0);
}

class TextoEnPagina : public ::testing::Test {
  protected:
    void SetUp() override {
        graphdefaults();
        setfillstyle(SOLID_FILL, BLACK);
        bar(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1);
    }
    // Pixels of `color` inside and outside a rectangle.
    static void cuentaEn(int color, int x0, int y0, int x1, int y1, int& dentro, int& fuera) {
        dentro = fuera = 0;
        for (int y = 0; y < ALTO_PAGINA; ++y)
            for (int x = 0; x < ANCHO_PAGINA; ++x) {
                if (getpixel(x, y) != color) continue;
                (x >= x0 && x <= x1 && y >= y0 && y <= y1 ? dentro : fuera)++;
            }
    }
};

TEST_F(TextoEnPagina, ElGlifoQuedaDentroDeSuCelda) {
    setcolor(WHITE);
    settextstyle(2, HORIZ_DIR, 5);
    testing::internal::CaptureStdout();
    outtextxy(100, 100, "H");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "impreso: H en 5\n");
    // Size 5 moves it one pixel right: the cell is x 101..107, y 100..110.
    int dentro, fuera;
    cuentaEn(WHITE, 101, 100, 107, 110, dentro, fuera);
    EXPECT_GT(dentro, 10);
    EXPECT_EQ(fuera, 0);
}

TEST_F(TextoEnPagina, AvanceFijoYFondoTransparente) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 200, 50);
    setcolor(YELLOW);
    settextstyle(2, HORIZ_DIR, 10);
    outtextxy(10, 10, "WW");
    // The second glyph is the first moved by exactly one cell (24 pixels).
    int glifo = 0;
    for (int y = 10; y < 46; ++y)
        for (int x = 10; x < 34; ++x) {
            glifo += getpixel(x, y) == YELLOW;
            ASSERT_EQ(getpixel(x, y), getpixel(x + 24, y)) << x << "," << y;
        }
    EXPECT_GT(glifo, 40);
    // The cells' unset pixels keep the blue beneath.
    int azules = 0;
    for (int y = 10; y < 46; ++y)
        for (int x = 10; x < 58; ++x)
            azules += getpixel(x, y) == BLUE;
    EXPECT_EQ(azules + 2 * glifo, 48 * 36);
}

TEST_F(TextoEnPagina, VerticalEsElHorizontalGiradoAIzquierdas) {
    setcolor(WHITE);
    settextstyle(2, HORIZ_DIR, 4);
    outtextxy(10, 10, "F");
    settextstyle(2, VERT_DIR, 4);
    outtextxy(300, 100, "F");
    // Horizontal origin (11, 11); vertical (301, 100 + 5 + 1). A horizontal pixel at cell offset
    // (dx, dy) appears at (dy, -dx) from the vertical origin: the text reads upwards.
    const Celda celda = celdaTexto(2, 4);
    int puestos = 0;
    for (int dy = 0; dy < celda.alto; ++dy)
        for (int dx = 0; dx < celda.ancho; ++dx) {
            const bool h = getpixel(11 + dx, 11 + dy) == WHITE;
            puestos += h;
            EXPECT_EQ(h, getpixel(301 + dy, 106 - dx) == WHITE) << dx << "," << dy;
        }
    EXPECT_GT(puestos, 5);
    int dentro, fuera;
    cuentaEn(WHITE, 301, 106 - (celda.ancho - 1), 301 + celda.alto - 1, 106, dentro, fuera);
    EXPECT_EQ(dentro, puestos);
}

// Draws one text and returns the pixels of its first cell.
std::vector<int> celdaDibujada(const char* t) {
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, 100, 100);
    setcolor(WHITE);
    settextstyle(2, HORIZ_DIR, 10);
    outtextxy(0, 0, t);
    std::vector<int> pixeles;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x)
            pixeles.push_back(getpixel(x, y));
    return pixeles;
}

TEST_F(TextoEnPagina, Latin1SeDibujaConSusGlifos) {
    // "ño" in UTF-8 and in Latin-1 (F1h 6Fh is not UTF-8, so it is drawn byte for byte) draw
    // the same glyphs, unlike a plain "no".
    EXPECT_EQ(celdaDibujada("ño"), celdaDibujada("\xF1o"));
    EXPECT_NE(celdaDibujada("ño"), celdaDibujada("no"));
    EXPECT_EQ(celdaDibujada("¡¡"), celdaDibujada("\xA1\xA1"));
    EXPECT_EQ(celdaDibujada("º"), celdaDibujada("\xBA"));
    // An invalid sequence draws each byte: "Ã" then "©" for C3h A9h preceded by an FFh.
    EXPECT_EQ(celdaDibujada("\xFF\xC3\xA9"), celdaDibujada("ÿÃ©"));
}

TEST_F(TextoEnPagina, TextosQueNoPintanNada) {
    setcolor(WHITE);
    settextstyle(2, HORIZ_DIR, 6);
    outtextxy(10, 10, "");
    outtextxy(10, 10, nullptr);
    outtextxy(10, 10, "   \t");
    settextstyle(2, HORIZ_DIR, 0);
    outtextxy(10, 10, "ABC");
    settextstyle(2, HORIZ_DIR, 6);
    outtextxy(-1000, -1000, "ABC");
    outtextxy(2147483000, 10, "ABCDEFGHIJ");
    int dentro, fuera;
    cuentaEn(WHITE, 0, 0, 0, 0, dentro, fuera);
    EXPECT_EQ(dentro + fuera, 0);
}

TEST_F(TextoEnPagina, TextoCortadoEnElBorde) {
    setcolor(WHITE);
    settextstyle(2, HORIZ_DIR, 10);
    outtextxy(630, 470, "MM");
    int dentro, fuera;
    cuentaEn(WHITE, 630, 470, 639, 479, dentro, fuera);
    EXPECT_GT(dentro, 0);
    EXPECT_EQ(fuera, 0);
}

// A text across an edge of the page shows the same pixels as that text wholly on it, moved:
// horizontal and vertical, across each of the four edges.
TEST_F(TextoEnPagina, TextoCortadoEsElEnteroDesplazado) {
    const struct {
        int direccion;
        int x, y;   // the cut text
        int mx, my; // where the whole one is drawn, minus that
    } casos[] = {
        {HORIZ_DIR, 600, 200, -300, 0}, {HORIZ_DIR, -30, 200, 300, 0}, {HORIZ_DIR, 200, -20, 0, 200},
        {HORIZ_DIR, 200, 460, 0, -200}, {VERT_DIR, 200, 40, 0, 200},   {VERT_DIR, 200, 500, 0, -200},
        {VERT_DIR, -10, 240, 300, 0},   {VERT_DIR, 625, 240, -300, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.direccion << " " << c.x << "," << c.y);
        SetUp();
        setcolor(WHITE);
        settextstyle(2, c.direccion, 10);
        outtextxy(c.x, c.y, "MÑgx");
        std::vector<uint8_t> cortado(ANCHO_PAGINA * ALTO_PAGINA);
        copiaPagina(cortado.data());
        SetUp();
        setcolor(WHITE);
        settextstyle(2, c.direccion, 10);
        outtextxy(c.x + c.mx, c.y + c.my, "MÑgx");
        int blancos = 0;
        for (int y = 0; y < ALTO_PAGINA; ++y)
            for (int x = 0; x < ANCHO_PAGINA; ++x) {
                const int xe = x + c.mx, ye = y + c.my;
                const bool dentro = xe >= 0 && xe < ANCHO_PAGINA && ye >= 0 && ye < ALTO_PAGINA;
                const int esperado = dentro ? getpixel(xe, ye) : BLACK;
                blancos += cortado[y * ANCHO_PAGINA + x] == WHITE;
                ASSERT_EQ(cortado[y * ANCHO_PAGINA + x], esperado) << x << "," << y;
            }
        EXPECT_GT(blancos, 20);
    }
}

TEST_F(TextoEnPagina, SoloElTamanoCincoEscribeLaTraza) {
    setcolor(WHITE);
    testing::internal::CaptureStdout();
    settextstyle(2, HORIZ_DIR, 6);
    outtextxy(10, 10, "uno");
    settextstyle(2, HORIZ_DIR, 5);
    outtextxy(10, 10, "dos");
    outtextxy(10, 10, "¡¡Error!!");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "impreso: dos en 5\nimpreso: \xA1\xA1"
                                                      "Error!! en 5\n");
}

} // namespace
