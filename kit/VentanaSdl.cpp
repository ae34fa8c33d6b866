// The SDL window backend.
#include "kit/VentanaSdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "kit/Kit.h"
#include "kit/Pagina.h"
#include "kit/TraductorTeclas.h"
#include "kit/VentanaSdlX11.h"

namespace bgi {

namespace {

// The page is shown again at most this often, and the thread looks for requests as often.
constexpr Uint32 PERIODO_MS = 10;
// How many periods a switch to full screen waits for the window to get the desktop's size.
constexpr int ESPERAS_ESCRITORIO = 25;

// "StretchBlt" is reported once per process, the first time the window is not 640x480.
std::atomic<bool> estiramientoDicho{false};

// SDL's video on a real display. Left to itself SDL would fall back on drivers that show
// nothing (offscreen, dummy); those serve only when SDL_VIDEODRIVER names them (tests). Without
// it, the X11 display named by DISPLAY, else the Wayland one named by WAYLAND_DISPLAY.
bool iniciaVideo() {
    const char* pedido = SDL_getenv("SDL_VIDEODRIVER");
    if (pedido != nullptr && *pedido != '\0') return SDL_Init(SDL_INIT_VIDEO) == 0;
    struct Candidato {
        const char* entorno;
        const char* driver;
    };
    for (Candidato c : {Candidato{"DISPLAY", "x11"}, Candidato{"WAYLAND_DISPLAY", "wayland"}}) {
        const char* pantalla = SDL_getenv(c.entorno);
        if (pantalla == nullptr || *pantalla == '\0') continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, c.driver);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

} // namespace

VentanaSdl::~VentanaSdl() {
    if (hilo_.joinable()) cierra();
}

bool VentanaSdl::abre() {
    parar_.store(false);
    estado_ = 0;
    hilo_ = std::thread([this] { ejecuta(); });
    std::unique_lock<std::mutex> bloqueo(mutex_);
    listo_.wait(bloqueo, [this] { return estado_ != 0; });
    bool bien = estado_ > 0;
    bloqueo.unlock();
    if (!bien) hilo_.join();
    return bien;
}

void VentanaSdl::cierra() {
    parar_.store(true);
    if (hilo_.joinable()) hilo_.join();
}

void VentanaSdl::avisa(int estado) {
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        estado_ = estado;
    }
    listo_.notify_all();
}

bool VentanaSdl::prepara() {
    // Ctrl+C in the terminal ends the process as usual instead of being turned into a close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (!iniciaVideo()) return false;
    // The window's surface is the window system's own image, never a texture of a renderer: no
    // OpenGL driver is loaded, nor its threads and memory. Wayland has no such image in SDL 2 and
    // keeps SDL's texture.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ventana_ = SDL_CreateWindow("TAVIX", 0, 0, ANCHO_PAGINA, ALTO_PAGINA, SDL_WINDOW_SHOWN);
    if (ventana_ == nullptr) return false;
    if (SDL_GetWindowSurface(ventana_) == nullptr) return false;
    x11_ = std::make_unique<VentanaSdlX11>(ventana_);

    SDL_PumpEvents();
    int arriba = 0, izquierda = 0, abajo = 0, derecha = 0;
    if (SDL_GetWindowBordersSize(ventana_, &arriba, &izquierda, &abajo, &derecha) != 0)
        arriba = izquierda = abajo = derecha = 0;
    std::printf("yBorder:%d(%d), xBorder:%d(%d)\n", arriba, abajo, izquierda, derecha);

    indices_.assign(static_cast<std::size_t>(ANCHO_PAGINA) * ALTO_PAGINA, 0);
    pixeles_.assign(indices_.size(), 0);
    imagen_ = SDL_CreateRGBSurfaceWithFormatFrom(pixeles_.data(), ANCHO_PAGINA, ALTO_PAGINA, 32,
                                                 ANCHO_PAGINA * static_cast<int>(sizeof(uint32_t)),
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (imagen_ == nullptr) return false;
    tomaTamano();
    pantallaAtendidos_ = pedidosPantallaCompleta();
    SDL_StartTextInput();
    return true;
}

void VentanaSdl::libera() {
    menu_.reset();
    x11_.reset();
    if (imagen_ != nullptr) SDL_FreeSurface(imagen_);
    if (ventana_ != nullptr) SDL_DestroyWindow(ventana_);
    imagen_ = nullptr;
    ventana_ = nullptr;
    SDL_Quit();
}

void VentanaSdl::ejecuta() {
    if (!prepara()) {
        libera();
        avisa(-1);
        return;
    }
    menu_ = std::make_unique<MenuSistema>();
    avisa(1);
    while (!parar_.load()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(PERIODO_MS))) {
            atiende(e);
            while (SDL_PollEvent(&e))
                atiende(e);
        }
        while (pantallaAtendidos_ != pedidosPantallaCompleta()) {
            ++pantallaAtendidos_;
            conmutaPantalla();
        }
        if (generacionPagina() != generacionMostrada_) hayQueMostrar_ = true;
        if (hayQueMostrar_ && SDL_GetTicks() - ultimaPresentacion_ >= PERIODO_MS) presenta();
    }
    libera();
}

