// Writing the page as PNG, BMP and PostScript.
#include "kit/Volcado.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>

#include "kit/Pagina.h"

namespace bgi {

namespace {

// Turns a page of one-byte colour indices into a PNG, BMP or PostScript file. Each public writer
// opens the target, streams its format through the C library and ends in cierra, whose answer
// becomes its own. Single writes go unchecked, because the stream remembers an error until cierra
// looks. The formats share the colours in PALETA_VGA and the page size, and no state is kept
// between calls.
constexpr int ANCHO = Pagina::ANCHO;
constexpr int ALTO = Pagina::ALTO;

// Closes the file; on failure (or when asked) removes it, so that no half-written file is left.
bool cierra(std::FILE* f, const std::string& fichero, bool correcto) {
    // The stream's error mark must be read before fclose, which ends the handle. Each call stands
    // left of the &&, so the file is closed even after a failure; fclose also flushes, so a full
    // disk may show only there.
    correcto = std::ferror(f) == 0 && correcto;
    correcto = std::fclose(f) == 0 && correcto;
    if (!correcto) std::remove(fichero.c_str());
    return correcto;
}

// Leaves f open on each path, since the caller closes it through cierra.
bool escribePng(std::FILE* f, const uint8_t* pagina) {
    png_color paleta[16];
    for (int i = 0; i < 16; ++i) {
        // Colours are packed as 0xRRGGBB and the cast keeps the low 8 bits: 0xAA5500 gives red AA,
        // green 55, blue 00.
        paleta[i].red = static_cast<png_byte>(PALETA_VGA[i] >> 16);
        paleta[i].green = static_cast<png_byte>(PALETA_VGA[i] >> 8);
        paleta[i].blue = static_cast<png_byte>(PALETA_VGA[i]);
    }
    png_bytep filas[ALTO];
    for (int y = 0; y < ALTO; ++y)
        filas[y] = const_cast<png_bytep>(pagina + static_cast<std::size_t>(y) * ANCHO);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // With no handlers given, a libpng error after this point jumps back here. Both pointers are
    // set before setjmp and unchanged until then, so they can still be freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, ANCHO, ALTO, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, paleta, 16);
    png_write_info(png, info);
    png_write_image(png, filas);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Low byte first, as BMP wants: 0x1234 is written as 34 12.
void pon16(std::FILE* f, unsigned valor) {
    std::fputc(static_cast<int>(valor & 0xFF), f);
    std::fputc(static_cast<int>((valor >> 8) & 0xFF), f);
}
void pon32(std::FILE* f, uint32_t valor) {
    pon16(f, valor & 0xFFFF);
    pon16(f, valor >> 16);
}

} // namespace

bool Volcado::png(const std::string& fichero, const uint8_t* imagen) {
    std::FILE* f = std::fopen(fichero.c_str(), "wb");
    if (f == nullptr) return false;
    return cierra(f, fichero, escribePng(f, imagen));
}

bool Volcado::bmp(const std::string& fichero, const uint8_t* imagen) {
    std::FILE* f = std::fopen(fichero.c_str(), "wb");
    if (f == nullptr) return false;
    constexpr uint32_t COLORES = 16;
    // Offset of the pixels: 14 + 40 + 64 = 118 bytes of headers and palette.
    constexpr uint32_t DATOS = 14 + 40 + 4 * COLORES;
    constexpr uint32_t BYTES_IMAGEN = uint32_t{ANCHO} * ALTO; // 640 bytes a row: already a multiple of 4
    // File header.
    std::fputc('B', f);
    std::fputc('M', f);
    pon32(f, DATOS + BYTES_IMAGEN);
    pon32(f, 0);
    pon32(f, DATOS);
    // Information header: bottom-up rows, 8 bits a pixel, no compression, 72 dpi.
    pon32(f, 40);
    pon32(f, ANCHO);
    pon32(f, ALTO);
    pon16(f, 1);
    pon16(f, 8);
    pon32(f, 0);
    pon32(f, BYTES_IMAGEN);
    // Pixels per metre: 72 / 0.0254, rounded.
    pon32(f, 2835);
    pon32(f, 2835);
    pon32(f, COLORES);
    pon32(f, COLORES);
    // A BMP palette entry is blue, green, red and a zero byte.
    for (const uint32_t rgb : PALETA_VGA) {
        std::fputc(static_cast<int>(rgb & 0xFF), f);
        std::fputc(static_cast<int>((rgb >> 8) & 0xFF), f);
        std::fputc(static_cast<int>((rgb >> 16) & 0xFF), f);
        std::fputc(0, f);
    }
    for (int y = ALTO - 1; y >= 0; --y)
        std::fwrite(imagen + static_cast<std::size_t>(y) * ANCHO, 1, ANCHO, f);
    return cierra(f, fichero, true);
}

bool Volcado::postScript(const std::string& fichero, const uint8_t* imagen, double pulgadas) {
    // Tested before fopen, so a bad width doesn't truncate an existing file.
    if (!std::isfinite(pulgadas) || !(pulgadas > 0)) return false;
    std::FILE* f = std::fopen(fichero.c_str(), "wb");
    if (f == nullptr) return false;
    constexpr double PUNTOS_PULGADA = 72;
    constexpr double MARGEN = 0.75 * PUNTOS_PULGADA;     // title from the left and top edges
    constexpr double CUERPO_TITULO = 12;                 // Helvetica 12 pt
    constexpr double BASE_TITULO = 9;                    // baseline below the top of its line
    constexpr double SEPARACION = 0.25 * PUNTOS_PULGADA; // between title and picture
    const double ancho = pulgadas * PUNTOS_PULGADA;
    const double alto = ancho * ALTO / ANCHO;

    std::fprintf(f, "%%!PS-Adobe-3.0\n%%%%Title: TAVIX\n%%%%Creator: TAVIX\n%%%%Pages: 1\n"
                    "%%%%LanguageLevel: 2\n%%%%EndComments\n%%%%Page: 1 1\n");
    // The page's top comes from the device, so the margins hold on any paper size.
    std::fprintf(f, "/tope currentpagedevice /PageSize get 1 get def\n");
    std::fprintf(f, "/Helvetica findfont %.0f scalefont setfont\n", CUERPO_TITULO);
    std::fprintf(f, "%.2f tope %.2f sub moveto (TAVIX) show\n", MARGEN, MARGEN + BASE_TITULO);
    // PostScript's y grows upwards, so the origin moves to the picture's lower left corner and the
    // unit square is scaled to its size. For 6 inches and a 640 by 480 page that is 432 by 324
    // points, 54 + 12 + 18 + 324 = 408 below the top.
    std::fprintf(f, "gsave\n%.2f tope %.2f sub translate\n%.4f %.4f scale\n", MARGEN,
                 MARGEN + CUERPO_TITULO + SEPARACION + alto, ancho, alto);
    std::fprintf(f, "[/Indexed /DeviceRGB 15 <");
    for (const uint32_t rgb : PALETA_VGA)
        std::fprintf(f, "%06X", static_cast<unsigned>(rgb));
    std::fprintf(f, ">] setcolorspace\n");
    // The negative height in the matrix puts row 0 at the top; Decode [0 15] makes each 4-bit
    // sample the palette index itself.
    std::fprintf(f,
                 "<< /ImageType 1 /Width %d /Height %d /BitsPerComponent 4 /Decode [0 15]\n"
                 "   /ImageMatrix [%d 0 0 %d 0 %d] /DataSource currentfile /ASCIIHexDecode filter >>\n"
                 "image\n",
                 ANCHO, ALTO, ANCHO, -ALTO, ALTO);
    // Two pixels a byte, 40 bytes a line.
    static const char HEX[] = "0123456789ABCDEF";
    int enLinea = 0;
    // The left pixel is the high digit: colours 10 and 3 give "A3".
    for (std::size_t i = 0; i < std::size_t{ANCHO} * ALTO; i += 2) {
        std::fputc(HEX[imagen[i] & 15], f);
        std::fputc(HEX[imagen[i + 1] & 15], f);
        if (++enLinea == 40) {
            std::fputc('\n', f);
            enLinea = 0;
        }
    }
    // The ">" ends the hexadecimal data, so the interpreter resumes reading commands after it.
    std::fprintf(f, ">\ngrestore\nshowpage\n%%%%EOF\n");
    return cierra(f, fichero, true);
}

} // namespace bgi
