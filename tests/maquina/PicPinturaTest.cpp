// The interrupt controller's picture on the headless page: the box with its label and the seven
// register boxes at their places, the repaint of one box when its register changes, and the
// gates that keep it from drawing. The full picture is dumped as a PNG into the test's temporary
// folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Pic.h"

namespace {

struct Caja7 {
    const RegB& caja;
    const char* texto; // as the box shows it at start
    int y;
};

// Draws a copy of a register box with the given text as its label on a clean page, and tells
// whether the box's rectangle looks the same as in `imagen`.
bool muestra(const std::vector<uint8_t>& imagen, const RegB& caja, const char* texto, int y) {
    CajaConEtiqueta referencia = caja;
    referencia.etiqueta().fijaTexto(texto);
    sondas::limpia();
    estado.repintaTodo() = 1;
    referencia.pinta();
    estado.repintaTodo() = 0;
    return sondas::iguales(imagen, sondas::copia(), 409, y, 409 + 47, y + 11);
}

class PicPintura : public ::testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }

    // The whole picture, as a full repaint draws it, on a white page so that the shadow shows.
    void pintaEntera() {
        bgi::setfillstyle(1, 15);
        bgi::bar(0, 0, bgi::ANCHO_PAGINA - 1, bgi::ALTO_PAGINA - 1);
        estado.repintaTodo() = 1;
        estado.modoActual() = NIVEL_COMPLETO;
        pic.pinta();
        estado.repintaTodo() = 0;
        estado.modoActual() = NIVEL_REGISTROS;
    }
};

TEST_F(PicPintura, ImagenCompleta) {
    pic.escribePuerto(0x26, 0x2A);
    pintaEntera();
    const std::string fichero = (std::filesystem::path(::testing::TempDir()) / "pic.png").string();
    EXPECT_TRUE(bgi::guardaPng(fichero));
    std::printf("volcado: %s\n", fichero.c_str());
    const auto imagen = sondas::copia();

    // The box: border 1 round a green interleaving fill, its shadow 5 pixels down and right.
    EXPECT_EQ(imagen[100 * 640 + 375], 1);
    EXPECT_EQ(imagen[100 * 640 + 490], 1);
    EXPECT_EQ(imagen[10 * 640 + 430], 1);
    EXPECT_EQ(imagen[155 * 640 + 430], 1);
    EXPECT_GT(sondas::cuenta(imagen, 380, 133, 485, 150, 2), 500);
    EXPECT_GT(sondas::cuenta(imagen, 380, 133, 485, 150, 0), 500);
    EXPECT_EQ(sondas::cuenta(imagen, 491, 15, 495, 160, 0), 5 * 146);
    EXPECT_EQ(sondas::cuenta(imagen, 380, 156, 495, 160, 0), 116 * 5);
    EXPECT_EQ(sondas::cuenta(imagen, 491, 10, 495, 14, 15) + sondas::cuenta(imagen, 375, 156, 379, 160, 15),
              50);
    // "PIC" in white on its black bar.
    EXPECT_GT(sondas::cuenta(imagen, 417, 15, 447, 31, 15), 30);
    EXPECT_GT(sondas::cuenta(imagen, 417, 15, 447, 31, 0), 200);
    EXPECT_EQ(sondas::cuenta(imagen, 417, 15, 447, 31, 2), 0);

    // The seven register boxes: border 9, fill 1, the label and the value in white.
    const Caja7 cajas[] = {{pic.isr(), "ISR  00", 40},     {pic.irr(), "IRR  00", 52},
                           {pic.imr(), "IMR  FF", 64},     {pic.vector(0), "INT0 00", 81},
                           {pic.vector(1), "INT1 00", 93}, {pic.vector(2), "INT2 2A", 105},
                           {pic.vector(3), "INT3 00", 117}};
    for (const Caja7& c : cajas) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(imagen[(c.y + 5) * 640 + 409], 9);
        EXPECT_EQ(imagen[(c.y + 5) * 640 + 456], 9);
        EXPECT_EQ(imagen[c.y * 640 + 430], 9);
        EXPECT_EQ(imagen[(c.y + 11) * 640 + 430], 9);
        EXPECT_GT(sondas::cuenta(imagen, 410, c.y + 1, 455, c.y + 10, 15), 40);
        EXPECT_GT(sondas::cuenta(imagen, 410, c.y + 1, 455, c.y + 10, 1), 250);
        EXPECT_TRUE(muestra(imagen, c.caja, c.texto, c.y));
    }
}

// A register change repaints its own box at display levels 0 to 3, without a full repaint; the
// rest of the picture stays as it was.
TEST_F(PicPintura, RepintaElRegistroCambiado) {
    pintaEntera();
    const auto antes = sondas::copia();
    for (int nivel : {0, 3}) {
        estado.modoActual() = nivel;
        pic.escribePuerto(0x21, static_cast<uint8_t>(0xA5 + nivel));
    }
    const auto despues = sondas::copia();
    EXPECT_TRUE(muestra(despues, pic.imr(), "IMR  A8", 64));
    EXPECT_FALSE(sondas::iguales(antes, despues, 409, 64, 456, 75));
    EXPECT_TRUE(sondas::iguales(antes, despues, 0, 0, 639, 63));
    EXPECT_TRUE(sondas::iguales(antes, despues, 0, 76, 639, 479));

    // A request and its acknowledge repaint the request and in-service boxes.
    sondas::limpia();
    pic.activaLinea(2);
    pic.reconoce(1);
    const auto cola = sondas::copia();
    EXPECT_TRUE(muestra(cola, pic.isr(), "ISR  04", 40));
    EXPECT_TRUE(muestra(cola, pic.irr(), "IRR  00", 52));
}

// Nothing is drawn at display level 4, in timing-diagram mode, or while the controller is not on
// the screen shown; without a full repaint only the register boxes are drawn.
TEST_F(PicPintura, Compuertas) {
    const struct {
        const char* caso;
        int nivel, cronogramas, visible;
    } tabla[] = {{"nivel 4", 4, 0, 1}, {"cronogramas", 0, 1, 1}, {"no visible", 0, 0, 0}};
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        sondas::limpia();
        estado.modoActual() = t.nivel;
        estado.modoCronogramas() = t.cronogramas;
        pic.fijaVisible(t.visible);
        estado.repintaTodo() = 1;
        pic.pinta();
        estado.repintaTodo() = 0;
        pic.escribePuerto(0x22, 0x0F);
        pic.activaLinea(1);
        pic.reinicia();
        EXPECT_EQ(sondas::pintados(), 0);
        estado.modoCronogramas() = 0;
        pic.fijaVisible(1);
    }

    sondas::limpia();
    pic.reinicia();
    const auto imagen = sondas::copia();
    EXPECT_EQ(imagen[100 * 640 + 375], 0);
    EXPECT_EQ(sondas::cuenta(imagen, 417, 15, 447, 31, 15), 0);
    EXPECT_TRUE(muestra(imagen, pic.imr(), "IMR  FF", 64));
    EXPECT_TRUE(muestra(imagen, pic.vector(3), "INT3 00", 117));
}

} // namespace
