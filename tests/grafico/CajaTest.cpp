// The picture classes: which operations draw under which state (the gates), the box and frame
// geometry, the highlight flags and template assignment.
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "PlantillasPrueba.h"
#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "grafico/Caja.h"
#include "grafico/CajaActiva.h"
#include "grafico/CajaComposicion.h"
#include "grafico/CajaComposicionActiva.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/RegB.h"
#include "grafico/RegBexterno.h"
#include "grafico/RegX.h"

namespace {

// The gate tests run each paint operation under fixed states and check whether pixels appear.
// Every scenario after the first changes exactly one field from the all-favourable one, so a 0 in
// a later column names the single condition that stops an operation. Each Caso pairs an operation
// with its expected row of draws. The other tests probe pixels for box and frame geometry, read
// back the highlight flags, and check which fields a template assignment may replace. They share
// the global estado and the picture that sondas inspects, so both must be set up before drawing.
struct Escenario {
    const char* nombre;
    int presente, visible, repintaTodo, modoCronogramas, modoActual;
};

// The columns of the gate table.
constexpr Escenario ESCENARIOS[] = {
    {"todo a favor", 1, 1, 1, 0, 0},    {"no presente", 0, 1, 1, 0, 0}, {"no visible", 1, 0, 1, 0, 0},
    {"sin repintaTodo", 1, 1, 0, 0, 0}, {"cronogramas", 1, 1, 1, 1, 0}, {"nivel 1", 1, 1, 1, 0, 1},
    {"nivel 4", 1, 1, 1, 0, 4},
};

// The operation builds its object with the flags given and calls the operation on it.
using Operacion = std::function<void(int presente, int visible)>;

// The flags are set after construction, so they override whatever the constructor left in them.
// The object comes back by value and lives until the end of the full expression, long enough for
// the operation chained onto it.
template <class T, class P> T construye(const P& plantilla, int presente, int visible) {
    T objeto(plantilla);
    objeto.fijaPresente(presente);
    objeto.fijaVisible(visible);
    return objeto;
}

// dibuja is indexed by scenario number, so its length must match ESCENARIOS: a new scenario needs
// one more character in every row, and reordering the scenarios means reordering every string.
struct Caso {
    const char* operacion;
    Operacion hace;
    // One character per scenario, in the order of ESCENARIOS: 1 draws, 0 draws nothing.
    const char* dibuja;
};

constexpr PlantillaPantalla consola = {
    {1, 1, {{5, 400, 0, 1, 495, 68}, 15, 1, 0}, 15, 1, 4}, 6, 6, 60, 0, 0, 0, 0, 10, 0, 1, 15, 0};

// Read a row by its zeros. "1000011" for CajaConEtiqueta::pinta needs the box present and visible,
// repintaTodo set and cronogramas off, whatever the level. "1101000" for activa and desactiva
// ignores presence and repintaTodo, but is blocked at levels 1 and 4. "1110111" for
// Pantalla::pinta depends on repintaTodo alone.
const Caso CASOS[] = {
    {"Caja::pinta", [](int p, int v) { construye<Caja>(plantillas::caja(), p, v).pinta(); }, "1111111"},
    {"CajaActiva::pinta",
     [](int p, int v) {
         construye<CajaActiva>(PlantillaCajaActiva{plantillas::caja(), 0, 12, 4, 4}, p, v).pinta();
     },
     "1111111"},
    {"CajaActiva::pintaActiva",
     [](int p, int v) {
         construye<CajaActiva>(PlantillaCajaActiva{plantillas::caja(), 0, 12, 4, 4}, p, v).pintaActiva();
     },
     "1111111"},
    {"CajaConEtiqueta::pinta",
     [](int p, int v) { construye<CajaConEtiqueta>(plantillas::cajaConEtiqueta(), p, v).pinta(); },
     "1000011"},
    {"CajaComposicion::pinta",
     [](int p, int v) { construye<CajaComposicion>(plantillas::cajaConEtiqueta(), p, v).pinta(); },
     "1111111"},
    {"CajaEtiquetaActiva::pinta",
     [](int p, int v) { construye<CajaEtiquetaActiva>(plantillas::cajaEtiquetaActiva(), p, v).pinta(); },
     "1001011"},
    {"CajaEtiquetaActiva::activa",
     [](int p, int v) { construye<CajaEtiquetaActiva>(plantillas::cajaEtiquetaActiva(), p, v).activa(); },
     "1101000"},
    {"CajaEtiquetaActiva::desactiva",
     [](int p, int v) { construye<CajaEtiquetaActiva>(plantillas::cajaEtiquetaActiva(), p, v).desactiva(); },
     "1101000"},
    {"CajaComposicionActiva::pinta",
     [](int p, int v) { construye<CajaComposicionActiva>(plantillas::cajaEtiquetaActiva(), p, v).pinta(); },
     "1111111"},
    {"CajaComposicionActiva::activa",
     [](int p, int v) { construye<CajaComposicionActiva>(plantillas::cajaEtiquetaActiva(), p, v).activa(); },
     "1111111"},
    {"CajaComposicionActiva::desactiva",
     [](int p, int v) {
         // The box is fresh and was never highlighted, yet the row expects drawing in every
         // scenario: desactiva repaints without first asking whether there is a highlight to
         // remove.
         construye<CajaComposicionActiva>(plantillas::cajaEtiquetaActiva(), p, v).desactiva();
     },
     "1111111"},
    {"RegBComposicion::pinta",
     [](int p, int v) { construye<RegBComposicion>(plantillas::regB("V", 15), p, v).pinta(); }, "1111111"},
    {"RegBexterno::pinta",
     [](int p, int v) { construye<RegBexterno>(plantillas::regB("LEDS", 3), p, v).pinta(); }, "1111111"},
    {"RegB::pinta", [](int p, int v) { construye<RegB>(plantillas::regB("IR", 0), p, v).pinta(); },
     "1001010"},
    {"RegX::pinta", [](int p, int v) { construye<RegX>(plantillas::regX("IP", 0x2000), p, v).pinta(); },
     "1001010"},
    {"RegX::activa", [](int p, int v) { construye<RegX>(plantillas::regX("IP", 0x2000), p, v).activa(); },
     "1101000"},
    {"RegX::desactiva",
     [](int p, int v) { construye<RegX>(plantillas::regX("IP", 0x2000), p, v).desactiva(); }, "1101000"},
    {"RegX::muestraTexto",
     [](int p, int v) { construye<RegX>(plantillas::regX("IP", 0x2000), p, v).muestraTexto("12"); },
     "1101010"},
    {"Fondo::pinta", [](int p, int v) { construye<Fondo>(plantillas::fondo, p, v).pinta(); }, "1100011"},
    {"Pines::pinta", [](int p, int v) { construye<Pines>(plantillas::pin, p, v).pinta(); }, "1000011"},
    {"HoldInt::pinta", [](int p, int v) { construye<HoldInt>(plantillas::indicador, p, v).pinta(); },
     "1001010"},
    {"HoldInt::activa", [](int p, int v) { construye<HoldInt>(plantillas::indicador, p, v).activa(); },
     "1001010"},
    {"Pantalla::pinta", [](int p, int v) { construye<Pantalla>(consola, p, v).pinta(); }, "1110111"},
};

TEST(PuertasPintura, CadaOperacionDibujaSoloCuandoSuPuertaPasa) {
    RelojFalso reloj;
    for (const Caso& caso : CASOS) {
        for (std::size_t e = 0; e < std::size(ESCENARIOS); ++e) {
            const Escenario& s = ESCENARIOS[e];
            // Wipe the picture before each pair, or pixels from the previous operation would count
            // as this one's. The three state fields are written afterwards and all of them every
            // time, so no scenario inherits a value from the one before.
            sondas::limpia();
            estado.repintaTodo() = s.repintaTodo;
            estado.modoCronogramas() = s.modoCronogramas;
            estado.modoActual() = s.modoActual;
            caso.hace(s.presente, s.visible);
            // One pixel is enough to count as drawing; what was drawn is left to the geometry
            // tests below.
            const bool dibujo = sondas::pintados() > 0;
            // A non-fatal check, so one run reports every failing pair of operation and scenario.
            EXPECT_EQ(dibujo, caso.dibuja[e] == '1') << caso.operacion << " con " << s.nombre;
        }
    }
}

// The wipe runs before each TEST_F only. A test that draws a second, independent picture calls
// limpia again, and the plain TEST suites must call it themselves when they inspect pixels.
class Cajas : public ::testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }
};

