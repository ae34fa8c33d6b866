// Root of every picture element: whether it belongs to the current configuration (`presente`)
// and to the current screen (`visible`), and the one virtual operation `pinta`.
//
// Picture objects are global objects that live as long as the program; none is deleted through a
// base pointer, so the family has no virtual destructor, and none owns heap memory, so nothing is
// freed at exit while another thread may still draw.
#pragma once

#include "grafico/EstadoSimulacion.h"

class PintarVirtual {
  public:
    constexpr PintarVirtual() = default;
    constexpr PintarVirtual(int presente, int visible) : presente_(presente), visible_(visible) {}

    virtual void pinta() {}

    int presente() const { return presente_; }
    int visible() const { return visible_; }
    // Display levels 3 and 4 animate no wire and highlight no box: there the wires', arrows' and
    // boxes' lit operations set their flag and draw nothing. Tested inline before any other gate,
    // since the run's every micro-operation lights and puts out several of them.
    static bool nivelSinAnimacion() { return estado.nivelActual() >= NIVEL_REGISTROS; }

    // Used only by the screen-element table (and by tests). Every change of presence counts one
    // more generation, so that what is kept from the devices' presence (the machine's line
    // writers, the clock's serial link) knows, with one comparison, that it must be looked at
    // again.
    void fijaPresente(int valor) {
        antesDeFijarPresente();
        presente_ = valor;
        ++generacionPresencia_;
    }
    void fijaVisible(int valor) { visible_ = valor; }
    // Starts at 1, so that 0 never names a generation. Main thread only.
    static unsigned long long generacionPresencia() { return generacionPresencia_; }

  protected:
    // What an element must do before its presence is set, while it still has the old one.
    virtual void antesDeFijarPresente() {}

    int presente_ = 1;
    int visible_ = 1;

  private:
    static inline unsigned long long generacionPresencia_ = 1;
};
