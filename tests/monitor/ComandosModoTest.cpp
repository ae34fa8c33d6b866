// The mode, speed, screen and configuration commands as command lines handed to the monitor:
// what each prints on the console, what it leaves in the simulation state and the status panel,
// and what it repaints.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "maquina/Imp_serie.h"

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/LineasMonitor.h"
#include "apoyo/SondasPagina.h"
#include "apoyo/TeclasFalsas.h"
#include "cronogramas/Analizador.h"
#include "cronogramas/Registrador.h"
#include "entrada/EntradaTeclado.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "monitor/Monitor.h"

namespace {

using lineasMonitor::ejecuta;
using lineasMonitor::mensaje;

const std::string ERRONEO = "Comando erróneo.";
const std::string NO_RECONOCIDO = "Comando no reconocido.";
const std::string PARAMETRO = "Parámetro no reconocido.";
const std::string VELOCIDAD_NO_DEFINIDA = "Velocidad no definida.";
const std::string PARAMETRO_BUSES = "Parámetro no reconocido";
const std::string RANGO_VELOCIDAD = "La velocidad debe estar entre 0 y 31.";

// The machine as main leaves it before the first command: configuration 0 on screen 0, the
// command line's help band, an empty console.
class ComandosModo : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
        ayuda.muestraMonitor();
        pantalla.borra();
    }

    RelojSondeo reloj;
};

TEST_F(ComandosModo, ModosDeEjecucion) {
    struct Caso {
        const char* linea;
        std::string mensaje;
        int modoEjecucion, instruccionCompleta; // -1 -1: unchanged
    };
    // clang-format off
    const Caso casos[] = {
        {"+", "", MODO_RAPIDO, 1},
        {"+F", "", MODO_LENTO, 0},
        {"+ F", "", MODO_LENTO, 0},
        {" ,+,F", "", MODO_LENTO, 0},
        {"+P", "", MODO_PERIFERICOS, 1},
        {"+L", "", MODO_LINEAS, 1},
        {"+R", "", MODO_REGISTROS, 1},
        {"-", "", MODO_LENTO, 1},
        {"- ,", "", MODO_LENTO, 1},
        {"+X", PARAMETRO, -1, -1},
        {"+FF", PARAMETRO, -1, -1},
        {"+ F F", PARAMETRO, -1, -1},
        {"+ B", PARAMETRO, -1, -1},
        {"+f", PARAMETRO, -1, -1},
        {"-X", PARAMETRO, -1, -1},
        {"-F", PARAMETRO, -1, -1},
        {"-CC", PARAMETRO, -1, -1},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // A mode that none of the cases sets, so that every change shows.
        estado.modoEjecucion() = MODO_LINEAS;
        estado.instruccionCompleta() = 0;
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(estado.modoEjecucion(), c.modoEjecucion < 0 ? MODO_LINEAS : c.modoEjecucion) << c.linea;
        EXPECT_EQ(estado.instruccionCompleta(), c.instruccionCompleta < 0 ? 0 : c.instruccionCompleta)
            << c.linea;
        // Only the chosen mode: the display level is left to the next run.
        EXPECT_EQ(estado.modoActual(), NIVEL_REGISTROS) << c.linea;
        EXPECT_EQ(estado.repintaTodo(), 0) << c.linea;
        EXPECT_EQ(estado.modoCronogramas(), 0) << c.linea;
    }
}

TEST_F(ComandosModo, LasLetrasDelModoSePintanEnElPanel) {
    // The mode field of the panel, drawn for each mode and compared with the letters drawn
    // straight through the kit.
    struct Caso {
        const char* linea;
        const char* letras;
    };
    for (const Caso& c : {Caso{"+", "+"}, Caso{"+F", "+F"}, Caso{"+P", "+P"}, Caso{"+L", "+L"},
                          Caso{"+R", "+R"}, Caso{"-", "-"}}) {
        ejecuta(c.linea);
        const std::vector<uint8_t> pagina = sondas::copia();
        bgi::setfillstyle(1, 8);
        bgi::bar(578, 439, 609, 448);
        sondas::textoReferencia(591, 437, 15, 2, 4, c.letras);
        EXPECT_TRUE(sondas::iguales(pagina, sondas::copia(), 578, 437, 609, 448)) << c.linea;
    }
}

