/*
 * Keeps the printed text and draws it as striped paper. escribe stores each byte, scrolls through
 * desplaza when the last row is full, and redraws the row; printing changes the text whether or
 * not the paper is shown, while mostrada decides whether anything is drawn. conmuta flips the
 * shared flag ventanaImpresora, which pinta also clears for a moment to draw the printers
 * underneath.
 */
#include "maquina/Ventana.h"

#include <cstring>

#include "grafico/Circulo.h"
#include "grafico/Colores.h"
#include "grafico/Cuadro.h"
#include "grafico/Escribe.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Imp_paral.h"
#include "maquina/Imp_serie.h"

namespace {

constexpr int X_TEXTO = 444;
constexpr int Y_PRIMERA = 285;
constexpr int ALTO_FILA = 14;
constexpr int COLOR_TEXTO = BLANCO;
constexpr int COLOR_FRANJA = CIAN;
constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;

void agujero(int x, int y) {
    circulo.encola(x, y, SOLIDA, NEGRO, 2);
}

} // namespace

bool Ventana::mostrada() const {
    return presente_ != 0 && visible_ != 0 && estado.ventanaImpresora() == 1 && estado.modoCronogramas() == 0;
}

void Ventana::escribe(int caracter) {
    const auto c = static_cast<char>(caracter & 0xFF);
    // The wrap waits for the next character: after twenty, columna_ is 20 and the line stays
    // current. A line feed then moves on one line, not two, and the terminator still fits the
    // 21-byte row.
    if (columna_ == LONGITUD_LINEA || c == '\n') {
        ++lineaActual_;
        columna_ = 0;
        if (lineaActual_ == NUMERO_LINEAS) desplaza();
    }
    if (c != '\n') lineas_[lineaActual_][columna_++] = c;
    lineas_[lineaActual_][columna_] = '\0';
    pintaLinea(lineaActual_);
}

void Ventana::desplaza() {
    const bool visible = mostrada();
    // Top to bottom, so that each row is copied before it is overwritten. The stripe goes first
    // because pintaLinea does not clear what was there.
    for (int i = 0; i < NUMERO_LINEAS - 1; ++i) {
        if (visible) pintaFranja(i, true);
        std::memcpy(lineas_[i], lineas_[i + 1], sizeof lineas_[i]);
        pintaLinea(i);
    }
    if (visible) pintaFranja(NUMERO_LINEAS - 1, true);
    std::memset(lineas_[NUMERO_LINEAS - 1], 0, sizeof lineas_[NUMERO_LINEAS - 1]);
    pintaLinea(NUMERO_LINEAS - 1);
    lineaActual_ = NUMERO_LINEAS - 1;
}

void Ventana::pintaFranja(int i, bool desplazamiento) {
    const bool impar = (i % 2) != 0;
    // A full paint makes row 0 ENTRELAZADA and row 1 SOLIDA; a scroll swaps them.
    const int trama = (impar != desplazamiento) ? SOLIDA : ENTRELAZADA;
    cuadro.encola(441, Y_PRIMERA + ALTO_FILA * i, 600, Y_PRIMERA + ALTO_FILA * (i + 1), COLOR_FRANJA, trama);
}

void Ventana::pintaLinea(int n) {
    if (!mostrada() || n < 0 || n >= NUMERO_LINEAS) return;
    // The paper holds the printed bytes; the text drawn is UTF-8, so each byte from 80h up goes
    // as its two-byte sequence and draws as itself. A NUL ends the line drawn.
    char texto[2 * LONGITUD_LINEA + 1];
    int k = 0;
    for (const char* c = lineas_[n]; *c != '\0'; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        if (b < 0x80) {
            texto[k++] = static_cast<char>(b);
        } else {
            // E9h becomes C3h A9h. Twenty such bytes need 40 places plus the NUL, the size of
            // texto.
            texto[k++] = static_cast<char>(0xC0 | (b >> 6));
            texto[k++] = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    texto[k] = '\0';
    ::escribe.encola(X_TEXTO, Y_PRIMERA + ALTO_FILA * n, COLOR_TEXTO, 2, 0, 5, texto);
}

void Ventana::pinta() {
    if (!mostrada()) return;
    if (estado.repintaTodo() != 0) {
        // The printers under the paper, drawn as if it were hidden.
        estado.ventanaImpresora() = 0;
        impParal.pinta();
        impSerie.pinta();
        estado.ventanaImpresora() = 1;
    }
    Caja::pinta();
    for (int i = 0; i < NUMERO_LINEAS; ++i) {
        agujero(431, 288 + ALTO_FILA * i);
        agujero(610, 288 + ALTO_FILA * i);
        pintaFranja(i, false);
        pintaLinea(i);
    }
    agujero(431, 386);
    agujero(610, 386);
}

void Ventana::conmuta() {
    if (presente_ == 0 || visible_ == 0) return;
    if (estado.ventanaImpresora() == 1) {
        estado.ventanaImpresora() = 0;
        impSerie.pinta();
        impParal.pinta();
    } else {
        // Set before painting, since pinta returns at once while mostrada is false.
        estado.ventanaImpresora() = 1;
        pinta();
    }
}

void Ventana::borra() {
    if (!mostrada()) return;
    lineaActual_ = 0;
    columna_ = 0;
    std::memset(lineas_, 0, sizeof lineas_);
    pinta();
}
