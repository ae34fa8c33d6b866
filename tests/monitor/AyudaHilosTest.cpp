// H, HELP and F1 driven by keys: which words open the list, which keys open a box and leave it,
// and what is left on the page afterwards.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/MaquinaConTeclas.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "monitor/Monitor.h"

namespace {

class AyudaHilos : public MaquinaConTeclas {
  protected:
    // The keys left unread, taken out.
    static int pendientes() {
        int n = 0;
        while (teclado.hayTecla() != 0) {
            teclado.leeTecla();
            ++n;
        }
        return n;
    }
};

TEST_F(AyudaHilos, SoloHYHelpAbrenLaLista) {
    struct Caso {
        const char* linea;
        bool abre;
    };
    const Caso casos[] = {
        {"H", true},    {"HELP", true},   {"H ,", true},     {"HELP,,", true}, {"HX", false},
        {"H X", false}, {"HELPX", false}, {"HELP 1", false}, {"HEL", false},   {"HELP HELP", false},
    };
    for (const Caso& c : casos) {
        pantalla.borra();
        pulsa({TECLA_ESC});
        EXPECT_EQ(monitor.ejecutaLinea(c.linea), 0) << c.linea;
        // The list reads keys until Esc; a refused word leaves the Esc unread.
        EXPECT_EQ(pendientes(), c.abre ? 0 : 1) << c.linea;
        EXPECT_EQ(pantalla.lineaActual(), c.abre ? 0 : 1) << c.linea;
        if (!c.abre) {
            EXPECT_STREQ(pantalla.linea(0), "Comando erróneo.") << c.linea;
        }
    }
}

TEST_F(AyudaHilos, EnUnCuadroSoloEscVuelveALaLista) {
    struct Caso {
        const char* nombre;
        std::initializer_list<int> teclas;
        int sobrantes;
    };
    const Caso casos[] = {
        // A box: every key but Esc is ignored, Esc goes back to the list, Esc leaves.
        {"d en minuscula", {'d', 'x', TECLA_F1, TECLA_ESC, TECLA_ESC, TECLA_ESC}, 1},
        {"las tres cajas grandes", {'+', TECLA_ESC, '-', TECLA_ESC, 'S', TECLA_ESC, TECLA_ESC, TECLA_ESC}, 1},
        {"F2, F3, F4, F6, F7",
         {TECLA_F2, TECLA_ESC, TECLA_F3, TECLA_ESC, TECLA_F4, TECLA_ESC, TECLA_F6, TECLA_ESC, TECLA_F7,
          TECLA_ESC, TECLA_ESC, TECLA_ESC},
         1},
        // No box: the list is drawn again and the next Esc leaves.
        {"sin cuadro", {'F', 'N', '5', 'k', TECLA_F5, TECLA_ESC, TECLA_ESC}, 1},
    };
    for (const Caso& c : casos) {
        pulsa(c.teclas);
        EXPECT_EQ(monitor.muestraAyuda(""), 0) << c.nombre;
        EXPECT_EQ(pendientes(), c.sobrantes) << c.nombre;
    }
}

TEST_F(AyudaHilos, AlSalirLaMaquinaSeRepintaOEnCronogramasLaPaginaSeLimpia) {
    const auto antes = sondas::copia();
    pulsa({'d', TECLA_ESC, TECLA_ESC});
    EXPECT_EQ(monitor.muestraAyuda(""), 0);
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 479));

    estado.modoCronogramas() = 1;
    pulsa({TECLA_ESC});
    EXPECT_EQ(monitor.muestraAyuda(""), 0);
    // The machine is gone from above the console; the console frame and the panel are back.
    EXPECT_EQ(sondas::cuenta(0, 0, 639, 395, 1), 0);
    EXPECT_GT(sondas::cuenta(0, 396, 639, 479, 15), 100);
    estado.modoCronogramas() = 0;
}

} // namespace