TEST_F(ComandosModo, VelocidadDecimalDe0a31SinDesbordarse) {
    struct Caso {
        const char* linea;
        std::string mensaje;
        int velocidad;
    };
    const Caso casos[] = {
        {"V 20", "", 20},
        {"V20", "", 20},
        {"V,20", "", 20},
        {"V 0", "", 0},
        {"V 31", "", 31},
        {"V 000000000000031", "", 31},
        {"V 32", RANGO_VELOCIDAD, 7},
        {"V 99999999999", RANGO_VELOCIDAD, 7},
        // 2^32 + 15 and 2^64 + 15: never taken modulo anything.
        {"V 4294967311", RANGO_VELOCIDAD, 7},
        {"V 18446744073709551631", RANGO_VELOCIDAD, 7},
        {"V", ERRONEO, 7},
        {"V -1", ERRONEO, 7},
        {"V 1 2", ERRONEO, 7},
        {"V 1A", ERRONEO, 7},
        {"V +5", ERRONEO, 7},
    };
    for (const Caso& c : casos) {
        estado.fijaVelocidad(7);
        ayuda.actualizaVelocidad();
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(estado.velocidad(), c.velocidad) << c.linea;
        EXPECT_EQ(ayuda.cajaVelocidad().valor(), c.velocidad) << c.linea;
    }
}

TEST_F(ComandosModo, PantallaCeroOUno) {
    struct Caso {
        const char* linea;
        std::string mensaje;
        int pantalla;
    };
    const Caso casos[] = {
        {"P 1", "", 1},        {"P 1", "", 1},      {"P0", "", 0},         {"P,1", "", 1},
        {"P 0", "", 0},        {"P 2", ERRONEO, 0}, {"P", ERRONEO, 0},     {"P 01", ERRONEO, 0},
        {"P 1 0", ERRONEO, 0}, {"P X", ERRONEO, 0}, {"P I X", ERRONEO, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(estado.pantalla(), c.pantalla) << c.linea;
        EXPECT_EQ(ayuda.cajaPantalla().valor(), c.pantalla) << c.linea;
    }
}

TEST_F(ComandosModo, ConfiguracionDe0a4) {
    struct Caso {
        const char* linea;
        std::string mensaje;
        int configuracion;
    };
    const Caso casos[] = {
        {"C 3", "", 3},      {"C0", "", 0},         {"C,4", "", 4},       {"C 1", "", 1},
        {"C 5", ERRONEO, 1}, {"C 03", ERRONEO, 1},  {"C 34", ERRONEO, 1}, {"C", ERRONEO, 1},
        {"C X", ERRONEO, 1}, {"C 3 4", ERRONEO, 1}, {"C -1", ERRONEO, 1}, {"C 2", "", 2},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(estado.configuracion(), c.configuracion) << c.linea;
        EXPECT_EQ(ayuda.cajaConfiguracion().valor(), c.configuracion) << c.linea;
    }
}

TEST_F(ComandosModo, LaConfiguracionSoloRepintaLaMaquinaEnLaPantalla1) {
    // The machine above the console and left of the panel; the panel's C box changes anyway.
    auto maquinaIgual = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        return sondas::iguales(a, b, 0, 0, 639, 395);
    };
    const std::vector<uint8_t> inicio = sondas::copia();
    ejecuta("C 3");
    EXPECT_TRUE(maquinaIgual(inicio, sondas::copia()));
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_3);

    // On screen 1 the change is drawn: the same picture as screen 1 shown afresh in
    // configuration 3.
    ejecuta("P 1");
    const std::vector<uint8_t> pantalla1Configuracion3 = sondas::copia();
    ejecuta("C 0");
    const std::vector<uint8_t> pantalla1Configuracion0 = sondas::copia();
    EXPECT_FALSE(maquinaIgual(pantalla1Configuracion3, pantalla1Configuracion0));
    ejecuta("P 0");
    ejecuta("C 3");
    ejecuta("P 1");
    EXPECT_TRUE(maquinaIgual(pantalla1Configuracion3, sondas::copia()));

    // The configuration in force again: nothing at all is drawn.
    const std::vector<uint8_t> antes = sondas::copia();
    ejecuta("C 3");
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 399));
}

