// Text on the page through FreeType.
#include "kit/Texto.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>

#include "kit/Pagina.h"
#include "kit/TextoDatos.h"

// Draws strings on the page with a font linked into the program, rasterised by FreeType. Drawing
// loads the face on first use, picks the glyph set kept for the requested cell size, and turns
// bytes not yet prepared there into lists of lit pixels. It then takes the page and paints those
// lists at a fixed advance per character. Cell size and origin adjustment are computed separately,
// by functions that touch neither the face nor the page.
extern "C" const unsigned char tavix_fuente_inicio[];
extern "C" const unsigned char tavix_fuente_fin[];

namespace bgi {

constinit Texto texto;

// Out-of-range arguments are clamped, so both table lookups stay valid. The factors are
// percentages and the division truncates: a width of 8 at 60 gives 4.
Celda celdaTexto(int fuente, int tamano) {
    fuente = std::clamp(fuente, 0, 10);
    tamano = std::clamp(tamano, 0, 10);
    const Celda tabla = CELDAS_TEXTO[FILA_CELDAS_FUENTE[fuente]][tamano];
    const FactorTamano factor = FACTORES_TAMANO[tamano];
    return {tabla.ancho * factor.ancho / 100, tabla.alto * factor.alto / 100};
}

// Vertical text runs upwards from its origin, so the start first moves down 5 pixels per
// character, whatever the cell size. The per-size corrections are then added.
Origen colocaTexto(int x, int y, std::string_view t, int tamano, bool vertical) {
    if (vertical) y += 5 * static_cast<int>(t.size());
    switch (tamano) {
    case 1:
        y -= 1;
        break;
    case 4:
        x += 1;
        y += 1;
        break;
    case 5:
        // These shifts add to the common one below: "LEDS 1" at (100, 50) ends at (104, 52), and
        // "-|-" at (99, 52).
        if (t.starts_with("LEDS ") || t.starts_with("INTERRUP")) {
            x += 3;
            y += 2;
        }
        if (t == "-|-") {
            x -= 2;
            y += 2;
        }
        x += 1;
        break;
    case 6:
        // The length test guards the index. A space as fifth character moves the text 5 pixels
        // right in total, otherwise 1.
        if (t.size() > 4 && t[4] == ' ') x += 4;
        y += 2;
        x += 1;
        break;
    case 7:
        x += 3;
        break;
    default:
        break;
    }
    return {x, y};
}

Texto::~Texto() {
    // The face goes first: closing the library also destroys its faces, so the reverse order would
    // release this one twice.
    if (cara_ != nullptr) FT_Done_Face(cara_);
    if (biblioteca_ != nullptr) FT_Done_FreeType(biblioteca_);
}

bool Texto::registraFuente() {
    if (intentado_) return cargada_;
    // Set before any work, so a failed load is not retried and its message is printed once.
    intentado_ = true;
    if (FT_Init_FreeType(&biblioteca_) != 0) {
        biblioteca_ = nullptr;
        std::fprintf(stderr, "No se puede iniciar FreeType: los textos no se dibujarán.\n");
        return false;
    }
    // FreeType reads the font from this memory without copying it, so the bytes must outlive the
    // face.
    const auto bytes = static_cast<FT_Long>(tavix_fuente_fin - tavix_fuente_inicio);
    if (FT_New_Memory_Face(biblioteca_, tavix_fuente_inicio, bytes, 0, &cara_) != 0) {
        cara_ = nullptr;
        std::fprintf(stderr, "No se puede cargar la fuente \"%s\": los textos no se dibujarán.\n",
                     NOMBRE_FUENTE);
        return false;
    }
    // The cell maps onto the face as a console font request does: the height is the whole of
    // the face's ascent and descent, the width its (fixed) advance.
    unidadesEm_ = cara_->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(cara_, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        ascenso_ = os2->usWinAscent;
        descenso_ = os2->usWinDescent;
    } else {
        ascenso_ = cara_->ascender;
        // The face's descender is normally negative below the baseline, while usWinDescent is
        // positive; the sign change makes them agree.
        descenso_ = -cara_->descender;
    }
    avance_ = cara_->max_advance_width;
    // Unscaled loading gives the advance in font units, like unidadesEm_, and needs no size set
    // beforehand.
    if (FT_Load_Char(cara_, 'M', FT_LOAD_NO_SCALE) == 0 && cara_->glyph->metrics.horiAdvance > 0)
        avance_ = cara_->glyph->metrics.horiAdvance;
    // The sum and the advance are divisors in preparaGlifo, so neither may be zero.
    if (unidadesEm_ <= 0 || ascenso_ + descenso_ <= 0 || avance_ <= 0) {
        std::fprintf(stderr, "La fuente \"%s\" no es utilizable: los textos no se dibujarán.\n",
                     NOMBRE_FUENTE);
        return false;
    }
    cargada_ = true;
    return true;
}

Texto::Glifos& Texto::glifos(Celda celda) {
    for (auto& juego : juegos_)
        if (juego->celda == celda) return *juego;
    // The sets are held by pointer, so references already returned stay valid when the vector
    // grows.
    juegos_.push_back(std::make_unique<Glifos>());
    juegos_.back()->celda = celda;
    return *juegos_.back();
}

void Texto::preparaGlifo(Glifos& juego, uint8_t byte) {
    // Marked before the work: a byte that fails keeps an empty list, is not tried again, and just
    // advances one cell.
    juego.hecho[byte] = true;
    const Celda celda = juego.celda;
    // Control characters and characters the face lacks take their cell and draw nothing.
    if (byte < 0x20 || FT_Get_Char_Index(cara_, byte) == 0) return;
    if (!(celdaCara_ == celda)) {
        // At 72 dpi a point is a pixel, and sizes are in 64ths. With an em of 1000 and ascent plus
        // descent of 1250, a 16-pixel cell gives 819, about 12.8 pixels per em.
        const FT_F26Dot6 alto =
            static_cast<FT_F26Dot6>(int64_t{celda.alto} * unidadesEm_ * 64 / (ascenso_ + descenso_));
        const FT_F26Dot6 ancho = static_cast<FT_F26Dot6>(int64_t{celda.ancho} * unidadesEm_ * 64 / avance_);
        if (FT_Set_Char_Size(cara_, ancho, alto, 72, 72) != 0) return;
        celdaCara_ = celda;
    }
    if (FT_Load_Char(cara_, byte, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return;
    const FT_GlyphSlot glifo = cara_->glyph;
    const FT_Bitmap& mapa = glifo->bitmap;
    if (mapa.pixel_mode != FT_PIXEL_MODE_MONO) return;
    // The baseline sits where the ascent ends in the cell.
    const int base = static_cast<int>((2 * int64_t{celda.alto} * ascenso_ + (ascenso_ + descenso_)) /
                                      (2 * (ascenso_ + descenso_)));
    auto& puntos = juego.puntos[byte];
    for (unsigned fila = 0; fila < mapa.rows; ++fila) {
        // The cast keeps the product signed, since the pitch may be negative.
        const unsigned char* bits = mapa.buffer + static_cast<long>(fila) * mapa.pitch;
        for (unsigned columna = 0; columna < mapa.width; ++columna) {
            // Bit 7 is the leftmost pixel: column 10 is mask 0x20 of byte 1.
            if (!(bits[columna >> 3] & (0x80 >> (columna & 7)))) continue;
            const int dx = glifo->bitmap_left + static_cast<int>(columna);
            // bitmap_top counts upwards from the baseline: with base 13 and top 10, the first row
            // lands on dy 3.
            const int dy = base - glifo->bitmap_top + static_cast<int>(fila);
            if (dx < 0 || dx >= celda.ancho || dy < 0 || dy >= celda.alto) continue;
            puntos.push_back({static_cast<int16_t>(dx), static_cast<int16_t>(dy)});
        }
    }
    Caja& caja = juego.cajas[byte];
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const Punto& p = puntos[i];
        if (i == 0) caja = {p.dx, p.dx, p.dy, p.dy};
        caja.dxMin = std::min(caja.dxMin, p.dx);
        caja.dxMax = std::max(caja.dxMax, p.dx);
        caja.dyMin = std::min(caja.dyMin, p.dy);
        caja.dyMax = std::max(caja.dyMax, p.dy);
    }
}

void Texto::dibuja(Pagina& destino, int x, int y, std::string_view t, Celda celda, uint8_t color,
                   bool vertical) {
    // Returning here leaves the page unlocked and its generation unchanged.
    if (t.empty() || celda.ancho <= 0 || celda.alto <= 0 || !registraFuente()) return;
    // The glyphs are rendered before the page is taken, so the lock covers only the painting.
    Glifos& juego = glifos(celda);
    for (const char c : t) {
        const auto byte = static_cast<uint8_t>(c);
        if (!juego.hecho[byte]) preparaGlifo(juego, byte);
    }
    Pagina::Trazo trazo(destino);
    int64_t avance = 0;
    // Starts inverted, so the first painted pixel sets every bound and xMax stays -1 if nothing is
    // painted.
    int64_t xMin = Pagina::ANCHO, yMin = Pagina::ALTO, xMax = -1, yMax = -1;
    for (const char c : t) {
        const auto byte = static_cast<uint8_t>(c);
        const std::vector<Punto>& puntos = juego.puntos[byte];
        if (puntos.empty()) {
            avance += celda.ancho;
            continue;
        }
        // Where the glyph's rectangle falls on the page.
        const Caja& k = juego.cajas[byte];
        // Vertical text is turned a quarter anticlockwise: dy runs right and dx runs up, so the dx
        // limits swap. With y 100, advance 8 and dx 1 to 6, the rows are 86 to 91.
        const int64_t x0 = vertical ? int64_t{x} + k.dyMin : int64_t{x} + avance + k.dxMin;
        const int64_t x1 = vertical ? int64_t{x} + k.dyMax : int64_t{x} + avance + k.dxMax;
        const int64_t y0 = vertical ? int64_t{y} - avance - k.dxMax : int64_t{y} + k.dyMin;
        const int64_t y1 = vertical ? int64_t{y} - avance - k.dxMin : int64_t{y} + k.dyMax;
        if (x0 >= 0 && x1 < Pagina::ANCHO && y0 >= 0 && y1 < Pagina::ALTO) {
            // Wholly on the page: every pixel is painted and the rectangle is the glyph's.
            const int cx = static_cast<int>(vertical ? x : x + avance);
            const int cy = static_cast<int>(vertical ? y - avance : y);
            if (vertical)
                for (const Punto& p : puntos)
                    trazo.pon(cx + p.dy, cy - p.dx, color);
            else
                for (const Punto& p : puntos)
                    trazo.pon(cx + p.dx, cy + p.dy, color);
            xMin = std::min(xMin, x0);
            xMax = std::max(xMax, x1);
            yMin = std::min(yMin, y0);
            yMax = std::max(yMax, y1);
        } else {
            // Partly or wholly outside: testing pixel by pixel keeps the reported rectangle to
            // what was painted, and 64-bit sums avoid overflow with extreme coordinates.
            for (const Punto& p : puntos) {
                const int64_t tx = avance + p.dx;
                const int64_t px = vertical ? int64_t{x} + p.dy : int64_t{x} + tx;
                const int64_t py = vertical ? int64_t{y} - tx : int64_t{y} + p.dy;
                if (px >= 0 && px < Pagina::ANCHO && py >= 0 && py < Pagina::ALTO) {
                    trazo.pon(static_cast<int>(px), static_cast<int>(py), color);
                    xMin = std::min(xMin, px);
                    xMax = std::max(xMax, px);
                    yMin = std::min(yMin, py);
                    yMax = std::max(yMax, py);
                }
            }
        }
        avance += celda.ancho;
    }
    // Reported while trazo still holds the page, so watched bars under the text lose their intact
    // state before another primitive can draw.
    if (xMax >= 0)
        trazo.toca(static_cast<int>(xMin), static_cast<int>(yMin), static_cast<int>(xMax),
                   static_cast<int>(yMax));
}

} // namespace bgi
