// The demo on a clock that only its sleeps move: the pages it shows and how long each waits, what
// the machine holds at the pauses where it has just run something, and what the demo leaves.
// The example programs are loaded from a working folder holding a copy of recursos/.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/MaquinaConTeclas.h"
#include "grafico/Tablero.h"
#include "maquina/Dma.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/Leds.h"
#include "maquina/Memoria.h"
#include "maquina/Mswitchs.h"
#include "maquina/Ventana.h"
#include "monitor/Demostracion.h"
#include "monitor/Monitor.h"

namespace {

namespace fs = std::filesystem;

// What the console shows: its lines up to the current one, joined.
std::string consola() {
    std::string texto;
    for (int i = 0; i <= pantalla.lineaActual() && i < pantalla.numLineas(); ++i)
        texto += std::string(pantalla.linea(i)) + "|";
    return pantalla.lineaActual() == 0 && pantalla.linea(0)[0] == '\0' ? "" : texto;
}

// Calendar time that only its sleeps move. Every sleep (on the main thread, inside the demo's
// waits and runs) notes the console's page, adds the key polls' 1 ms sleeps to it and hands the
// moment to the test.
class RelojDemo final : public Reloj {
  public:
    struct Pagina {
        std::string texto;
        long long sondeosMs = 0;
    };

    RelojDemo() { Reloj::instala(this); }
    ~RelojDemo() { Reloj::instala(nullptr); }

    void duerme(int ms) override {
        ms_ += ms;
        const std::string texto = pantalla.lineaActual() == 0 ? "" : consola();
        if (paginas.empty() || paginas.back().texto != texto) paginas.push_back({texto});
        if (ms == 1) ++paginas.back().sondeosMs;
        if (alDormir) alDormir(paginas.back().texto);
    }
    long long segundos() override { return ms_ / 1000; }

    std::vector<Pagina> paginas;
    std::function<void(const std::string&)> alDormir;

