#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/ColaBytes.h"
#include "kit/Guion.h"
#include "kit/Kit.h"
#include "kit/Ventana.h"
#include "kit/VentanaSinPantalla.h"

namespace {

using namespace std::chrono_literals;

void abreConGuion(const std::string& texto, bool cierraAlAcabar = false) {
    bgi::Guion guion("prueba.txt");
    std::string error;
    ASSERT_TRUE(guion.analiza(texto, error)) << error;
    bgi::usaVentana(std::make_unique<bgi::VentanaSinPantalla>(std::move(guion), cierraAlAcabar));
    ASSERT_EQ(bgi::initgraph(bgi::VGA, bgi::VGAHI, ""), 0);
}

// Waits up to a second for a condition that another thread makes true.
template <class Condicion> bool llegaA(Condicion condicion) {
    for (int i = 0; i < 1000; ++i) {
        if (condicion()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return condicion();
}

bool lectorEspera() {
    uint64_t entregados;
    return bgi::colaBytes().lectorQuieto(entregados);
}

// A program as the kit sees it: a keyboard thread that reads getch and hands each key on to the
// program's own queue, and a main loop that takes keys from it, telling the kit when it idles.
class ProgramaFalso {
  public:
    std::chrono::milliseconds trabajoPorTecla{0};
    unsigned pedidosAlEmpezar = bgi::pedidosPantallaCompleta();

    void arranca() {
        teclado_ = std::thread([this] {
            for (;;) {
                int c = bgi::getch();
                if (c == 0) c = 0x100 + bgi::getch();
                if (c == 0x153 && parar_.load()) return;
                std::lock_guard<std::mutex> bloqueo(mutex_);
                teclas_.push_back(c);
                bgi::avisaOcioso(false);
                hay_.notify_all();
            }
        });
        principal_ = std::thread([this] {
            for (;;) {
                int c;
                {
                    std::unique_lock<std::mutex> bloqueo(mutex_);
                    while (teclas_.empty() && !parar_.load()) {
                        bgi::avisaOcioso(true);
                        hay_.wait(bloqueo);
                    }
                    if (parar_.load()) return;
                    c = teclas_.front();
                    teclas_.pop_front();
                    bgi::avisaOcioso(false);
                }
                std::this_thread::sleep_for(trabajoPorTecla);
                // The kit must not have moved on while this key was being worked on.
                if (bgi::pedidosPantallaCompleta() != pedidosAlEmpezar) adelantado_ = true;
                std::lock_guard<std::mutex> bloqueo(mutex_);
                hechas_.push_back(c);
            }
        });
    }
    void para() {
        parar_.store(true);
        {
            std::lock_guard<std::mutex> bloqueo(mutex_);
            hay_.notify_all();
        }
        principal_.join();
        bgi::despiertaLector();
        teclado_.join();
    }
    std::vector<int> hechas() {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        return hechas_;
    }
    bool adelantado() const { return adelantado_.load(); }

  private:
    std::thread teclado_, principal_;
    std::mutex mutex_;
    std::condition_variable hay_;
    std::deque<int> teclas_;
    std::vector<int> hechas_;
    std::atomic<bool> parar_{false};
    std::atomic<bool> adelantado_{false};
};

} // namespace

TEST(VentanaSinPantallaHilos, LasTeclasDelGuionLleganAGetchEnOrden) {
    abreConGuion("teclas \"añ\"\ntecla AVPAG\ntecla ALT_G\ntecla CTRL_A\ntecla INTRO\n");
    std::vector<int> leidos;
    for (int i = 0; i < 8; ++i)
        leidos.push_back(bgi::getch());
    EXPECT_EQ(leidos, (std::vector<int>{'a', -15, 0, 0x51, 0, 0x22, 1, 13}));
    bgi::closegraph();
    bgi::closegraph(); // a second close does nothing
}

TEST(VentanaSinPantallaHilos, CloseGraphDespiertaAlLectorYParaElGuion) {
    abreConGuion("espera 60000\nteclas \"x\"\n");
    std::vector<int> leidos;
    std::thread lector([&] {
        leidos.push_back(bgi::getch());
        leidos.push_back(bgi::getch());
    });
    ASSERT_TRUE(llegaA(lectorEspera));
    auto antes = std::chrono::steady_clock::now();
    bgi::closegraph();
    lector.join();
    EXPECT_LT(std::chrono::steady_clock::now() - antes, 5s);
    EXPECT_EQ(leidos, (std::vector<int>{0, 0x53}));
}

TEST(VentanaSinPantallaHilos, InactivoEsperaAQueElProgramaHayaTomadoCadaTecla) {
    ProgramaFalso programa;
    programa.trabajoPorTecla = 30ms;
    programa.arranca();
    abreConGuion("teclas \"abc\"\ntecla F1\ninactivo 5000\npantallacompleta\n");
    ASSERT_TRUE(llegaA([&] { return bgi::pedidosPantallaCompleta() == programa.pedidosAlEmpezar + 1; }));
    EXPECT_EQ(programa.hechas(), (std::vector<int>{'a', 'b', 'c', 0x13B}));
    EXPECT_FALSE(programa.adelantado());
    bgi::closegraph();
    programa.para();
}

// The moment between getch handing a key out and the program taking it from its own queue is
// never idle, whichever order the threads run in.
TEST(VentanaSinPantallaHilos, UnaTeclaEnCaminoNoEsInactividad) {
    bgi::colaBytes().vacia();
    std::mutex mutex;
    std::condition_variable paso;
    int leidas = 0;
    bool entrega = false;
    std::thread lector([&] {
        for (int i = 0; i < 2; ++i) {
            int c = bgi::getch();
            std::unique_lock<std::mutex> bloqueo(mutex);
            ++leidas;
            paso.notify_all();
            paso.wait(bloqueo, [&] { return entrega; });
            entrega = false;
            if (c == 'a') bgi::avisaOcioso(false); // the key enters the program's queue
        }
    });
    auto leidasSon = [&](int n) {
        std::unique_lock<std::mutex> bloqueo(mutex);
        return paso.wait_for(bloqueo, 1s, [&] { return leidas == n; });
    };
    auto entrega1 = [&] {
        std::lock_guard<std::mutex> bloqueo(mutex);
        entrega = true;
        paso.notify_all();
    };

    bgi::avisaOcioso(true);
    ASSERT_TRUE(llegaA(lectorEspera));
    EXPECT_TRUE(bgi::programaInactivo());

    const uint8_t a = 'a';
    bgi::empujaTeclas(&a, 1);
    ASSERT_TRUE(leidasSon(1));
    EXPECT_FALSE(bgi::programaInactivo()); // the reader holds the key
    bgi::avisaOcioso(true);                // the program polls before the key has reached it
    entrega1();
    ASSERT_TRUE(llegaA(lectorEspera));
    EXPECT_FALSE(bgi::programaInactivo()); // the key waits in the program's queue
    bgi::avisaOcioso(false);               // the program takes it ...
    bgi::avisaOcioso(true);                // ... and waits for the next one
    EXPECT_TRUE(bgi::programaInactivo());

    // A key the reader keeps for itself (a hot key) after the program's last notice: the program
    // has not looked since, so it is not idle until it says so again.
    const uint8_t mas = '+';
    bgi::empujaTeclas(&mas, 1);
    ASSERT_TRUE(leidasSon(2));
    entrega1();
    lector.join();
    EXPECT_FALSE(bgi::programaInactivo());
}

// A script waiting for an idle or held program goes on as soon as the notice comes, and not
// before it; its own limit (a minute) is far away, and a second is ample.
TEST(VentanaSinPantallaHilos, LaEsperaAcabaAlLlegarElAviso) {
    const struct {
        const char* orden;
        void (*avisa)(bool);
        int avisos; // a held program gives its notice at each poll; the second one counts
    } casos[] = {{"inactivo", bgi::avisaOcioso, 1}, {"detenido", bgi::avisaDetenido, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        const unsigned pedidos = bgi::pedidosPantallaCompleta();
        abreConGuion(std::string(c.orden) + " 60000\npantallacompleta\nespera 60000\n");
        // The reader of a program that gets no key, until closegraph wakes it.
        std::thread lector([] {
            while (!(bgi::getch() == 0 && bgi::getch() == 0x53)) {
            }
        });
        ASSERT_TRUE(llegaA(lectorEspera));
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(bgi::pedidosPantallaCompleta(), pedidos); // no notice yet: still waiting

        for (int i = 0; i < c.avisos; ++i)
            c.avisa(true);
        ASSERT_TRUE(llegaA([&] { return bgi::pedidosPantallaCompleta() == pedidos + 1; }));
        c.avisa(false);
        bgi::closegraph();
        lector.join();
    }
}

// A poll of a held wait gives its notice, then withdraws it when a hot-key action is still to
// run: that moment is not held. Held is a notice that the next poll repeats, with no byte taken
// between.
TEST(VentanaSinPantallaHilos, DetenidoEsUnAvisoQueElSondeoSiguienteRepite) {
    bgi::colaBytes().vacia();
    std::vector<int> leidos;
    std::thread lector([&] {
        for (int i = 0; i < 4; ++i)
            leidos.push_back(bgi::getch());
    });
    ASSERT_TRUE(llegaA(lectorEspera));
    bgi::avisaDetenido(false);
    bgi::avisaDetenido(true);
    EXPECT_FALSE(bgi::programaDetenido()); // an action may still be found
    bgi::avisaDetenido(false);             // it was: withdrawn, the action runs
    bgi::avisaDetenido(true);
    EXPECT_FALSE(bgi::programaDetenido());
    bgi::avisaDetenido(true);
    EXPECT_TRUE(bgi::programaDetenido());
    bgi::avisaDetenido(true);
    EXPECT_TRUE(bgi::programaDetenido());

    // A key taken since: the confirmed notice is old, and a new one must be repeated too.
    const uint64_t antes = bgi::colaBytes().entregados();
    const uint8_t f10[] = {0, 0x44};
    bgi::empujaTeclas(f10, 2);
    ASSERT_TRUE(llegaA([&] { return bgi::colaBytes().entregados() == antes + 2 && lectorEspera(); }));
    EXPECT_FALSE(bgi::programaDetenido());
    bgi::avisaDetenido(true);
    EXPECT_FALSE(bgi::programaDetenido());
    bgi::avisaDetenido(true);
    EXPECT_TRUE(bgi::programaDetenido());
    bgi::despiertaLector();
    lector.join();
    EXPECT_EQ(leidos, (std::vector<int>{0, 0x44, 0, 0x53}));
}

TEST(VentanaSinPantallaHilos, AlAcabarElGuionCierraElProgramaInactivo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ProgramaFalso programa;
            programa.arranca();
            abreConGuion("teclas \"q\"\n", true);
            std::this_thread::sleep_for(20s);
            std::_Exit(9);
        },
        testing::ExitedWithCode(0), "");
}

TEST(VentanaSinPantallaHilos, CerrarTerminaConCero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            abreConGuion("cerrar\n");
            std::this_thread::sleep_for(20s);
            std::_Exit(9);
        },
        testing::ExitedWithCode(0), "");
}

