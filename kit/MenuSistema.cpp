// The window's system menu.
#include "kit/MenuSistema.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "kit/Kit.h"

extern char** environ;
// The embedded font's bytes run from the first symbol up to the second, so their difference is the
// size handed to FreeType.
extern "C" const unsigned char tavix_fuente_inicio[];
extern "C" const unsigned char tavix_fuente_fin[];

namespace bgi {

namespace {

constexpr int ALTO_LETRA = 13;
constexpr int ALTO_ENTRADA = 20;
constexpr int MARGEN = 10; // from the box's edge to the text
constexpr int BORDE = 1;
constexpr int RELLENO = 2; // above the first entry and below the last
// The advance of a character without a rendered glyph; it keeps the menu at a usable width even
// when the font cannot be loaded.
constexpr int ANCHO_SIN_LETRAS = 8;

constexpr uint32_t COLOR_FONDO = 0xFFD4D0C8;
constexpr uint32_t COLOR_BORDE = 0xFF404040;
constexpr uint32_t COLOR_SELECCION = 0xFF000080;
constexpr uint32_t COLOR_TEXTO = 0xFF000000;
constexpr uint32_t COLOR_TEXTO_SELECCION = 0xFFFFFFFF;

bool terminaEn(const std::string& s, const char* fin) {
    std::size_t n = std::strlen(fin);
    // The length test comes first because the unsigned subtraction would wrap round for a text
    // shorter than the ending.
    return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

// TAVIX-YYYYMMDD-HHMMSS plus the extension, in the working directory; a name already taken gets
// -2, -3 ... so that no earlier file is overwritten.
std::string nombreConFecha(const char* extension) {
    std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    // The stamped name takes 21 characters and its terminator, which leaves room to spare.
    char base[32];
    std::strftime(base, sizeof base, "TAVIX-%Y%m%d-%H%M%S", &local);
    std::string nombre = std::string(base) + extension;
    for (int n = 2; access(nombre.c_str(), F_OK) == 0; ++n)
        nombre = std::string(base) + "-" + std::to_string(n) + extension;
    return nombre;
}

// Blends each of the three colour channels by a coverage of 0 to 255 and makes the result opaque.
// Coverage 255 gives the colour itself and 0 the background; black at 128 over a channel of 212
// gives 212 * 127 / 255 = 105.
uint32_t mezcla(uint32_t fondo, uint32_t color, unsigned cobertura) {
    uint32_t r = 0xFF000000;
    for (int desplazamiento = 0; desplazamiento < 24; desplazamiento += 8) {
        unsigned f = (fondo >> desplazamiento) & 0xFF, c = (color >> desplazamiento) & 0xFF;
        r |= ((c * cobertura + f * (255 - cobertura)) / 255) << desplazamiento;
    }
    return r;
}

// The rectangle is clipped to the page, so it may lie partly or wholly outside; its right and
// bottom limits are exclusive.
void rellena(uint32_t* pixeles, int x, int y, int ancho, int alto, uint32_t color) {
    for (int j = std::max(y, 0); j < std::min(y + alto, ALTO_PAGINA); ++j)
        for (int i = std::max(x, 0); i < std::min(x + ancho, ANCHO_PAGINA); ++i)
            pixeles[j * ANCHO_PAGINA + i] = color;
}

} // namespace

// The glyphs of the menu's texts, rendered once from the embedded face.
struct MenuSistema::Letras {
    // One coverage byte per pixel, row by row without padding. izquierda and arriba place the
    // bitmap's top left corner relative to the pen on the baseline, with arriba counted upwards. A
    // default glyph draws nothing but still advances the pen.
    struct Glifo {
        std::vector<uint8_t> cobertura;
        int ancho = 0, alto = 0, izquierda = 0, arriba = 0, avance = ANCHO_SIN_LETRAS;
    };
    // Indexed by character code. Codes outside 32 to 126, and glyphs that fail to load, keep the
    // default blank.
    Glifo glifos[128];
    int ascendente = ALTO_LETRA;
    bool hay = false;