TEST_F(Cajas, LaSombraCaeHaciaSuDireccionTantosPixelesComoLaProfundidad) {
    struct Sombra {
        int direccion;
        int x, y; // a pixel of the shadow outside the body
    };
    // Body (100, 100)-(140, 120), depth 5.
    const Sombra casos[] = {{0, 143, 97}, {1, 97, 97}, {2, 143, 123}, {3, 97, 123}};
    for (const Sombra& c : casos) {
        sondas::limpia();
        Caja(plantillas::caja(100, 100, 40, 20, 5, 0, c.direccion, 4)).pinta();
        EXPECT_EQ(bgi::getpixel(c.x, c.y), 4) << "direccion " << c.direccion;
        EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO) << "direccion " << c.direccion;
        // For directions 1 and 3 the shifted shadow also covers x 100, so a border still coloured
        // 15 shows that the body is painted over the shadow.
        EXPECT_EQ(bgi::getpixel(100, 110), 15) << "borde, direccion " << c.direccion;
    }
    // Down-right, depth 5: the shadow spans (105, 105)-(145, 125) and nothing beyond.
    sondas::limpia();
    Caja(plantillas::caja(100, 100, 40, 20, 5, 0, 2, 4)).pinta();
    EXPECT_EQ(bgi::getpixel(145, 125), 4);
    EXPECT_EQ(bgi::getpixel(146, 125), 0);
    EXPECT_EQ(bgi::getpixel(145, 126), 0);
    // This point is below the body but left of 105, where the shadow starts: the shadow is the
    // body's rectangle shifted by the depth, not a larger rectangle behind it.
    EXPECT_EQ(bgi::getpixel(103, 123), 0);
}

