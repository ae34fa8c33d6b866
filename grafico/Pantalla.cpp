/*
 * Keeps the console's lines as text with a colour each and turns changes to them into queued
 * drawing commands. A message is written on the current line by `escribe`, and `avanzaLinea` then
 * moves on, scrolling the stored lines once the last is passed. `pinta` redraws from the stored
 * lines, so they must match what was last drawn.
 */
#include "grafico/Pantalla.h"

#include "grafico/ColaDibujo.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/TextoUtf8.h"

void Pantalla::avisaDesbordamientoCola() {
    pantalla.imprime(ColaDibujo::LINEAS_DESBORDAMIENTO[0], 0);
    pantalla.imprime(ColaDibujo::LINEAS_DESBORDAMIENTO[1], 0);
}

Pantalla::Banda Pantalla::banda(int i) const {
    const int x = marco_.x();
    const int y = marco_.y();
    if (direccion_ == 1)
        return {x + chaflan_ + margenIzquierdo_ + interlineado_ * i, y + chaflan_ + margenSuperior_,
                x + chaflan_ + margenIzquierdo_ + interlineado_ * (i + 1),
                y + marco_.alto() - chaflan_ - margenInferior_};
    return {x + chaflan_ + margenIzquierdo_, y + chaflan_ + margenSuperior_ + interlineado_ * i,
            x + marco_.ancho() - chaflan_ - margenDerecho_,
            y + chaflan_ + margenSuperior_ + interlineado_ * (i + 1)};
}

void Pantalla::limpiaBanda(int i) const {
    const Banda b = banda(i);
    // The 8-pixel text of a line is drawn one row above its band (the kit's placement for that
    // size), so the clear starts one row higher too: otherwise the top row of a line scrolled away
    // from line 0 would stay on the console.
    const int arriba = direccion_ == 1 ? b.y1 : b.y1 - 1;
    cuadro.encola(b.x1, arriba, b.x2, b.y2, marco_.color(), marco_.trama());
}

void Pantalla::dibujaLinea(int i) const {
    const Banda b = banda(i);
    ::escribe.encola(b.x1, b.y1, colores_[i], fuente_, direccion_, tamano_, lineas_[i]);
}

void Pantalla::escribe(const char* texto, int color) {
    if (color != 0) colorActual_ = color;
    colores_[lineaActual_] = colorActual_;
    limpiaBanda(lineaActual_);
    // A character takes up to 4 bytes, so 60 of them fill 240 bytes and leave one for the
    // terminator; a null text gives an empty line.
    textoUtf8::copiaCortada(lineas_[lineaActual_], texto != nullptr ? texto : "", BYTES_LINEA - 1,
                            anchoLinea_);
    dibujaLinea(lineaActual_);
}

void Pantalla::imprime(const char* texto, int color) {
    escribe(texto, color);
    avanzaLinea();
}

void Pantalla::avanzaLinea() {
    ++lineaActual_;
    // Keeps the current line below `numLineas_`, since `escribe` indexes the line arrays with it.
    if (lineaActual_ >= numLineas_) desplaza();
}

void Pantalla::desplaza() {
    // From the top down, so that each line is overwritten only after its text has been copied to
    // the one above.
    for (int i = 0; i + 1 < numLineas_; ++i) {
        limpiaBanda(i);
        textoUtf8::copiaCortada(lineas_[i], lineas_[i + 1], BYTES_LINEA - 1, MAX_CARACTERES);
        colores_[i] = colores_[i + 1];
        dibujaLinea(i);
    }
    limpiaBanda(numLineas_ - 1);
    lineas_[numLineas_ - 1][0] = '\0';
    lineaActual_ = numLineas_ - 1;
}

void Pantalla::puntosMarco(int* p) const {
    const int k = chaflan_;
    // With a cut of 6, t is 2: the template's top right corner runs (494, 400), (498, 402), (500,
    // 406).
    const int t = k / 3;
    const int x = marco_.x();
    const int y = marco_.y();
    const int x2 = x + marco_.ancho();
    const int y2 = y + marco_.alto();
    const int esquinas[24] = {x + k,  y,  x2 - k, y,  x2 - t, y + t,  x2, y + k,  x2, y2 - k, x2 - t, y2 - t,
                              x2 - k, y2, x + k,  y2, x + t,  y2 - t, x,  y2 - k, x,  y + k,  x + t,  y + t};
    for (int i = 0; i < 24; ++i)
        p[i] = esquinas[i];
}

void Pantalla::dibujaMarco() {
    if (chaflan_ == 0) {
        Caja::pinta();
        return;
    }
    int puntos[24];
    puntosMarco(puntos);
    poligono.encola(marco_.color(), marco_.trama(), marco_.colorBorde(), 12, puntos);
}

void Pantalla::pinta() {
    if (estado.repintaTodo() == 0) return;
    dibujaMarco();
    if (chaflan_ == 0) return;
    for (int i = 0; i < lineaActual_; ++i)
        dibujaLinea(i);
}

void Pantalla::borra() {
    lineaActual_ = 0;
    dibujaMarco();
}
