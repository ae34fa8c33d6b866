// The SDL window backend: a 640x480 window titled "TAVIX" owned by the kit thread, which turns
// the window's key presses into the key queue, shows the page when it has changed (at most every
// 10 ms, stretched over the window when it is larger), switches full screen and runs the system
// menu. Every SDL video call is made on that thread.
//
// The page reaches the screen through SDL's software path: the window's own surface, drawn on the
// CPU and handed to the window system (on X11 as a shared-memory image). No renderer is made, so
// no OpenGL driver and none of its worker threads are loaded.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/MenuSistema.h"
#include "kit/Ventana.h"
#include "kit/VentanaSdlX11.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Surface;

namespace bgi {

class VentanaSdl : public Ventana {
  public:
    VentanaSdl() = default;
    ~VentanaSdl() override;

    // False when SDL or the window cannot start (no display).
    bool abre() override;
    void cierra() override;

    // The size the page is stretched to: the window's real size as the kit thread last saw it
    // (tests).
    int ancho() const { return ancho_.load(); }
    int alto() const { return alto_.load(); }
    bool enPantallaCompleta() const { return pantallaCompleta_.load(); }
    // How many times the page has been shown (tests).
    unsigned presentaciones() const { return presentaciones_.load(); }

  private:
    void ejecuta();
    bool prepara();
    void libera();
    void atiende(const SDL_Event& e);
    void atiendeTecla(const SDL_Event& e);
    void atiendeRaton(const SDL_Event& e);
    void conmutaPantalla();
    void cubreEscritorio();
    void tomaTamano();
    void presenta();
    void aPagina(int x, int y, int& px, int& py);
    void avisa(int estado);

    std::thread hilo_;
    std::atomic<bool> parar_{false};
    std::mutex mutex_;
    std::condition_variable listo_;
    int estado_ = 0; // 1 ready, -1 failed

    SDL_Window* ventana_ = nullptr;
    std::vector<uint8_t> indices_;
    std::vector<uint32_t> pixeles_; // the page in colour, with the menu drawn over it
    SDL_Surface* imagen_ = nullptr; // pixeles_ as a surface, for the stretching copy
    uint64_t generacionMostrada_ = 0;
    bool hayQueMostrar_ = true;
    uint32_t ultimaPresentacion_ = 0;
    unsigned pantallaAtendidos_ = 0;
    int xVentana_ = 0; // where the window was before full screen
    int yVentana_ = 0;
    bool admiteTexto_ = true;
    std::unique_ptr<MenuSistema> menu_; // made and dropped on the kit thread
    std::unique_ptr<VentanaSdlX11> x11_;

    std::atomic<int> ancho_{0};
    std::atomic<int> alto_{0};
    std::atomic<bool> pantallaCompleta_{false};
    std::atomic<unsigned> presentaciones_{0};
};

} // namespace bgi
