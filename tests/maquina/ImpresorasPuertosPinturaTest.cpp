// The peripherals' pictures on the headless page: each device's box, label and register boxes
// where its table puts them, the printer under the paper, and the gates that keep them from
// drawing. The pictures are dumped as PNG into the test's temporary folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "apoyo/BancoPerifericos.h"
#include "apoyo/SondasPagina.h"

namespace {

using perifericos::configura;

void pintaEntero(PintarVirtual& p) {
    estado.repintaTodo() = 1;
    estado.modoActual() = NIVEL_COMPLETO;
    p.pinta();
    estado.repintaTodo() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
}

void vuelca(const char* nombre) {
    const std::string fichero = (std::filesystem::path(::testing::TempDir()) / nombre).string();
    EXPECT_TRUE(bgi::guardaPng(fichero));
    std::printf("volcado: %s\n", fichero.c_str());
}

TEST(ImpresorasPuertosPintura, CadaDispositivoEnSuSitio) {
    const struct {
        const char* caso;
        int configuracion;
        PintarVirtual& dispositivo;
        int x, y, ancho, alto; // the box
        int borde;
        int barraX, barraY; // the label's black bar
    } tabla[] = {
        {"hand", 2, hand, 245, 280, 130, 110, 15, 287, 287},
        {"dma", 3, dma, 60, 280, 130, 110, 15, 110, 287},
        {"usart", 4, usart, 245, 280, 130, 110, 15, 287, 286},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        configura(t.configuracion);
        sondas::limpia();
        pintaEntero(t.dispositivo);
        vuelca((std::string(t.caso) + ".png").c_str());
        const auto imagen = sondas::copia();
        EXPECT_EQ(imagen[(t.y + 50) * 640 + t.x], t.borde);
        EXPECT_EQ(imagen[t.y * 640 + t.x + 60], t.borde);
        // The shadow five pixels down and right, below the box.
        EXPECT_EQ(sondas::cuenta(imagen, t.x + 6, t.y + t.alto + 1, t.x + t.ancho, t.y + t.alto + 4, 0),
                  (t.ancho - 5) * 4);
        EXPECT_GT(sondas::cuenta(imagen, t.barraX, t.barraY, t.barraX + 28, t.barraY + 15, 15), 20);
        // Absent, or on screen 0, nothing is drawn.
        configura(t.configuracion == CONFIGURACION_2 ? CONFIGURACION_4 : CONFIGURACION_2);
        sondas::limpia();
        pintaEntero(t.dispositivo);
        EXPECT_EQ(sondas::pintados(), 0);
        configura(t.configuracion, PANTALLA_CPU);
        pintaEntero(t.dispositivo);
        EXPECT_EQ(sondas::pintados(), 0);
    }
}

// The printer while the paper is hidden; the paper over it while shown, with the printer drawn
// under it on full repaints.
TEST(ImpresorasPuertosPintura, ImpresoraYPapel) {
    configura(CONFIGURACION_1);
    sondas::limpia();
    estado.ventanaImpresora() = 0;
    pintaEntero(impParal);
    pintaEntero(ventana);
    vuelca("impresora.png");
    const auto impresora = sondas::copia();
    EXPECT_GT(sondas::cuenta(impresora, 540, 376, 610, 382, 15), 20); // "TAVIX PRINTER"
    EXPECT_EQ(sondas::cuenta(impresora, 441, 285, 600, 299, 3), 0);

    estado.ventanaImpresora() = 1;
    ventana.escribe('T');
    sondas::limpia();
    pintaEntero(ventana);
    vuelca("papel.png");
    const auto papel = sondas::copia();
    EXPECT_GT(sondas::cuenta(papel, 441, 300, 600, 383, 3), 1000);
    EXPECT_GT(sondas::cuenta(papel, 444, 285, 460, 299, 15), 5);
    // Hiding it draws the printer over it again.
    ventana.conmuta();
    EXPECT_TRUE(sondas::iguales(sondas::copia(), impresora, 422, 280, 617, 390));
    estado.ventanaImpresora() = 0;
}

} // namespace