    // Every failure leaves the defaults in place, so the menu still opens, measures and answers
    // clicks, with blank entries.
    Letras() {
        FT_Library biblioteca;
        if (FT_Init_FreeType(&biblioteca) != 0) return;
        FT_Face cara;
        if (FT_New_Memory_Face(biblioteca, tavix_fuente_inicio, tavix_fuente_fin - tavix_fuente_inicio, 0,
                               &cara) == 0 &&
            FT_Set_Pixel_Sizes(cara, 0, ALTO_LETRA) == 0) {
            // FreeType gives this metric in 64ths of a pixel, so the shift turns 768 into 12; the
            // advance below is converted in the same way.
            ascendente = static_cast<int>(cara->size->metrics.ascender >> 6);
            for (int c = 32; c < 127; ++c) {
                if (FT_Load_Char(cara, c, FT_LOAD_RENDER) != 0) continue;
                FT_GlyphSlot g = cara->glyph;
                Glifo& glifo = glifos[c];
                glifo.ancho = static_cast<int>(g->bitmap.width);
                glifo.alto = static_cast<int>(g->bitmap.rows);
                glifo.izquierda = g->bitmap_left;
                glifo.arriba = g->bitmap_top;
                glifo.avance = static_cast<int>(g->advance.x >> 6);
                glifo.cobertura.resize(static_cast<std::size_t>(glifo.ancho) * glifo.alto);
                // Rows are copied one at a time because FreeType's pitch, the distance between
                // rows, can exceed the width.
                for (int fila = 0; fila < glifo.alto; ++fila)
                    std::memcpy(&glifo.cobertura[static_cast<std::size_t>(fila) * glifo.ancho],
                                g->bitmap.buffer + fila * g->bitmap.pitch, glifo.ancho);
            }
            hay = true;
            FT_Done_Face(cara);
        }
        // This also releases a face that was opened but whose size could not be set.
        FT_Done_FreeType(biblioteca);
    }

    const Glifo& glifo(char c) const {
        // char may be signed, so the cast comes first: a byte above 127 would otherwise give a
        // negative index. Such bytes are shown as '?'.
        unsigned u = static_cast<unsigned char>(c);
        return glifos[u < 128 ? u : '?'];
    }

    // Adds the same advances by which escribe moves its pen, so measured and drawn widths agree.
    int ancho(const char* texto) const {
        int a = 0;
        for (const char* p = texto; *p; ++p)
            a += glifo(*p).avance;
        return a;
    }

