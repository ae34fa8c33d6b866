// What shows the page and produces the keys: the SDL window or the headless script feeder. Each
// backend runs one kit thread of its own between abre and cierra; the program's threads talk to it
// only through the key queue, the page and the atomic requests below.
#pragma once

#include <cstdint>
#include <memory>

namespace bgi {

class Ventana {
  public:
    virtual ~Ventana() = default;
    // Starts the kit thread and waits until the backend is ready. False when it cannot be opened
    // (the thread is then already gone).
    virtual bool abre() = 0;
    // Stops the kit thread and joins it. Called once, after a successful abre.
    virtual void cierra() = 0;
};

// The backend for the next initgraph instead of the one the environment chooses (tests).
void usaVentana(std::unique_ptr<Ventana> ventana);

// How many full-screen switches have been asked for since the process started (F8 through
// conmutaPantallaCompleta, or the script); an odd number means full screen.
unsigned pedidosPantallaCompleta();
// Asks for one more switch, as conmutaPantallaCompleta does.
void pidePantallaCompleta();

// True when the program waits for a key with all keys sent so far taken and its drawing done:
// the key queue is empty, its reader waits in getch and the program's last avisaOcioso was true
// with no byte taken since (see avisaOcioso in Kit.h).
bool programaInactivo();
// The same for a running program held in a wait that only a key ends (see avisaDetenido).
bool programaDetenido();

// What the window's close button does: standard output flushed, then the process ends at once
// with exit code 0, without running destructors while other threads still use the globals.
[[noreturn]] void terminaComoBotonCerrar();
// A failure of the kit's own (bad script, program never idle): one line on standard error, then
// the process ends at once with the code.
[[noreturn]] void terminaConError(int codigo, const char* mensaje);

} // namespace bgi
