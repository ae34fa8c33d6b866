// The hot-key mailbox. While a program runs, the keyboard thread answers the hot keys that only
// set a flag of `estado` itself, and posts every action that touches a picture, a device or the
// recorder here; the main thread, which owns those objects and all drawing, runs the posted
// actions at fixed points: between micro-operations, in its busy and key waits and in the key
// reads of `teclado`. So no hot key ever draws or changes a device from the keyboard thread.
//
// The mailbox knows no device: what each action does is a function that the monitor installs at
// start-up, one per action code. An action with no function installed does nothing.
#pragma once

#include <array>
#include <atomic>
#include <mutex>

#include "grafico/Graficos.h"

// What a hot key asks the main thread to do.
enum class AccionBuzon : unsigned char {
    // Toggle micro-switch n (the argument, 0 to 7).
    CONMUTA_MICROSWITCH,
    // Show the new speed in the status panel's speed box.
    ACTUALIZA_VELOCIDAD,
    // Esc: the parallel printer's print divisor to 0; in timing-diagram mode also the recorder's
    // window starts again.
    PARA_DISPOSITIVOS,
    // Timing-diagram paging: the previous and the next page of signals.
    SENALES_ANTERIORES,
    SENALES_SIGUIENTES,
    // F5: show or hide the printers' paper window.
    CONMUTA_PAPEL,
    // F10: press the push-button.
    PULSA_F10,
};

constexpr int NUMERO_ACCIONES_BUZON = static_cast<int>(AccionBuzon::PULSA_F10) + 1;

struct PedidoBuzon {
    AccionBuzon accion = AccionBuzon::ACTUALIZA_VELOCIDAD;
    int argumento = 0;
};

class BuzonTeclas {
  public:
    // More pending actions than this are dropped, like keys typed into a full key queue.
    static constexpr int CAPACIDAD = 64;

    // What an action does, given the argument it was posted with.
    using Accion = void (*)(int argumento);

    constexpr BuzonTeclas() = default;
    BuzonTeclas(const BuzonTeclas&) = delete;
    BuzonTeclas& operator=(const BuzonTeclas&) = delete;

    // Keyboard thread: posts one action. False when the mailbox is full and the action is lost.
    bool envia(AccionBuzon accion, int argumento = 0);
    // Nothing is pending: one atomic load, cheap enough for every micro-operation.
    bool vacio() const { return pendientes_.load(std::memory_order_acquire) == 0; }
    int pendientes() const { return pendientes_.load(std::memory_order_acquire); }
    // Main thread: runs every pending action, oldest first, each outside the mailbox's lock.
    void ejecuta();

    // Start-up: the function the action performs; a later call for the same action replaces the
    // earlier one, null removes it.
    void instala(AccionBuzon accion, Accion funcion) { acciones_[static_cast<int>(accion)] = funcion; }
    // Main thread: performs the action at once, as the mailbox does when it runs a posted one.
    void realiza(AccionBuzon accion, int argumento = 0) const {
        const Accion funcion = acciones_[static_cast<int>(accion)];
        if (funcion != nullptr) funcion(argumento);
    }

  private:
    bool saca(PedidoBuzon& pedido);

    std::mutex mutex_;
    std::array<Accion, NUMERO_ACCIONES_BUZON> acciones_{};
    std::array<PedidoBuzon, CAPACIDAD> anillo_{};
    int primero_ = 0;
    int cuenta_ = 0;
    std::atomic<int> pendientes_{0};
};

extern BuzonTeclas buzonTeclas;

// The main thread's fixed point: runs the pending hot-key actions, if any.
inline void ejecutaBuzon() {
    if (!buzonTeclas.vacio()) buzonTeclas.ejecuta();
}

// The same at one poll of a wait that only a key ends (the HLT wait, a stepping wait): the kit is
// told that the program is held there, and told otherwise while an action is still to run. The
// notice comes before the look at the mailbox, so that an action posted meanwhile always
// withdraws it (the keyboard thread withdraws it after each key it acts on).
inline void ejecutaBuzonEnEspera() {
    avisaDetenido(true);
    if (!buzonTeclas.vacio()) {
        avisaDetenido(false);
        buzonTeclas.ejecuta();
    }
}
