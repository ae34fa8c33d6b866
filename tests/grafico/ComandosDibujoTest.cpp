// The drawing commands on the headless page: what each draws, when the queue draws it, and the
// kit state each command leaves for the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grafico/ColaDibujo.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"
#include "kit/Kit.h"

namespace {

using namespace bgi;

// Commands are queued through global objects and the result is read back from the page, either
// pixel by pixel or as a count of non-black pixels. The flag inmediato() sets the timing: at 1,
// encola draws what was waiting, oldest first, and then its own command before it returns; at 0
// the commands wait, unless modoCronogramas is 1. A test that has let commands wait sets the flag
// back to 1 and queues one more, often espera, to get them drawn. Line style is kit state that
// outlives a command, so the order of commands can change what a later one draws.
class Dibujo : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset first, so that a viewport left by earlier drawing cannot clip the black bar. The
        // bar's corners are inclusive, hence the - 1 on width and height.
        graphdefaults();
        setfillstyle(SOLID_FILL, BLACK);
        bar(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1);
        // Reset again because the bar needed a black fill style, which the test must not inherit.
        graphdefaults();
    }
    // Gives a snapshot with one byte per pixel; drawing done later does not change a copy already
    // taken.
    static std::vector<uint8_t> pagina() {
        std::vector<uint8_t> copia(ANCHO_PAGINA * ALTO_PAGINA);
        copiaPagina(copia.data());
        return copia;
    }
    // Each comparison adds 1 or 0. A result of 0 means that nothing visible was drawn anywhere on
    // the page, though something drawn in black would not be noticed.
    static int noNegros() {
        int n = 0;
        for (const uint8_t p : pagina())
            n += p != BLACK;
        return n;
    }
};

TEST_F(Dibujo, InmediatoUnoDibujaAntesDeVolver) {
    cuadro.encola(10, 10, 30, 30, RED, SOLID_FILL);
    EXPECT_EQ(getpixel(10, 10), RED);
    EXPECT_EQ(getpixel(30, 30), RED);
    // Both corners belong to the square, so (30, 30) is red and (31, 31) is the first pixel past
    // it on the diagonal.
    EXPECT_EQ(getpixel(31, 31), BLACK);
}

TEST_F(Dibujo, InmediatoCeroEsperaYLuegoDibujaEnOrden) {
    colaDibujo.inmediato() = 0;
    cuadro.encola(10, 10, 30, 30, RED, SOLID_FILL);
    cuadro.encola(20, 20, 40, 40, GREEN, SOLID_FILL);
    EXPECT_EQ(noNegros(), 0);
    colaDibujo.inmediato() = 1;
    // This third command makes the two waiting ones appear. Its own square lies far from theirs,
    // so it cannot hide their order.
    cuadro.encola(100, 100, 101, 101, BLUE, SOLID_FILL);
    // (15, 15) lies in the red square alone, while (25, 25) lies in the overlap, which runs from
    // 20 to 30 on both axes.
    EXPECT_EQ(getpixel(15, 15), RED);
    EXPECT_EQ(getpixel(25, 25), GREEN); // the later one covers the earlier
    EXPECT_EQ(getpixel(100, 100), BLUE);
}

TEST_F(Dibujo, ModoCronogramasDibujaConInmediatoCero) {
    colaDibujo.inmediato() = 0;
    estado.modoCronogramas() = 1;
    cuadro.encola(10, 10, 30, 30, YELLOW, SOLID_FILL);
    EXPECT_EQ(getpixel(20, 20), YELLOW);
}

