// The drawing surface of the timing diagrams (the plot area 0,0 to 639,398): the window of up to
// 25 cycle columns and a page of up to 15 signal rows under a clock row, the traces of lines and
// buses, the bus values, the one-cycle scroll of the live diagram, the analyser's two guides, the
// signal-selection screen of the trigger and filter editors, the analyser's status panel, the
// "INST" box and message boxes. It keeps only the geometry of the window in use and the guide
// state; everything is drawn through the drawing commands.
//
// The scroll and guide images live in buffers of their own, sized once for the whole plot area,
// so that neither can fail. Main thread only.
#pragma once

#include <cstdint>

#include "cronogramas/ConjuntoSenales.h"
#include "cronogramas/Senal.h"

class VistaCronograma {
  public:
    static constexpr int X_MAXIMO = 639;
    static constexpr int Y_MAXIMO = 398;
    static constexpr int FUENTE = 2;
    static constexpr int TAMANO_TEXTO = 4;

    constexpr VistaCronograma() = default;
    VistaCronograma(const VistaCronograma&) = delete;
    VistaCronograma& operator=(const VistaCronograma&) = delete;

    // ---- Layout and traces ----
    void borra() const;
    void calculaGeometria(int primero, int fin, int numeroSenales);
    void calculaAlturas();
    void calculaFila(int fila);
    void dibujaRejilla() const;
    void dibujaCiclos(int primero, int fin) const;
    void dibujaCicloNuevo(int ciclo) const;
    void escribeNombres(int primera, int ultima, const Senal* tabla, const ConjuntoSenales& visibles) const;
    void dibujaSenal(int senal, int ciclo, int primerCiclo, const ConjuntoSenales& previa,
                     const ConjuntoSenales& muestra, const Senal* tabla) const;
    void dibujaBus(int senal, int ciclo, int primerCiclo, const ConjuntoSenales& previa,
                   const ConjuntoSenales& muestra) const;
    void escribeValorBus(int ciclo, int primerCiclo, int valor) const;
    void dibujaMarca(int ciclo, int primerCiclo, int color) const;
    void desplaza();

    // ---- Message boxes and sounds ----
    void dibujaCuadro(int x1, int y1, int x2, int y2) const;
    void escribeMensaje(int x, int y, const char* texto) const;
    void pita() const;

    // ---- Guides ----
    void iniciaGuias();
    // 0 left, 1 right, 2 fix the first guide, 3 fix the second; a refused move beeps.
    void mueveGuia(int operacion);
    void liberaGuias();
    int cicloPrimeraGuia() const;
    int cicloSegundaGuia() const;

    // ---- Selection screen ----
    void dibujaSeleccion() const;
    void escribeListaSenales(const Senal* tabla, const int* lista, int numero) const;
    void marcaSenal(int posicion, int encendida) const;
    void escribeSenal(const char* nombre, int posicion, int color) const;

    // ---- Status panel and the "INST" box ----
    void dibujaEstado() const;
    void escribeFichero(const char* texto) const;
    void escribeCiclosScroll(int n) const;
    void escribeNumCiclos(int n) const;
    void borraEstado() const;
    void escribeInstruccion(const char* texto) const;

    // Geometry of the window in use.
    int anchoCelda = 0;
    int altoFila = 0;
    int xInicio = 0;
    int xFin = 0;
    int yInicio = 0;
    int yFin = 0;
    int amplitud = 0;
    int pendiente = 0;
    int yRelojAlto = 0;
    int yRelojBajo = 0;
    int mediaFila = 0;
    int mediaCelda = 0;
    int yAlto = 0;
    int yBajo = 0;
    int yMedio = 0;
    // Guide state.
    int tamanoGuia = 0;
    unsigned char* imagenGuia = nullptr;
    int guiaActiva = 0;
    int xGuia1 = 0;
    int xGuia1Fija = 0;
    int guia1Fijada = 0;
    int xGuia2 = 0;
    int xGuia2Fija = 0;
    int guia2Fijada = 0;

  private:
    // An image of the kit holds an 8-byte header and a byte a pixel.
    static constexpr int TAMANO_IMAGEN_AREA = 8 + (X_MAXIMO + 1) * (Y_MAXIMO + 1);
    static constexpr int TAMANO_IMAGEN_COLUMNA = 8 + (Y_MAXIMO + 1);

    // The column of the cycle c of the window (c = the cycle less the first, at most 24).
    int columna(int ciclo, int primerCiclo) const;
    // The clock and label of one cycle whose column starts at x.
    void dibujaReloj(int x, int ciclo) const;
    // Text of the diagram (font 2, horizontal) in a colour and size.
    static void texto(int x, int y, int color, int tamano, const char* t);
    // Height and width of a text in the diagram's font at size 4.
    static int altoTexto(const char* t);
    static int anchoTexto(const char* t);
    void guardaImagen();
    void restauraDesplazada();
    // Puts the guide image with exclusive-or at x: draws a guide where none is, removes one.
    void conmutaGuia(int x) const;

    unsigned char imagenDesplazada_[TAMANO_IMAGEN_AREA] = {};
    unsigned char imagenColumna_[TAMANO_IMAGEN_COLUMNA] = {};
};

extern VistaCronograma vistaCronograma;
