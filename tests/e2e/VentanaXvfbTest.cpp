// The real tavix in a real X window (Xvfb): keys typed into the window with xdotool arrive as
// the program's key codes, F8 switches full screen and back with the whole page on the screen
// both ways, and the close button ends the program with exit code 0. The window costs little: no
// OpenGL stack is loaded and the process stays small.
//
// The test runs itself again under `xvfb-run -a`, which gives the inner run a display of its own.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

constexpr const char* DENTRO = "TAVIX_PRUEBA_DENTRO_DE_XVFB";

bool enElCamino(const char* programa) {
    const char* camino = std::getenv("PATH");
    std::string resto = camino ? camino : "";
    while (!resto.empty()) {
        std::size_t dos = resto.find(':');
        std::string carpeta = resto.substr(0, dos);
        if (!carpeta.empty() && access((carpeta + "/" + programa).c_str(), X_OK) == 0) return true;
        if (dos == std::string::npos) break;
        resto = resto.substr(dos + 1);
    }
    return false;
}

// A shell command's standard output (the command's own failures show as an empty answer).
std::string salidaDe(const std::string& orden) {
    std::string salida;
    FILE* tubo = popen(orden.c_str(), "r");
    if (tubo == nullptr) return salida;
    char trozo[256];
    while (std::fgets(trozo, sizeof trozo, tubo))
        salida += trozo;
    pclose(tubo);
    return salida;
}

