// The analyser's command loop: the dispatch of a line, the scroll step, Q, the help, and entering
// the analyser with the recorder's last diagram or none.
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EntornoAnalizador.h"
#include "apoyo/SondasPagina.h"
#include "cronogramas/Analizador.h"
#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Reloj.h"

namespace {

class ComandosAnalizador : public EntornoAnalizador {};

TEST_F(ComandosAnalizador, LineasRechazadasNoCambianNada) {
    struct Caso {
        const char* linea;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"C", "Comando erroneo"},
        {"C 1A", "Comando erroneo"},
        {"C 5 6", "Comando erroneo"},
        {"S", "Comando erroneo"},
        {"SZ", "Comando erroneo"},
        {"QUITX", "Comando erroneo"},
        {"Q X", "Comando erroneo"},
        {"H X", "Comando erroneo"},
        {"HELP X", "Comando erroneo"},
        {"HX", "Comando erroneo"},
        {"VX", "Comando erroneo"},
        {"V X", "Comando erroneo"},
        {"FX", "Comando erroneo"},
        {"D 12A", "Comando erroneo"},
        {"Z", "Comando erroneo"},
        {"C 0", "El nº de ciclos debe estar entre 1 y 25 "},
        {"C 26", "El nº de ciclos debe estar entre 1 y 25 "},
        // Long numbers never wrap into the range.
        {"C 99999999999", "El nº de ciclos debe estar entre 1 y 25 "},
        {"C 4294967297", "El nº de ciclos debe estar entre 1 y 25 "},
        {"D 1000", "El retardo debe estar entre 0 y 999"},
        {"D 4294967296", "El retardo debe estar entre 0 y 999"},
    };
    cargaDiagrama(30);
    analizador.ciclosScroll = 7;
    std::memset(registrador.disparo, 'X', sizeof registrador.disparo);
    registrador.disparo[26] = '1';
    registrador.retardo = 12;
    estado.condicionesDisparo() = 1;
    const ConjuntoSenales visibles = analizador.visibles;
    for (const Caso& c : casos) {
        pantalla.borra();
        linea(c.linea);
        EXPECT_EQ(analizador.procesaComando(), 0) << c.linea;
        // The echo of the line, then the one message.
        EXPECT_EQ(pantalla.lineaActual(), 2) << c.linea;
        EXPECT_EQ(ultima(), c.mensaje) << c.linea;
        EXPECT_EQ(analizador.ciclosScroll, 7) << c.linea;
        EXPECT_EQ(registrador.retardo, 12) << c.linea;
        EXPECT_EQ(registrador.disparo[26], '1') << c.linea;
        EXPECT_EQ(estado.condicionesDisparo(), 1) << c.linea;
        EXPECT_TRUE(analizador.visibles == visibles) << c.linea;
        EXPECT_EQ(analizador.numMuestras, 30) << c.linea;
    }
}

TEST_F(ComandosAnalizador, CicloScrollYSalida) {
    struct Caso {
        const char* linea;
        int respuesta;
        int ciclos;
    };
    const Caso casos[] = {
        {"", 0, 20}, {"  , C 5", 0, 5}, {"C25", 0, 25}, {"C 1", 0, 1},
        {"Q", 1, 1}, {"QUIT", 1, 1},    {"Q  ", 1, 1},  {" ,QUIT ,", 1, 1},
    };
    analizador.ciclosScroll = 20;
    for (const Caso& c : casos) {
        pantalla.borra();
        linea(c.linea);
        EXPECT_EQ(analizador.procesaComando(), c.respuesta) << c.linea;
        EXPECT_EQ(analizador.ciclosScroll, c.ciclos) << c.linea;
        // Nothing but the echo.
        EXPECT_EQ(pantalla.lineaActual(), 1) << c.linea;
    }
}

TEST_F(ComandosAnalizador, LdxCargaUnDisparoYLDxUnCronograma) {
    escribe("X.DSP", std::string(88, 'X') + entero(7));
    escribe("DX.CRO", cronograma(std::string("\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00", 11), 3));
    linea("LDX");
    EXPECT_EQ(analizador.procesaComando(), 0);
    EXPECT_EQ(registrador.retardo, 7);
    EXPECT_EQ(analizador.numMuestras, 0);
    linea("L DX");
    EXPECT_EQ(analizador.procesaComando(), 0);
    EXPECT_EQ(analizador.numMuestras, 3);
    linea("SF FILT");
    EXPECT_EQ(analizador.procesaComando(), 0);
    EXPECT_EQ(lee("FILT.FIL"), std::string("\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00", 11));
    EXPECT_EQ(ultima(), ">SF FILT");
}

