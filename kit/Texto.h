// Text on the page: the embedded console face rendered 1-bit by FreeType into fixed character
// cells, the cell sizes of every BGI font and size, and where a text lands.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bgi {

class Pagina;

// Width and height in pixels of one character cell.
struct Celda {
    int ancho = 0;
    int alto = 0;
    friend bool operator==(const Celda&, const Celda&) = default;
};

// A text's drawing origin.
struct Origen {
    int x = 0;
    int y = 0;
    friend bool operator==(const Origen&, const Origen&) = default;
};

// The face name under which the embedded font is known; every BGI font number is served by it.
inline constexpr const char* NOMBRE_FUENTE = "Classic Console";

// The cell of a BGI font (0..10) at a text size (0..10; held to that range): the font's cell
// table entry times the size's width and height factors, truncated. Size 0 is an empty cell.
Celda celdaTexto(int fuente, int tamano);

// Where the Latin-1 text t, asked for at (x, y), is drawn: a vertical text starts 5 pixels per
// character lower (it reads upwards), then each text size moves it by its own few pixels.
Origen colocaTexto(int x, int y, std::string_view t, int tamano, bool vertical);

class Texto {
  public:
    constexpr Texto() = default;
    ~Texto();
    Texto(const Texto&) = delete;
    Texto& operator=(const Texto&) = delete;

    // Loads the embedded face under NOMBRE_FUENTE once per process; later calls answer the
    // first one's result. Without the face texts are measured but draw nothing.
    bool registraFuente();

    // Draws the Latin-1 text with its first cell's top left corner at (x, y) (horizontal), or
    // turned a quarter counter-clockwise with the text reading upwards from (x, y) (vertical).
    // Only the glyphs' set pixels are painted, each glyph kept inside its own cell.
    void dibuja(Pagina& destino, int x, int y, std::string_view t, Celda celda, uint8_t color, bool vertical);

  private:
    struct Punto {
        int16_t dx;
        int16_t dy;
    };
    // The smallest cell-relative rectangle holding a glyph's pixels.
    struct Caja {
        int16_t dxMin, dxMax, dyMin, dyMax;
    };
    // The glyphs of one cell size, by Latin-1 byte, as the cell-relative pixels they set and the
    // rectangle that holds them (when there are any).
    struct Glifos {
        Celda celda;
        std::array<std::vector<Punto>, 256> puntos;
        std::array<Caja, 256> cajas{};
        std::array<bool, 256> hecho{};
    };

    Glifos& glifos(Celda celda);
    void preparaGlifo(Glifos& juego, uint8_t byte);

    FT_LibraryRec_* biblioteca_ = nullptr;
    FT_FaceRec_* cara_ = nullptr;
    bool intentado_ = false;
    bool cargada_ = false;
    long unidadesEm_ = 0;
    long ascenso_ = 0;
    long descenso_ = 0;
    long avance_ = 0;
    Celda celdaCara_{};
    std::vector<std::unique_ptr<Glifos>> juegos_;
};

// The kit's text renderer (main thread).
extern Texto texto;

} // namespace bgi