TEST_F(Cajas, SinSombraNiTresDLaProfundidadEsElNumeroDeMarcos) {
    // Direction 4 casts no shadow, so the depth of 3 becomes three nested frames, each one pixel
    // further in, and the fill is left with x 103 to 137.
    Caja(plantillas::caja(100, 100, 40, 20, 3, 0, 4)).pinta();
    // Three frames: borders at 100, 101 and 102 on the left, the innermost ends at 138 on the right.
    for (int x : {100, 101, 102, 138, 139, 140})
        EXPECT_EQ(bgi::getpixel(x, 110), 15) << x;
    EXPECT_EQ(bgi::getpixel(103, 110), plantillas::RELLENO);
    EXPECT_EQ(bgi::getpixel(137, 110), plantillas::RELLENO);
    EXPECT_EQ(bgi::getpixel(120, 102), 15);
    EXPECT_EQ(bgi::getpixel(120, 103), plantillas::RELLENO);

    sondas::limpia();
    // With depth 0 there is no frame, and the fill is missing too: the whole picture stays blank.
    Caja(plantillas::caja(100, 100, 40, 20, 0, 0, 4)).pinta();
    EXPECT_EQ(sondas::pintados(), 0);
}

TEST_F(Cajas, ResaltarANivel1SoloMarcaYElRepintadoPosteriorLoMuestra) {
    CajaEtiquetaActiva caja(plantillas::cajaEtiquetaActiva());
    estado.modoActual() = NIVEL_PERIFERICOS;
    // At this level activa still sets the flag on the box and on its label, but leaves the screen
    // alone; the highlight waits for the next pinta that passes its gate.
    caja.activa();
    EXPECT_EQ(sondas::pintados(), 0);
    EXPECT_EQ(caja.activada(), 1);
    EXPECT_EQ(caja.etiqueta().activada(), 1);

    estado.modoActual() = NIVEL_NINGUNO;
    caja.pinta();
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO_ACTIVO);
    EXPECT_EQ(bgi::getpixel(200, 109), plantillas::BARRA_ACTIVA);

    caja.desactiva();
    EXPECT_EQ(caja.activada(), 0);
    EXPECT_EQ(caja.etiqueta().activada(), 0);
    caja.pinta();
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO);
    EXPECT_EQ(bgi::getpixel(200, 109), plantillas::BARRA);
}

