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

// The level follows the count and the display level of the last call of `avanza`, counted or
// not (an animation stops the count, not the reading of the display level); a display level
// changed since, with no call, changes nothing until the next. Every call is one of `avances`.
TEST(RelojPerifericos, ElNivelEsElDeLaPantallaEnLaUltimaLlamada) {
    estado.animacionEnCurso() = 0;
    estado.modoActual() = NIVEL_NINGUNO;
    const struct {
        int llamadas;
        int nivelPantalla;
        int animacion;
        int nivel;
    } pasos[] = {
        {3, NIVEL_NINGUNO, 0, 1},   // count 3: high up to 4
        {0, NIVEL_COMPLETO, 0, 1},  // no call: still read at level 4
        {1, NIVEL_COMPLETO, 0, 0},  // count 4: high only up to 2
        {0, NIVEL_NINGUNO, 0, 0},   // no call: still read at level 0
        {1, NIVEL_NINGUNO, 1, 1},   // no count, but level 4 read: count 4 is high
        {1, NIVEL_COMPLETO, 1, 0},  // the same count read at level 0
        {1, NIVEL_REGISTROS, 0, 0}, // count 5
        {3, NIVEL_REGISTROS, 0, 1}, // counts 6, 7 and the boundary: count 0
    };
    const long long antes = relojPerifericos.avances();
    int llamadas = 0;
    for (const auto& p : pasos) {
        estado.modoActual() = p.nivelPantalla;
        estado.animacionEnCurso() = p.animacion;
        for (int i = 0; i < p.llamadas; ++i)
            relojPerifericos.avanza();
        llamadas += p.llamadas;
        EXPECT_EQ(relojPerifericos.nivel(), p.nivel) << "cuenta " << relojPerifericos.cuenta();
        EXPECT_EQ(relojPerifericos.avances(), antes + llamadas);
    }
    EXPECT_EQ(relojPerifericos.cuenta(), 0);
    estado.animacionEnCurso() = 0;
}
