// The message console: a framed text area of a fixed number of lines, each with its colour, in
// which the command line is edited and every message of the program is shown. Lines fill from the
// top; past the last one the console scrolls up by one line.
//
// A line holds a number of characters, not bytes: a Spanish text with accented letters is kept
// and drawn whole up to the line's width, and a longer one is cut between two characters.
#pragma once

#include "grafico/Caja.h"

struct PlantillaPantalla {
    PlantillaCaja caja;
    int chaflan, numLineas, anchoLinea, margenIzquierdo, margenDerecho, margenSuperior, margenInferior,
        interlineado, fuente, tamano, colorActual, direccion;
};

// Called by the constructor when a template asks for more lines or characters than the object
// has room for. It is not constexpr, so a constant-initialised console with such a template does
// not compile; at run time the counts are held to the room there is.
inline void pantallaSinSitio() {}

class Pantalla : public Caja {
  public:
    // The drawing queue's overflow notice: its two lines on the console, in the current colour.
    static void avisaDesbordamientoCola();

    static constexpr int MAX_LINEAS = 6;
    static constexpr int MAX_CARACTERES = 60;
    // A UTF-8 character takes at most 4 bytes.
    static constexpr int BYTES_LINEA = 4 * MAX_CARACTERES + 1;

    constexpr explicit Pantalla(const PlantillaPantalla& p)
        : Caja(p.caja), numLineas_(p.numLineas), anchoLinea_(p.anchoLinea), chaflan_(p.chaflan),
          margenSuperior_(p.margenSuperior), margenInferior_(p.margenInferior),
          margenIzquierdo_(p.margenIzquierdo), margenDerecho_(p.margenDerecho), interlineado_(p.interlineado),
          fuente_(p.fuente), tamano_(p.tamano), colorActual_(p.colorActual), direccion_(p.direccion) {
        if (numLineas_ < 1 || numLineas_ > MAX_LINEAS || anchoLinea_ < 0 || anchoLinea_ > MAX_CARACTERES) {
            pantallaSinSitio();
            numLineas_ = numLineas_ < 1 ? 1 : (numLineas_ > MAX_LINEAS ? MAX_LINEAS : numLineas_);
            anchoLinea_ = anchoLinea_ < 0 ? 0 : (anchoLinea_ > MAX_CARACTERES ? MAX_CARACTERES : anchoLinea_);
        }
        for (int i = 0; i < MAX_LINEAS; ++i)
            colores_[i] = colorActual_;
    }

    // `escribe` then `avanzaLinea`: how every message is printed. Colour 0 keeps the current colour.
    void imprime(const char* texto, int color);
    // Writes `texto` on the current line without advancing. A colour other than 0 becomes the
    // current colour; the line takes the current colour.
    void escribe(const char* texto, int color);
    // To the next line, scrolling when the last one has been passed.
    void avanzaLinea();
    // The current line becomes line 0 and the empty frame is drawn again; the old texts stay in
    // their buffers until they are written over.
    void borra();
    // Frame and the lines above the current one, only during a full repaint (`repintaTodo`).
    void pinta() override;
    // Scrolls up one line: the bottom line is left empty and becomes the current one.
    void desplaza();

    int lineaActual() const { return lineaActual_; }
    int numLineas() const { return numLineas_; }
    int anchoLinea() const { return anchoLinea_; }
    int colorActual() const { return colorActual_; }
    const char* linea(int i) const { return lineas_[i]; }
    int colorLinea(int i) const { return colores_[i]; }

    // The twelve corners of the frame's octagon, x and y by turns.
    void puntosMarco(int* puntos) const;

  private:
    struct Banda {
        int x1, y1, x2, y2;
    };
    Banda banda(int i) const;
    void limpiaBanda(int i) const;
    void dibujaLinea(int i) const;
    void dibujaMarco();

    char lineas_[MAX_LINEAS][BYTES_LINEA] = {};
    int colores_[MAX_LINEAS] = {};
    int numLineas_;
    int anchoLinea_;
    int lineaActual_ = 0;
    int chaflan_;
    int margenSuperior_;
    int margenInferior_;
    int margenIzquierdo_;
    int margenDerecho_;
    int interlineado_;
    int fuente_;
    int tamano_;
    int colorActual_;
    int direccion_;
};

// The console and the template it is built from.
extern Pantalla pantalla;
extern const PlantillaPantalla plantillaPantalla;
