// The message console: lines, colours, scrolling, the 60-character width counted in characters,
// the frame and the drawing queue's overflow notice.
#include <string>

#include <gtest/gtest.h>

#include "apoyo/SondasPagina.h"
#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TextoUtf8.h"

namespace {

class Consola : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        pantalla = Pantalla(plantillaPantalla);
    }

    // Pixels of a colour in the rows where line i's text lies: the band of line i runs from
    // (11, 406 + 10 i) to (494, 416 + 10 i), and its 8-pixel text is drawn one row higher.
    static int enBanda(int i, int color) {
        return sondas::cuenta(11, 405 + 10 * i, 494, 412 + 10 * i, color);
    }
};

TEST_F(Consola, SieteLineasDesplazanYLaUltimaQuedaLibreParaLaSiguiente) {
    for (int i = 1; i <= 7; ++i)
        pantalla.imprime(("mensaje " + std::to_string(i)).c_str(), 0);
    // Past the sixth line every line scrolls up: five messages above, the bottom line empty and
    // current, where the command line is written next.
    EXPECT_EQ(pantalla.lineaActual(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::string(pantalla.linea(i)), "mensaje " + std::to_string(i + 3));
    EXPECT_STREQ(pantalla.linea(5), "");
    EXPECT_GT(enBanda(4, 15), 0);
    EXPECT_EQ(enBanda(5, 15), 0);
}

TEST_F(Consola, AlDesplazarNoQuedanRestosDeLaLineaQueSale) {
    // Line 0's text reaches one row above its band; after a scroll that row must hold only what
    // the new line 0 draws there, nothing of the line that left.
    pantalla.imprime("ldbhkf ldbhkf ldbhkf ldbhkf", 15);
    for (int i = 0; i < 6; ++i)
        pantalla.imprime("", 0);
    EXPECT_EQ(sondas::cuenta(11, 405, 494, 405, 15), 0);
}

TEST_F(Consola, ElColorSeMantieneHastaQueOtroLoCambie) {
    pantalla.imprime("rojo", 12);
    pantalla.imprime("sigue rojo", 0);
    pantalla.imprime("blanco", 15);
    pantalla.imprime("sigue blanco", 0);
    EXPECT_EQ(pantalla.colorLinea(0), 12);
    EXPECT_EQ(pantalla.colorLinea(1), 12);
    EXPECT_EQ(pantalla.colorLinea(2), 15);
    EXPECT_EQ(pantalla.colorLinea(3), 15);
    EXPECT_GT(enBanda(1, 12), 0);
    EXPECT_EQ(enBanda(1, 15), 0);
    EXPECT_GT(enBanda(3, 15), 0);
}

TEST_F(Consola, UnaLineaGuardaSesentaCaracteresNoSesentaBytes) {
    // 60 characters, 64 bytes: all of it is kept and drawn, the last character in the 60th cell.
    const char* linea = "la ejecución de un programa.  Su posición central sólo varía";
    ASSERT_EQ(textoUtf8::caracteres(linea), 60);
    ASSERT_GT(textoUtf8::longitud(linea), 60);
    pantalla.imprime(linea, 0);
    EXPECT_STREQ(pantalla.linea(0), linea);
    // Cell 60 spans x 11 + 59 * 8 = 483 to 490.
    EXPECT_GT(sondas::cuenta(483, 405, 490, 415, 15), 0);

    const auto dibujado = sondas::copia();
    sondas::limpia();
    sondas::textoReferencia(11, 406, 15, 0, 1, linea);
    EXPECT_TRUE(sondas::iguales(dibujado, sondas::copia(), 11, 400, 494, 416));
}

TEST_F(Consola, UnTextoMasLargoSeCortaEntreDosCaracteres) {
    const std::string setentaYCinco(75, 'x');
    pantalla.imprime(setentaYCinco.c_str(), 0);
    EXPECT_EQ(std::string(pantalla.linea(0)), std::string(60, 'x'));

    // 59 plain letters and then accented ones: the 60th character is the first "é", whole.
    const std::string acentos = std::string(59, 'a') + "ééé";
    pantalla.imprime(acentos.c_str(), 0);
    EXPECT_EQ(std::string(pantalla.linea(1)), std::string(59, 'a') + "é");

    pantalla.imprime("", 0);
    EXPECT_STREQ(pantalla.linea(2), "");
}

TEST_F(Consola, EscribirDosVecesEnLaMismaLineaDejaSoloElSegundoTexto) {
    pantalla.escribe(">ABCDEFGH_", 0);
    pantalla.escribe(">A_", 0);
    EXPECT_EQ(pantalla.lineaActual(), 0);
    EXPECT_STREQ(pantalla.linea(0), ">A_");
    // Cells 5 to 10 (x 43 to 90) are blank again.
    EXPECT_EQ(sondas::cuenta(43, 405, 90, 415, 15), 0);
    EXPECT_GT(sondas::cuenta(11, 405, 34, 415, 15), 0);
}

TEST_F(Consola, BorrarVuelveALaPrimeraLineaYDejaLosTextosViejos) {
    pantalla.imprime("uno", 0);
    pantalla.imprime("dos", 0);
    pantalla.imprime("tres", 0);
    sondas::limpia();
    pantalla.borra();
    EXPECT_EQ(pantalla.lineaActual(), 0);
    EXPECT_EQ(enBanda(1, 15), 0) << "the frame is drawn empty";
    pantalla.imprime("nuevo", 0);
    EXPECT_STREQ(pantalla.linea(0), "nuevo");
    EXPECT_STREQ(pantalla.linea(1), "dos");
    EXPECT_GT(enBanda(0, 15), 0);
    EXPECT_EQ(enBanda(1, 15), 0);
}

TEST_F(Consola, ElMarcoEsUnOctogonoDeDoceEsquinas) {
    int puntos[24];
    pantalla.puntosMarco(puntos);
    const int esperados[24] = {11,  400, 494, 400, 498, 402, 500, 406, 500, 462, 498, 466,
                               494, 468, 11,  468, 7,   466, 5,   462, 5,   406, 7,   402};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(puntos[i], esperados[i]) << i;

    // Only during a full repaint; with no line written only the frame.
    pantalla.pinta();
    EXPECT_EQ(sondas::pintados(), 0);
    estado.repintaTodo() = 1;
    pantalla.pinta();
    EXPECT_EQ(bgi::getpixel(5, 400), 0) << "cut corner";
    EXPECT_EQ(bgi::getpixel(11, 400), 15);
    EXPECT_EQ(bgi::getpixel(5, 430), 15);
    EXPECT_EQ(bgi::getpixel(500, 430), 15);
    EXPECT_EQ(bgi::getpixel(250, 468), 15);
    EXPECT_EQ(sondas::cuenta(8, 403, 493, 465, 15), 0) << "black inside";
}

TEST_F(Consola, ElRepintadoDibujaLasLineasEscritasCadaUnaEnSuColor) {
    pantalla.imprime("verde", 10);
    pantalla.imprime("amarillo", 14);
    pantalla.escribe(">_", 15);
    sondas::limpia();
    estado.repintaTodo() = 1;
    // Timing-diagram mode does not stop the console frame.
    estado.modoCronogramas() = 1;
    pantalla.pinta();
    EXPECT_GT(enBanda(0, 10), 0);
    EXPECT_GT(enBanda(1, 14), 0);
    EXPECT_EQ(enBanda(2, 15), 0) << "the current line is not redrawn";
}

TEST_F(Consola, ElDesbordamientoDeLaColaSeAnunciaEnLaConsola) {
    colaDibujo.avisaDesbordamiento();
    EXPECT_STREQ(pantalla.linea(0), "¡¡Error!!: Espacio de almacenamiento agotado.");
    EXPECT_STREQ(pantalla.linea(1), "           Consulte a su distribuidor.");
    EXPECT_EQ(pantalla.colorLinea(0), 15);
    EXPECT_EQ(pantalla.lineaActual(), 2);
}

} // namespace
