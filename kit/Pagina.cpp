// Drawing primitives on the 640x480 page.
#include "kit/Pagina.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace bgi {

constinit Pagina pagina;

namespace {

// Radii beyond this are cut down: no picture needs them and they keep the ellipse arithmetic
// within 64 bits and its loops short.
constexpr int64_t RADIO_MAXIMO = 32767;

bool puntoDePluma(const Pluma& pluma, int64_t indice) {
    return !pluma.discontinua || indice % PERIODO_DISCONTINUA < TRAZO_DISCONTINUA;
}

// One row of a fill, columns x0 to x1 (on the page, x0 <= x1): a set bit of the pattern row paints
// the colour, a clear one the background 0. The pattern is 8 pixels wide and aligned to the page
// origin.
void rellenaFila(uint8_t* fila, int x0, int x1, uint8_t bits, uint8_t color) {
    const auto ancho = static_cast<std::size_t>(x1 - x0 + 1);
    if (bits == 0xFF || bits == 0x00) {
        std::memset(fila + x0, bits ? color : 0, ancho);
        return;
    }
    // Two periods of the pattern, read from the first column's phase on, give any 8 consecutive
    // pixels of the row.
    uint8_t periodos[16];
    for (int k = 0; k < 8; ++k)
        periodos[k] = periodos[k + 8] = (bits >> (7 - k)) & 1 ? color : 0;
    const uint8_t* ocho = periodos + (x0 & 7);
    uint8_t* destino = fila + x0;
    std::size_t x = 0;
    for (; x + 8 <= ancho; x += 8)
        std::memcpy(destino + x, ocho, 8);
    std::memcpy(destino + x, ocho, ancho - x);
}

// Polygons whose coordinates all lie within this bound keep every product of the fill within 64
// bits (a crossing's numerator below 2^40, its comparisons below 2^60); others are filled in
// 128-bit arithmetic.
constexpr int64_t COORDENADA_CORTA = int64_t{1} << 18;

// A non-horizontal edge with its upper end first (ya < yb).
struct Lado {
    int64_t xa, ya, dx, yb;
};

// Where an edge crosses a scan line: x = num / den, den > 0.
template <class Entero> struct Corte {
    Entero num;
    int64_t den;
};

template <class Entero> bool antes(const Corte<Entero>& a, const Corte<Entero>& b) {
    return a.num * b.den < b.num * a.den;
}

// Floor and ceiling of a quotient with a positive divisor.
template <class Entero> Entero cocienteAbajo(Entero numerador, int64_t divisor) {
    Entero q = numerador / divisor;
    if (numerador % divisor != 0 && numerador < 0) --q;
    return q;
}
template <class Entero> Entero cocienteArriba(Entero numerador, int64_t divisor) {
    Entero q = numerador / divisor;
    if (numerador % divisor != 0 && numerador > 0) ++q;
    return q;
}

// Room on the stack for the edges and crossings of the polygons the machine draws; larger ones
// use the heap.
constexpr int LADOS_EN_PILA = 32;

// A buffer of n values, on the stack when n fits.
template <class T, int EN_PILA> class Espacio {
  public:
    explicit Espacio(int n) {
        if (n > EN_PILA) {
            monton_.resize(static_cast<std::size_t>(n));
            datos_ = monton_.data();
        }
    }
    T* datos() { return datos_; }

  private:
    T pila_[EN_PILA];
    std::vector<T> monton_;
    T* datos_ = pila_;
};

// The crossings of the edges with scan line fy, in order of x; returns how many.
template <class Entero> int cortesDeFila(const Lado* lados, int nLados, int64_t fy, Corte<Entero>* cortes) {
    int nCortes = 0;
    for (int i = 0; i < nLados; ++i) {
        const Lado& l = lados[i];
        const int64_t den = l.yb - l.ya;
        cortes[nCortes++] = {Entero{l.xa} * den + Entero{fy - l.ya} * l.dx, den};
    }
    // Crossings with equal values may come in any order: the spans are the same.
    if (nCortes <= LADOS_EN_PILA) {
        for (int k = 1; k < nCortes; ++k)
            for (int m = k; m > 0 && antes(cortes[m], cortes[m - 1]); --m)
                std::swap(cortes[m], cortes[m - 1]);
    } else {
        std::sort(cortes, cortes + nCortes, antes<Entero>);
    }
    return nCortes;
}

// The spans of sorted crossings, as pairs of columns on the page (x0 <= x1); returns how many.
template <class Entero> int tramosDeCortes(const Corte<Entero>* cortes, int nCortes, int* tramos) {
    int nTramos = 0;
    for (int k = 0; k + 1 < nCortes; k += 2) {
        const Entero desde = std::max<Entero>(cocienteArriba(cortes[k].num, cortes[k].den), 0);
        const Entero hasta =
            std::min<Entero>(cocienteAbajo(cortes[k + 1].num, cortes[k + 1].den), Pagina::ANCHO - 1);
        if (desde > hasta) continue;
        tramos[2 * nTramos] = static_cast<int>(desde);
        tramos[2 * nTramos + 1] = static_cast<int>(hasta);
        ++nTramos;
    }
    return nTramos;
}

// Even-odd fill of the pixel centres, rows yMin to yMax (on the page): on each scan line the edges
// that span it (upper end included, lower end excluded, so a vertex is counted once) cut it into
// spans, and every second span is painted from the first centre at or right of its start to the
// last centre at or left of its end.
//
// The rows go in bands between the edges' ends, over which the same edges span every row; in a
// band of vertical edges only (most of a bus's band) the spans are the same on every row and are
// worked out once.
template <class Entero>
void rellenaPoligono(uint8_t (*pixeles)[Pagina::ANCHO], const Lado* lados, int nLados, int64_t yMin,
                     int64_t yMax, const Relleno& relleno) {
    if (yMin > yMax) return;
    Espacio<int64_t, 2 * LADOS_EN_PILA + 2> espacioLimites(2 * nLados + 2);
    Espacio<Lado, LADOS_EN_PILA> espacioActivos(nLados);
    Espacio<Corte<Entero>, LADOS_EN_PILA> espacioCortes(nLados);
    Espacio<int, 2 * LADOS_EN_PILA> espacioTramos(2 * nLados);
    int64_t* limites = espacioLimites.datos();
    Lado* activos = espacioActivos.datos();
    Corte<Entero>* cortes = espacioCortes.datos();
    int* tramos = espacioTramos.datos();

    int nLimites = 0;
    limites[nLimites++] = yMin;
    limites[nLimites++] = yMax + 1;
    for (int i = 0; i < nLados; ++i)
        for (const int64_t y : {lados[i].ya, lados[i].yb})
            if (y > yMin && y <= yMax) limites[nLimites++] = y;
    std::sort(limites, limites + nLimites);
    nLimites = static_cast<int>(std::unique(limites, limites + nLimites) - limites);

    for (int b = 0; b + 1 < nLimites; ++b) {
        const int64_t y0 = limites[b], y1 = limites[b + 1];
        int nActivos = 0;
        bool verticales = true;
        for (int i = 0; i < nLados; ++i) {
            if (lados[i].ya > y0 || lados[i].yb < y1) continue;
            activos[nActivos++] = lados[i];
            verticales = verticales && lados[i].dx == 0;
        }
        if (nActivos < 2) continue;
        int nTramos = 0;
        if (verticales) nTramos = tramosDeCortes(cortes, cortesDeFila(activos, nActivos, y0, cortes), tramos);
        for (int64_t fy = y0; fy < y1; ++fy) {
            if (!verticales)
                nTramos = tramosDeCortes(cortes, cortesDeFila(activos, nActivos, fy, cortes), tramos);
            const uint8_t bits = relleno.filas[fy & 7];
            for (int k = 0; k < nTramos; ++k)
                rellenaFila(pixeles[fy], tramos[2 * k], tramos[2 * k + 1], bits, relleno.color);
        }
    }
}

} // namespace

