// The fast loop stays free of heap allocation with the recorder plugged in and the instruction
// box on: idle, the recorder only compares the mnemonic; recording (S+), it converts and keeps
// every sample in its ring.
#include <gtest/gtest.h>

#include "apoyo/BucleRapido.h"
#include "apoyo/ReservasContadas.h"
#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Procesador.h"

namespace {

using reservasContadas::empieza;
using reservasContadas::termina;

TEST(SinReservasRegistrador, ElBucleRapidoConElRegistradorNoReservaMemoria) {
    Registrador::instala();
    estado.muestraInstruccion() = 1;
    bucleRapido::prepara();
    for (int i = 0; i < 6; ++i)
        procesador.ejecutaInstruccion();

    empieza();
    for (int i = 0; i < 300 && estado.codigoError() == 0; ++i)
        procesador.ejecutaInstruccion();
    EXPECT_EQ(termina(), 0);

    registrador.almacenaBuffer(2, Registrador::FICHERO_POR_DEFECTO);
    empieza();
    for (int i = 0; i < 300 && estado.codigoError() == 0; ++i)
        procesador.ejecutaInstruccion();
    EXPECT_EQ(termina(), 0);
    ASSERT_EQ(estado.codigoError(), 0);
    // The samples were taken: the ring is full of the loop's.
    EXPECT_EQ(registrador.muestras.cuenta(), BufferMuestras::MAXIMO_MUESTRAS);
    EXPECT_NE(registrador.instruccion[0], '\0');
}

} // namespace
