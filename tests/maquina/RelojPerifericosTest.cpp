// The peripheral clock counts one per access of the cycle-step flag, read or write, through the
// machine's accessor; the plain flag of `estado` and its other fields count nothing.
#include <gtest/gtest.h>

#include "grafico/EstadoSimulacion.h"
#include "maquina/RelojPerifericos.h"

TEST(RelojPerifericos, PasoCicloAvanzaElRelojAlLeerYAlEscribir) {
    const long long antes = relojPerifericos.avances();
    relojPerifericos.pasoCiclo() = PASO_PRIMERO; // the monitor's F7 only writes
    EXPECT_EQ(relojPerifericos.avances(), antes + 1);
    const int leido = relojPerifericos.pasoCiclo();
    EXPECT_EQ(leido, 1);
    EXPECT_EQ(relojPerifericos.avances(), antes + 2);
    relojPerifericos.pasoCiclo()++;
    EXPECT_EQ(relojPerifericos.avances(), antes + 3);

    // No other accessor moves the clock, the state's own cycle-step accessor included.
    EXPECT_EQ(estado.pasoCiclo(), 2);
    estado.pasoInstruccion() = PASO_PRIMERO;
    estado.modoActual() = estado.modoEjecucion();
    (void)estado.velocidad();
    estado.aplicaModo();
    EXPECT_EQ(relojPerifericos.avances(), antes + 3);
}