void Pagina::Trazo::linea(int x1, int y1, int x2, int y2, const Pluma& pluma) {
    toca(x1, y1, x2, y2);
    // Solid horizontal and vertical lines, the outlines of boxes and buses, are the run of page
    // pixels between their ends.
    if (!pluma.discontinua && y1 == y2) {
        const int x0 = std::max(std::min(x1, x2), 0);
        const int xf = std::min(std::max(x1, x2), ANCHO - 1);
        if (static_cast<unsigned>(y1) < ALTO && x0 <= xf)
            std::memset(&pagina_.pixeles_[y1][x0], pluma.color, static_cast<std::size_t>(xf - x0 + 1));
        return;
    }
    if (!pluma.discontinua && x1 == x2) {
        const int y0 = std::max(std::min(y1, y2), 0);
        const int yf = std::min(std::max(y1, y2), ALTO - 1);
        if (static_cast<unsigned>(x1) < ANCHO)
            for (int y = y0; y <= yf; ++y)
                pagina_.pixeles_[y][x1] = pluma.color;
        return;
    }
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    const bool xMayor = std::llabs(dx) >= std::llabs(dy);
    // The line walks its major axis one pixel per step k = 0..dMayor (both ends included); the
    // minor coordinate is the nearest one, floor((2 k dMenor + dMayor) / (2 dMayor)).
    const int64_t a1 = xMayor ? x1 : y1;
    const int64_t b1 = xMayor ? y1 : x1;
    int64_t dMayor = xMayor ? dx : dy;
    int64_t dMenor = xMayor ? dy : dx;
    const int64_t sMayor = dMayor < 0 ? -1 : 1;
    const int64_t sMenor = dMenor < 0 ? -1 : 1;
    dMayor = std::llabs(dMayor);
    dMenor = std::llabs(dMenor);
    const int64_t limiteMayor = xMayor ? ANCHO : ALTO;
    const int64_t limiteMenor = xMayor ? ALTO : ANCHO;

    // Only the steps whose major coordinate falls on the page are walked.
    int64_t kInicio, kFin;
    if (sMayor > 0) {
        kInicio = std::max<int64_t>(0, -a1);
        kFin = std::min<int64_t>(dMayor, limiteMayor - 1 - a1);
    } else {
        kInicio = std::max<int64_t>(0, a1 - (limiteMayor - 1));
        kFin = std::min<int64_t>(dMayor, a1);
    }
    if (kInicio > kFin) return;

    const int64_t divisor = 2 * std::max<int64_t>(dMayor, 1);
    const __int128 inicial = __int128{2} * kInicio * dMenor + std::max<int64_t>(dMayor, 1);
    int64_t menor = static_cast<int64_t>(inicial / divisor);
    int64_t resto = static_cast<int64_t>(inicial % divisor);
    for (int64_t k = kInicio; k <= kFin; ++k) {
        const int64_t b = b1 + sMenor * menor;
        if (b >= 0 && b < limiteMenor && puntoDePluma(pluma, k)) {
            const int64_t a = a1 + sMayor * k;
            if (xMayor)
                pagina_.pixeles_[b][a] = pluma.color;
            else
                pagina_.pixeles_[a][b] = pluma.color;
        }
        resto += 2 * dMenor;
        if (resto >= divisor) {
            resto -= divisor;
            ++menor;
        }
    }
}

