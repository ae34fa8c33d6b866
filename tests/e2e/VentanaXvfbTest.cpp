// The real tavix in a real X window (Xvfb): keys typed into the window with xdotool arrive as
// the program's key codes, F8 switches full screen and back, and the close button ends the
// program with exit code 0.
//
// The test runs itself again under `xvfb-run -a`, which gives the inner run a display of its own.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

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

    // A key for the title screen, then F8 twice at the command line.
    teclea("space");
    ASSERT_TRUE(tavix.esperaSalida("getch = 32")) << tavix.salida();
    teclea("F8");
    // The page is stretched over the whole screen of the display.
    EXPECT_TRUE(tavix.esperaSalida("StretchBlt 1024,768-640,480\n"))
        << "F8 reached the program but the window did not switch to full screen; output:\n"
        << tavix.salida();
    const Geometria completa = geometria(ventana);
    // Without a window manager X leaves the window as it was; with one it covers the screen.
    if (!(completa == inicial)) {
        EXPECT_EQ(completa.ancho, 1024);
        EXPECT_EQ(completa.alto, 768);
    }
    teclea("F8");
    ASSERT_TRUE(tavix.esperaSalida("c = 66\n", 2)) << tavix.salida();
    Geometria final;
    for (int i = 0; i < 250 && !((final = geometria(ventana)) == inicial); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(final, inicial);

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