  private:
    long long ms_ = 1000000;
};

// The viewer's Esc for ZOPIRA, played after the micro-operation that shows the switches' 5Ah on
// the LEDs (the example copies them until Esc): set back to false before each run.
bool escPulsada = false;
void paraZopira(const LineasControl&) {
    if (escPulsada || leds.valor() != 0x5A) return;
    escPulsada = true;
    TeclasFalsas::pulsa(TECLA_ESC);
}

class DemostracionHilos : public MaquinaConTeclas {
  protected:
    void SetUp() override {
        MaquinaConTeclas::SetUp();
        enganchesMaquina.instalaRegistrador(paraZopira);
        escPulsada = false;
        carpeta_ = fs::temp_directory_path() / ("tavix-demo-" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
        for (const char* nombre : {"ZOMERI.EJE", "ZOPIRA.EJE", "ZOLFAN.EJE"})
            fs::copy_file(fs::path(TAVIX_RECURSOS) / nombre, carpeta_ / nombre,
                          fs::copy_options::overwrite_existing);
        anterior_ = fs::current_path();
        fs::current_path(carpeta_);
    }
    void TearDown() override {
        fs::current_path(anterior_);
        fs::remove_all(carpeta_);
        MaquinaConTeclas::TearDown();
    }

    fs::path carpeta_, anterior_;
    RelojDemo relojDemo;
};

// The pauses as the demo shows them: a text of the page on show and its seconds. "" is a page
// with the console cleared (the intro, the run of ZOMERI, the command list).
struct PausaEsperada {
    const char* texto;
    int segundos;
};
const PausaEsperada RECORRIDO[] = {
    {"", 7}, // the intro
    {"TAVIX V-3.0", 15},
    {"Puede direccionar", 15},
    {"Intel(TM) 8086 y 8088", 15},
    {"hace visible lo invisible", 15},
    {"MOV DX,AX.    (Esc -> Fin)", 2},
    {"ADD DX,AX.    (Esc -> Fin)", 2},
    {"MEMORIA/1", 15},
    {"MEMORIA/2", 15},
    {"MEMORIA/3", 15},
    {"MEMORIA/4", 7},
    {"", 2}, // ZOMERI has run
    {"(Pulsa F1)", 7},
    {"", 15}, // the command list
    {"REPRESENTACION EN PANTALLA", 15},
    {"PANTALLA 0", 15},
    {"PANTALLA 1", 15},
    {"Configuración 0", 15},
    {"Configuración 1", 15},
    {"Configuración 2", 15},
    {"Configuración 3", 15},
    {"Configuración 4", 15},
    {"MODOS DE EJECUCION", 15},
    {"Modo Periféricos: visualiza", 15},
    // The news.
    {"NUEVO MODO DE EJECUCION", 15},
    {"EJEMPLO 1", 15},
    {"Elegir modo de ejecución", 15},
    {"Instrucciones", 0}, // ZOPIRA runs until Esc
    {"A continuación se ejecuta un segundo", 15},
    {"Elegir modo de ejecución", 15},
    {"dor de DMA.                                   (ESC --> Fin)", 15}, // ZOLFAN has run
};

TEST_F(DemostracionHilos, SinTeclasRecorreTodoYLasNovedades) {
    mswitchs.fija(0x5A);
    struct {
        uint8_t tras6[4] = {};
        uint16_t ax7 = 0, dx7 = 0, bx12 = 0, ip12 = 0;
        uint8_t zomeri[10] = {};
        std::string papel;
        int ventanaImpresora = 0;
        uint16_t cont = 1, rf = 0;
    } visto;
    std::string ultima, anterior;
    relojDemo.alDormir = [&](const std::string& texto) {
        if (texto != ultima) anterior = ultima;
        ultima = texto;
        if (texto.find("ADD DX,AX.    (Esc") != std::string::npos) {
            for (int i = 0; i < 4; ++i)
                visto.tras6[i] = memoria.octeto(0x2000 + i);
            visto.ax7 = registroAX.valor();
            visto.dx7 = registroDX.valor();
        }
        if (texto.empty() && anterior.find("MEMORIA/4") != std::string::npos) { // ZOMERI has run
            for (int i = 0; i < 10; ++i)
                visto.zomeri[i] = memoria.octeto(0x1000 + i);
            visto.bx12 = registroBX.valor();
            visto.ip12 = registroIP.valor();
        }
        if (texto.find("dor de DMA.                                   (ESC") != std::string::npos) {
            visto.papel = ventana.linea(0);
            visto.ventanaImpresora = estado.ventanaImpresora();
            visto.cont = dma.cont().valor();
            visto.rf = dma.rf().valor();
        }
    };

    EXPECT_EQ(ejecutaDemo(), 0);

    // Pages and pauses, in order; the pages a run or a step without a pause passes through are
    // left out.
    std::vector<RelojDemo::Pagina> pausas;
    for (const auto& p : relojDemo.paginas)
        if (p.sondeosMs > 0 || p.texto.find("Instrucciones") != std::string::npos) pausas.push_back(p);
    ASSERT_EQ(pausas.size(), std::size(RECORRIDO));
    long long recorrido = 0;
    for (std::size_t i = 0; i < pausas.size(); ++i) {
        EXPECT_NE(pausas[i].texto.find(RECORRIDO[i].texto), std::string::npos)
            << i << ": " << pausas[i].texto;
        // A wait of n seconds lasts between n - 1 and n seconds of polls.
        EXPECT_EQ((pausas[i].sondeosMs + 999) / 1000, RECORRIDO[i].segundos) << i << ": " << pausas[i].texto;
        if (i >= 1 && i <= 23) recorrido += RECORRIDO[i].segundos;
    }
    EXPECT_EQ(recorrido, 290);

    // MOV DX,AX and ADD DX,AX typed at 2000h and run with AX = 1234h.
    EXPECT_EQ(visto.tras6[0], 0x8B);
    EXPECT_EQ(visto.tras6[1], 0xD0);
    EXPECT_EQ(visto.tras6[2], 0x03);
    EXPECT_EQ(visto.tras6[3], 0xD0);
    EXPECT_EQ(visto.ax7, 0x1234);
    EXPECT_EQ(visto.dx7, 0x2468);
    // ZOMERI's ten multiples of 3.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(visto.zomeri[i], 3 * (i + 1)) << i;
    EXPECT_EQ(visto.bx12, 0x100A);
    EXPECT_EQ(visto.ip12, 0x2018);
    // ZOPIRA ran until Esc; ZOLFAN printed its line through the DMA controller.
    EXPECT_TRUE(escPulsada);
    EXPECT_EQ(visto.papel, "TAVIX V-3.0");
    EXPECT_EQ(visto.ventanaImpresora, 1);
    EXPECT_EQ(visto.cont, 0);
    EXPECT_EQ(visto.rf, 0x210C);
    // What the news leaves: configuration 3 on screen 1, timing-diagram mode off, speed 15.
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_3);
    EXPECT_EQ(estado.pantalla(), PANTALLA_PERIFERICOS);
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(estado.velocidad(), 15);
    EXPECT_EQ(registroDX.valor(), 0x3686);
    EXPECT_EQ(registroAX.valor(), 0x0080);
}

TEST_F(DemostracionHilos, ElDosSaleEnLaIntroYAcabaElRecorridoEnUnaPausa) {
    pulsa({'2'});
    EXPECT_EQ(ejecutaDemo(), 1);
    // '1' starts the tour; '2' at its first pause ends it.
    pulsa({'1', '2'});
    EXPECT_EQ(ejecutaDemo(), 0);
    EXPECT_NE(consola().find("TAVIX V-3.0"), std::string::npos);
    // Other keys at a pause only shorten it; the intro ignores keys other than 1 to 3.
    pulsa({'x', '1', 'x', '2'});
    EXPECT_EQ(ejecutaDemo(), 0);
    EXPECT_NE(consola().find("Puede direccionar"), std::string::npos);
}

} // namespace