TEST_F(ComandosModo, ModoCronogramasEntraYSale) {
    const std::vector<uint8_t> maquina = sondas::copia();
    // -C outside the mode: nothing printed, nothing drawn.
    EXPECT_EQ(ejecuta("-C"), mensaje(""));
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 0, 0, 639, 399));

    EXPECT_EQ(ejecuta("+C"), mensaje("+C: Iniciamos modo Cronogramas"));
    EXPECT_EQ(estado.modoCronogramas(), 1);
    EXPECT_EQ(registrador.situacion, SITUACION_CRONOGRAMAS);
    EXPECT_EQ(estado.repintaTodo(), 0);
    // The machine is gone; the console frame, the panel and the help band stay.
    EXPECT_EQ(sondas::cuenta(0, 0, 639, 395, 0), 640 * 396);
    EXPECT_GT(sondas::cuenta(516, 420, 624, 466, 1), 1000);
    EXPECT_GT(sondas::cuenta(5, 470, 635, 479, 15), 100);
    EXPECT_EQ(bgi::getpixel(300, 400), 15);
    // Entered again while on: the page is cleared again.
    EXPECT_EQ(ejecuta("+ C"), mensaje("+C: Iniciamos modo Cronogramas"));
    EXPECT_EQ(estado.modoCronogramas(), 1);

    // Nothing recorded: no diagram is stored on the way out.
    EXPECT_EQ(ejecuta("- C"), mensaje("-C: Abandonamos modo Cronogramas"));
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(registrador.situacion, SITUACION_INACTIVO);
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_0);
    EXPECT_EQ(estado.repintaTodo(), 0);
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 0, 0, 639, 395));
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 510, 415, 639, 479));
}

// A: the recording stored as DEFAULT.CRO, timing-diagram mode left, the analyser run on it until
// Q, then the machine and the command line's band as -C leaves them.
TEST_F(ComandosModo, ElAnalizadorDesdeElMonitor) {
    CarpetaTemporal carpeta;
    teclado.usaFuente(TeclasFalsas::fuente());
    EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
    ASSERT_TRUE(TeclasFalsas::esperaLector());
    auto teclea = [](const std::string& texto) {
        for (char c : texto)
            TeclasFalsas::pulsa(c == '\n' ? TECLA_INTRO : c == '\x1B' ? TECLA_ESC : c);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    };
    const std::vector<uint8_t> maquina = sondas::copia();
    EXPECT_EQ(ejecuta("A X"), mensaje(ERRONEO));
    EXPECT_EQ(ejecuta("AB"), mensaje(ERRONEO));
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 0, 0, 639, 395));

    // Nothing recorded: no file written, the analyser opens empty.
    teclea("Q\n");
    EXPECT_EQ(ejecuta(" A ,"), (std::vector<std::string>{"El fichero no se puede abrir", ">Q"}));
    EXPECT_FALSE(std::filesystem::exists("DEFAULT.CRO"));
    EXPECT_EQ(analizador.numMuestras, 0);
    EXPECT_EQ(estado.repintaTodo(), 0);
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 0, 0, 639, 395));
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 510, 415, 639, 479));

    // In timing-diagram mode with three samples: stored, the mode left, the diagram shown (Esc
    // ends the viewer).
    ejecuta("+C");
    for (int i = 0; i < 3; ++i)
        registrador.muestras.mete(ConjuntoSenales());
    teclea("\x1BQUIT\n");
    const std::vector<std::string> consola = ejecuta("A");
    EXPECT_EQ(consola.front(), "-C: Abandonamos modo Cronogramas");
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(registrador.situacion, SITUACION_INACTIVO);
    EXPECT_TRUE(std::filesystem::exists("DEFAULT.CRO"));
    EXPECT_EQ(analizador.numMuestras, 3);
    EXPECT_EQ(analizador.nombreCargado(), "DEFAULT");
    EXPECT_TRUE(sondas::iguales(maquina, sondas::copia(), 0, 0, 639, 395));
    teclado.detiene();
}

