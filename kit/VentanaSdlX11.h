// The X server's own view of an SDL window, for the one case where SDL's view of it is wrong: on
// an X server without a window manager, SDL takes a window switched to desktop full screen as
// having the desktop's size although nothing resized it. Xlib is the copy SDL has loaded already,
// reached at run time; on another window system (Wayland, SDL's test drivers) nothing is there and
// SDL's sizes hold.
#pragma once

struct SDL_Window;

namespace bgi {

class VentanaSdlX11 {
  public:
    // For a window SDL has made; call on the thread that owns the window.
    explicit VentanaSdlX11(SDL_Window* ventana);

    // True on X11 with Xlib at hand.
    bool disponible() const { return pantalla_ != nullptr; }
    // The window's size as the server has it; false (and w, h untouched) when not available.
    bool tamano(int& w, int& h) const;
    // Asks the server for this place and size and waits until it has handled the request (with no
    // window manager in the way it is done at once).
    void coloca(int x, int y, int w, int h) const;

  private:
    void* pantalla_ = nullptr;  // Display*
    unsigned long ventana_ = 0; // Window
    // Xlib's functions, typed in the .cpp.
    void* sincroniza_ = nullptr;
    void* atributos_ = nullptr;
    void* mueve_ = nullptr;
};

} // namespace bgi