TEST(VentanaSinPantallaHilos, ProgramaQueNuncaEsperaTerminaConTres) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            abreConGuion("teclas \"a\"\ninactivo 100\ncerrar\n");
            std::this_thread::sleep_for(20s);
            std::_Exit(9);
        },
        testing::ExitedWithCode(3), "guion prueba.txt, línea 2: el programa no quedó inactivo en 100 ms");
}

TEST(VentanaSinPantalla, ElEntornoEligeElGuion) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fixed name in the working directory: the death tests' child processes run this body again.
    const char* plantilla = "guion-ElEntornoEligeElGuion.txt";
    { std::ofstream(plantilla) << "tecla REPAG\ncerrar\n"; }
    setenv("TAVIX_KIT", "sinventana", 1);
    setenv("TAVIX_GUION", plantilla, 1);
    EXPECT_EXIT(
        {
            if (bgi::initgraph(bgi::VGA, bgi::VGAHI, "") != 0) std::_Exit(8);
            std::this_thread::sleep_for(20s);
            std::_Exit(9);
        },
        testing::ExitedWithCode(0), "");
    { std::ofstream(plantilla) << "tecla REPAG\nbaila\n"; }
    EXPECT_EXIT(bgi::initgraph(bgi::VGA, bgi::VGAHI, ""), testing::ExitedWithCode(2),
                std::string("guion ") + plantilla + ", línea 2: orden desconocida: baila");
    setenv("TAVIX_GUION", "/no/existe.txt", 1);
    EXPECT_EXIT(bgi::initgraph(bgi::VGA, bgi::VGAHI, ""), testing::ExitedWithCode(2),
                "guion /no/existe.txt: no se puede leer el fichero");
    std::remove(plantilla);
}