// The help: the command list, a command's format box until Esc, any other key back to the list,
// Esc at the list back to the prompt with the plot area empty. F1 at the prompt opens it too.
TEST_F(ComandosAnalizador, AyudaMuestraListaYFormatos) {
    for (const char* forma : {"H", "HELP", "H ,", "HELP ,"}) {
        sondas::limpia();
        linea(forma);
        pulsa({'c'});
        ASSERT_TRUE(TeclasFalsas::esperaLector());
        pulsa({'x', TECLA_ESC, TECLA_ESC});
        // 'c' opened the format box; 'x' was ignored by it; Esc closed it; Esc left the list.
        EXPECT_EQ(analizador.procesaComando(), 0) << forma;
        EXPECT_EQ(sondas::cuenta(0, 0, 639, 398, 1), 0) << forma;
        EXPECT_EQ(sondas::cuenta(0, 0, 639, 398, 15), 0) << forma;
        EXPECT_FALSE(entradaTeclado.consultaTecla()) << forma;
    }
    // F1 and a letter outside the commands: the list again, then Esc.
    pulsa({TECLA_F1, 'z', TECLA_ESC});
    EXPECT_EQ(analizador.procesaComando(), 0);
    EXPECT_FALSE(entradaTeclado.consultaTecla());
}

// A clock whose sleeps type a key: the first empty poll of the help types Esc, which reaches the
// queue a little later through the reader thread. Every sleep is kept.
class RelojQueTeclea final : public Reloj {
  public:
    RelojQueTeclea() { Reloj::instala(this); }
    ~RelojQueTeclea() { Reloj::instala(nullptr); }
    void duerme(int ms) override {
        if (suenos.empty()) TeclasFalsas::pulsa(TECLA_ESC);
        suenos.push_back(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    long long segundos() override { return 0; }
    std::vector<int> suenos;
};

TEST_F(ComandosAnalizador, LaAyudaEsperaSuTeclaSinOcuparElProcesador) {
    linea("H");
    RelojQueTeclea relojQueTeclea;
    EXPECT_EQ(analizador.procesaComando(), 0);
    ASSERT_FALSE(relojQueTeclea.suenos.empty());
    for (int ms : relojQueTeclea.suenos)
        EXPECT_EQ(ms, 1);
}

TEST_F(ComandosAnalizador, EntrarSinFicheroDejaElPanelVacio) {
    linea("Q");
    analizador.ejecuta();
    EXPECT_EQ(apoyo::consola().front(), "El fichero no se puede abrir");
    EXPECT_EQ(analizador.numMuestras, 0);
    EXPECT_TRUE(analizador.muestras.estaVacio());
    EXPECT_EQ(analizador.visibles.cuenta(), 0);
    EXPECT_EQ(analizador.nombreCargado(), "");
    EXPECT_EQ(analizador.ciclosScroll, 20);
}

TEST_F(ComandosAnalizador, EntrarAbreElUltimoFicheroPorSuNombre) {
    // S- accepts any extension; entering opens the file by that name, not by the typed-name rule.
    registrador.almacenaBuffer(2, "");
    ASSERT_EQ(registrador.situacion, SITUACION_GRABANDO);
    for (int i = 0; i < 4; ++i)
        registrador.muestras.mete(ConjuntoSenales());
    ASSERT_TRUE(registrador.almacenaBuffer(3, "PRUEBA.TXT"));
    ASSERT_EQ(registrador.fichero(), "PRUEBA.TXT");
    pulsa({TECLA_ESC});
    linea("Q");
    analizador.ejecuta();
    EXPECT_EQ(analizador.numMuestras, 4);
    EXPECT_EQ(analizador.nombreCargado(), "PRUEBA");
    EXPECT_EQ(apoyo::consola(), (std::vector<std::string>{">Q"}));
}

TEST_F(ComandosAnalizador, UnFicheroRechazadoAlEntrarConservaElDiagramaYSuNombre) {
    cargaDiagrama(12);
    // DEFAULT.CRO is missing now: the diagram loaded before stays, named again in the panel.
    sondas::limpia();
    pulsa({TECLA_ESC});
    linea("Q");
    analizador.ejecuta();
    EXPECT_EQ(apoyo::consola().front(), "El fichero no se puede abrir");
    EXPECT_EQ(analizador.numMuestras, 12);
    EXPECT_EQ(analizador.nombreCargado(), "DIAG");
}

} // namespace
