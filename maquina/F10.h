// The F10 push-button, wired to input INT0 of the interrupt controller. The user presses it with
// the key F10 while a program runs; it asks for an interrupt at once and stays pressed for four
// clock periods. It has no port. It draws itself on the peripherals screen: in display levels 0
// to 2 a press shows as a flash, in levels 3 and 4 the button stays highlighted until released.
// One global object, `botonF10`.
//
// Main thread only: the keyboard thread's hot key reaches `pulsa` through the main thread's
// mailbox, so a press never races the clock or the interrupt acknowledge.
#pragma once

#include "grafico/CajaComposicionActiva.h"
#include "maquina/LineasControl.h"

struct PlantillaF10 {
    PlantillaCajaComposicionActiva caja;
    int lineaPic;
};

class F10 : public CajaComposicionActiva {
  public:
    // Periods that a press lasts.
    static constexpr int PERIODOS_PULSADO = 4;

    constexpr explicit F10(const PlantillaF10& p) : CajaComposicionActiva(p.caja), lineaPic_(p.lineaPic) {}
    F10(const F10&) = delete;
    F10& operator=(const F10&) = delete;

    // A press: the button down and a request on its input. Drawn only while visible and outside
    // timing-diagram mode (highlighted with its arrow, and back at once in levels 0 to 2). A
    // press during a press only asks again: it ends with the running count.
    void pulsa();
    // One clock period while pressed: released after four; in display levels 3 and 4 the button
    // is drawn normally again. Inline: the clock steps the button every period.
    void avanza() {
        if (pulsado_ != 0) avanzaPulsado();
    }
    // Control line INT0 = pressed, after every micro-operation.
    void actualizaLineas() { lineasControl.fija(LINEA_INT0, pulsado_); }
    // RESET leaves the button as it is: nothing to do. Here so that every component has one.
    void reinicia() {}

    // While visible and outside timing-diagram mode: box and label in their highlight state.
    void pinta() override;

    int pulsado() const { return pulsado_; }
    // INT0 as its bit of byte 3, kept with the state it shows.
    unsigned bitLinea() const { return bitLinea_; }

  private:
    void avanzaPulsado();
    void fijaPulsado(int pulsado) {
        pulsado_ = pulsado;
        bitLinea_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_INT0, pulsado));
    }
    int lineaPic_;
    int cuenta_ = 0;
    int pulsado_ = 0;
    uint8_t bitLinea_ = 0;
};

extern F10 botonF10;