void Pagina::Trazo::rectangulo(int izquierda, int arriba, int derecha, int abajo, const Pluma& pluma) {
    if (izquierda > derecha) std::swap(izquierda, derecha);
    if (arriba > abajo) std::swap(arriba, abajo);
    linea(izquierda, arriba, derecha, arriba, pluma);
    linea(derecha, arriba, derecha, abajo, pluma);
    linea(derecha, abajo, izquierda, abajo, pluma);
    linea(izquierda, abajo, izquierda, arriba, pluma);
}

void Pagina::Trazo::barra(int izquierda, int arriba, int derecha, int abajo, const Relleno& relleno) {
    if (izquierda > derecha) std::swap(izquierda, derecha);
    if (arriba > abajo) std::swap(arriba, abajo);
    const int x0 = std::max(izquierda, 0);
    const int x1 = std::min(derecha, ANCHO - 1);
    const int y0 = std::max(arriba, 0);
    const int y1 = std::min(abajo, ALTO - 1);
    if (x0 > x1 || y0 > y1 || relleno.filas == nullptr) return;
    pagina_.marcaVigiladas(izquierda, arriba, derecha, abajo, &relleno);
    for (int y = y0; y <= y1; ++y)
        rellenaFila(pagina_.pixeles_[y], x0, x1, relleno.filas[y & 7], relleno.color);
}

