// The demo's example programs run by hand in the real tavix: ZOPIRA copies the micro-switches to
// the LEDs, ZOLFAN prints its line through the DMA controller and ends by itself. What they leave
// is read on the console (the ports) and on the paper.
#include <string>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "PaginaPng.h"
#include "PruebaTavix.h"
#include "ReferenciasPagina.h"
#include "TextoPagina.h"
#include "ZonasPagina.h"

namespace {

using namespace arranque;

class ProgramasDemoTavix : public PruebaTavix {
  protected:
    void SetUp() override {
        PruebaTavix::SetUp();
        copiaProgramas();
    }
};

// A command line typed and entered.
std::string orden(const char* linea) {
    return std::string("teclas \"") + linea + "\"\ntecla INTRO\n";
}

TEST_F(ProgramasDemoTavix, ZopiraLlevaLosMicroswitchsALosLeds) {
    // Eight instructions set the port's directions and copy 5Ah; after switch 0 is toggled,
    // three more (the jump back, IN, OUT) copy 5Bh.
    const Ejecucion e = ejecuta(orden("M 5A") + orden("L ZOPIRA") + orden("+") + orden("T 8") + "inactivo\n" +
                                orden("B") + orden("I 31") + orden("M 0") + orden("T 3") + "inactivo\n" +
                                orden("I 31") + "inactivo\nvolcado puertos.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_TRUE(iguales(
        volcado("puertos"),
        consola({">I 31", "  Contenido: 5a", ">M 0", ">T 3", ">I 31", "  Contenido: 5b", ">_"}), CONSOLA));
}

TEST_F(ProgramasDemoTavix, ZolfanImprimeSuLineaPorElDma) {
    const Ejecucion e = ejecuta(orden("P 1") + orden("C 3") + "tecla F5\n" + orden("+") + orden("L ZOLFAN") +
                                orden("G") + "inactivo 20000\nvolcado papel.png\n" + orden("B") +
                                orden("I 50") + orden("I 51") + "inactivo\nvolcado rf.png\n" + orden("B") +
                                orden("I 52") + orden("I 53") + "inactivo\nvolcado cont.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    // The paper's first row; RF past the twelve bytes at 2100h, the count run out.
    EXPECT_TRUE(textoPagina::textoEn(volcado("papel"), 444, 285, "TAVIX V-3.0", 15, 5));
    EXPECT_TRUE(iguales(volcado("rf"), consola({">I 50", "  Contenido: c", ">I 51", "  Contenido: 21", ">_"}),
                        CONSOLA));
    EXPECT_TRUE(iguales(volcado("cont"),
                        consola({">I 52", "  Contenido: 0", ">I 53", "  Contenido: 0", ">_"}), CONSOLA));
}

} // namespace
