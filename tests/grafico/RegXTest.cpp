// The value boxes: how a value is formatted, that the label is never changed by drawing, the
// byte halves and increments, and the highlight of a 16-bit register box.
#include <cstring>

#include <gtest/gtest.h>

#include "PlantillasPrueba.h"
#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "grafico/CajaComposicion.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RegB.h"
#include "grafico/RegBexterno.h"
#include "grafico/RegX.h"

namespace {

// The value always takes two capital hexadecimal digits, so 10 gives 0A; 0 and 255 are the ends of
// the range.
TEST(FormatoValores, OctetoEnHexadecimal) {
    struct Caso {
        uint8_t valor;
        const char* mostrado;
    };
    const Caso casos[] = {{0, "IR 00"}, {10, "IR 0A"}, {171, "IR AB"}, {255, "IR FF"}};
    for (const Caso& c : casos) {
        RegB ir(plantillas::regB("IR", 0));
        ir = c.valor;
        char texto[RegB::TAMANO_MOSTRADO];
        ir.formateaHexadecimal(texto);
        EXPECT_STREQ(texto, c.mostrado);
    }
}

// Exactly two digits are shown. A single digit gets a leading zero, and of three digits the first
// two stay: 123 shows as 12 and 255 as 25.
TEST(FormatoValores, OctetoEnDecimalConDosCifras) {
    struct Caso {
        const char* rotulo;
        uint8_t valor;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"C", 5, "C 05"},  {"V", 7, "V 07"},   {"V", 9, "V 09"}, {"V", 10, "V 10"},
        {"V", 31, "V 31"}, {"C", 123, "C 12"}, {"P", 0, "P 00"}, {"V", 255, "V 25"},
    };
    for (const Caso& c : casos) {
        RegBComposicion caja(plantillas::regB("X", 0));
        // Replaces the X from the template, so each case brings its own label.
        caja.etiqueta().fijaTexto(c.rotulo);
        caja = c.valor;
        char texto[RegBComposicion::TAMANO_MOSTRADO];
        caja.formateaDecimal(texto);
        // The cast makes a failure print a number; a uint8_t would be streamed as a character.
        EXPECT_STREQ(texto, c.mostrado) << int(c.valor);
    }
}

// High byte, space, low byte, each padded to two digits: 0x000F gives 00 0F. The label keeps its
// case, as ri and id show, and may have three letters.
TEST(FormatoValores, PalabraEnDosParesDeCifras) {
    struct Caso {
        const char* rotulo;
        uint16_t valor;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"IP", 0x2000, "IP 20 00"}, {"AX", 0x00AB, "AX 00 AB"},   {"SP", 0xFFFF, "SP FF FF"},
        {"ri", 0x1234, "ri 12 34"}, {"Op1", 0x000F, "Op1 00 0F"}, {"id", 0, "id 00 00"},
    };
    for (const Caso& c : casos) {
        RegX reg(plantillas::regX("X", 0));
        reg.etiqueta().fijaTexto(c.rotulo);
        reg = c.valor;
        char texto[RegX::TAMANO_MOSTRADO];
        reg.formatea(texto);
        EXPECT_STREQ(texto, c.mostrado);
    }
}

// Unlike RegX, RegW writes the four digits without a space and turns the label into capitals as
// well: ri becomes RI.
TEST(FormatoValores, LaBaseDeDieciseisBitsPasaTodoAMayusculas) {
    RegW reg(plantillas::regX("ri", 0x00AB));
    char texto[RegW::TAMANO_MOSTRADO];
    reg.formatea(texto);
    EXPECT_STREQ(texto, "RI 00AB");
}

// Compares whole pages instead of single pixels: draw the box, copy the page, clear it, draw a
// reference whose label is already the full text, and expect no difference.
TEST(FormatoValores, DibujarNoCambiaElRotuloYDibujaElTextoFormateado) {
    sondas::limpia();
    estado.modoActual() = NIVEL_REGISTROS;
    RegX reg(plantillas::regX("IP", 0x2000));
    reg.pinta();
    EXPECT_STREQ(reg.etiqueta().texto(), "IP");
    const auto dibujado = sondas::copia();

    // The same box with the shown text as its label, drawn by the labelled-box drawing.
    sondas::limpia();
    CajaEtiquetaActiva referencia(plantillas::cajaEtiquetaActiva());
    referencia.etiqueta().fijaTexto("IP 20 00");
    referencia.pinta();
    EXPECT_TRUE(sondas::iguales(dibujado, sondas::copia(), 0, 0, 639, 479));
    // Two blank pages would also be equal, so this makes sure that text in colour 15 was really
    // drawn.
    EXPECT_GT(sondas::cuenta(200, 100, 300, 115, 15), 0);

    sondas::limpia();
    RegB ir(plantillas::regB("IR", 0xAB));
    ir.pinta();
    EXPECT_STREQ(ir.etiqueta().texto(), "IR");
    const auto ir1 = sondas::copia();
    sondas::limpia();
    // The byte box is compared with a different reference class from the one used for the word box
    // above.
    CajaComposicion irReferencia(plantillas::cajaConEtiqueta("IR AB"));
    irReferencia.pinta();
    EXPECT_TRUE(sondas::iguales(ir1, sondas::copia(), 0, 0, 639, 479));
}