void VentanaSdl::atiende(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        terminaComoBotonCerrar();
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            terminaComoBotonCerrar();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            tomaTamano();
            hayQueMostrar_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            hayQueMostrar_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
        atiendeTecla(e);
        break;
    case SDL_KEYUP:
        // The text of a press comes before its release; text after it is a key of its own
        // (some keys, as a character that the layout lacks, send text with no press at all).
        admiteTexto_ = !menu_->abierto();
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
        atiendeRaton(e);
        break;
    default:
        break;
    }
}

void VentanaSdl::atiendeTecla(const SDL_Event& e) {
    if (menu_->abierto()) {
        // The menu takes every key; no text typed meanwhile reaches the program.
        admiteTexto_ = false;
        if (e.type != SDL_KEYDOWN) return;
        MenuSistema::Tecla tecla = MenuSistema::Tecla::OTRA;
        switch (e.key.keysym.sym) {
        case SDLK_UP:
        case SDLK_KP_8:
            tecla = MenuSistema::Tecla::ARRIBA;
            break;
        case SDLK_DOWN:
        case SDLK_KP_2:
            tecla = MenuSistema::Tecla::ABAJO;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            tecla = MenuSistema::Tecla::ELIGE;
            break;
        case SDLK_ESCAPE:
        case SDLK_F11:
            tecla = MenuSistema::Tecla::CIERRA;
            break;
        default:
            break;
        }
        int entrada = menu_->pulsa(tecla);
        hayQueMostrar_ = true;
        if (entrada >= 0) MenuSistema::ejecuta(entrada);
        return;
    }
    if (e.type == SDL_TEXTINPUT) {
        if (!admiteTexto_) return;
        for (uint8_t b : traduceTexto(e.text.text))
            empujaTeclas(&b, 1);
        return;
    }
    Traduccion t = traduceTecla({e.key.keysym.sym, e.key.keysym.scancode, e.key.keysym.mod});
    admiteTexto_ = t.admiteTexto;
    if (t.noReconocido >= 0) std::printf("no reconocido: %d\n", t.noReconocido);
    if (t.n > 0) empujaTeclas(t.bytes, static_cast<std::size_t>(t.n));
    if (t.abreMenu) {
        menu_->abre(0, 0);
        hayQueMostrar_ = true;
    }
}

void VentanaSdl::aPagina(int x, int y, int& px, int& py) {
    const int w = ancho_.load(), h = alto_.load();
    px = w > 0 ? x * ANCHO_PAGINA / w : x;
    py = h > 0 ? y * ALTO_PAGINA / h : y;
}

