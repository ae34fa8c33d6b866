// The status panel and the help band: each help line's text and when it is drawn again, the mode
// letters, the P, C and V boxes and the trigger lamps.
#include <gtest/gtest.h>

#include "apoyo/SondasPagina.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"

namespace {

// Checks what Ayuda draws by reading the pixels of the page. For the help lines and the mode
// letters a test first draws the expected picture with plain bgi calls, keeps a copy, clears the
// page, runs the Ayuda method and compares the rectangle that matters. Other tests probe single
// pixels or count a colour, and a clean page after a call shows that a redraw was skipped. ayuda
// and estado are globals, so the fixture gives each test a new Ayuda and known state values.
class Panel : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        ayuda = Ayuda(plantillaAyuda);
        estado.pantalla() = PANTALLA_CPU;
        estado.configuracion() = CONFIGURACION_1;
        // 15 is also what box V shows in a new Ayuda, so a test that leaves the speed alone sees
        // that box undrawn.
        estado.fijaVelocidad(15);
        estado.modoEjecucion() = MODO_LENTO;
        estado.instruccionCompleta() = 1;
        estado.disparoArmado() = 0;
        estado.disparado() = 0;
        estado.capturaFinalizada() = 0;
    }
};

using Muestra = void (Ayuda::*)();

struct LineaAyuda {
    const char* nombre;
    Muestra muestra;
    int id;
    // Whether the line is drawn again when estado.repintaTodo() is set, although it is already the
    // current one.
    bool otraVezConRepintaTodo;
    const char* texto;
    const char* textoDerecha; // at (500, 469)
};

const LineaAyuda LINEAS[] = {
    {"muestraEjecucion", &Ayuda::muestraEjecucion, 1, true,
     "ESC: FINALIZA  +/- : AUMENTA/DISMINUYE VELOCIDAD  F5: IMPRESORA  F9: CAMBIA PANTALLA  0..7: CONMUTA "
     "MSWITCH",
     nullptr},
    {"muestraMonitor", &Ayuda::muestraMonitor, 2, true,
     "F1: HELP  F3: BUFFER DE COMANDOS  F5: IMPRESORA  F6: C.INST. A C.INST.  F7: CICLO A CICLO  ESC: BORRA "
     "LINEA",
     nullptr},
    {"muestraEdicion", &Ayuda::muestraEdicion, 4, true, "    F1: HELP", "|      ESC: FIN "},
    {"muestraAnalizador", &Ayuda::muestraAnalizador, 8, false,
     "     F1:HELP                           F3:BUFFER DE COMANDOS                           Esc:BORRA LINEA",
     nullptr},
    {"muestraVisor", &Ayuda::muestraVisor, 9, false,
     " F1 : HELP                                                                        |       Esc : FIN  ",
     nullptr},
    {"muestraGuias", &Ayuda::muestraGuias, 10, false,
     " <- y ->: MUEVEN LAS GUIAS     Inicio: FIJA 1º GUIA     Fin: FIJA 2ª GUIA    Intro: AMPLIACION     "
     "Esc:FIN",
     nullptr},
    {"muestraFiltro", &Ayuda::muestraFiltro, 11, false,
     " Cursores: MUEVEN EL RECTANGULO SELECCIONADOR    Ins: SELECCIONA SEÑAL    Supr:BORRA SELECCION    "
     "Esc:FIN",
     nullptr},
    {"muestraDisparo", &Ayuda::muestraDisparo, 12, false,
     " F1 : HELP                                                                        |         Esc : Fin ",
     nullptr},
};

// The help band as it should look: the blue strip and the texts in white, font 2, size 4.
std::vector<uint8_t> bandaEsperada(const char* texto, const char* textoDerecha) {
    // Wipes the page that the tested code also draws on, so the reference must be built first and
    // the page cleared again before the call under test.
    sondas::limpia();
    bgi::setfillstyle(1, 1);
    bgi::bar(5, 470, 635, 479);
    // The texts start at y 469, one row above the strip, so a comparison from 470 would miss their
    // first row.
    sondas::textoReferencia(8, 469, 15, 2, 4, texto);
    if (textoDerecha != nullptr) sondas::textoReferencia(500, 469, 15, 2, 4, textoDerecha);
    return sondas::copia();
}

