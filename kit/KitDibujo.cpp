// The kit's drawing operations: the drawing state, the page primitives, text and the dumps.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "kit/ConversorLatin1.h"
#include "kit/EstadoDibujo.h"
#include "kit/Kit.h"
#include "kit/Pagina.h"
#include "kit/Texto.h"
#include "kit/Volcado.h"

namespace bgi {

namespace {

// A text as it is drawn and measured: converted to Latin-1, or byte for byte when the
// conversion fails.
class TextoLatin1 {
  public:
    // The converted buffer belongs to this object and is released with std::free. When the
    // conversion gives null, vista_ points into the caller's own text, which must then outlive the
    // object.
    explicit TextoLatin1(const char* texto) : convertido_(convierteALatin1(texto), std::free) {
        vista_ = convertido_ ? std::string_view(convertido_.get()) : std::string_view(texto);
    }
    std::string_view vista() const { return vista_; }
    // Both branches are null-terminated: without a conversion, vista_ covers the whole of the
    // original C string, so its data() ends where that string does.
    const char* c_str() const { return convertido_ ? convertido_.get() : vista_.data(); }

  private:
    std::unique_ptr<char, decltype(&std::free)> convertido_;
    std::string_view vista_;
};

} // namespace

// Resets the drawing state and leaves the page's pixels as they are; initgraph therefore paints
// the black background itself afterwards.
void graphdefaults() {
    estadoDibujo.porDefecto();
}
void setcolor(int color) {
    estadoDibujo.fijaColor(color);
}
void setfillstyle(int trama, int color) {
    estadoDibujo.fijaRelleno(trama, color);
}
void setlinestyle(int estilo, unsigned patron, int grosor) {
    estadoDibujo.fijaLinea(estilo, patron, grosor);
}

void line(int x1, int y1, int x2, int y2) {
    pagina.linea(x1, y1, x2, y2, estadoDibujo.pluma());
}

void rectangle(int izquierda, int arriba, int derecha, int abajo) {
    pagina.rectangulo(izquierda, arriba, derecha, abajo, estadoDibujo.pluma());
}

void bar(int izquierda, int arriba, int derecha, int abajo) {
    pagina.barra(izquierda, arriba, derecha, abajo, estadoDibujo.relleno());
}

// Any nonzero tapa draws the top face. The fill colours the front face alone; the outline and the
// receding edges use the pen.
void bar3d(int izquierda, int arriba, int derecha, int abajo, int profundidad, int tapa) {
    pagina.barra3d(izquierda, arriba, derecha, abajo, profundidad, tapa != 0, estadoDibujo.relleno(),
                   estadoDibujo.pluma());
}

void fillellipse(int x, int y, int radioX, int radioY) {
    pagina.elipseRellena(x, y, radioX, radioY, estadoDibujo.relleno(), estadoDibujo.pluma());
}

void fillpoly(int n, const int* puntos) {
    pagina.poligonoRelleno(n, puntos, estadoDibujo.relleno(), estadoDibujo.pluma());
}

// A point off the page reads as 0, the same value as a background pixel, so the answer alone does
// not tell the two apart.
int getpixel(int x, int y) {
    return pagina.pixel(x, y);
}

// The size is an 8-byte header plus one byte per pixel, with both corners included and accepted in
// either order: (0, 0) to (9, 4) needs 8 + 10 * 5 = 58 bytes. Sizes beyond 32 bits are answered as
// 0xFFFFFFFF.
unsigned imagesize(int izquierda, int arriba, int derecha, int abajo) {
    return Pagina::tamanoImagen(izquierda, arriba, derecha, abajo);
}

// The buffer must hold at least what imagesize answers for the same corners. Pixels off the page
// are stored as 0, and a rectangle wider or taller than the page is stored as a bare header of
// zeros, which putimage ignores.
void getimage(int izquierda, int arriba, int derecha, int abajo, void* imagen) {
    pagina.leeImagen(izquierda, arriba, derecha, abajo, imagen);
}

// Operation 0 overwrites and 1 combines by XOR, so putting the same image twice with 1 restores
// the page; other operations draw nothing.
void putimage(int x, int y, const void* imagen, int operacion) {
    pagina.ponImagen(x, y, imagen, operacion);
}

void settextstyle(int fuente, int direccion, int tamano) {
    estadoDibujo.fijaTexto(fuente, direccion, tamano);
}

void outtextxy(int x, int y, const char* cadena) {
    if (cadena == nullptr) return;
    const TextoLatin1 t(cadena);
    const int tamano = estadoDibujo.tamano();
    // Text of size 5 is also echoed to standard output, in its converted form.
    if (tamano == 5) std::printf("impreso: %s en %d\n", t.c_str(), tamano);
    const Origen origen = colocaTexto(x, y, t.vista(), tamano, estadoDibujo.vertical());
    bgi::texto.dibuja(pagina, origen.x, origen.y, t.vista(), estadoDibujo.celda(), estadoDibujo.color(),
                      estadoDibujo.vertical());
}

// The width comes from the bytes after conversion, the same ones outtextxy draws, at one fixed
// cell each: five characters in cells 8 wide measure 40. The drawing direction plays no part.
int textwidth(const char* cadena) {
    if (cadena == nullptr) return 0;
    const TextoLatin1 t(cadena);
    return estadoDibujo.celda().ancho * static_cast<int>(t.vista().size());
}

int textheight(const char*) {
    return estadoDibujo.celda().alto;
}

char* convierteALatin1(const char* cadena) {
    return ConversorLatin1::convierte(cadena);
}

// The destination must have room for the whole page, one byte per pixel: 640 * 480 = 307200 bytes.
void copiaPagina(uint8_t* destino) {
    pagina.copia(destino);
}

uint64_t generacionPagina() {
    return pagina.generacion();
}

int vigilaBarra(int izquierda, int arriba, int derecha, int abajo, int trama, int color) {
    // The pattern number is checked before it indexes the table; -1 also comes back when the page
    // has no room for another watched bar.
    if (trama < 0 || trama >= static_cast<int>(TRAMAS_BGI.size())) return -1;
    const Relleno relleno{TRAMAS_BGI[static_cast<unsigned>(trama)].data(), static_cast<uint8_t>(color & 15)};
    // Asking again for the same rectangle and fill gives the number it already had. A new entry
    // starts as not intact and becomes so when a later bar with that pattern and colour covers its
    // whole rectangle; other drawing that overlaps it clears the mark.
    return pagina.vigilaBarra(izquierda, arriba, derecha, abajo, relleno);
}

bool barraIntacta(int numero) {
    return pagina.barraIntacta(numero);
}

namespace {
// The page is copied under its mutex and encoded outside it.
std::vector<uint8_t> copiaDeLaPagina() {
    std::vector<uint8_t> copia(std::size_t{Pagina::ANCHO} * Pagina::ALTO);
    pagina.copia(copia.data());
    return copia;
}
} // namespace

bool guardaPng(const std::string& fichero) {
    // The temporary copy lives until the end of the full expression, so its data stays valid
    // throughout the encoding.
    return Volcado::png(fichero, copiaDeLaPagina().data());
}

bool guardaBmp(const std::string& fichero) {
    return Volcado::bmp(fichero, copiaDeLaPagina().data());
}

bool guardaPostScript(const std::string& fichero, double pulgadas) {
    return Volcado::postScript(fichero, copiaDeLaPagina().data(), pulgadas);
}

} // namespace bgi