TEST_F(Cajas, EnCronogramasLasCajasSinPuertaSiguenDibujando) {
    estado.modoCronogramas() = 1;
    // The gate table only proves that something was drawn; here the fill colour shows that activa
    // and desactiva each paint the right look at once, with no pinta in between.
    CajaComposicionActiva f10(plantillas::cajaEtiquetaActiva());
    f10.activa();
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO_ACTIVO);
    f10.desactiva();
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO);
}

TEST(AsignacionPlantillas, LasClasesDeDibujoAsignanTodoMenosLasBanderas) {
    CajaEtiquetaActiva caja(plantillas::cajaEtiquetaActiva());
    caja.fijaPresente(0);
    caja.fijaVisible(0);
    caja.activa();
    PlantillaCajaEtiquetaActiva otra = plantillas::cajaEtiquetaActiva("CD");
    // The new x sits in the innermost bar and the new text in the label, so the checks below need
    // the assignment to reach both nested parts.
    otra.caja.caja.marco.barra.x = 300;
    caja = otra;
    EXPECT_EQ(caja.x(), 300);
    EXPECT_STREQ(caja.etiqueta().texto(), "CD");
    // The box was marked absent, yet it took the new position and text: unlike the classes in the
    // next test, this one does not test presence before assigning.
    EXPECT_EQ(caja.presente(), 0);
    EXPECT_EQ(caja.visible(), 0);
    // The highlight comes from the template as well.
    EXPECT_EQ(caja.activada(), 0);
    EXPECT_EQ(caja.etiqueta().activada(), 0);
}

TEST(AsignacionPlantillas, LasCajasDeValorLosPinesYLosIndicadoresSoloSiEstanPresentes) {
    RegX reg(plantillas::regX("AX", 0x1234));
    PlantillaRegX movida = plantillas::regX("BX", 0);
    movida.caja.caja.caja.marco.barra.x = 300;
    reg.fijaPresente(0);
    reg = movida;
    // While the register is absent the whole assignment is ignored, so position and text both keep
    // their old values.
    EXPECT_EQ(reg.x(), 100);
    EXPECT_STREQ(reg.etiqueta().texto(), "AX");
    reg.fijaPresente(1);
    reg = movida;
    EXPECT_EQ(reg.x(), 300);
    // Constructing from regX("AX", 0x1234) gives the register its value, but assigning a template
    // built with 0 leaves that value alone.
    EXPECT_EQ(reg.valor(), 0x1234) << "the value is not part of a template";

    RegB ir(plantillas::regB("IR", 7));
    PlantillaRegB irMovido = plantillas::regB("IR", 0);
    irMovido.caja.caja.marco.barra.y = 50;
    ir.fijaPresente(0);
    ir = irMovido;
    EXPECT_EQ(ir.y(), 100);
    ir.fijaPresente(1);
    ir = irMovido;
    EXPECT_EQ(ir.y(), 50);
    EXPECT_EQ(ir.valor(), 7);

    Pines pin(plantillas::pin);
    PlantillaPines pinMovido = plantillas::pin;
    pinMovido.x = 70;
    pin.fijaPresente(0);
    pin = pinMovido;
    EXPECT_EQ(pin.x(), 100);
    pin.fijaPresente(1);
    pin = pinMovido;
    EXPECT_EQ(pin.x(), 70);
    EXPECT_EQ(pin.presente(), 1);

    HoldInt indicador(plantillas::indicador);
    PlantillaHoldInt indicadorMovido = plantillas::indicador;
    indicadorMovido.etiqueta.textoX = 317;
    indicador.fijaPresente(0);
    indicador = indicadorMovido;
    // The position is read through the label, whose x() follows textoX: 202 while the assignment
    // is refused, 317 once the indicator is present.
    EXPECT_EQ(indicador.etiqueta().x(), 202);
    indicador.fijaPresente(1);
    indicador = indicadorMovido;
    EXPECT_EQ(indicador.etiqueta().x(), 317);
}