TEST_F(Panel, CadaLineaDeAyudaEscribeSuTextoEnLaBanda) {
    for (const LineaAyuda& l : LINEAS) {
        const auto esperada = bandaEsperada(l.texto, l.textoDerecha);
        sondas::limpia();
        // A new Ayuda has no line on show yet, so the call cannot be skipped as a repeat.
        ayuda = Ayuda(plantillaAyuda);
        (ayuda.*l.muestra)();
        EXPECT_EQ(ayuda.lineaAyuda(), l.id) << l.nombre;
        EXPECT_TRUE(sondas::iguales(sondas::copia(), esperada, 0, 460, 639, 479)) << l.nombre;
        // Guards against an empty match: if neither drawing produced any text, the comparison
        // alone would still pass.
        EXPECT_GT(sondas::cuenta(5, 470, 635, 479, 15), 0) << l.nombre;
    }
}

TEST_F(Panel, LaMismaLineaNoSeDibujaDosVecesSalvoLasDelMonitorEnUnRepintado) {
    for (const LineaAyuda& l : LINEAS) {
        ayuda = Ayuda(plantillaAyuda);
        (ayuda.*l.muestra)();
        sondas::limpia();
        (ayuda.*l.muestra)();
        EXPECT_EQ(sondas::pintados(), 0) << l.nombre;
        estado.repintaTodo() = 1;
        (ayuda.*l.muestra)();
        // Works both ways: rows marked true must draw something, rows marked false must draw
        // nothing even with the flag set.
        EXPECT_EQ(sondas::pintados() > 0, l.otraVezConRepintaTodo) << l.nombre;
    }
}

TEST_F(Panel, EnCronogramasLaAyudaDeEjecucionHablaDeLasSenales) {
    estado.modoCronogramas() = 1;
    const auto esperada =
        bandaEsperada("ESC: FINALIZA  +/- : AUMENTA/DISMINUYE VELOCIDAD  0..7:CONMUTA MSWITCHES     "
                      "AVPAG/REPAG: VER OTRAS SEÑALES",
                      nullptr);
    sondas::limpia();
    estado.modoCronogramas() = 1;
    ayuda.muestraEjecucion();
    EXPECT_EQ(ayuda.lineaAyuda(), 1);
    EXPECT_TRUE(sondas::iguales(sondas::copia(), esperada, 0, 460, 639, 479));
}

TEST_F(Panel, LasLetrasDelModo) {
    struct Modo {
        int modoEjecucion, instruccionCompleta;
        const char* letras;
    };
    // In execution mode 0 the letters depend on instruccionCompleta: 1 gives "-" and 0 gives "+F".
    // The other modes are tried with 1.
    const Modo modos[] = {{0, 1, "-"}, {0, 0, "+F"}, {1, 1, "+P"}, {2, 1, "+L"}, {3, 1, "+R"}, {4, 1, "+"}};
    for (const Modo& m : modos) {
        sondas::limpia();
        bgi::setfillstyle(1, 8);
        bgi::bar(578, 439, 609, 448);
        sondas::textoReferencia(591, 437, 15, 2, 4, m.letras);
        const auto esperada = sondas::copia();

        sondas::limpia();
        ayuda = Ayuda(plantillaAyuda);
        estado.modoEjecucion() = m.modoEjecucion;
        estado.instruccionCompleta() = m.instruccionCompleta;
        estado.repintaTodo() = 1;
        ayuda.pinta();
        // Only the box is compared, since pinta draws the whole panel and the reference holds
        // nothing but the box.
        EXPECT_TRUE(sondas::iguales(sondas::copia(), esperada, 578, 439, 609, 448)) << m.letras;
    }
}