void Pagina::Trazo::toca(int x1, int y1, int x2, int y2) {
    pagina_.marcaVigiladas(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), nullptr);
}

namespace {

uint64_t filasDe(const Relleno& relleno) {
    uint64_t filas = 0;
    if (relleno.filas != nullptr) std::memcpy(&filas, relleno.filas, sizeof filas);
    return filas;
}

} // namespace

void Pagina::marcaVigiladas(int izquierda, int arriba, int derecha, int abajo, const Relleno* relleno) {
    const int n = nVigiladas_.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i) {
        Vigilada& v = vigiladas_[i];
        if (derecha < v.izquierda || izquierda > v.derecha || abajo < v.arriba || arriba > v.abajo) continue;
        const bool cubre = relleno != nullptr && izquierda <= v.izquierda && derecha >= v.derecha &&
                           arriba <= v.arriba && abajo >= v.abajo && relleno->color == v.color &&
                           filasDe(*relleno) == v.filas;
        v.intacta.store(cubre, std::memory_order_relaxed);
    }
}

int Pagina::vigilaBarra(int izquierda, int arriba, int derecha, int abajo, const Relleno& relleno) {
    if (izquierda > derecha) std::swap(izquierda, derecha);
    if (arriba > abajo) std::swap(arriba, abajo);
    const uint64_t filas = filasDe(relleno);
    std::lock_guard<std::mutex> bloqueo(mutex_);
    const int n = nVigiladas_.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i) {
        const Vigilada& v = vigiladas_[i];
        if (v.izquierda == izquierda && v.arriba == arriba && v.derecha == derecha && v.abajo == abajo &&
            v.filas == filas && v.color == relleno.color)
            return i;
    }
    if (n == MAXIMO_VIGILADAS) return -1;
    Vigilada& v = vigiladas_[n];
    v.izquierda = izquierda;
    v.arriba = arriba;
    v.derecha = derecha;
    v.abajo = abajo;
    v.filas = filas;
    v.color = relleno.color;
    v.intacta.store(false, std::memory_order_relaxed);
    nVigiladas_.store(n + 1, std::memory_order_release);
    return n;
}

void Pagina::linea(int x1, int y1, int x2, int y2, const Pluma& pluma) {
    Trazo trazo(*this);
    trazo.linea(x1, y1, x2, y2, pluma);
}

void Pagina::rectangulo(int izquierda, int arriba, int derecha, int abajo, const Pluma& pluma) {
    Trazo trazo(*this);
    trazo.rectangulo(izquierda, arriba, derecha, abajo, pluma);
}

void Pagina::barra(int izquierda, int arriba, int derecha, int abajo, const Relleno& relleno) {
    Trazo trazo(*this);
    trazo.barra(izquierda, arriba, derecha, abajo, relleno);
}

