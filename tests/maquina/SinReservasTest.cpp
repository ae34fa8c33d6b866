// The fast run's hot loop makes no heap allocation: a loop of memory, ALU and jump instructions at
// display level 4, counted by a global operator new that counts only between `empieza` and
// `termina` (for every other test of this binary it is plain malloc). Also the fixed store
// that the drawing commands of that loop take their records from.
#include <gtest/gtest.h>

#include "apoyo/BucleRapido.h"
#include "apoyo/ReservasContadas.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/ReservaFija.h"
#include "grafico/Tablero.h"
#include "kit/Kit.h"
#include "maquina/Memoria.h"
#include "maquina/Procesador.h"

namespace {

using reservasContadas::empieza;
using reservasContadas::termina;

// A point inside each background patch of the CPU screen.
constexpr int puntosFondo[3][2] = {{200, 145}, {290, 220}, {180, 210}};

TEST(SinReservas, ElBucleRapidoNoReservaMemoria) {
    bucleRapido::prepara();

    // One round first, so that what is set up once is not counted.
    for (int i = 0; i < 6; ++i)
        procesador.ejecutaInstruccion();
    // Paint over the patches: the fast run still repaints them.
    bgi::setfillstyle(1, 14);
    for (const auto& p : puntosFondo)
        bgi::bar(p[0] - 2, p[1] - 2, p[0] + 2, p[1] + 2);

    empieza();
    for (int i = 0; i < 600 && estado.codigoError() == 0; ++i)
        procesador.ejecutaInstruccion();
    const long long hechas = termina();

    EXPECT_EQ(hechas, 0);
    ASSERT_EQ(estado.codigoError(), 0);
    // The loop ran: CX counts its rounds, the word at 3000h sums them.
    EXPECT_GT(registroCX.valor(), 90);
    EXPECT_NE(memoria.octeto(0x3000) | memoria.octeto(0x3001), 0);
    for (const auto& p : puntosFondo)
        EXPECT_NE(bgi::getpixel(p[0], p[1]), 14) << p[0] << "," << p[1];
}

// The store hands out its own slots first and again once given back; beyond them the heap
// serves, and a heap record given back goes back to the heap.
TEST(SinReservas, LaReservaFijaReutilizaSusPlazasYLuegoAcudeAlMonticulo) {
    static ReservaFija<int, 2> reserva;
    empieza();
    void* a = reserva.toma();
    void* b = reserva.toma();
    EXPECT_EQ(termina(), 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(reserva.estrenadas(), 2);

    empieza();
    void* c = reserva.toma();
    EXPECT_EQ(termina(), 1);
    ASSERT_NE(c, nullptr);
    *static_cast<int*>(c) = 7;
    reserva.devuelve(c);

    empieza();
    reserva.devuelve(b);
    void* d = reserva.toma();
    reserva.devuelve(a);
    void* e = reserva.toma();
    EXPECT_EQ(termina(), 0);
    EXPECT_EQ(d, b);
    EXPECT_EQ(e, a);
    EXPECT_EQ(reserva.estrenadas(), 2);
    reserva.devuelve(d);
    reserva.devuelve(e);
}

} // namespace