TEST_F(Panel, UnRepintadoMuestraElPanelYLasTresCajasConElEstado) {
    estado.pantalla() = PANTALLA_PERIFERICOS;
    estado.configuracion() = CONFIGURACION_3;
    estado.fijaVelocidad(20);
    estado.repintaTodo() = 1;
    ayuda.pinta();
    EXPECT_EQ(ayuda.cajaPantalla().valor(), 1);
    EXPECT_EQ(ayuda.cajaConfiguracion().valor(), 3);
    EXPECT_EQ(ayuda.cajaVelocidad().valor(), 20);
    // The panel's blue body, its border and the three grey boxes.
    EXPECT_EQ(bgi::getpixel(520, 445), 1);
    EXPECT_EQ(bgi::getpixel(516, 445), 9);
    EXPECT_EQ(bgi::getpixel(560, 444), 8);
    EXPECT_EQ(bgi::getpixel(560, 458), 8);
    EXPECT_EQ(bgi::getpixel(605, 458), 8);
    EXPECT_GT(sondas::cuenta(551, 420, 590, 434, 15), 0) << "ESTADO";
}

TEST_F(Panel, EnCronogramasSinRepintadoSoloLasCajasQueCambian) {
    // In this mode, without a repaint, pinta leaves the panel body out and redraws a box only if
    // its value differs from the state: C goes from 0 to 3, while P and V already match.
    estado.modoCronogramas() = 1;
    estado.configuracion() = CONFIGURACION_3; // box C shows 0, P and V show the state's 0 and 15
    ayuda.pinta();
    EXPECT_EQ(estado.modoCronogramas(), 1);
    EXPECT_GT(sondas::cuenta(531, 453, 562, 462, 8), 0) << "box C drawn";
    EXPECT_EQ(sondas::cuenta(531, 439, 562, 448, 8), 0) << "box P unchanged, not drawn";
    EXPECT_EQ(sondas::cuenta(578, 453, 609, 462, 8), 0) << "box V unchanged, not drawn";
    EXPECT_EQ(bgi::getpixel(520, 445), 0) << "no panel";
    // The lamp areas are cleared on every call.
    EXPECT_EQ(bgi::getpixel(520, 425), 1);
    EXPECT_EQ(bgi::getpixel(620, 430), 1);
}

TEST_F(Panel, LasLamparasDelDisparo) {
    estado.disparoArmado() = 1;
    estado.disparado() = 1;
    ayuda.pinta();
    EXPECT_EQ(bgi::getpixel(543, 430), 10) << "dis lit";
    EXPECT_EQ(bgi::getpixel(597, 430), 1) << "fin not yet";
    EXPECT_EQ(bgi::getpixel(540, 426), 8);
    EXPECT_EQ(bgi::getpixel(601, 433), 8);
    EXPECT_GT(sondas::cuenta(520, 421, 538, 434, 15), 0) << "dis";
    EXPECT_GT(sondas::cuenta(605, 421, 623, 434, 15), 0) << "fin";

    estado.capturaFinalizada() = 1;
    ayuda.pinta();
    EXPECT_EQ(bgi::getpixel(597, 430), 10);

    // disparado and capturaFinalizada are still 1, so this shows that disarming alone puts out
    // both lamps.
    estado.disparoArmado() = 0;
    ayuda.pinta();
    // The whole area must be colour 1: x 517 to 551 is 35 columns and y 421 to 434 is 14 rows, 490
    // pixels. One pixel left over from the lamp or its label breaks the count.
    EXPECT_EQ(sondas::cuenta(517, 421, 551, 434, 1), 35 * 14);
    EXPECT_EQ(sondas::cuenta(590, 421, 623, 434, 1), 34 * 14);
}

TEST_F(Panel, LaVelocidadSeDibujaSoloCuandoCambia) {
    estado.fijaVelocidad(16);
    ayuda.actualizaVelocidad();
    EXPECT_EQ(ayuda.cajaVelocidad().valor(), 16);
    EXPECT_GT(sondas::cuenta(578, 453, 609, 462, 8), 0);
    // Cleared so that any painting counted next comes from the second call, which finds 16 already
    // in the box.
    sondas::limpia();
    ayuda.actualizaVelocidad();
    EXPECT_EQ(sondas::pintados(), 0);
}

} // namespace