    // The text with its baseline's left end at (x, base).
    void escribe(uint32_t* pixeles, int x, int base, const char* texto, uint32_t color) const {
        for (const char* p = texto; *p; ++p) {
            const Glifo& g = glifo(*p);
            for (int fila = 0; fila < g.alto; ++fila) {
                // Rows count downwards from the glyph's top: with the baseline at 15 and arriba at
                // 10, the first row falls on 5. Pixels off the page are skipped before anything is
                // written.
                int y = base - g.arriba + fila;
                if (y < 0 || y >= ALTO_PAGINA) continue;
                for (int col = 0; col < g.ancho; ++col) {
                    int xx = x + g.izquierda + col;
                    unsigned cobertura = g.cobertura[static_cast<std::size_t>(fila) * g.ancho + col];
                    if (xx < 0 || xx >= ANCHO_PAGINA || cobertura == 0) continue;
                    uint32_t& p2 = pixeles[y * ANCHO_PAGINA + xx];
                    // The letter is blended with what is already there, so its background must be
                    // painted first.
                    p2 = mezcla(p2, color, cobertura);
                }
            }
            x += g.avance;
        }
    }
};

MenuSistema::MenuSistema() : letras_(std::make_unique<Letras>()) {}

// Defined here because the unique_ptr can destroy Letras only where that type is complete.
MenuSistema::~MenuSistema() = default;

// The widest entry plus 11 pixels on each side. With no font, the longest entry has 18 characters
// and the width is 18 * 8 + 22 = 166.
int MenuSistema::ancho() const {
    int texto = 0;
    for (int i = 0; i < ENTRADAS; ++i)
        texto = std::max(texto, letras_->ancho(MenuSistema::texto(i)));
    return texto + 2 * (MARGEN + BORDE);
}

int MenuSistema::alto() const {
    // Four entries of 20 pixels plus 3 above and 3 below make 86.
    return ENTRADAS * ALTO_ENTRADA + 2 * (RELLENO + BORDE);
}

void MenuSistema::abre(int x, int y) {
    x_ = std::clamp(x, 0, ANCHO_PAGINA - ancho());
    // With a height of 86 the lowest top edge is 480 - 86 = 394, so opening at 470 moves the menu
    // up to 394.
    y_ = std::clamp(y, 0, ALTO_PAGINA - alto());
    seleccionada_ = 0;
    abierto_ = true;
}

int MenuSistema::pulsa(Tecla tecla) {
    if (!abierto_) return -1;
    switch (tecla) {
    case Tecla::ARRIBA:
        // Adding ENTRADAS before the remainder avoids a negative value: from entry 0 the selection
        // wraps to (0 + 4 - 1) % 4 = 3.
        seleccionada_ = (seleccionada_ + ENTRADAS - 1) % ENTRADAS;
        break;
    case Tecla::ABAJO:
        seleccionada_ = (seleccionada_ + 1) % ENTRADAS;
        break;
    case Tecla::ELIGE:
        abierto_ = false;
        // The choice is only reported here; ejecuta is what carries it out.
        return seleccionada_;
    case Tecla::CIERRA:
        abierto_ = false;
        break;
    case Tecla::OTRA:
        break;
    }
    return -1;
}

int MenuSistema::entradaEn(int x, int y) const {
    int primera = y_ + BORDE + RELLENO;
    // Points above the first entry must be rejected before the division, which truncates towards
    // zero: a y one pixel too high would give -1 / 20 = 0 and pass for the first entry.
    if (x < x_ + BORDE || x >= x_ + ancho() - BORDE || y < primera) return -1;
    int entrada = (y - primera) / ALTO_ENTRADA;
    // The padding below the last entry divides to ENTRADAS and so counts as no entry.
    return entrada < ENTRADAS ? entrada : -1;
}

void MenuSistema::mueve(int x, int y) {
    int entrada = abierto_ ? entradaEn(x, y) : -1;
    // Off the entries, the selection stays where it was.
    if (entrada >= 0) seleccionada_ = entrada;
}

int MenuSistema::pincha(int x, int y) {
    if (!abierto_) return -1;
    if (x < x_ || x >= x_ + ancho() || y < y_ || y >= y_ + alto()) {
        abierto_ = false;
        return -1;
    }
    int entrada = entradaEn(x, y);
    // A click on the border or the padding answers -1 and leaves the menu open.
    if (entrada >= 0) abierto_ = false;
    return entrada;
}

void MenuSistema::dibuja(uint32_t* pixeles) const {
    if (!abierto_) return;
    const int a = ancho(), h = alto();
    // Painted from back to front: the whole box in the border colour, the interior over it, then
    // the selection bar, and last the text that blends with them.
    rellena(pixeles, x_, y_, a, h, COLOR_BORDE);
    rellena(pixeles, x_ + BORDE, y_ + BORDE, a - 2 * BORDE, h - 2 * BORDE, COLOR_FONDO);
    for (int i = 0; i < ENTRADAS; ++i) {
        int arriba = y_ + BORDE + RELLENO + i * ALTO_ENTRADA;
        bool elegida = i == seleccionada_;
        if (elegida) rellena(pixeles, x_ + BORDE, arriba, a - 2 * BORDE, ALTO_ENTRADA, COLOR_SELECCION);
        // Centres the letters' ascent in the entry: with an ascent of 13 the baseline is (20 + 13)
        // / 2 - 1 = 15 pixels below the entry's top.
        int base = arriba + (ALTO_ENTRADA + letras_->ascendente) / 2 - 1;
        letras_->escribe(pixeles, x_ + BORDE + MARGEN, base, texto(i),
                         elegida ? COLOR_TEXTO_SELECCION : COLOR_TEXTO);
    }
}

void MenuSistema::ejecuta(int entrada) {
    // The -1 that pulsa and pincha answer for no choice can be passed straight in; the check also
    // keeps the index within the entry table.
    if (entrada < 0 || entrada >= ENTRADAS) return;
    if (pulgadas(entrada) == 0) {
        guardaConFecha();
    } else {
        imprime(pulgadas(entrada));
    }
}

bool MenuSistema::guardaEn(const std::string& fichero) {
    // Just these two spellings select PNG; a name ending in ".Png" is written as BMP.
    return terminaEn(fichero, ".png") || terminaEn(fichero, ".PNG") ? guardaPng(fichero) : guardaBmp(fichero);
}

void MenuSistema::guardaConFecha() {
    std::string nombre = nombreConFecha(".bmp");
    if (guardaBmp(nombre)) {
        std::printf("Imagen guardada en %s\n", nombre.c_str());
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "No se pudo guardar la imagen en %s\n", nombre.c_str());
    }
}

void MenuSistema::imprime(double pulgadas) {
    std::string nombre = nombreConFecha(".ps");
    if (!guardaPostScript(nombre, pulgadas)) {
        std::fprintf(stderr, "No se pudo escribir el documento %s\n", nombre.c_str());
        return;
    }
    // lp without a shell; its end is awaited on a thread of its own so that the window goes on.
    std::string lp = "lp", t = "-t", titulo = "TAVIX";
    // argv needs writable char pointers, hence the named strings; they only have to last until
    // posix_spawnp returns.
    char* argumentos[] = {lp.data(), t.data(), titulo.data(), nombre.data(), nullptr};
    pid_t hijo;
    // The command is looked up in PATH. A failed exec may also surface as an exit status of 127
    // instead of an error here; the thread below then keeps the document.
    if (posix_spawnp(&hijo, "lp", nullptr, nullptr, argumentos, environ) != 0) {
        std::printf("Documento guardado en %s\n", nombre.c_str());
        std::fflush(stdout);
        return;
    }
    // The process id and the name are captured by value because the detached thread outlives this
    // call.
    std::thread([hijo, nombre] {
        int estado = 0;
        // A signal can interrupt the wait, which is then resumed.
        while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
            // The document is removed only once lp has ended with status 0, since lp may still be
            // reading it before then.
            std::remove(nombre.c_str());
            std::printf("Documento enviado a la impresora\n");
        } else {
            std::printf("Documento guardado en %s\n", nombre.c_str());
        }
        std::fflush(stdout);
    }).detach();
}

} // namespace bgi
