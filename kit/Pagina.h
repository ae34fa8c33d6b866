// The 640x480 page of colour indices 0..15 and the drawing primitives on it. Every primitive takes
// the page mutex once for its whole drawing and bumps the generation counter, so that a window
// copying the page never sees half a primitive and knows when to show it again. Pixel writes are
// clipped to the page; coordinates outside it, negative ones included, are legal.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace bgi {

// How outlines are traced: colour and solid or dashed (7 pixels on, 4 off, restarting at the
// first end point of every segment).
struct Pluma {
    uint8_t color = 15;
    bool discontinua = false;
};

// How areas are filled: eight pattern rows (bit 7 = leftmost pixel), aligned to the page origin;
// a set bit paints the colour, a clear one the background 0.
struct Relleno {
    const uint8_t* filas = nullptr;
    uint8_t color = 15;
};

// The twelve BGI fill patterns, indexed by the pattern number 0 (empty) to 11 (close dots).
extern const std::array<std::array<uint8_t, 8>, 12> TRAMAS_BGI;
// The standard VGA colours as 0xRRGGBB, indexed by the BGI colour.
extern const std::array<uint32_t, 16> PALETA_VGA;

// The dash of dashed lines: pixel i of a segment (counting from 0 at its first end point) is drawn
// when i mod PERIODO_DISCONTINUA < TRAZO_DISCONTINUA.
constexpr int PERIODO_DISCONTINUA = 11;
constexpr int TRAZO_DISCONTINUA = 7;

class Pagina {
  public:
    static constexpr int ANCHO = 640;
    static constexpr int ALTO = 480;

    constexpr Pagina() = default;
    Pagina(const Pagina&) = delete;
    Pagina& operator=(const Pagina&) = delete;

    // One primitive's hold on the page: locks the mutex, writes clipped pixels, and on leaving
    // bumps the generation. Used by the primitives below and by text drawing; whoever writes with
    // `pon` reports the rectangle it wrote in with `toca`.
    class Trazo {
      public:
        explicit Trazo(Pagina& pagina) : pagina_(pagina), bloqueo_(pagina.mutex_) {}
        ~Trazo() { pagina_.generacion_.fetch_add(1, std::memory_order_release); }
        Trazo(const Trazo&) = delete;
        Trazo& operator=(const Trazo&) = delete;

        void pon(int x, int y, uint8_t color) {
            if (static_cast<unsigned>(x) < ANCHO && static_cast<unsigned>(y) < ALTO)
                pagina_.pixeles_[y][x] = color;
        }
        uint8_t lee(int x, int y) const {
            if (static_cast<unsigned>(x) < ANCHO && static_cast<unsigned>(y) < ALTO)
                return pagina_.pixeles_[y][x];
            return 0;
        }
        void linea(int x1, int y1, int x2, int y2, const Pluma& pluma);
        void rectangulo(int izquierda, int arriba, int derecha, int abajo, const Pluma& pluma);
        void barra(int izquierda, int arriba, int derecha, int abajo, const Relleno& relleno);
        // The inclusive rectangle (any corner order) was written in: every watched bar it
        // overlaps is no longer intact.
        void toca(int x1, int y1, int x2, int y2);

      private:
        Pagina& pagina_;
        std::lock_guard<std::mutex> bloqueo_;
    };

    void linea(int x1, int y1, int x2, int y2, const Pluma& pluma);
    void rectangulo(int izquierda, int arriba, int derecha, int abajo, const Pluma& pluma);
    void barra(int izquierda, int arriba, int derecha, int abajo, const Relleno& relleno);
    void barra3d(int izquierda, int arriba, int derecha, int abajo, int profundidad, bool tapa,
                 const Relleno& relleno, const Pluma& pluma);
    void elipseRellena(int x, int y, int radioX, int radioY, const Relleno& relleno, const Pluma& pluma);
    void poligonoRelleno(int n, const int* puntos, const Relleno& relleno, const Pluma& pluma);

    // Colour of a pixel; 0 outside the page.
    int pixel(int x, int y);

    // Images: a header {int32 ancho, int32 alto} followed by the indices row by row.
    static unsigned tamanoImagen(int izquierda, int arriba, int derecha, int abajo);
    void leeImagen(int izquierda, int arriba, int derecha, int abajo, void* imagen);
    // op 0 copies, 1 exclusive-ors; a header with a width or height outside 1..640 x 1..480 (a
    // buffer never filled has 0, 0) draws nothing, as does any other op.
    void ponImagen(int x, int y, const void* imagen, int operacion);

    // Watched bars: a bar that its owner paints again only when something has written over it
    // since its last paint. `vigilaBarra` registers the inclusive rectangle with its fill (the
    // same bar again gives the same number; -1 when the table is full); `barraIntacta` answers
    // whether the last primitive that wrote inside it was a bar of that fill covering it whole,
    // so that its pixels are exactly the bar's. A new bar starts not intact.
    static constexpr int MAXIMO_VIGILADAS = 16;
    int vigilaBarra(int izquierda, int arriba, int derecha, int abajo, const Relleno& relleno);
    bool barraIntacta(int numero) const {
        return numero >= 0 && numero < nVigiladas_.load(std::memory_order_acquire) &&
               vigiladas_[numero].intacta.load(std::memory_order_relaxed);
    }

    // The whole page, row by row, ANCHO * ALTO bytes.
    void copia(uint8_t* destino);
    uint64_t generacion() const { return generacion_.load(std::memory_order_acquire); }

  private:
    struct Vigilada {
        int izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
        uint64_t filas = 0;
        uint8_t color = 0;
        std::atomic<bool> intacta{false};
    };
    // The watched bars that the rectangle overlaps lose their intact state; those it covers whole
    // with the same fill gain it when `relleno` is given (a bar just painted).
    void marcaVigiladas(int izquierda, int arriba, int derecha, int abajo, const Relleno* relleno);

    std::mutex mutex_;
    Vigilada vigiladas_[MAXIMO_VIGILADAS];
    std::atomic<int> nVigiladas_{0};
    std::atomic<uint64_t> generacion_{0};
    uint8_t pixeles_[ALTO][ANCHO]{};
};

// The one page of the kit.
extern Pagina pagina;

} // namespace bgi