// The value wraps at 16 bits in both directions: 0xFFFF plus one is 0, and 0 minus one is 0xFFFF
// again.
TEST(ValoresPalabra, IncrementosModuloYMitades) {
    RegX sp(plantillas::regX("SP", 0xFFFF));
    ++sp;
    EXPECT_EQ(sp.valor(), 0x0000);
    --sp;
    EXPECT_EQ(sp.valor(), 0xFFFF);

    RegX ax(plantillas::regX("AX", 0x1234));
    EXPECT_EQ(ax.alto(), 0x12);
    EXPECT_EQ(ax.bajo(), 0x34);
    // alto() and bajo() can be written through, and each changes only its half: 0x1234 becomes
    // 0xAB34, then 0xABCD.
    ax.alto() = 0xAB;
    EXPECT_EQ(ax.valor(), 0xAB34);
    ax.bajo() = 0xCD;
    EXPECT_EQ(ax.valor(), 0xABCD);

    // Copy assignment takes everything, the value included.
    RegX copia(plantillas::regX("BX", 0));
    copia = ax;
    EXPECT_EQ(copia.valor(), 0xABCD);
    // The label is copied too, so BX has become AX.
    EXPECT_STREQ(copia.etiqueta().texto(), "AX");
}

// Assigning only stores the byte; the page stays blank until something asks for drawing.
TEST(ValoresOcteto, AsignarUnValorNoDibuja) {
    sondas::limpia();
    RegBexterno leds(plantillas::regB("LEDS", 0));
    leds = 0x5A;
    EXPECT_EQ(leds.valor(), 0x5A);
    EXPECT_EQ(sondas::pintados(), 0);
}

// Each test starts from a cleared page and a new fake clock, whose list of sleeps shows how long
// the code asked to wait.
class Resaltado : public ::testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }
    RelojFalso reloj;
};

TEST_F(Resaltado, ANivel0DibujaResaltadoYEsperaDoscientosMilisegundos) {
    estado.modoActual() = NIVEL_COMPLETO;
    RegX reg(plantillas::regX("AX", 1));
    reg.activa();
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO_ACTIVO);
    // Comparing the whole list proves that there was one wait, and that it was of 200.
    EXPECT_EQ(reloj.suenos, std::vector<int>{200});
    EXPECT_EQ(reg.activada(), 1);
    reg.desactiva();
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO);
    EXPECT_EQ(reloj.suenos, std::vector<int>{200}) << "no wait on switching off";
}

// Outside level 0, activa must not even set the flags, neither the register's nor its label's.
TEST_F(Resaltado, FueraDelNivel0NoDibujaNiEsperaNiMarca) {
    estado.modoActual() = NIVEL_PERIFERICOS;
    RegX reg(plantillas::regX("AX", 1));
    reg.activa();
    EXPECT_EQ(sondas::pintados(), 0);
    EXPECT_TRUE(reloj.suenos.empty());
    EXPECT_EQ(reg.activada(), 0);
    EXPECT_EQ(reg.etiqueta().activada(), 0);
}

// desactiva has to clear both flags even at a level where nothing is drawn. If it returned early
// there, as activa does, the next repaint at level 0 would show the box highlighted.
TEST_F(Resaltado, UnaParadaEntreActivarYDesactivarNoDejaElRegistroResaltado) {
    estado.modoActual() = NIVEL_COMPLETO;
    RegX reg(plantillas::regX("AX", 1));
    reg.activa();
    // A stop request sets display level 4 before the register is switched off.
    estado.modoActual() = NIVEL_NINGUNO;
    reg.desactiva();
    EXPECT_EQ(reg.activada(), 0);
    EXPECT_EQ(reg.etiqueta().activada(), 0);
    // The final repaint at level 0 shows it normal.
    sondas::limpia();
    estado.modoActual() = NIVEL_COMPLETO;
    reg.pinta();
    // The first pixel tests the box's fill and the second its bar; both must have their normal
    // colours.
    EXPECT_EQ(bgi::getpixel(120, 110), plantillas::RELLENO);
    EXPECT_EQ(bgi::getpixel(200, 109), plantillas::BARRA);
}

// muestraTexto puts the given text after the label, without box or bar, and leaves the label as it
// was.
TEST_F(Resaltado, MuestraTextoEscribeSoloElTexto) {
    estado.modoActual() = NIVEL_REGISTROS;
    RegX reg(plantillas::regX("AX", 1));
    reg.muestraTexto("12_");
    EXPECT_EQ(sondas::cuenta(100, 100, 140, 120, plantillas::RELLENO), 0) << "no box";
    EXPECT_EQ(sondas::cuenta(200, 100, 220, 110, plantillas::BARRA), 0) << "no bar";
    EXPECT_GT(sondas::cuenta(200, 100, 260, 112, 15), 0);
    const auto dibujado = sondas::copia();
    sondas::limpia();
    // The reference text starts at 202, 101 in colour 15, so the comparison fixes position and
    // colour as well as wording.
    sondas::textoReferencia(202, 101, 15, 2, 4, "AX 12_");
    EXPECT_TRUE(sondas::iguales(dibujado, sondas::copia(), 0, 0, 639, 479));
    EXPECT_STREQ(reg.etiqueta().texto(), "AX");
}

} // namespace
