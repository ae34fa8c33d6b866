// The printed paper: seven lines of up to twenty characters, drawn as a strip of tractor-feed
// paper over the printer's picture while the user shows it (F5). Both printers print into it;
// the monitor's clear command empties it. It is present whenever a printer is (configurations 1
// to 4); `ventanaImpresora` says whether it is shown. One global object, `ventana`.
//
// Main thread only: the F5 hot key reaches `conmuta` through the main thread's mailbox.
#pragma once

#include <cstdint>

#include "grafico/Caja.h"

class Ventana : public Caja {
  public:
    static constexpr int NUMERO_LINEAS = 7;
    static constexpr int LONGITUD_LINEA = 20;

    // The box from the template; every line empty, printing at line 0, column 0.
    constexpr explicit Ventana(const PlantillaCaja& p) : Caja(p) {}
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    // Prints the low byte of `caracter`: a line feed (10), or a twenty-first character, starts
    // the next line, scrolling the paper by one line past the seventh; every other byte, carriage
    // return and NUL included, is stored. The line is drawn again while shown.
    void escribe(int caracter);
    // F5: while present and visible, hides the paper (the printers drawn over it) or shows it.
    void conmuta();
    // The clear command: only while shown, every line emptied and the paper drawn again.
    void borra();
    // While shown: on full repaints the printers under it first; the box, the tractor holes,
    // the stripes and every line.
    void pinta() override;
    // While shown: the text of line n (0 to 6) over its stripe, without clearing the row first.
    void pintaLinea(int n);

    // Present, visible, `ventanaImpresora` set and timing-diagram mode off.
    bool mostrada() const;

    const char* linea(int n) const { return lineas_[n]; }
    int lineaActual() const { return lineaActual_; }
    int columna() const { return columna_; }

  private:
    // The stripe of row i; a scroll uses the opposite pattern of a full paint.
    static void pintaFranja(int i, bool desplazamiento);
    void desplaza();

    char lineas_[NUMERO_LINEAS][LONGITUD_LINEA + 1] = {};
    int lineaActual_ = 0;
    int columna_ = 0;
};

extern Ventana ventana;
