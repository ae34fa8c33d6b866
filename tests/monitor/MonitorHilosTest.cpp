// One monitor step from the keys typed: a command line carried out, the function keys at the
// prompt, and Q ending the program.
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

class MonitorHilos : public MaquinaConTeclas {};

// An accepted command prints no answer, so the second echo lands right under the first, while the
// refused 32 adds its message below its own echo. Both steps return 0: a wrong value does not end
// the program.
TEST_F(MonitorHilos, UnaLineaSeEjecutaYSuEcoQuedaEncimaDeLaRespuesta) {
    escribe("v 20\r");
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_EQ(estado.velocidad(), 20);
    escribe("v 32\r");
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_EQ(estado.velocidad(), 20);
    EXPECT_STREQ(pantalla.linea(0), ">v 20");
    EXPECT_STREQ(pantalla.linea(1), ">v 32");
    EXPECT_STREQ(pantalla.linea(2), "La velocidad debe estar entre 0 y 31.");
    EXPECT_EQ(pantalla.lineaActual(), 3);
    // F3 and Enter: the same line again.
    pulsa({TECLA_F3, TECLA_INTRO});
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_STREQ(pantalla.linea(3), ">v 32");
    EXPECT_STREQ(pantalla.linea(4), "La velocidad debe estar entre 0 y 31.");
}

TEST_F(MonitorHilos, F9CambiaDePantallaYF4NoHaceNada) {
    pulsa({TECLA_F9});
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_EQ(estado.pantalla(), PANTALLA_PERIFERICOS);
    EXPECT_EQ(ayuda.cajaPantalla().valor(), 1);
    pulsa({TECLA_F9});
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_EQ(estado.pantalla(), PANTALLA_CPU);
    EXPECT_EQ(ayuda.cajaPantalla().valor(), 0);

    // The copy is taken before the keys, so an x left on the page by the abandoned line would show
    // as a difference.
    const auto antes = sondas::copia();
    pulsa({'x', TECLA_F4});
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_EQ(pantalla.lineaActual(), 0);
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 399));
}

// A blank inside the word makes it an unknown command, and the step returns 0; a blank and a comma
// after the whole word are accepted.
TEST_F(MonitorHilos, SoloQYQuitAcabanElPrograma) {
    escribe("q uit\r");
    EXPECT_EQ(monitor.procesaComando(), 0);
    EXPECT_STREQ(pantalla.linea(1), "Comando erróneo.");
    escribe("quit ,\r");
    EXPECT_EQ(monitor.procesaComando(), 1);
}

} // namespace
