// The whole machine picture with every wire at rest, on both screens in configurations 0 and 3,
// dumped as PNG files into /tmp/tavix-buses for a look by eye, with a few probes of the wires'
// places.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/BusesPrueba.h"
#include "apoyo/RelojFalso.h"
#include "grafico/Mordenes.h"
#include "grafico/TablaElementos.h"

namespace {

// The board through the element table, then the micro-order picture and every wire.
void pintaMaquina(int pantalla, int configuracion) {
    sondas::limpia();
    estado.animaBuses() = 1;
    tablaElementos.cambiaConfiguracion(configuracion, 1);
    tablaElementos.cambiaPantalla(pantalla);
    estado.modoActual() = NIVEL_COMPLETO;
    mordenes.fijaVisible(pantalla == PANTALLA_CPU ? 1 : 0);
    mordenes.pinta();
    buses::pintaCables(pantalla, configuracion);
    estado.modoActual() = NIVEL_REGISTROS;
}

void vuelca(int pantalla, int configuracion) {
    const std::filesystem::path carpeta = "/tmp/tavix-buses";
    std::filesystem::create_directories(carpeta);
    const std::string fichero = (carpeta / ("pantalla" + std::to_string(pantalla) + "-configuracion" +
                                            std::to_string(configuracion) + ".png"))
                                    .string();
    EXPECT_TRUE(bgi::guardaPng(fichero)) << fichero;
    std::printf("volcado: %s\n", fichero.c_str());
}

int pixel(int x, int y) {
    return bgi::getpixel(x, y);
}

class VolcadoCables : public ::testing::Test {
  protected:
    RelojFalso reloj;
};

} // namespace

TEST_F(VolcadoCables, Pantalla0Configuracion0) {
    pintaMaquina(0, 0);
    vuelca(0, 0);
    // The data bus from the data buffer to the memory, and its arrowhead at the memory.
    EXPECT_EQ(pixel(400, 185), 0);
    EXPECT_EQ(pixel(400, 180), 4);
    EXPECT_EQ(pixel(450, 153), 4);
    // The control bus from the sequencer to PERIFERICOS, and the memory-read strobe rising to
    // the memory across the address and data buses.
    EXPECT_EQ(pixel(300, 365), 0);
    EXPECT_EQ(pixel(300, 360), 4);
    EXPECT_EQ(pixel(470, 345), 6);
    EXPECT_EQ(pixel(470, 318), 6);
    EXPECT_EQ(pixel(470, 323), 4);
    // A register bus of the CPU: AX to the data buffer along x 317.
    EXPECT_EQ(pixel(317, 150), 0);
    EXPECT_EQ(pixel(313, 150), 4);
    // The micro-order arrows.
    EXPECT_EQ(pixel(216, 330), 6);
}

TEST_F(VolcadoCables, Pantalla0Configuracion3) {
    pintaMaquina(0, 3);
    vuelca(0, 3);
    // The DMA address path from memory to PERIFERICOS keeps the address bus on top at (425, 240).
    EXPECT_EQ(pixel(440, 240), 0);
    EXPECT_EQ(pixel(440, 245), 4);
}

TEST_F(VolcadoCables, Pantalla1Configuracion0) {
    pintaMaquina(1, 0);
    vuelca(1, 0);
    // The control bus down x 115, along y 250 and up x 515.
    EXPECT_EQ(pixel(115, 100), 0);
    EXPECT_EQ(pixel(111, 100), 4);
    EXPECT_EQ(pixel(400, 250), 0);
    EXPECT_EQ(pixel(400, 245), 4);
    EXPECT_EQ(pixel(515, 200), 0);
    // The DMA signal column and the parallel port's strobes leaving it.
    EXPECT_EQ(pixel(220, 340), 0);
    EXPECT_EQ(pixel(233, 305), 6);
    // The DEMUX's memory-read output and the memory's input.
    EXPECT_EQ(pixel(130, 45), 6);
    EXPECT_EQ(pixel(100, 233), 6);
    // The address bus from the CPU to the parallel port, with the data bus crossing it on top.
    EXPECT_EQ(pixel(300, 260), 0);
    EXPECT_EQ(pixel(296, 260), 4);
}

TEST_F(VolcadoCables, Pantalla1Configuracion3) {
    pintaMaquina(1, 3);
    vuelca(1, 3);
    // The DMA controller's arrows to and from the column.
    EXPECT_EQ(pixel(200, 345), 6);
    EXPECT_EQ(pixel(200, 377), 6);
    // HOLD and HLDA by the CPU, passing under the data and address buses.
    EXPECT_EQ(pixel(365, 150), 6);
    EXPECT_EQ(pixel(355, 150), 6);
    EXPECT_EQ(pixel(365, 190), 0);
    // The address bus to the DMA controller down x 160, kept on top of the control bus, and its
    // arrowhead at the controller.
    EXPECT_EQ(pixel(160, 250), 0);
    EXPECT_EQ(pixel(156, 240), 4);
    EXPECT_EQ(pixel(156, 250), 4);
    EXPECT_EQ(pixel(152, 263), 4);
    EXPECT_EQ(pixel(160, 279), 4);
}
