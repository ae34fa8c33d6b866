// The page written out as PNG, BMP and PostScript.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "kit/Kit.h"
#include "kit/Pagina.h"

namespace {

using namespace bgi;
namespace fs = std::filesystem;

// Draws a known page before each test and gives it a temporary folder. The tests write the page
// with the kit, read the file back and compare it with a copy of the page's pixels, one byte each.
class Volcados : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test processes running at the same time out of each other's
        // folders.
        carpeta_ = fs::temp_directory_path() / ("tavix-volcado-" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
        // Sixteen stripes, one per colour, and a few lone pixels.
        graphdefaults();
        for (int c = 0; c < 16; ++c) {
            setfillstyle(SOLID_FILL, c);
            // Sixteen stripes of 40 pixels fill the 640 columns exactly; colour 5 covers x from
            // 200 to 239.
            bar(c * 40, 0, c * 40 + 39, ALTO_PAGINA - 1);
        }
        setcolor(LIGHTRED);
        // The stripes alone make every row equal. The diagonal makes rows differ, so a picture
        // written upside down does not match.
        line(0, 0, 639, 479);
        setfillstyle(SOLID_FILL, YELLOW);
        // A bar of one pixel, in the bottom left corner.
        bar(0, 479, 0, 479);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::string fichero(const char* nombre) const { return (carpeta_ / nombre).string(); }
    static std::vector<uint8_t> pagina() {
        std::vector<uint8_t> p(ANCHO_PAGINA * ALTO_PAGINA);
        copiaPagina(p.data());
        return p;
    }
    static std::vector<uint8_t> lee(const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path carpeta_;
};

TEST_F(Volcados, PngIndexadoConLaPaletaVga) {
    const std::string f = fichero("pagina.png");
    ASSERT_TRUE(guardaPng(f));

    std::FILE* in = std::fopen(f.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handlers given, libpng reports a failure by jumping back here with a value
    // other than 0, which fails the test.
    ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
    png_init_io(png, in);
    // No transformation, so the rows hold palette indices that compare directly with the page.
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    EXPECT_EQ(png_get_image_width(png, info), 640u);
    EXPECT_EQ(png_get_image_height(png, info), 480u);
    EXPECT_EQ(png_get_bit_depth(png, info), 8);
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
    png_colorp paleta = nullptr;
    int colores = 0;
    png_get_PLTE(png, info, &paleta, &colores);
    ASSERT_EQ(colores, 16);
    for (int i = 0; i < 16; ++i) {
        const uint32_t rgb =
            (uint32_t{paleta[i].red} << 16) | (uint32_t{paleta[i].green} << 8) | paleta[i].blue;
        EXPECT_EQ(rgb, PALETA_VGA[i]) << i;
    }
    EXPECT_EQ(PALETA_VGA[1], 0x0000AAu);
    EXPECT_EQ(PALETA_VGA[6], 0xAA5500u);
    EXPECT_EQ(PALETA_VGA[14], 0xFFFF55u);
    png_bytepp filas = png_get_rows(png, info);
    const std::vector<uint8_t> esperada = pagina();
    // Counting the differences gives one failure message instead of up to 307200.
    int distintos = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            distintos += filas[y][x] != esperada[y * 640 + x];
    EXPECT_EQ(distintos, 0);
    EXPECT_EQ(filas[479][0], YELLOW);
    // Column 201 lies in stripe 5, and at row 100 the diagonal is far to the left, near x = 133.
    EXPECT_EQ(filas[100][5 * 40 + 1], MAGENTA);
    // The rows belong to the info structure, so they are released only after the last look at
    // them.
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
}

uint32_t le32(const std::vector<uint8_t>& b, std::size_t i) {
    // The top byte is widened to unsigned first, since shifting a value of 0x80 or more by 24 does
    // not fit a signed int.
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (uint32_t{b[i + 3]} << 24);
}

TEST_F(Volcados, BmpDeOchoBitsDeAbajoArriba) {
    const std::string f = fichero("pagina.bmp");
    ASSERT_TRUE(guardaBmp(f));
    const std::vector<uint8_t> b = lee(f);
    // File header, information header, 16 palette entries of 4 bytes and the pixels: 307318 bytes.
    // Rows need no padding because 640 is a multiple of 4.
    ASSERT_EQ(b.size(), 14u + 40 + 64 + 640 * 480);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    const uint32_t datos = le32(b, 10);
    EXPECT_EQ(le32(b, 18), 640u);
    // A positive height means that the bottom row comes first, hence the 479 - y in the comparison
    // below.
    EXPECT_EQ(le32(b, 22), 480u);
    EXPECT_EQ(b[28], 8); // bits a pixel
    EXPECT_EQ(le32(b, 46), 16u);
    // Palette entries are blue, green, red, 0.
    EXPECT_EQ(b[54 + 4 * 4 + 2], 0xAA); // red of colour 4
    EXPECT_EQ(b[54 + 4 * 9 + 0], 0xFF); // blue of colour 9
    const std::vector<uint8_t> p = pagina();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(b[datos + (479 - y) * 640 + x], p[y * 640 + x]) << x << "," << y;
}

TEST_F(Volcados, PostScriptDeUnaPagina) {
    const std::string f = fichero("pagina.ps");
    ASSERT_TRUE(guardaPostScript(f, 7));
    const std::vector<uint8_t> b = lee(f);
    const std::string ps(b.begin(), b.end());
    // Searching backwards from position 0 can match only at the very start of the file.
    EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0\n", 0), 0u);
    EXPECT_NE(ps.find("(TAVIX) show"), std::string::npos);
    // 0.75 inch margins: the title at 54 points from the left.
    EXPECT_NE(ps.find("54.00 tope 63.00 sub moveto"), std::string::npos);
    // 7 inches wide, in proportion high; placed 0.25 inch under the 12-point title line.
    EXPECT_NE(ps.find("504.0000 378.0000 scale"), std::string::npos);
    // 54 points of margin, 12 of title, 18 of gap and 378 of picture height add up to 462.
    EXPECT_NE(ps.find("54.00 tope 462.00 sub translate"), std::string::npos);
    EXPECT_NE(ps.find("/Width 640 /Height 480 /BitsPerComponent 4"), std::string::npos);
    EXPECT_NE(ps.find("000000"
                      "0000AA"
                      "00AA00"
                      "00AAAA"
                      "AA0000"),
              std::string::npos);
    EXPECT_EQ(ps.substr(ps.size() - 6), "%%EOF\n");
    // The picture: one hexadecimal digit per pixel, row by row.
    const std::size_t desde = ps.find("image\n") + 6;
    // The '>' closes the hexadecimal data; the line breaks inside it are dropped before counting
    // digits.
    const std::size_t hasta = ps.find('>', desde);
    std::string hex;
    for (std::size_t i = desde; i < hasta; ++i)
        if (ps[i] != '\n') hex += ps[i];
    ASSERT_EQ(hex.size(), 640u * 480);
    const std::vector<uint8_t> p = pagina();
    for (std::size_t i = 0; i < hex.size(); ++i)
        ASSERT_EQ(std::stoi(hex.substr(i, 1), nullptr, 16), p[i]) << i;

    // Two inches are 144 points, and three quarters of that is 108. The same file is written
    // again, replacing the first.
    ASSERT_TRUE(guardaPostScript(f, 2));
    const std::vector<uint8_t> b2 = lee(f);
    EXPECT_NE(std::string(b2.begin(), b2.end()).find("144.0000 108.0000 scale"), std::string::npos);
}

TEST_F(Volcados, FicherosQueNoSePuedenEscribir) {
    // The parent folder does not exist, so the file cannot be created.
    const std::string imposible = fichero("no-existe/pagina");
    EXPECT_FALSE(guardaPng(imposible + ".png"));
    EXPECT_FALSE(guardaBmp(imposible + ".bmp"));
    EXPECT_FALSE(guardaPostScript(imposible + ".ps", 2));
    // A width that is no width writes nothing.
    EXPECT_FALSE(guardaPostScript(fichero("cero.ps"), 0));
    EXPECT_FALSE(guardaPostScript(fichero("negativo.ps"), -4.5));
    // Returning false is not enough: the width must be refused before the file is created.
    EXPECT_FALSE(fs::exists(fichero("cero.ps")));
    EXPECT_FALSE(fs::exists(fichero("negativo.ps")));
}

} // namespace
