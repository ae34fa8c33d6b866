// The X server's view of an SDL window.
#include "kit/VentanaSdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace bgi {

namespace {

using FuncionSync = int (*)(Display*, Bool);
using FuncionAtributos = Status (*)(Display*, Window, XWindowAttributes*);
using FuncionMueve = int (*)(Display*, Window, int, int, unsigned, unsigned);

} // namespace

VentanaSdlX11::VentanaSdlX11(SDL_Window* ventana) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (ventana == nullptr || !SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Already loaded by SDL's X11 driver: this only takes another reference to it, never released,
    // as SDL keeps its own until the process ends.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) return;
    sincroniza_ = SDL_LoadFunction(xlib, "XSync");
    atributos_ = SDL_LoadFunction(xlib, "XGetWindowAttributes");
    mueve_ = SDL_LoadFunction(xlib, "XMoveResizeWindow");
    if (sincroniza_ == nullptr || atributos_ == nullptr || mueve_ == nullptr) return;
    pantalla_ = info.info.x11.display;
    ventana_ = info.info.x11.window;
}

bool VentanaSdlX11::tamano(int& w, int& h) const {
    if (!disponible()) return false;
    auto* pantalla = static_cast<Display*>(pantalla_);
    reinterpret_cast<FuncionSync>(sincroniza_)(pantalla, False);
    XWindowAttributes a;
    if (reinterpret_cast<FuncionAtributos>(atributos_)(pantalla, ventana_, &a) == 0) return false;
    w = a.width;
    h = a.height;
    return true;
}

void VentanaSdlX11::coloca(int x, int y, int w, int h) const {
    if (!disponible() || w <= 0 || h <= 0) return;
    auto* pantalla = static_cast<Display*>(pantalla_);
    reinterpret_cast<FuncionMueve>(mueve_)(pantalla, ventana_, x, y, static_cast<unsigned>(w),
                                           static_cast<unsigned>(h));
    reinterpret_cast<FuncionSync>(sincroniza_)(pantalla, False);
}

} // namespace bgi