void Pagina::barra3d(int izquierda, int arriba, int derecha, int abajo, int profundidad, bool tapa,
                     const Relleno& relleno, const Pluma& pluma) {
    if (izquierda > derecha) std::swap(izquierda, derecha);
    if (arriba > abajo) std::swap(arriba, abajo);
    Trazo trazo(*this);
    trazo.barra(izquierda, arriba, derecha, abajo, relleno);
    trazo.rectangulo(izquierda, arriba, derecha, abajo, pluma);
    // The depth recedes up and to the right at 30 degrees: dy = d tan 30, truncated.
    const int d = profundidad;
    const int dy = static_cast<int>(int64_t{d} * 577 / 1000);
    if (d != 0) {
        trazo.linea(derecha, abajo, derecha + d, abajo - dy, pluma);
        trazo.linea(derecha + d, abajo - dy, derecha + d, arriba - dy, pluma);
        trazo.linea(derecha + d, arriba - dy, derecha, arriba, pluma);
    }
    if (tapa) {
        trazo.linea(derecha + d, arriba - dy, izquierda + d, arriba - dy, pluma);
        trazo.linea(izquierda + d, arriba - dy, izquierda, arriba, pluma);
    }
}

void Pagina::elipseRellena(int x, int y, int radioX, int radioY, const Relleno& relleno, const Pluma& pluma) {
    const int64_t rx = std::min<int64_t>(std::llabs(int64_t{radioX}), RADIO_MAXIMO);
    const int64_t ry = std::min<int64_t>(std::llabs(int64_t{radioY}), RADIO_MAXIMO);
    Trazo trazo(*this);
    if (rx == 0 || ry == 0) {
        // A flat ellipse is the segment between its ends.
        trazo.barra(static_cast<int>(x - rx), static_cast<int>(y - ry), static_cast<int>(x + rx),
                    static_cast<int>(y + ry), relleno);
        trazo.linea(static_cast<int>(x - rx), static_cast<int>(y - ry), static_cast<int>(x + rx),
                    static_cast<int>(y + ry), pluma);
        return;
    }
    trazo.toca(static_cast<int>(x - rx), static_cast<int>(y - ry), static_cast<int>(x + rx),
               static_cast<int>(y + ry));
    const int64_t rx2 = rx * rx;
    const int64_t ry2 = ry * ry;

    // Inside: (dx/rx)^2 + (dy/ry)^2 <= 1, that is dx^2 ry^2 <= rx^2 (ry^2 - dy^2).
    if (relleno.filas != nullptr) {
        const int64_t filaInicio = std::max<int64_t>(int64_t{y} - ry, 0);
        const int64_t filaFin = std::min<int64_t>(int64_t{y} + ry, ALTO - 1);
        for (int64_t fy = filaInicio; fy <= filaFin; ++fy) {
            const int64_t dy = fy - y;
            const int64_t limite = rx2 * (ry2 - dy * dy);
            int64_t dx =
                static_cast<int64_t>(std::sqrt(static_cast<double>(limite) / static_cast<double>(ry2)));
            while (dx > 0 && dx * dx * ry2 > limite)
                --dx;
            while ((dx + 1) * (dx + 1) * ry2 <= limite)
                ++dx;
            const uint8_t bits = relleno.filas[fy & 7];
            const int64_t x0 = std::max<int64_t>(int64_t{x} - dx, 0);
            const int64_t x1 = std::min<int64_t>(int64_t{x} + dx, ANCHO - 1);
            for (int64_t fx = x0; fx <= x1; ++fx)
                pixeles_[fy][fx] = (bits >> (7 - (fx & 7))) & 1 ? relleno.color : 0;
        }
    }

    // Outline: the midpoint ellipse, one step of the pen pattern per point of a quadrant.
    int64_t indice = 0;
    auto ponCuatro = [&](int64_t ex, int64_t ey) {
        if (puntoDePluma(pluma, indice)) {
            for (const auto& [sx, sy] :
                 {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
                const int64_t px = x + sx * ex;
                const int64_t py = y + sy * ey;
                if (px >= 0 && px < ANCHO && py >= 0 && py < ALTO) pixeles_[py][px] = pluma.color;
            }
        }
        ++indice;
    };
    int64_t ex = 0;
    int64_t ey = ry;
    int64_t px = 0;
    int64_t py = 2 * rx2 * ey;
    ponCuatro(ex, ey);
    int64_t p = ry2 - rx2 * ry + (rx2 + 2) / 4;
    while (px < py) {
        ++ex;
        px += 2 * ry2;
        if (p < 0) {
            p += ry2 + px;
        } else {
            --ey;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
        ponCuatro(ex, ey);
    }
    p = ry2 * (ex * ex + ex) + (ry2 + 2) / 4 + rx2 * (ey - 1) * (ey - 1) - rx2 * ry2;
    while (ey > 0) {
        --ey;
        py -= 2 * rx2;
        if (p > 0) {
            p += rx2 - py;
        } else {
            ++ex;
            px += 2 * ry2;
            p += rx2 - py + px;
        }
        ponCuatro(ex, ey);
    }
}

void Pagina::poligonoRelleno(int n, const int* puntos, const Relleno& relleno, const Pluma& pluma) {
    if (n < 2 || puntos == nullptr) return;
    Trazo trazo(*this);
    {
        int xMin = puntos[0], xMax = puntos[0], yMin = puntos[1], yMax = puntos[1];
        for (int i = 1; i < n; ++i) {
            xMin = std::min(xMin, puntos[2 * i]);
            xMax = std::max(xMax, puntos[2 * i]);
            yMin = std::min(yMin, puntos[2 * i + 1]);
            yMax = std::max(yMax, puntos[2 * i + 1]);
        }
        trazo.toca(xMin, yMin, xMax, yMax);
    }

    if (relleno.filas != nullptr) {
        Lado enPila[LADOS_EN_PILA];
        std::vector<Lado> enMonton;
        Lado* lados = enPila;
        if (n > LADOS_EN_PILA) {
            enMonton.resize(static_cast<std::size_t>(n));
            lados = enMonton.data();
        }
        int nLados = 0;
        int64_t yMin = puntos[1];
        int64_t yMax = puntos[1];
        bool cortas = true;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            int64_t xa = puntos[2 * i], ya = puntos[2 * i + 1];
            int64_t xb = puntos[2 * j], yb = puntos[2 * j + 1];
            yMin = std::min(yMin, ya);
            yMax = std::max(yMax, ya);
            cortas = cortas && std::llabs(xa) <= COORDENADA_CORTA && std::llabs(ya) <= COORDENADA_CORTA;
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            lados[nLados++] = {xa, ya, xb - xa, yb};
        }
        yMin = std::max<int64_t>(yMin, 0);
        yMax = std::min<int64_t>(yMax, ALTO - 1);
        if (cortas)
            rellenaPoligono<int64_t>(pixeles_, lados, nLados, yMin, yMax, relleno);
        else
            rellenaPoligono<__int128>(pixeles_, lados, nLados, yMin, yMax, relleno);
    }

    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        trazo.linea(puntos[2 * i], puntos[2 * i + 1], puntos[2 * j], puntos[2 * j + 1], pluma);
    }
}

