// The board after start-up: configuration 0 applied with a full repaint and the command line's
// help band, probed at the places the picture's templates give, on both screens. Each screen is
// also dumped as a PNG into the test's temporary folder for a look by eye.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"

namespace {

std::string volcado(const char* nombre) {
    const std::string fichero = (std::filesystem::path(::testing::TempDir()) / nombre).string();
    EXPECT_TRUE(bgi::guardaPng(fichero)) << fichero;
    std::printf("volcado: %s\n", fichero.c_str());
    return fichero;
}

// Draws a copy of a value box with the text it should show as its label, on a clean page, and
// tells whether the box's rectangle looks the same as in the picture. The wires end on the boxes'
// edges, so the two pixels next to the edges are left out of the comparison.
template <class Reference, class Original>
bool muestra(const std::vector<uint8_t>& imagen, const Original& original, const char* texto, int x1, int y1,
             int x2, int y2) {
    Reference referencia = original;
    referencia.etiqueta().fijaTexto(texto);
    sondas::limpia();
    estado.repintaTodo() = 1;
    estado.modoActual() = NIVEL_COMPLETO;
    referencia.pinta();
    estado.repintaTodo() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
    return sondas::iguales(imagen, sondas::copia(), x1 + 2, y1 + 2, x2 - 2, y2 - 2);
}

class Tablero : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
        ayuda.muestraMonitor();
    }
    RelojFalso reloj;
};

TEST_F(Tablero, LaPantalla0TrasElArranque) {
    volcado("tablero-pantalla0.png");
    const auto imagen = sondas::copia();

    // The board's background: blue close dots outside the CPU box.
    EXPECT_GT(sondas::cuenta(imagen, 395, 5, 445, 100, 1), 100);
    EXPECT_GT(sondas::cuenta(imagen, 395, 5, 445, 100, 0), 100);
    // The CPU box: light blue dots, its label bar in green interleaving with "CPU".
    EXPECT_GT(sondas::cuenta(imagen, 10, 10, 100, 15, 9), 50);
    EXPECT_GT(sondas::cuenta(imagen, 336, 7, 379, 26, 2), 50);
    EXPECT_GT(sondas::cuenta(imagen, 342, 5, 379, 26, 15), 20);
    // The peripherals box on the CPU screen.
    EXPECT_GT(sondas::cuenta(imagen, 522, 332, 631, 353, 15), 20);
    // The register boxes with their start values.
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroAX, "AX 00 00", 190, 20, 280, 42)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroBX, "BX 00 00", 190, 47, 280, 69)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroCX, "CX 00 00", 190, 74, 280, 96)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroDX, "DX 00 00", 190, 101, 280, 123)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroIP, "IP 20 00", 210, 231, 278, 249)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroSP, "SP 80 00", 210, 256, 278, 274)));
    EXPECT_TRUE((muestra<CajaConEtiqueta>(imagen, registroIR, "IR 00", 70, 220, 118, 238)));
    // ri and id are not painted by the full repaint: the backgrounds lie over their places.
    EXPECT_EQ(sondas::cuenta(imagen, 210, 206, 278, 224, 2), 0);
    EXPECT_EQ(sondas::cuenta(imagen, 190, 138, 280, 160, 2), 0);
    // The address, data and sequencer boxes.
    EXPECT_EQ(imagen[250 * 640 + 358], 8);
    EXPECT_EQ(imagen[195 * 640 + 358], 8);
    EXPECT_EQ(imagen[380 * 640 + 30], 4);
    // The console frame, black inside, and the status panel with P 00, C 00, V 15 and mode "-".
    EXPECT_EQ(imagen[400 * 640 + 11], 15);
    EXPECT_EQ(imagen[430 * 640 + 100], 0);
    EXPECT_EQ(imagen[445 * 640 + 520], 1);
    EXPECT_TRUE((muestra<CajaConEtiqueta>(imagen, ayuda.cajaPantalla(), "P 00", 531, 439, 562, 448)));
    EXPECT_TRUE((muestra<CajaConEtiqueta>(imagen, ayuda.cajaConfiguracion(), "C 00", 531, 453, 562, 462)));
    EXPECT_TRUE((muestra<CajaConEtiqueta>(imagen, ayuda.cajaVelocidad(), "V 15", 578, 453, 609, 462)));
    // The help band of the command line.
    EXPECT_EQ(imagen[475 * 640 + 630], 1);
    EXPECT_GT(sondas::cuenta(imagen, 5, 470, 635, 479, 15), 0);
}

TEST_F(Tablero, LaPantalla1ColocaLaCpuYSusRegistrosEnSuSitio) {
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    volcado("tablero-pantalla1.png");
    const auto imagen = sondas::copia();

    // The small CPU box at (225, 10), 120 by 145, with its shadow 5 pixels down and right.
    EXPECT_EQ(imagen[10 * 640 + 300], 9);
    EXPECT_EQ(imagen[159 * 640 + 349], 0);
    EXPECT_GT(sondas::cuenta(imagen, 266, 14, 299, 30, 15), 10) << "CPU";
    // AX to DX in light blue at x 255, IP in three brown frames.
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroAX, "AX 00 00", 255, 36, 309, 51)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroDX, "DX 00 00", 255, 84, 309, 99)));
    EXPECT_TRUE((muestra<CajaEtiquetaActiva>(imagen, registroIP, "IP 20 00", 255, 102, 310, 119)));
    for (int x : {255, 256, 257})
        EXPECT_EQ(imagen[110 * 640 + x], 6) << x;
    // Nothing of the CPU detail: the sequencer and the DIR box are gone, the board shows there.
    EXPECT_NE(imagen[380 * 640 + 30], 4);
    EXPECT_NE(imagen[250 * 640 + 358], 8);
    // The DEMUX and CS boxes of the peripheral screen.
    EXPECT_GT(sondas::cuenta(imagen, 142, 28, 188, 40, 1), 100);
    EXPECT_GT(sondas::cuenta(imagen, 142, 28, 188, 40, 7), 10) << "DEMUX";
    EXPECT_EQ(imagen[60 * 640 + 160], 0);
    // The status panel shows screen 1.
    EXPECT_TRUE((muestra<CajaConEtiqueta>(imagen, ayuda.cajaPantalla(), "P 01", 531, 439, 562, 448)));
}

} // namespace