TEST_F(Dibujo, Formas) {
    circulo.encola(100, 100, SOLID_FILL, LIGHTRED, 10); // pattern before colour
    EXPECT_EQ(getpixel(100, 100), LIGHTRED);
    // With radius 10 the topmost point is at y 100 - 10 = 90, so y 88 is already outside.
    EXPECT_EQ(getpixel(100, 90), LIGHTRED);
    EXPECT_EQ(getpixel(100, 88), BLACK);

    cuadro3D.encola(200, 200, 260, 240, BLUE, WHITE, SOLID_FILL, 0);
    EXPECT_EQ(getpixel(230, 220), BLUE);
    EXPECT_EQ(getpixel(200, 220), WHITE);
    EXPECT_EQ(getpixel(230, 240), WHITE);

    rectangulo.encola(300, 300, 340, 320, CYAN);
    EXPECT_EQ(getpixel(320, 300), CYAN);
    EXPECT_EQ(getpixel(340, 310), CYAN);
    EXPECT_EQ(getpixel(320, 310), BLACK); // outline only

    linea.encola(400, 50, 450, 50, MAGENTA, 0);
    EXPECT_EQ(getpixel(400, 50), MAGENTA);
    EXPECT_EQ(getpixel(450, 50), MAGENTA);

    // Three points as x, y pairs, six numbers in all; the count passed to encola is of points, not
    // of numbers.
    const int triangulo[] = {500, 400, 600, 400, 550, 300};
    poligono.encola(GREEN, SOLID_FILL, YELLOW, 3, triangulo);
    EXPECT_EQ(getpixel(550, 380), GREEN);
    EXPECT_EQ(getpixel(550, 400), YELLOW);
    // Inside the triangle's bounding box but outside its sides: at y 310 these are only 5 pixels
    // from the axis, x 545 to 555.
    EXPECT_EQ(getpixel(510, 310), BLACK);
}

TEST_F(Dibujo, PoligonoGuardaSuCopiaDeLosPuntos) {
    colaDibujo.inmediato() = 0;
    int puntos[] = {10, 10, 60, 10, 60, 60, 10, 60};
    poligono.encola(RED, SOLID_FILL, RED, 4, puntos);
    // Moves the square from 10..60 to 210..260. If the command kept the caller's pointer, the red
    // would turn up around (235, 235) instead of (35, 35).
    for (int& p : puntos)
        p += 200; // the caller reuses its array
    colaDibujo.inmediato() = 1;
    espera.encola();
    EXPECT_EQ(getpixel(35, 35), RED);
    EXPECT_EQ(getpixel(235, 235), BLACK);
}

TEST_F(Dibujo, EscribeGuardaSuCopiaDelTexto) {
    colaDibujo.inmediato() = 0;
    char texto[] = "MMMM";
    escribe.encola(10, 10, WHITE, 2, HORIZ_DIR, 5, texto);
    // A command that kept the pointer would now read an empty string and draw nothing, so any
    // non-black pixel proves the copy.
    texto[0] = '\0'; // the caller's buffer changes before the drain
    colaDibujo.inmediato() = 1;
    espera.encola();
    EXPECT_GT(noNegros(), 0);
}

TEST_F(Dibujo, EscribeConTextoVacioNoDibujaNada) {
    escribe.encola(10, 10, WHITE, 2, HORIZ_DIR, 5, "");
    EXPECT_EQ(noNegros(), 0);
}

TEST_F(Dibujo, SoloLineaFijaElEstiloDeTrazo) {
    // Counts the black pixels of row y, both ends included; 0 means an unbroken line.
    auto huecosEnFila = [](int y, int x1, int x2) {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            n += getpixel(x, y) == BLACK;
        return n;
    };
    linea.encola(10, 10, 200, 10, WHITE, 1);
    EXPECT_GT(huecosEnFila(10, 10, 200), 0);
    // The rectangle's outline keeps the dashed style the last line left.
    rectangulo.encola(10, 50, 200, 80, WHITE);
    EXPECT_GT(huecosEnFila(50, 10, 200), 0);
    linea.encola(10, 100, 200, 100, WHITE, 0);
    EXPECT_EQ(huecosEnFila(100, 10, 200), 0);
    // Same call as before but now after a solid line: the rectangle takes no style argument, so
    // its outline depends on the line drawn before it.
    rectangulo.encola(10, 120, 200, 150, WHITE);
    EXPECT_EQ(huecosEnFila(120, 10, 200), 0);
}

