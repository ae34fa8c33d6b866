// The real tavix, headless, driven from its command line: the speed, mode, screen and
// configuration commands seen in the status panel and the machine picture, the console's echo and
// answers, F3's recall, and Q ending the program. Each check reads a PNG dump of the page and
// compares it with the places the picture is drawn at, or with a reference drawn in this process
// from the values the page should show.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "PaginaPng.h"
#include "PruebaTavix.h"
#include "ReferenciasPagina.h"
#include "ZonasPagina.h"
#include "apoyo/SondasPagina.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"

namespace {

using namespace arranque;

// The machine (everything above the console) and the panel's mode field.
constexpr Zona MAQUINA = {0, 0, 639, 395};
constexpr Zona CAMPO_MODO = {578, 439, 609, 448};
// The mode field showing these letters, drawn straight through the kit.
Pagina campoModo(const char* letras) {
    sondas::limpia();
    bgi::setfillstyle(1, 8);
    bgi::bar(CAMPO_MODO.x1, CAMPO_MODO.y1, CAMPO_MODO.x2, CAMPO_MODO.y2);
    sondas::textoReferencia(591, 437, 15, 2, 4, letras);
    return sondas::copia();
}

class ComandosTavix : public PruebaTavix {};

TEST_F(ComandosTavix, LaVelocidadSeFijaDe0a31YFueraDeRangoSeRechaza) {
    const Ejecucion e = ejecuta("volcado inicio.png\n"
                                "teclas \"V 32\"\ntecla INTRO\ninactivo\nvolcado v32.png\n"
                                "teclas \"v 20\"\ntecla INTRO\ninactivo\nvolcado v20.png\n"
                                "teclas \"V 99999999999\"\ntecla INTRO\ninactivo\nvolcado enorme.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina inicio = volcado("inicio");
    const Pagina v32 = volcado("v32");
    const Pagina v20 = volcado("v20");
    const Pagina enorme = volcado("enorme");
    const Pagina con15 = panel(0, 0, 15);
    const Pagina con20 = panel(0, 0, 20);
    ASSERT_FALSE(iguales(con15, con20, CAJA_V));

    EXPECT_TRUE(iguales(inicio, con15, CAJA_V));
    EXPECT_TRUE(iguales(v32, con15, CAJA_V));
    EXPECT_TRUE(iguales(v32, consola({">V 32", "La velocidad debe estar entre 0 y 31.", ">_"}), CONSOLA));
    EXPECT_TRUE(iguales(v20, con20, CAJA_V));
    // A huge number is refused whole, not taken modulo anything: the box stays at 20.
    EXPECT_TRUE(iguales(enorme, con20, CAJA_V));
    EXPECT_TRUE(iguales(enorme,
                        consola({">V 32", "La velocidad debe estar entre 0 y 31.", ">v 20", ">V 99999999999",
                                 "La velocidad debe estar entre 0 y 31.", ">_"}),
                        CONSOLA));
    // Nothing else of the picture changes.
    EXPECT_TRUE(iguales(inicio, v20, MAQUINA));
    EXPECT_TRUE(iguales(inicio, v20, CAJA_P));
    EXPECT_TRUE(iguales(inicio, v20, CAJA_C));
}

TEST_F(ComandosTavix, ElModoDeRegistrosSeVeEnElPanel) {
    const Ejecucion e = ejecuta("volcado inicio.png\n"
                                "teclas \"+R\"\ntecla INTRO\ninactivo\nvolcado registros.png\n"
                                "teclas \"+ x\"\ntecla INTRO\ninactivo\nvolcado error.png\n"
                                "teclas \"-\"\ntecla INTRO\ninactivo\nvolcado lento.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina registros = volcado("registros");
    EXPECT_TRUE(iguales(volcado("inicio"), campoModo("-"), CAMPO_MODO));
    EXPECT_TRUE(iguales(registros, campoModo("+R"), CAMPO_MODO));
    EXPECT_TRUE(iguales(volcado("error"), campoModo("+R"), CAMPO_MODO));
    EXPECT_TRUE(
        iguales(volcado("error"), consola({">+R", ">+ x", "Parámetro no reconocido.", ">_"}), CONSOLA));
    EXPECT_TRUE(iguales(volcado("lento"), campoModo("-"), CAMPO_MODO));
    EXPECT_TRUE(iguales(volcado("inicio"), registros, MAQUINA));
}

TEST_F(ComandosTavix, LaPantallaUnoMuestraLosPerifericosYLaCeroVuelve) {
    const Ejecucion e = ejecuta("volcado inicio.png\n"
                                "teclas \"P 1\"\ntecla INTRO\ninactivo\nvolcado p1.png\n"
                                "teclas \"P 2\"\ntecla INTRO\ninactivo\nvolcado p2.png\n"
                                "teclas \"P0\"\ntecla INTRO\ninactivo\nvolcado p0.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina inicio = volcado("inicio");
    const Pagina p1 = volcado("p1");
    const Pagina p0 = volcado("p0");
    ASSERT_FALSE(p1.empty());
    auto pixel = [](const Pagina& p, int x, int y) { return p[y * 640 + x]; };
    // Screen 0: the CPU box's border at (1, 3), 389 by 390; screen 1: the CPU box at (225, 10),
    // 120 by 145, and the interrupt controller in green to its right.
    EXPECT_NE(pixel(inicio, 200, 3), 0);
    EXPECT_NE(pixel(inicio, 390, 200), 0);
    EXPECT_NE(pixel(p1, 225, 80), 0);
    EXPECT_NE(pixel(p1, 345, 80), 0);
    EXPECT_EQ(pixel(p1, 390, 200), pixel(p1, 420, 250));
    EXPECT_GT(sondas::cuenta(p1, 400, 15, 480, 150, 2), 1000);
    EXPECT_EQ(sondas::cuenta(inicio, 400, 15, 480, 150, 2), 0);
    EXPECT_TRUE(iguales(p1, panel(1, 0, 15), CAJA_P));
    // P 2 is refused and leaves screen 1.
    EXPECT_TRUE(iguales(volcado("p2"), p1, MAQUINA));
    EXPECT_TRUE(iguales(volcado("p2"), consola({">P 1", ">P 2", "Comando erróneo.", ">_"}), CONSOLA));
    // Back on screen 0: the picture of the start.
    EXPECT_TRUE(iguales(p0, inicio, MAQUINA));
    EXPECT_TRUE(iguales(p0, panel(0, 0, 15), CAJA_P));
}

TEST_F(ComandosTavix, LaConfiguracionSoloSeRepintaEnLaPantallaUno) {
    const Ejecucion e = ejecuta("volcado inicio.png\n"
                                "teclas \"P 1\"\ntecla INTRO\ninactivo\nvolcado p1c0.png\n"
                                "teclas \"P 0\"\ntecla INTRO\n"
                                "teclas \"C 3\"\ntecla INTRO\ninactivo\nvolcado p0c3.png\n"
                                "teclas \"P 1\"\ntecla INTRO\ninactivo\nvolcado p1c3.png\n"
                                "teclas \"C0\"\ntecla INTRO\ninactivo\nvolcado p1c0otra.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina p1c0 = volcado("p1c0");
    const Pagina p1c3 = volcado("p1c3");
    // On screen 0 only the panel's C box changes.
    EXPECT_TRUE(iguales(volcado("p0c3"), volcado("inicio"), MAQUINA));
    EXPECT_TRUE(iguales(volcado("p0c3"), panel(0, 3, 15), CAJA_C));
    // Screen 1 in configuration 3 shows the DMA controller's pins below the decoders; on screen 1
    // a new configuration is drawn at once.
    EXPECT_FALSE(iguales(p1c0, p1c3, MAQUINA));
    EXPECT_GT(sondas::cuenta(p1c3, 160, 285, 200, 380, 15), 50);
    EXPECT_EQ(sondas::cuenta(p1c0, 160, 285, 200, 380, 15), 0);
    EXPECT_TRUE(iguales(p1c3, panel(1, 3, 15), CAJA_C));
    EXPECT_TRUE(iguales(volcado("p1c0otra"), p1c0, MAQUINA));
    EXPECT_TRUE(iguales(volcado("p1c0otra"), panel(1, 0, 15), CAJA_C));
}

TEST_F(ComandosTavix, F3RecuperaLaUltimaLineaTalComoSeEscribio) {
    const Ejecucion e = ejecuta("teclas \"x 2000,, \"\ntecla INTRO\ntecla F3\ninactivo\nvolcado f3.png\n"
                                "teclas \"9\"\ntecla ESC\ninactivo\nvolcado esc.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_TRUE(
        iguales(volcado("f3"), consola({">x 2000,, ", "Comando no reconocido.", ">x 2000,, _"}), CONSOLA));
    EXPECT_TRUE(iguales(volcado("esc"), consola({">x 2000,, ", "Comando no reconocido.", ">_"}), CONSOLA));
}

TEST_F(ComandosTavix, QAcabaElProgramaConCodigo0) {
    // The program ends at Q by itself: the wait after it is never reached, nor the dump.
    const Ejecucion e = ejecuta("teclas \"Q UIT\"\ntecla INTRO\ninactivo\nvolcado antes.png\n"
                                "teclas \"q\"\ntecla INTRO\nespera 8000\nvolcado despues.png\n");
    EXPECT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(e.errores, "");
    EXPECT_LT(e.segundos, 6.0);
    EXPECT_TRUE(iguales(volcado("antes"), consola({">Q UIT", "Comando erróneo.", ">_"}), CONSOLA));
    EXPECT_FALSE(fs::exists(carpeta / "despues.png"));
}

} // namespace