void VentanaSdl::atiendeRaton(const SDL_Event& e) {
    int x, y;
    if (e.type == SDL_MOUSEMOTION) {
        if (!menu_->abierto()) return;
        aPagina(e.motion.x, e.motion.y, x, y);
        int antes = menu_->seleccionada();
        menu_->mueve(x, y);
        if (menu_->seleccionada() != antes) hayQueMostrar_ = true;
        return;
    }
    aPagina(e.button.x, e.button.y, x, y);
    if (e.button.button == SDL_BUTTON_RIGHT) {
        menu_->abre(x, y);
        hayQueMostrar_ = true;
    } else if (e.button.button == SDL_BUTTON_LEFT && menu_->abierto()) {
        int entrada = menu_->pincha(x, y);
        hayQueMostrar_ = true;
        if (entrada >= 0) MenuSistema::ejecuta(entrada);
    }
}

void VentanaSdl::conmutaPantalla() {
    bool completa =
        (SDL_GetWindowFlags(ventana_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!completa) SDL_GetWindowPosition(ventana_, &xVentana_, &yVentana_);
    if (SDL_SetWindowFullscreen(ventana_, completa ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        pantallaCompleta_.store(!completa);
        if (completa) {
            // Back to the page's size and the place it had, also where the window system
            // leaves that to the program.
            SDL_SetWindowSize(ventana_, ANCHO_PAGINA, ALTO_PAGINA);
            SDL_SetWindowPosition(ventana_, xVentana_, yVentana_);
        } else {
            cubreEscritorio();
        }
    }
    tomaTamano();
    hayQueMostrar_ = true;
}

void VentanaSdl::cubreEscritorio() {
    // SDL counts on a window manager to give a full-screen window the desktop; without one the
    // window would keep its size while SDL takes it as the desktop's, and only part of the page
    // would show. The server is then asked directly for what a window manager would do (one that
    // is there gets the request and does the same), and given a moment to do it.
    int w = 0, h = 0, realAncho = 0, realAlto = 0;
    SDL_GetWindowSize(ventana_, &w, &h);
    if (!x11_->tamano(realAncho, realAlto) || (realAncho == w && realAlto == h)) return;
    SDL_Rect escritorio{0, 0, w, h};
    const int indice = SDL_GetWindowDisplayIndex(ventana_);
    if (indice >= 0) SDL_GetDisplayBounds(indice, &escritorio);
    x11_->coloca(escritorio.x, escritorio.y, w, h);
    for (int i = 0;
         i < ESPERAS_ESCRITORIO && x11_->tamano(realAncho, realAlto) && (realAncho != w || realAlto != h);
         ++i)
        SDL_Delay(PERIODO_MS);
}

void VentanaSdl::tomaTamano() {
    // The real size when the window system tells it, so that a size the server refused leaves the
    // page whole at the scale it can have.
    int w = 0, h = 0;
    SDL_GetWindowSize(ventana_, &w, &h);
    x11_->tamano(w, h);
    ancho_.store(w);
    alto_.store(h);
}

void VentanaSdl::presenta() {
    SDL_Surface* superficie = SDL_GetWindowSurface(ventana_);
    if (superficie == nullptr) return;
    generacionMostrada_ = generacionPagina();
    copiaPagina(indices_.data());
    for (std::size_t i = 0; i < indices_.size(); ++i)
        pixeles_[i] = 0xFF000000u | PALETA_VGA[indices_[i] & 0x0F];
    menu_->dibuja(pixeles_.data());
    // The page over the part of the window that shows, which is all of it but where the server
    // kept a smaller size than SDL's.
    SDL_Rect destino{0, 0, std::min(ancho_.load(), superficie->w), std::min(alto_.load(), superficie->h)};
    if (destino.w == ANCHO_PAGINA && destino.h == ALTO_PAGINA)
        SDL_BlitSurface(imagen_, nullptr, superficie, &destino);
    else
        SDL_BlitScaled(imagen_, nullptr, superficie, &destino);
    SDL_UpdateWindowSurface(ventana_);
    hayQueMostrar_ = false;
    ultimaPresentacion_ = SDL_GetTicks();
    presentaciones_.fetch_add(1);

    if ((destino.w != ANCHO_PAGINA || destino.h != ALTO_PAGINA) && !estiramientoDicho.exchange(true))
        std::printf("StretchBlt %d,%d-%d,%d\n", destino.w, destino.h, ANCHO_PAGINA, ALTO_PAGINA);
}

} // namespace bgi