namespace {

// The news straight from the intro, with one key at both mode menus (0: none).
class NovedadesPorModo : public DemostracionHilos, public ::testing::WithParamInterface<int> {};

TEST_P(NovedadesPorModo, ZopiraYZolfanDanSusResultados) {
    const int modo = GetParam();
    mswitchs.fija(0x5A);
    int menus = 0;
    std::string ultima;
    std::string papel0 = "-", papel1 = "-";
    uint16_t cont = 1, rf = 0;
    relojDemo.alDormir = [&](const std::string& texto) {
        const bool nueva = texto != ultima;
        ultima = texto;
        if (nueva && texto.find("Elegir modo") != std::string::npos && modo != 0) {
            ++menus;
            TeclasFalsas::pulsa(modo);
            ASSERT_TRUE(TeclasFalsas::esperaLector());
        }
        if (texto.find("dor de DMA.                                   (ESC") != std::string::npos) {
            papel0 = ventana.linea(0);
            papel1 = ventana.linea(1);
            cont = dma.cont().valor();
            rf = dma.rf().valor();
        }
    };
    pulsa({'3'});
    EXPECT_EQ(ejecutaDemo(), 0);
    EXPECT_EQ(menus, modo == 0 ? 0 : 2);
    EXPECT_TRUE(escPulsada);
    // ZOLFAN's one line on the paper; B I empties it at the end.
    EXPECT_EQ(papel0, "TAVIX V-3.0");
    EXPECT_EQ(papel1, "");
    EXPECT_EQ(cont, 0);
    EXPECT_EQ(rf, 0x210C);
    EXPECT_EQ(estado.ventanaImpresora(), 1);
    EXPECT_EQ(std::string(ventana.linea(0)), "");
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_3);
    EXPECT_EQ(estado.pantalla(), PANTALLA_PERIFERICOS);
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(estado.velocidad(), 15);
    EXPECT_EQ(registroAX.valor(), 0x0080);
}

INSTANTIATE_TEST_SUITE_P(Menu, NovedadesPorModo, ::testing::Values('1', '2', '3', '4', '5', '6', 0),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == 0 ? std::string("SinTecla")
                                                 : std::string("Tecla") + char(i.param);
                         });

TEST_F(DemostracionHilos, ElRecorridoSaleAntesDelModoCronogramas) {
    monitor.activaModo("C");
    ASSERT_EQ(estado.modoCronogramas(), 1);
    pulsa({'1', '2'});
    EXPECT_EQ(ejecutaDemo(), 0);
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_0);
    EXPECT_EQ(estado.velocidad(), 15);
    // The tour's first page reached the console.
    EXPECT_NE(consola().find("TAVIX V-3.0"), std::string::npos);
}

} // namespace
