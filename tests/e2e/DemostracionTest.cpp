// The demo of the real tavix on the real clock, one key per pause once the program waits: the
// intro, pages of the tour with their longest lines whole, the drawn command list, and the machine
// given back when the viewer leaves.
#include <string>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "ImagenMemoria.h"
#include "PaginaPng.h"
#include "PruebaTavix.h"
#include "ReferenciasPagina.h"
#include "ZonasPagina.h"
#include "apoyo/SondasPagina.h"
#include "grafico/ComandosDibujo.h"

namespace {

using namespace arranque;

// A raised box and one text on it, drawn in this process.
Pagina cajaConTexto(Zona z, int color, int borde, int x, int y, int tamano, const char* texto) {
    sondas::limpia();
    cuadro3D.encola(z.x1, z.y1, z.x2, z.y2, color, borde, 1, 3);
    sondas::textoReferencia(x, y, 15, 2, tamano, texto);
    return sondas::copia();
}

class DemostracionTavix : public PruebaTavix {
  protected:
    void SetUp() override {
        PruebaTavix::SetUp();
        // The demo loads its programs from the working folder.
        copiaProgramas();
    }
};

TEST_F(DemostracionTavix, IntroPaginasListaYSalida) {
    // F2, the intro, '1'; then each of the tour's first thirteen pauses dumped and shortened by a
    // key, '2' at the command list, the intro again and '2'.
    std::string guion = "tecla INTRO\ninactivo\ntecla F2\ninactivo\nvolcado intro.png\nteclas \"1\"\n";
    for (int i = 0; i < 13; ++i)
        guion += "inactivo 20000\nvolcado t" + std::to_string(i) + ".png\nteclas \"" + (i == 12 ? "2" : "x") +
                 "\"\n";
    guion +=
        "inactivo 20000\nvolcado intro2.png\nteclas \"2\"\ninactivo 20000\nvolcado final.png\n"
        // What the tour left: ZOMERI's multiples, and AX, BX and DX stored by a program.
        "teclas \"S Z 1000 1009\"\ntecla INTRO\n"
        "teclas \"E 3000 89060031891E023189160431CD00\"\ntecla INTRO\n"
        "teclas \"R IP 3000\"\ntecla INTRO\nteclas \"+\"\ntecla INTRO\nteclas \"G\"\ntecla INTRO\ninactivo\n"
        "teclas \"S R 3100 3105\"\ntecla INTRO\ninactivo\n";
    const Ejecucion e = ejecutaTavix(carpeta, guion);
    ASSERT_EQ(e.codigo, 0) << e.errores;

    const Zona intro{140, 100, 500, 200};
    const Pagina caja = cajaConTexto(intro, 1, 1, 200, 115, 10, "TAVIX V-4.0");
    // The box and its title, above the two lines below it.
    const Zona titulo{140, 100, 500, 156};
    EXPECT_TRUE(iguales(volcado("intro"), caja, titulo));
    EXPECT_TRUE(iguales(volcado("intro2"), caja, titulo));

    EXPECT_TRUE(iguales(volcado("t0"),
                        consola({"                       TAVIX V-3.0", "",
                                 " El programa TAVIX es un simulador didáctico de un ordenador",
                                 "basado en la CPU KR16, que muestra el funcionamiento  de una",
                                 "CPU con memoria y periféricos.",
                                 "                                        (pulsa una tecla...)"}),
                        CONSOLA));
    // Sixty characters in 62 bytes, drawn whole.
    EXPECT_TRUE(
        iguales(volcado("t4"),
                consola({"                        CPU KR16", "",
                         "   Se pueden ejecutar instrucciones/programas visualizando", "el flujo de datos...",
                         " ", "   ...Ejecutándose la instrucción MOV DX,AX.    (Esc -> Fin)"}),
                CONSOLA));

    // The right window opened without a message, and a line of 64 bytes drawn whole.
    EXPECT_TRUE(iguales(volcado("t8"),
                        consola({"                          MEMORIA/3", "",
                                 "    También es posible, tener una segunda ventana de memoria",
                                 "Es útil para visualizar la evolución de una zona de datos en",
                                 "la ejecución de un programa.  Su posición central sólo varía",
                                 "mediante un comando del monitor."}),
                        CONSOLA));

    const Zona lista{118, 60, 522, 340};
    EXPECT_TRUE(iguales(volcado("t12"), cajaConTexto(lista, 1, 15, 260, 70, 5, "LISTA DE COMANDOS"),
                        {118, 60, 522, 80}));
    EXPECT_TRUE(iguales(volcado("t12"),
                        cajaConTexto(lista, 1, 15, 135, 138, 5, "D : Visualiza el contenido de la memoria"),
                        {118, 136, 522, 148}));

    // Left with '2': configuration 0, screen 0 and speed 15 in the panel.
    const Pagina final = volcado("final");
    const Pagina esperado = panel(0, 0, 15);
    EXPECT_TRUE(iguales(final, esperado, CAJA_P));
    EXPECT_TRUE(iguales(final, esperado, CAJA_C));
    EXPECT_TRUE(iguales(final, esperado, CAJA_V));

    const Imagen z = leeImagen(leeFichero(carpeta / "Z.MEM"));
    ASSERT_TRUE(z.valida);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(z.octetos[0x1000 + i], 3 * (i + 1)) << i;
    // AX 121Eh, BX 100Ah, DX 2468h.
    const Imagen r = leeImagen(leeFichero(carpeta / "R.MEM"));
    ASSERT_TRUE(r.valida);
    const int esperados[6] = {0x1E, 0x12, 0x0A, 0x10, 0x68, 0x24};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.octetos[0x3100 + i], esperados[i]) << i;
}

} // namespace