TEST_F(Dibujo, SalvaYRestauraPantalla) {
    cuadro.encola(10, 10, 19, 19, LIGHTGREEN, SOLID_FILL);
    // The corners are inclusive, so the image is 10 by 10 and its copy at (300, 300) ends at (309,
    // 309).
    std::vector<uint8_t> imagen(calculaTamanoImagen(10, 10, 19, 19));
    salvaPantalla.encola(10, 10, 19, 19, imagen.data());
    restauraPantalla.encola(300, 300, imagen.data(), COPY_PUT); // buffer before operation
    EXPECT_EQ(getpixel(300, 300), LIGHTGREEN);
    EXPECT_EQ(getpixel(309, 309), LIGHTGREEN);
    EXPECT_EQ(getpixel(310, 310), BLACK);
    // The same image over itself: equal bits cancel under XOR and leave 0, which is black.
    restauraPantalla.encola(300, 300, imagen.data(), XOR_PUT);
    EXPECT_EQ(getpixel(305, 305), BLACK);
}

TEST_F(Dibujo, RestaurarUnaImagenNuncaSalvadaNoDibujaNada) {
    // Image buffers are created zeroed; an overflow may drop the save that should have filled it.
    std::vector<uint8_t> imagen(calculaTamanoImagen(0, 0, 49, 49), 0);
    colaDibujo.inmediato() = 0;
    salvaPantalla.encola(0, 0, 49, 49, imagen.data());
    // Drops the waiting save before it runs, so both restores read a buffer that still holds its
    // initial zeros.
    colaDibujo.borra();
    colaDibujo.inmediato() = 1;
    restauraPantalla.encola(100, 100, imagen.data(), COPY_PUT);
    restauraPantalla.encola(100, 100, imagen.data(), XOR_PUT);
    EXPECT_EQ(noNegros(), 0);
}

TEST_F(Dibujo, DesbordamientoNoDibujaNadaDeLoQueEsperaba) {
    colaDibujo.instalaAvisoDesbordamiento(nullptr); // the console's lines would draw
    colaDibujo.inmediato() = 0;
    const int puntos[] = {0, 0, 5, 0, 5, 5};
    // Three commands a round, 999 in all, are enough to leave the ring full. They are of three
    // kinds, so those that copy a text or a list of points are discarded as well.
    for (int i = 0; i < 333; ++i) {
        cuadro.encola(0, 0, 639, 479, WHITE, SOLID_FILL);
        escribe.encola(10, 10, WHITE, 2, HORIZ_DIR, 5, "texto propio");
        poligono.encola(WHITE, SOLID_FILL, WHITE, 3, puntos);
    }
    EXPECT_TRUE(colaDibujo.anillo().estaLleno());
    colaDibujo.inmediato() = 1;
    // Queued on the full ring, this white square covering the page is lost together with the
    // waiting ones; the overflow also raises the abort request and sets the ring's maximo back to
    // 0.
    cuadro.encola(0, 0, 639, 479, WHITE, SOLID_FILL);
    EXPECT_EQ(noNegros(), 0);
    EXPECT_EQ(estado.abortar(), 1);
    EXPECT_EQ(colaDibujo.anillo().maximo(), 0);
}

TEST_F(Dibujo, MedidasYPixel) {
    cuadro.encola(5, 5, 5, 5, BROWN, SOLID_FILL);
    EXPECT_EQ(leePixel(5, 5), BROWN);
    // The measuring functions take no style and use the kit's current one, so it has to be set
    // first. Three letters then measure 21 across, 7 each.
    settextstyle(2, HORIZ_DIR, 5);
    EXPECT_EQ(mideAltoTexto("ABC"), 11);
    EXPECT_EQ(mideAnchoTexto("ABC"), 21);
    EXPECT_EQ(mideAnchoTexto(""), 0);
    EXPECT_EQ(calculaTamanoImagen(0, 0, 9, 9), imagesize(0, 0, 9, 9));
}

} // namespace
