// The pictures of the timer, the F10 push-button, the parallel port, the LEDs and the
// micro-switches on the headless page: boxes, highlights and values at their places, and the
// gates that keep them from drawing. The whole picture is dumped as a PNG into the test's
// temporary folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/F10.h"
#include "maquina/Leds.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pio.h"
#include "maquina/Timer.h"

namespace {

int pixel(const std::vector<uint8_t>& imagen, int x, int y) {
    return imagen[y * bgi::ANCHO_PAGINA + x];
}

// Draws a copy of a value box with the given text as its label on a clean page, and tells
// whether the box's rectangle looks the same as in `imagen`.
bool muestra(const std::vector<uint8_t>& imagen, const RegBComposicion& caja, const char* texto) {
    CajaConEtiqueta referencia = caja;
    referencia.etiqueta().fijaTexto(texto);
    sondas::limpia();
    estado.repintaTodo() = 1;
    referencia.pinta();
    estado.repintaTodo() = 0;
    CajaConEtiqueta& r = referencia;
    return sondas::iguales(imagen, sondas::copia(), r.x(), r.y(), r.x() + r.ancho(), r.y() + r.alto());
}

class PerifericosPintura : public ::testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }

    // Every picture as a full repaint draws it, on a white page so that the shadows show.
    static void pintaTodo() {
        bgi::setfillstyle(1, 15);
        bgi::bar(0, 0, bgi::ANCHO_PAGINA - 1, bgi::ALTO_PAGINA - 1);
        estado.repintaTodo() = 1;
        estado.modoActual() = NIVEL_COMPLETO;
        for (PintarVirtual* p :
             std::initializer_list<PintarVirtual*>{&timer, &botonF10, &pio, &leds, &mswitchs})
            p->pinta();
        estado.repintaTodo() = 0;
        estado.modoActual() = NIVEL_REGISTROS;
    }
};

TEST_F(PerifericosPintura, ImagenCompleta) {
    estado.modoActual() = NIVEL_NINGUNO;
    estado.configuracion() = CONFIGURACION_0;
    timer.escribePuerto(0x11, 0x3C);
    pio.escribePuerto(0x33, 0x00);
    pio.escribePuerto(0x31, 0x81);
    mswitchs.fija(0x81);
    pintaTodo();
    const std::string fichero = (std::filesystem::path(::testing::TempDir()) / "perifericos.png").string();
    EXPECT_TRUE(bgi::guardaPng(fichero));
    std::printf("volcado: %s\n", fichero.c_str());
    const auto imagen = sondas::copia();

    // The boxes: their fills inside, borders on the edges, shadows 5 pixels down and right.
    EXPECT_EQ(pixel(imagen, 545, 95), 3);                          // timer, fill 3
    EXPECT_EQ(pixel(imagen, 540, 95), 9);                          // its border
    EXPECT_EQ(pixel(imagen, 627, 157), 0);                         // its shadow
    EXPECT_EQ(pixel(imagen, 522, 40), 6);                          // F10, fill 6
    EXPECT_EQ(pixel(imagen, 558, 44), 0);                          // its shadow
    EXPECT_EQ(pixel(imagen, 245, 340), 9);                         // parallel port, border 9
    EXPECT_GT(sondas::cuenta(imagen, 250, 295, 280, 305, 2), 100); // its interleaving fill
    EXPECT_EQ(pixel(imagen, 450, 386), 6);                         // LED frame, fill 6
    EXPECT_EQ(pixel(imagen, 450, 321), 6);                         // switch frame
    EXPECT_EQ(pixel(imagen, 637, 327), 0);                         // its shadow, 3 pixels

    // LED i at (607 - 21 i, 370): 0 and 7 lit (4), the others off (2).
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pixel(imagen, 607 - 21 * i + 6, 376), i == 0 || i == 7 ? 4 : 2) << i;
    // Switch i: the half of its position highlighted (2), the other normal (4).
    for (int i = 0; i < 8; ++i) {
        const int x = 607 - 21 * i + 1;
        const bool uno = i == 0 || i == 7;
        EXPECT_EQ(pixel(imagen, x, 306), uno ? 2 : 4) << i;
        EXPECT_EQ(pixel(imagen, x, 314), uno ? 4 : 2) << i;
    }

    const struct {
        const RegBComposicion& caja;
        const char* texto;
    } cajas[] = {{timer.cont(), "CONT 00"}, {timer.comp(), "COMP 3C"},
                 {pio.pa(), " PA  00"},     {pio.ca(), " CA  FF"},
                 {pio.pb(), " PB  81"},     {pio.cb(), " CB  00"},
                 {leds.bits(), "LEDS 81"},  {mswitchs.bits(), "INTERRUPT. 81"}};
    for (const auto& c : cajas)
        EXPECT_TRUE(muestra(imagen, c.caja, c.texto)) << c.texto;
}