// tavix with its standard output on a pseudo-terminal, so that it writes each line as it goes
// and the test can follow it.
class Tavix {
  public:
    bool arranca(const std::string& carpeta) {
        maestro_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (maestro_ < 0 || grantpt(maestro_) != 0 || unlockpt(maestro_) != 0) return false;
        std::string esclavo = ptsname(maestro_);
        pid_ = fork();
        if (pid_ == 0) {
            int fd = open(esclavo.c_str(), O_RDWR);
            if (fd < 0 || chdir(carpeta.c_str()) != 0) _exit(126);
            dup2(fd, STDOUT_FILENO);
            unsetenv("TAVIX_KIT");
            unsetenv("TAVIX_GUION");
            unsetenv("SDL_VIDEODRIVER");
            unsetenv(DENTRO);
            execl(TAVIX_BINARIO, TAVIX_BINARIO, static_cast<char*>(nullptr));
            _exit(127);
        }
        lector_ = std::thread([this] {
            char trozo[512];
            for (;;) {
                ssize_t n = read(maestro_, trozo, sizeof trozo);
                if (n <= 0) break;
                std::lock_guard<std::mutex> bloqueo(mutex_);
                for (ssize_t i = 0; i < n; ++i)
                    if (trozo[i] != '\r') salida_ += trozo[i];
            }
        });
        return pid_ > 0;
    }
    pid_t pid() const { return pid_; }
    std::string salida() {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        return salida_;
    }
    // Waits until the output holds the text `veces` times.
    bool esperaSalida(const std::string& texto, int veces = 1, std::chrono::milliseconds limite = 15s) {
        for (auto fin = std::chrono::steady_clock::now() + limite; std::chrono::steady_clock::now() < fin;) {
            std::string s = salida();
            int n = 0;
            for (std::size_t p = s.find(texto); p != std::string::npos; p = s.find(texto, p + 1))
                ++n;
            if (n >= veces) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    // The exit code, or -1 when it has not ended within the limit (it is then killed).
    int espera(std::chrono::milliseconds limite) {
        int estado = 0;
        for (auto fin = std::chrono::steady_clock::now() + limite; std::chrono::steady_clock::now() < fin;) {
            if (waitpid(pid_, &estado, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
    ~Tavix() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (maestro_ >= 0) {
            // The reader ends when the last holder of the terminal's other side is gone.
            shutdown();
        }
    }

  private:
    void shutdown() {
        int m = maestro_;
        maestro_ = -1;
        if (lector_.joinable()) {
            // Reading the master side fails with EIO once the child has closed the slave.
            lector_.join();
        }
        close(m);
    }

    pid_t pid_ = -1;
    int maestro_ = -1;
    std::thread lector_;
    std::mutex mutex_;
    std::string salida_;
};

struct Geometria {
    int x = -1, y = -1, ancho = -1, alto = -1;
    bool operator==(const Geometria&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Geometria& g) {
        return o << g.ancho << "x" << g.alto << " at " << g.x << "," << g.y;
    }
};

Geometria geometria(const std::string& ventana) {
    Geometria g;
    std::string s = salidaDe("xdotool getwindowgeometry " + ventana + " 2>/dev/null");
    std::smatch m;
    if (std::regex_search(s, m, std::regex("Position: (-?\\d+),(-?\\d+)"))) {
        g.x = std::stoi(m[1]);
        g.y = std::stoi(m[2]);
    }
    if (std::regex_search(s, m, std::regex("Geometry: (\\d+)x(\\d+)"))) {
        g.ancho = std::stoi(m[1]);
        g.alto = std::stoi(m[2]);
    }
    return g;
}

// A file of the process's /proc folder, whole.
std::string deProc(pid_t pid, const char* fichero) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/" + fichero);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A number field of /proc/PID/status ("VmRSS", "Threads"), -1 when missing.
long campoEstado(pid_t pid, const std::string& campo) {
    std::smatch m;
    const std::string estado = deProc(pid, "status");
    if (!std::regex_search(estado, m, std::regex(campo + ":\\s*(\\d+)"))) return -1;
    return std::stol(m[1]);
}

// The shared libraries of an OpenGL driver that the process has mapped.
std::vector<std::string> bibliotecasOpenGl(pid_t pid) {
    std::vector<std::string> halladas;
    const std::string mapas = deProc(pid, "maps");
    std::regex gl("[^ /]*(libGL|libEGL|libLLVM|swrast|_dri\\.so)[^ \n]*");
    for (auto it = std::sregex_iterator(mapas.begin(), mapas.end(), gl); it != std::sregex_iterator(); ++it)
        if (std::find(halladas.begin(), halladas.end(), it->str()) == halladas.end())
            halladas.push_back(it->str());
    return halladas;
}

// A picture as 0xRRGGBB values row by row.
struct Imagen {
    int ancho = 0, alto = 0;
    std::vector<uint32_t> pixeles;
    uint32_t en(int x, int y) const { return pixeles[static_cast<std::size_t>(y) * ancho + x]; }
};

uint32_t le32(const std::string& s, std::size_t pos) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(s[pos + i]);
    return v;
}

// The 8-bit indexed, bottom-up BMP that the window's menu saves, in colour; empty when it is not one.
Imagen leeBmp(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    const std::string s{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    Imagen im;
    if (s.size() < 54 || s.compare(0, 2, "BM") != 0 || (le32(s, 28) & 0xFFFF) != 8) return im;
    const uint32_t datos = le32(s, 10), cabecera = le32(s, 14);
    const int ancho = static_cast<int>(le32(s, 18)), alto = static_cast<int>(le32(s, 22));
    if (ancho <= 0 || alto <= 0 || ancho % 4 != 0 || s.size() < datos + std::size_t(ancho) * alto) return im;
    im.ancho = ancho;
    im.alto = alto;
    im.pixeles.resize(std::size_t(ancho) * alto);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const auto indice = static_cast<uint8_t>(s[datos + std::size_t(alto - 1 - y) * ancho + x]);
            im.pixeles[std::size_t(y) * ancho + x] = le32(s, 14 + cabecera + 4u * indice) & 0xFFFFFF;
        }
    return im;
}

// What the X server shows in a rectangle of the screen (XGetImage of the root window), through
// the Xlib of the system as pulsaCerrar takes it.
Imagen capturaPantalla(const Geometria& g) {
    Imagen im;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (x11 == nullptr || g.ancho <= 0 || g.alto <= 0) return im;
    auto abre = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    auto raiz = reinterpret_cast<Window (*)(Display*)>(dlsym(x11, "XDefaultRootWindow"));
    auto toma =
        reinterpret_cast<XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
            dlsym(x11, "XGetImage"));
    auto pixel = reinterpret_cast<unsigned long (*)(XImage*, int, int)>(dlsym(x11, "XGetPixel"));
    auto suelta = reinterpret_cast<int (*)(XImage*)>(dlsym(x11, "XDestroyImage"));
    auto cierra = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    if (!abre || !raiz || !toma || !pixel || !suelta || !cierra) return im;
    Display* pantalla = abre(nullptr);
    if (pantalla == nullptr) return im;
    XImage* imagen = toma(pantalla, raiz(pantalla), g.x, g.y, static_cast<unsigned>(g.ancho),
                          static_cast<unsigned>(g.alto), AllPlanes, ZPixmap);
    if (imagen != nullptr && imagen->red_mask == 0xFF0000 && imagen->green_mask == 0xFF00 &&
        imagen->blue_mask == 0xFF) {
        im.ancho = g.ancho;
        im.alto = g.alto;
        for (int y = 0; y < g.alto; ++y)
            for (int x = 0; x < g.ancho; ++x)
                im.pixeles.push_back(static_cast<uint32_t>(pixel(imagen, x, y)) & 0xFFFFFF);
    }
    if (imagen != nullptr) suelta(imagen);
    cierra(pantalla);
    return im;
}

// How many pixels of the screen do not show the page stretched over it: each screen pixel must have
// the colour of one of the page pixels it covers (one or two each way when stretched up).
long diferenciasConLaPagina(const Imagen& pantalla, const Imagen& pagina) {
    auto cubiertos = [](int i, int lado, int ladoPantalla) {
        return std::pair{i * lado / ladoPantalla, ((i + 1) * lado - 1) / ladoPantalla};
    };
    long distintos = 0;
    for (int y = 0; y < pantalla.alto; ++y) {
        const auto [y0, y1] = cubiertos(y, pagina.alto, pantalla.alto);
        for (int x = 0; x < pantalla.ancho; ++x) {
            const auto [x0, x1] = cubiertos(x, pagina.ancho, pantalla.ancho);
            const uint32_t c = pantalla.en(x, y);
            if (c != pagina.en(x0, y0) && c != pagina.en(x1, y0) && c != pagina.en(x0, y1) &&
                c != pagina.en(x1, y1))
                ++distintos;
        }
    }
    return distintos;
}

// Through the X test extension, as a keyboard types: to the window with the input focus.
void teclea(const std::string& teclas) {
    std::system(("xdotool key --clearmodifiers --delay 40 " + teclas).c_str());
}

// The window's close button, as a window manager presses it: the WM_DELETE_WINDOW message.
// Xlib is taken from the system at run time so that the test needs nothing more to build.
bool pulsaCerrar(unsigned long ventana) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (x11 == nullptr) return false;
    auto abre = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    auto atomo = reinterpret_cast<unsigned long (*)(void*, const char*, int)>(dlsym(x11, "XInternAtom"));
    auto envia = reinterpret_cast<int (*)(void*, unsigned long, int, long, void*)>(dlsym(x11, "XSendEvent"));
    auto vacia = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
    auto cierra = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
    if (!abre || !atomo || !envia || !vacia || !cierra) return false;
    void* pantalla = abre(nullptr);
    if (pantalla == nullptr) return false;
    // XClientMessageEvent inside the 24 longs of an XEvent.
    struct MensajeCliente {
        int tipo;
        unsigned long serie;
        int enviado;
        void* pantalla;
        unsigned long ventana;
        unsigned long mensaje;
        int formato;
        long datos[5];
    };
    union {
        MensajeCliente c;
        long relleno[24];
    } evento{};
    evento.c.tipo = 33; // ClientMessage
    evento.c.ventana = ventana;
    evento.c.mensaje = atomo(pantalla, "WM_PROTOCOLS", 0);
    evento.c.formato = 32;
    evento.c.datos[0] = static_cast<long>(atomo(pantalla, "WM_DELETE_WINDOW", 0));
    bool bien = envia(pantalla, ventana, 0, 0, &evento) != 0;
    vacia(pantalla);
    cierra(pantalla);
    return bien;
}

// The key codes that the keyboard thread read, in order: the "getch = %d" lines (the first
// byte of each key, then, after a 0, the whole code).
std::vector<int> codigosLeidos(const std::string& salida) {
    std::vector<int> codigos;
    std::regex getch("getch = (-?\\d+)");
    for (auto it = std::sregex_iterator(salida.begin(), salida.end(), getch); it != std::sregex_iterator();
         ++it)
        codigos.push_back(std::stoi((*it)[1]));
    return codigos;
}

void pruebaDentroDeXvfb() {
    char carpeta[] = "/tmp/tavix-xvfb-XXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    struct Borra {
        const char* carpeta;
        ~Borra() { rmdir(carpeta); }
    } borra{carpeta};
    Tavix tavix;
    ASSERT_TRUE(tavix.arranca(carpeta));
    std::string ventana =
        salidaDe("timeout 20 xdotool search --sync --onlyvisible --name '^TAVIX$' | head -1");
    while (!ventana.empty() && (ventana.back() == '\n' || ventana.back() == ' '))
        ventana.pop_back();
    ASSERT_FALSE(ventana.empty()) << "no window titled TAVIX; output:\n" << tavix.salida();
    std::system(("xdotool windowfocus --sync " + ventana + " 2>/dev/null").c_str());
    ASSERT_TRUE(tavix.esperaSalida("yBorder:")) << tavix.salida();

    const Geometria inicial = geometria(ventana);
    EXPECT_EQ(inicial.ancho, 640);
    EXPECT_EQ(inicial.alto, 480);

    // The window brings no OpenGL driver with it, nor its worker threads and memory.
    EXPECT_EQ(bibliotecasOpenGl(tavix.pid()), std::vector<std::string>{});
    EXPECT_LE(campoEstado(tavix.pid(), "Threads"), 6);
    EXPECT_LT(campoEstado(tavix.pid(), "VmRSS"), 40 * 1024) << "kB";

    // A key for the title screen; at the command line the page saved through the window's menu.
    teclea("space");
    ASSERT_TRUE(tavix.esperaSalida("getch = 32")) << tavix.salida();
    teclea("F11 Return");
    ASSERT_TRUE(tavix.esperaSalida(".bmp\n")) << tavix.salida();
    std::smatch guardada;
    const std::string tras = tavix.salida();
    ASSERT_TRUE(std::regex_search(tras, guardada, std::regex("Imagen guardada en (TAVIX-[0-9-]+\\.bmp)")));
    const std::string bmp = std::string(carpeta) + "/" + guardada[1].str();
    const Imagen pagina = leeBmp(bmp);
    std::remove(bmp.c_str());
    ASSERT_EQ(pagina.ancho, 640);
    ASSERT_EQ(pagina.alto, 480);
    // The screen shows the page where the window is, within a moment of presenting it.
    auto muestraLaPagina = [&](const Geometria& g) {
        long distintos = -1;
        for (int i = 0; i < 50 && distintos != 0; ++i) {
            std::this_thread::sleep_for(20ms);
            const Imagen vista = capturaPantalla(g);
            distintos = vista.ancho == g.ancho ? diferenciasConLaPagina(vista, pagina) : -1;
        }
        return distintos;
    };
    EXPECT_EQ(muestraLaPagina(inicial), 0);

    // F8 twice: the page is stretched over the whole screen of the display, whole, and back.
    // With no window manager on this display, the program itself gives the window the screen.
    teclea("F8");
    EXPECT_TRUE(tavix.esperaSalida("StretchBlt 1024,768-640,480\n"))
        << "F8 reached the program but the window did not switch to full screen; output:\n"
        << tavix.salida();
    const Geometria completa = geometria(ventana);
    EXPECT_EQ(completa, (Geometria{0, 0, 1024, 768}));
    EXPECT_EQ(muestraLaPagina(completa), 0);
    teclea("F8");
    ASSERT_TRUE(tavix.esperaSalida("c = 66\n", 2)) << tavix.salida();
    Geometria final;
    for (int i = 0; i < 250 && !((final = geometria(ventana)) == inicial); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(final, inicial);
    EXPECT_EQ(muestraLaPagina(final), 0);
    EXPECT_EQ(bibliotecasOpenGl(tavix.pid()), std::vector<std::string>{});

    // Keys and the codes they must give; F11 opens the system menu, whose keys reach nothing.
    // xdotool types ñ by remapping a spare keycode for a moment; keys sent right behind it can
    // race with the remapping, so ñ goes alone and the next keys wait for it.
    teclea("Next alt+g alt+Insert F10 ctrl+a");
    ASSERT_TRUE(tavix.esperaSalida("c = 1\n")) << tavix.salida();
    teclea("ntilde");
    ASSERT_TRUE(tavix.esperaSalida("c = -15\n")) << tavix.salida();
    teclea("BackSpace Tab Return Escape KP_Home F12 F11 a Down Escape x");
    ASSERT_TRUE(tavix.esperaSalida("getch = 120")) << tavix.salida();

    ASSERT_TRUE(pulsaCerrar(std::stoul(ventana)));
    EXPECT_EQ(tavix.espera(10s), 0) << tavix.salida();

    std::string salida = tavix.salida();
    std::vector<int> codigos = codigosLeidos(salida);
    const std::vector<int> esperados = {32, 0,     0x142, 0,   0x142, 0, 0x151, 0,  0x122, 0,     0x1A2,
                                        0,  0x144, 1,     -15, 8,     9, 13,    27, 0,     0x147, 120};
    EXPECT_EQ(codigos, esperados) << salida;
    EXPECT_NE(salida.find("c = -15\n"), std::string::npos);
    EXPECT_NE(salida.find("no reconocido: 123\n"), std::string::npos); // F12: nothing for the program
    EXPECT_EQ(salida.find("StretchBlt"), salida.rfind("StretchBlt"));  // written once
    rmdir(carpeta);
}

} // namespace

TEST(VentanaXvfb, TeclasPantallaCompletaYCierreEnUnaVentanaReal) {
    if (std::getenv(DENTRO) != nullptr) {
        pruebaDentroDeXvfb();
        return;
    }
    if (!enElCamino("xvfb-run") || !enElCamino("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is missing";
    char propio[4096];
    ssize_t n = readlink("/proc/self/exe", propio, sizeof propio - 1);
    ASSERT_GT(n, 0);
    propio[n] = '\0';
    std::string orden = std::string(DENTRO) + "=1 xvfb-run -a -s '-screen 0 1024x768x24' '" + propio +
                        "' --gtest_filter=VentanaXvfb.TeclasPantallaCompletaYCierreEnUnaVentanaReal 2>&1";
    std::string salida;
    FILE* tubo = popen(orden.c_str(), "r");
    ASSERT_NE(tubo, nullptr);
    char trozo[512];
    while (std::fgets(trozo, sizeof trozo, tubo))
        salida += trozo;
    int estado = pclose(tubo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << salida;
    EXPECT_NE(salida.find("[  PASSED  ] 1 test"), std::string::npos) << salida;
}