int Pagina::pixel(int x, int y) {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    if (static_cast<unsigned>(x) < ANCHO && static_cast<unsigned>(y) < ALTO) return pixeles_[y][x];
    return 0;
}

unsigned Pagina::tamanoImagen(int izquierda, int arriba, int derecha, int abajo) {
    const uint64_t ancho = static_cast<uint64_t>(std::llabs(int64_t{derecha} - izquierda)) + 1;
    const uint64_t alto = static_cast<uint64_t>(std::llabs(int64_t{abajo} - arriba)) + 1;
    const uint64_t bytes = 8 + ancho * alto;
    return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned>(bytes);
}

void Pagina::leeImagen(int izquierda, int arriba, int derecha, int abajo, void* imagen) {
    if (imagen == nullptr) return;
    if (izquierda > derecha) std::swap(izquierda, derecha);
    if (arriba > abajo) std::swap(arriba, abajo);
    const int64_t ancho = int64_t{derecha} - izquierda + 1;
    const int64_t alto = int64_t{abajo} - arriba + 1;
    auto* bytes = static_cast<uint8_t*>(imagen);
    int32_t cabecera[2] = {0, 0};
    if (ancho > ANCHO || alto > ALTO) {
        // Larger than the page: it could never be put back; stored as an empty image.
        std::memcpy(bytes, cabecera, sizeof cabecera);
        return;
    }
    cabecera[0] = static_cast<int32_t>(ancho);
    cabecera[1] = static_cast<int32_t>(alto);
    std::memcpy(bytes, cabecera, sizeof cabecera);
    uint8_t* destino = bytes + sizeof cabecera;
    // The columns of the rectangle that lie on the page; the rest reads as 0.
    const int64_t i0 = std::clamp<int64_t>(-int64_t{izquierda}, 0, ancho);
    const int64_t i1 = std::clamp<int64_t>(ANCHO - int64_t{izquierda}, i0, ancho);
    std::lock_guard<std::mutex> bloqueo(mutex_);
    for (int64_t j = 0; j < alto; ++j, destino += ancho) {
        const int64_t py = int64_t{arriba} + j;
        if (py < 0 || py >= ALTO || i0 == i1) {
            std::memset(destino, 0, static_cast<std::size_t>(ancho));
            continue;
        }
        std::memset(destino, 0, static_cast<std::size_t>(i0));
        std::memcpy(destino + i0, &pixeles_[py][izquierda + i0], static_cast<std::size_t>(i1 - i0));
        std::memset(destino + i1, 0, static_cast<std::size_t>(ancho - i1));
    }
}