TEST(Etiquetas, UnTextoLargoSeCortaEnTreceBytesSinPartirUnCaracter) {
    Etiqueta etiqueta(plantillas::etiqueta());
    etiqueta.fijaTexto("ABCDEFGHIJKLMNOPQRST");
    // Twenty one-byte letters are cut after the thirteenth, M.
    EXPECT_STREQ(etiqueta.texto(), "ABCDEFGHIJKLM");
    // Seven two-byte letters are 14 bytes: six fit.
    etiqueta.fijaTexto("ÁÉÍÓÚÑÜ");
    // Six letters take 12 bytes; the thirteenth byte would be only the first half of Ü, so it is
    // dropped as well.
    EXPECT_STREQ(etiqueta.texto(), "ÁÉÍÓÚÑ");
    etiqueta.fijaTexto("µORDENES");
    // µ takes two bytes and the other seven letters one each, 9 in total, so nothing is cut.
    EXPECT_STREQ(etiqueta.texto(), "µORDENES");
}

TEST(Etiquetas, ElIndicadorEnReposoTapaSuRotuloConPuntos) {
    sondas::limpia();
    estado.modoActual() = NIVEL_COMPLETO;
    HoldInt indicador(plantillas::indicador);
    indicador.activa();
    EXPECT_GT(sondas::cuenta(200, 100, 227, 109, 15), 0) << "the label shows";
    EXPECT_GT(sondas::cuenta(200, 100, 227, 109, 2), 0) << "on its bar";
    // pinta paints the resting look even straight after activa, with no desactiva in between.
    indicador.pinta();
    EXPECT_EQ(sondas::cuenta(200, 100, 227, 109, 15), 0) << "no pixel of the text is left";
    EXPECT_EQ(sondas::cuenta(200, 100, 227, 109, 2), 0);
    EXPECT_GT(sondas::cuenta(200, 100, 227, 109, 9), 0);
    // Black pixels between the dots, with no text colour left, mean the pattern also writes its
    // gaps; a pattern that skipped them would let parts of the label show through.
    EXPECT_GT(sondas::cuenta(200, 100, 227, 109, 0), 0) << "close dots, not solid";
}

TEST(Etiquetas, RecuadraDibujaDosMarcosRojos) {
    sondas::limpia();
    Barra barra(PlantillaBarra{100, 100, 0, 1, 40, 20});
    // The outer frame runs from (100, 100) to (140, 120) and the second lies one pixel inside it,
    // ending at (139, 119). The interior is not filled, so x 102 stays 0.
    barra.recuadra();
    EXPECT_EQ(bgi::getpixel(100, 110), 4);
    EXPECT_EQ(bgi::getpixel(101, 110), 4);
    EXPECT_EQ(bgi::getpixel(102, 110), 0);
    EXPECT_EQ(bgi::getpixel(140, 120), 4);
    EXPECT_EQ(bgi::getpixel(139, 119), 4);
}

} // namespace