// A register write repaints its own box and nothing else; a read draws nothing.
TEST_F(PerifericosPintura, UnaEscrituraRepintaSoloSuCaja) {
    estado.configuracion() = CONFIGURACION_0;
    pintaTodo();
    const auto antes = sondas::copia();
    timer.escribePuerto(0x10, 0x7E);
    pio.escribePuerto(0x32, 0x0F);
    timer.leePuerto(0x10);
    timer.leePuerto(0x11);
    const auto despues = sondas::copia();
    EXPECT_TRUE(muestra(despues, timer.cont(), "CONT 7E"));
    EXPECT_TRUE(muestra(despues, pio.ca(), " CA  0F"));
    // Outside the two boxes the page is as it was.
    for (int y = 0; y < bgi::ALTO_PAGINA; ++y)
        for (int x = 0; x < bgi::ANCHO_PAGINA; ++x) {
            const bool enCont = x >= 560 && x <= 605 && y >= 105 && y <= 116;
            const bool enCa = x >= 285 && x <= 333 && y >= 327 && y <= 338;
            if (!enCont && !enCa) {
                ASSERT_EQ(antes[y * 640 + x], despues[y * 640 + x]) << x << "," << y;
            }
        }
}

TEST_F(PerifericosPintura, F10ResaltadoHastaQueElRelojLoSuelta) {
    estado.modoActual() = NIVEL_REGISTROS;
    botonF10.pulsa();
    auto imagen = sondas::copia();
    EXPECT_EQ(pixel(imagen, 522, 40), 2);
    EXPECT_EQ(pixel(imagen, 520, 30), 3);
    EXPECT_EQ(pixel(imagen, 525, 17), 11);
    botonF10.avanza();
    imagen = sondas::copia();
    EXPECT_EQ(pixel(imagen, 522, 40), 6);
    EXPECT_EQ(pixel(imagen, 520, 30), 9);
    EXPECT_EQ(pixel(imagen, 525, 17), 6);
}

// Nothing is drawn in timing-diagram mode or off the peripherals screen; the timer and the port
// also keep quiet at display level 4, while the button, the LEDs and the switches still draw.
TEST_F(PerifericosPintura, Compuertas) {
    const struct {
        const char* caso;
        int nivel, cronogramas, visible;
        bool dibujanEnNivel4;
    } tabla[] = {{"nivel 4", 4, 0, 1, true}, {"cronogramas", 0, 1, 1, false}, {"no visible", 0, 0, 0, false}};
    estado.configuracion() = CONFIGURACION_0;
    pio.escribePuerto(0x33, 0x00);
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        sondas::limpia();
        estado.modoActual() = t.nivel;
        estado.modoCronogramas() = t.cronogramas;
        for (PintarVirtual* p : std::initializer_list<PintarVirtual*>{&timer, &pio})
            p->fijaVisible(t.visible);
        estado.repintaTodo() = 1;
        timer.pinta();
        pio.pinta();
        estado.repintaTodo() = 0;
        timer.escribePuerto(0x10, 0x44);
        timer.reinicia();
        pio.escribePuerto(0x32, 0x0F);
        pio.reinicia();
        EXPECT_EQ(sondas::pintados(), 0);

        for (PintarVirtual* p : std::initializer_list<PintarVirtual*>{&botonF10, &leds, &mswitchs})
            p->fijaVisible(t.visible);
        botonF10.pinta();
        leds.fija(static_cast<uint8_t>(leds.valor() + 1));
        mswitchs.conmuta(2);
        EXPECT_EQ(sondas::pintados() != 0, t.dibujanEnNivel4);
        estado.modoCronogramas() = 0;
    }
}

} // namespace