void Pagina::ponImagen(int x, int y, const void* imagen, int operacion) {
    if (imagen == nullptr || (operacion != 0 && operacion != 1)) return;
    const auto* bytes = static_cast<const uint8_t*>(imagen);
    int32_t cabecera[2];
    std::memcpy(cabecera, bytes, sizeof cabecera);
    const int ancho = cabecera[0];
    const int alto = cabecera[1];
    if (ancho <= 0 || ancho > ANCHO || alto <= 0 || alto > ALTO) return;
    const uint8_t* origen = bytes + sizeof cabecera;
    // The columns of the image that land on the page.
    const int64_t i0 = std::clamp<int64_t>(-int64_t{x}, 0, ancho);
    const int64_t i1 = std::clamp<int64_t>(ANCHO - int64_t{x}, i0, ancho);
    Trazo trazo(*this);
    trazo.toca(x, y, static_cast<int>(std::min<int64_t>(int64_t{x} + ancho - 1, INT32_MAX)),
               static_cast<int>(std::min<int64_t>(int64_t{y} + alto - 1, INT32_MAX)));
    for (int j = 0; j < alto; ++j) {
        const int64_t py = int64_t{y} + j;
        if (py < 0 || py >= ALTO) continue;
        uint8_t* fila = pixeles_[py];
        const uint8_t* fuente = origen + static_cast<std::size_t>(j) * ancho;
        if (operacion == 0)
            for (int64_t i = i0; i < i1; ++i)
                fila[x + i] = fuente[i] & 15;
        else
            for (int64_t i = i0; i < i1; ++i)
                fila[x + i] ^= fuente[i] & 15;
    }
}

void Pagina::copia(uint8_t* destino) {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    std::memcpy(destino, pixeles_, sizeof pixeles_);
}

} // namespace bgi