TEST_F(ComandosModo, BusesDelCronograma) {
    struct Caso {
        const char* linea;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"+B", ""},
        {" +B", ""},
        {"+B DIR", ""},
        {"+B,DAT", ""},
        {"-B MSW", ""},
        {"-B LED", ""},
        {"-B IMP", ""},
        {"-B", ""},
        {"+B DIRE", PARAMETRO_BUSES},
        {"+B DIR DAT", PARAMETRO_BUSES},
        {"+BX", PARAMETRO_BUSES},
        {"-B DI", PARAMETRO_BUSES},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;

    // The choices handed on: the bus named, in any case, and the other four left as they are.
    int e[Monitor::NUM_BUSES] = {9, 9, 9, 9, 9};
    ASSERT_TRUE(Monitor::eligeBuses(" dir", 1, e));
    EXPECT_EQ(std::vector<int>(e, e + 5), (std::vector<int>{1, 2, 2, 2, 2}));
    ASSERT_TRUE(Monitor::eligeBuses("Imp", 0, e));
    EXPECT_EQ(std::vector<int>(e, e + 5), (std::vector<int>{2, 2, 2, 2, 0}));
    ASSERT_TRUE(Monitor::eligeBuses(", ", 0, e));
    EXPECT_EQ(std::vector<int>(e, e + 5), (std::vector<int>{0, 0, 0, 0, 0}));
    ASSERT_TRUE(Monitor::eligeBuses("", 1, e));
    EXPECT_EQ(std::vector<int>(e, e + 5), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_FALSE(Monitor::eligeBuses("LEDS", 1, e));
    EXPECT_EQ(std::vector<int>(e, e + 5), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(ComandosModo, TextosDeLaEjecucionPasoAPaso) {
    struct Caso {
        const char* linea;
        std::string mensaje;
        int breveInstruccion, breveCiclo;
    };
    const Caso casos[] = {
        {"F6-", "", 1, 0},    {"F6 +", "", 0, 0},       {"F6,-", "", 1, 0},      {"F7 -", "", 1, 1},
        {"F7+", "", 1, 0},    {"F6+XYZ", "", 0, 0},     {"F 6+", ERRONEO, 0, 0}, {"F8+", ERRONEO, 0, 0},
        {"F", ERRONEO, 0, 0}, {"F6*", PARAMETRO, 0, 0}, {"F6", PARAMETRO, 0, 0}, {"F7 X-", PARAMETRO, 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
        EXPECT_EQ(estado.breveInstruccion(), c.breveInstruccion) << c.linea;
        EXPECT_EQ(estado.breveCiclo(), c.breveCiclo) << c.linea;
    }
}

TEST_F(ComandosModo, ProtocoloYVelocidadDeLaImpresoraSerie) {
    // Each line after "PI D" and "VI 6"; the setting holds in every configuration, and a refused
    // line changes nothing.
    struct Caso {
        const char* linea;
        std::string mensaje;
        int protocolo, divisorBit;
    };
    const Caso casos[] = {
        {"PI X", "", 1, 3},
        {"PI,D", "", 0, 3},
        {"PI", ERRONEO, 0, 3},
        {"PI Y", ERRONEO, 0, 3},
        {"PI XD", ERRONEO, 0, 3},
        {"PI X D", ERRONEO, 0, 3},
        {"VI18", "", 0, 1},
        {"VI 6", "", 0, 3},
        {"VI 9", VELOCIDAD_NO_DEFINIDA, 0, 3},
        {"VI 99999999999", VELOCIDAD_NO_DEFINIDA, 0, 3},
        {"VI", ERRONEO, 0, 3},
        {"VI X", ERRONEO, 0, 3},
        {"VI -6", ERRONEO, 0, 3},
        {"VI 6 18", ERRONEO, 0, 3},
    };
    for (int configuracion : {CONFIGURACION_0, CONFIGURACION_4}) {
        tablaElementos.cambiaConfiguracion(configuracion, 0);
        for (const Caso& c : casos) {
            impSerie.fijaProtocolo(0);
            impSerie.fijaVelocidad(6);
            estado.fijaVelocidad(15);
            EXPECT_EQ(ejecuta(c.linea), mensaje(c.mensaje)) << c.linea;
            EXPECT_EQ(impSerie.protocolo(), c.protocolo) << c.linea;
            EXPECT_EQ(impSerie.divisorBit(), c.divisorBit) << c.linea;
            EXPECT_EQ(estado.velocidad(), 15) << c.linea;
            EXPECT_EQ(estado.pantalla(), PANTALLA_CPU) << c.linea;
        }
    }
}

TEST_F(ComandosModo, DespachoPorLaPrimeraLetraYFinDelPrograma) {
    struct Caso {
        const char* linea;
        std::string mensaje;
        int respuesta;
    };
    const Caso casos[] = {
        {"", "", 0},
        {" , ,", "", 0},
        {"X", NO_RECONOCIDO, 0},
        {"Z 12", NO_RECONOCIDO, 0},
        {"5", NO_RECONOCIDO, 0},
        {"*", NO_RECONOCIDO, 0},
        {"\tV 5", NO_RECONOCIDO, 0},
        {"Q", "", 1},
        {"QUIT", "", 1},
        {"Q ,", "", 1},
        {" ,QUIT, ", "", 1},
        {"Q UIT", ERRONEO, 0},
        {"QUITX", ERRONEO, 0},
        {"Q X", ERRONEO, 0},
        {"QU", ERRONEO, 0},
        {"QUIT X", ERRONEO, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ejecuta(c.linea, c.respuesta), mensaje(c.mensaje)) << c.linea;
    // A leading blank and comma do not change the command.
    EXPECT_EQ(ejecuta(" , V 9"), mensaje(""));
    EXPECT_EQ(estado.velocidad(), 9);
}

TEST_F(ComandosModo, TrasLaDemostracionTodoVuelveAlPrincipio) {
    const std::vector<uint8_t> inicio = sondas::copia();
    ejecuta("C 3");
    ejecuta("P 1");
    ejecuta("V 4");
    ejecuta("+R");
    ejecuta("+C");
    registroIP = 0x1234;
    pantalla.imprime("algo", 0);
    pantalla.imprime("más", 0);

    monitor.restableceTrasDemostracion();
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_0);
    EXPECT_EQ(estado.pantalla(), PANTALLA_CPU);
    EXPECT_EQ(estado.velocidad(), 15);
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(estado.modoEjecucion(), MODO_LENTO);
    EXPECT_EQ(estado.instruccionCompleta(), 1);
    EXPECT_EQ(registroIP.valor(), 0x2000);
    EXPECT_EQ(pantalla.lineaActual(), 0);
    // The machine and the panel as at the start.
    EXPECT_TRUE(sondas::iguales(inicio, sondas::copia(), 0, 0, 639, 395));
    EXPECT_TRUE(sondas::iguales(inicio, sondas::copia(), 510, 415, 639, 479));
}

} // namespace
