// The common base of the timing-diagram recorder and of the logic analyser: the signal table, the
// sample being drawn and the one drawn before it, the last value seen on each bus, the page of
// signals and the window of cycles on show, and the set of visible signals; with the drawing of a
// window, of one cycle and of a timed notice (through `vistaCronograma`).
#pragma once

#include <cstdint>

#include "cronogramas/ConjuntoSenales.h"
#include "cronogramas/Senal.h"

// The signal numbers the code names.
enum SenalCronograma : int {
    SENAL_B_DIR0 = 0,
    SENAL_B_DAT0 = 16,
    SENAL_B_DIRECC = 24,
    SENAL_B_DATOS = 25,
    SENAL_RD = 26,
    SENAL_CS = 29,
    SENAL_B_MSW0 = 40,
    SENAL_B_LED0 = 48,
    SENAL_B_MSWS = 56,
    SENAL_B_LEDS = 57,
    SENAL_B_IMPRS = 70,
    SENAL_BUS_IMP0 = 72,
    SENAL_CLK2 = 84
};

// The five buses, in the order the bus commands name them.
enum BusCronograma : int { BUS_DIRECCION, BUS_DATOS, BUS_MSWS, BUS_LEDS, BUS_IMPRESORA, NUMERO_BUSES };

// A bus: its bus line, the bytes of a set that hold its lines (the address bus has two) and the
// place of its last value in `valoresBus`.
struct DefinicionBus {
    int senal;
    int primerOcteto;
    int octetos;
    int valor;
};

class Cronograma {
  public:
    static constexpr int SENALES_POR_PAGINA = 15;
    static constexpr int CICLOS_POR_VENTANA = 25;

    // The places in `valoresBus`, in the order the bytes are kept there: the address (low byte
    // first), data, printer data, LEDs, micro-switches.
    enum ValorBus : int {
        VALOR_DIRECCION = 0,
        VALOR_DATOS = 2,
        VALOR_IMPRESORA = 3,
        VALOR_LEDS = 4,
        VALOR_MSWS = 5,
        NUMERO_VALORES = 6
    };

    static const Senal senales[ConjuntoSenales::NUMERO_SENALES];
    static const DefinicionBus buses[NUMERO_BUSES];

    Cronograma() = default;

    // The 83 named signals: every position whose table entry has a name.
    static void seleccionaDefinidas(ConjuntoSenales& conjunto);
    static ConjuntoSenales definidas() {
        ConjuntoSenales s;
        seleccionaDefinidas(s);
        return s;
    }

    // Lays the window out for the page and the cycles on show; nothing while the run is being
    // stopped.
    void preparaVentana();
    // Draws cycle `cicloActual` for every visible signal of the page.
    void dibujaCiclo();
    // A notice in a box for two seconds, then the plot area cleared.
    void muestraMensaje(const char* texto);

    // The last value seen on the bus whose bus line is `senal` (0 for any other signal).
    int valorBus(int senal) const;

    ConjuntoSenales actual;
    ConjuntoSenales anterior;
    uint8_t valoresBus[NUMERO_VALORES] = {};
    int primeraVisible = 0;
    int ultimaVisible = 0;
    int primeraPagina = 0;
    int ultimaPagina = 0;
    int senalesPagina = 0;
    int primerCiclo = 0;
    int ultimoCiclo = 0;
    int cicloActual = 0;
    ConjuntoSenales visibles;

  protected:
    // The page-taking step both kinds of paging share: from `desde` towards `limite` (inclusive,
    // stepping by `paso`, +1 or -1) takes visible signals while fewer than a page are taken,
    // moving `extremo` onto each; answers how many were taken. Never leaves the two limits.
    int tomaPagina(int desde, int paso, int limite, int& extremo) const;
    // The next and the previous page of visible signals, into primeraPagina..ultimaPagina and
    // senalesPagina; false, with nothing changed, when the page already ends (begins) the visible
    // signals or none are laid out.
    bool avanzaPagina();
    // The first page of the visible signals: primeraVisible, ultimaVisible and up to a page from
    // the first one; false (and an empty page) when no signal is visible.
    bool iniciaPagina();
    bool retrocedePagina();
};
