// The SDL window with SDL's dummy video driver: events pushed into SDL's queue as the window
// system would send them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

#include "kit/ColaBytes.h"
#include "kit/Kit.h"
#include "kit/Ventana.h"
#include "kit/VentanaSdl.h"

namespace {

using namespace std::chrono_literals;

// Checks the condition up to 2000 times with a 1 ms sleep after each miss, so a slow machine gets
// at least two seconds while a quick one returns at the first success. The check after the loop
// covers a change made during the last sleep.
template <class Condicion> bool llegaA(Condicion condicion) {
    for (int i = 0; i < 2000; ++i) {
        if (condicion()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return condicion();
}

// Opens a new SDL window for each test and closes it afterwards. The static helpers push events
// into SDL's queue, and the tests look at the result through getch, the captured output or the
// window's own counters.
class VentanaSdlHilos : public testing::Test {
  protected:
    void SetUp() override {
        // Set before the window is created and opened, because SDL reads the variable when its
        // video part starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto v = std::make_unique<bgi::VentanaSdl>();
        // The raw pointer is taken before ownership moves to the kit. It owns nothing and serves
        // only to query the window while the test runs.
        ventana = v.get();
        bgi::usaVentana(std::move(v));
        // The capture covers initgraph alone and ends before the test body, because gtest allows
        // just one stdout capture at a time.
        testing::internal::CaptureStdout();
        ASSERT_EQ(bgi::initgraph(bgi::VGA, bgi::VGAHI, ""), 0);
        salidaAlAbrir = testing::internal::GetCapturedStdout();
    }
    void TearDown() override { bgi::closegraph(); }

    // Pushes only the press and stores the matching release, so keys stay down until suelta is
    // called and several can overlap.
    static void pulsa(SDL_Keycode codigo, SDL_Scancode posicion, Uint16 modificadores = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = codigo;
        e.key.keysym.scancode = posicion;
        e.key.keysym.mod = modificadores;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        pendientes.push_back(e);
    }
    // The releases of the keys pressed so far.
    static void suelta() {
        for (SDL_Event& e : pendientes)
            ASSERT_EQ(SDL_PushEvent(&e), 1);
        // The list is static and outlives the test. Without this, the next call would push the old
        // releases again.
        pendientes.clear();
    }
    static void escribe(const char* texto) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copying one byte less than the buffer holds leaves the last zero of the cleared event in
        // place, so the text is terminated even when it is cut.
        std::strncpy(e.text.text, texto, sizeof e.text.text - 1);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void boton(Uint8 cual, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = cual;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // The bytes read until the end mark 'Z', which a last key types.
    static std::vector<int> leeHastaMarca() {
        // The mark queues behind every event pushed before it, so reading it shows that the
        // earlier ones have had their turn. A two-byte key whose second byte is 0x5A, the code of
        // 'Z', would end the reading early.
        escribe("Z");
        std::vector<int> leidos;
        for (int c = bgi::getch(); c != 'Z'; c = bgi::getch())
            leidos.push_back(c);
        return leidos;
    }

    bgi::VentanaSdl* ventana = nullptr;
    std::string salidaAlAbrir;
    static inline std::vector<SDL_Event> pendientes;
};

} // namespace

TEST_F(VentanaSdlHilos, AbreYEscribeLosBordes) {
    EXPECT_EQ(salidaAlAbrir, "yBorder:0(0), xBorder:0(0)\n");
    EXPECT_EQ(ventana->ancho(), 640);
    EXPECT_EQ(ventana->alto(), 480);
    ASSERT_TRUE(llegaA([&] { return ventana->presentaciones() > 0; }));
}

TEST_F(VentanaSdlHilos, LasPulsacionesLleganComoBytes) {
    testing::internal::CaptureStdout();
    pulsa(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN);
    pulsa(SDLK_g, SDL_SCANCODE_G, KMOD_LALT);
    escribe("g"); // the text X11 sends with Alt+G is not typed
    suelta();
    pulsa(SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LALT);
    pulsa(SDLK_F10, SDL_SCANCODE_F10);
    pulsa(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
    suelta();
    pulsa(SDLK_RETURN, SDL_SCANCODE_RETURN);
    pulsa(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    pulsa(SDLK_TAB, SDL_SCANCODE_TAB);
    pulsa(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    pulsa(SDLK_KP_9, SDL_SCANCODE_KP_9);
    // The press and the text that follows must give one byte between them: the single -15 at the
    // end of the expected list.
    pulsa(0xF1, SDL_SCANCODE_SEMICOLON);
    escribe("ñ");
    suelta();
    escribe("€"); // no Latin-1 character: nothing
    pulsa(SDLK_F12, SDL_SCANCODE_F12);
    suelta();
    std::vector<int> leidos = leeHastaMarca();
    std::string salida = testing::internal::GetCapturedStdout();
    // Extended keys arrive as a 0 and then a code, and bytes above 127 come out negative: 0xA2 is
    // -94 and 0xF1 is -15. F12 adds no byte, only a console message.
    EXPECT_EQ(leidos, (std::vector<int>{0, 0x51, 0, 0x22, 0, -94, 0, 0x44, 1, 13, 8, 9, 27, 0, 0x49, -15}));
    EXPECT_NE(salida.find("no reconocido: 65\n"), std::string::npos);
    EXPECT_NE(salida.find("no reconocido: 13\n"), std::string::npos);
    EXPECT_NE(salida.find("no reconocido: 123\n"), std::string::npos);
}

TEST_F(VentanaSdlHilos, ConElMenuAbiertoNingunaTeclaLlegaAlPrograma) {
    pulsa(SDLK_F11, SDL_SCANCODE_F11);
    pulsa(SDLK_a, SDL_SCANCODE_A);
    escribe("a");
    pulsa(SDLK_F1, SDL_SCANCODE_F1);
    pulsa(SDLK_DOWN, SDL_SCANCODE_DOWN);
    pulsa(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    escribe("b");
    suelta();
    boton(SDL_BUTTON_RIGHT, 100, 100);
    escribe("c");
    pulsa(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    suelta();
    escribe("d");
    // Neither the letters a, b and c nor the Escapes (27) may be read. Even 'b', typed after the
    // first Escape but before the releases, is swallowed; 'd' follows the second Escape and its
    // release.
    EXPECT_EQ(leeHastaMarca(), std::vector<int>{'d'});
}

TEST_F(VentanaSdlHilos, ElMenuGuardaLaImagen) {
    // A writable array, since mkdtemp replaces the X characters in place.
    char plantilla[] = "/tmp/tavix-menu-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    char antes[4096];
    ASSERT_NE(getcwd(antes, sizeof antes), nullptr);
    // The picture is saved in the working directory, so the test moves to an empty one and returns
    // before checking the file.
    ASSERT_EQ(chdir(plantilla), 0);
    testing::internal::CaptureStdout();
    pulsa(SDLK_F11, SDL_SCANCODE_F11);
    pulsa(SDLK_RETURN, SDL_SCANCODE_RETURN);
    suelta();
    // The bytes are of no interest here: reading up to the mark gives the menu time to save and
    // print its message before the capture ends.
    leeHastaMarca();
    std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(chdir(antes), 0);
    EXPECT_NE(salida.find("Imagen guardada en TAVIX-"), std::string::npos) << salida;
    std::string nombre = salida.substr(salida.find("TAVIX-"));
    nombre = nombre.substr(0, nombre.find('\n'));
    // The date and time vary, so only the length is compared: 25 characters.
    EXPECT_EQ(nombre.size(), std::string("TAVIX-20250101-120000.bmp").size()) << nombre;
    std::string ruta = std::string(plantilla) + "/" + nombre;
    FILE* f = std::fopen(ruta.c_str(), "rb");
    ASSERT_NE(f, nullptr) << ruta;
    char firma[2] = {};
    EXPECT_EQ(std::fread(firma, 1, 2, f), 2u);
    std::fclose(f);
    EXPECT_EQ(std::string(firma, 2), "BM");
    std::remove(ruta.c_str());
    rmdir(plantilla);
}

TEST_F(VentanaSdlHilos, PantallaCompletaYVuelta) {
    testing::internal::CaptureStdout();
    bgi::conmutaPantallaCompleta();
    ASSERT_TRUE(llegaA([&] { return ventana->enPantallaCompleta() && ventana->ancho() != 640; }));
    int ancho = ventana->ancho(), alto = ventana->alto();
    // A count above this one means a frame was presented after the size changed.
    unsigned presentadas = ventana->presentaciones();
    ASSERT_TRUE(llegaA([&] { return ventana->presentaciones() > presentadas; }));
    bgi::conmutaPantallaCompleta();
    ASSERT_TRUE(llegaA([&] { return !ventana->enPantallaCompleta(); }));
    EXPECT_TRUE(llegaA([&] { return ventana->ancho() == 640 && ventana->alto() == 480; }))
        << ventana->ancho() << "x" << ventana->alto();
    std::string salida = testing::internal::GetCapturedStdout();
    // Equality also demands that the line appears once, on entering full screen, and that the
    // return to the window prints nothing.
    EXPECT_EQ(salida, "StretchBlt " + std::to_string(ancho) + "," + std::to_string(alto) + "-640,480\n");
}

TEST_F(VentanaSdlHilos, LaPaginaSeMuestraCuandoCambia) {
    ASSERT_TRUE(llegaA([&] { return ventana->presentaciones() > 0; }));
    // Lets the frames of the opening settle, so that the next 50 ms measure an unchanged page.
    std::this_thread::sleep_for(50ms);
    unsigned antes = ventana->presentaciones();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ventana->presentaciones(), antes); // nothing changed, nothing shown
    bgi::line(0, 0, 639, 479);
    ASSERT_TRUE(llegaA([&] { return ventana->presentaciones() > antes; }));
}

TEST_F(VentanaSdlHilos, ElBotonDeCerrarTerminaConCero) {
    // The window may already have threads running, so the child process starts the test binary
    // afresh instead of continuing from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (Uint32 tipo : {Uint32(SDL_QUIT), Uint32(SDL_WINDOWEVENT)}) {
        // If the event does not end the program within 20 seconds, the child leaves with 9 and the
        // check for 0 fails.
        EXPECT_EXIT(
            {
                SDL_Event e{};
                e.type = tipo;
                e.window.event = SDL_WINDOWEVENT_CLOSE;
                SDL_PushEvent(&e);
                std::this_thread::sleep_for(20s);
                std::_Exit(9);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(VentanaSdl, SinPantallaInitgraphDevuelveMenosUno) {
    // The fixture sets this variable for the whole process, so it must be cleared here or the
    // dummy driver would still open a window.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TAVIX_KIT");
    EXPECT_EQ(bgi::initgraph(bgi::VGA, bgi::VGAHI, ""), -1);
    bgi::closegraph(); // nothing is open: nothing happens
}
