// The fast run's hot loop makes no heap allocation: a loop of memory, ALU and jump instructions at
// display level 4, counted by a global operator new that counts only between `empiezaCuenta` and
// `terminaCuenta` (for every other test of this binary it is plain malloc). Also the fixed store
// that the drawing commands of that loop take their records from.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "grafico/EstadoSimulacion.h"
#include "grafico/ReservaFija.h"
#include "grafico/Tablero.h"
#include "kit/Kit.h"
#include "maquina/Memoria.h"
#include "maquina/Procesador.h"
#include "maquina/RegF.h"

namespace {

std::atomic<bool> contando{false};
std::atomic<long long> reservas{0};

void empiezaCuenta() {
    reservas = 0;
    contando = true;
}

long long terminaCuenta() {
    contando = false;
    return reservas.load();
}

} // namespace

// Out of line, so that the compiler pairs every new with this delete and not with free.
[[gnu::noinline]] void* operator new(std::size_t n) {
    if (contando.load(std::memory_order_relaxed)) reservas.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// 2000h MOV AX,[BX]; ADD AX,CX; MOV [BX],AX; INC CX; CMP CX,AX; JNZ 2000h; JMP 2000h. The two
// memory moves end with the clean-up repaint of the CPU's three background patches.
constexpr uint8_t bucle[] = {0x8B, 0x07, 0x03, 0xC1, 0x89, 0x07, 0xFF, 0xC1,
                             0x3B, 0xC8, 0x75, 0xF4, 0xE9, 0x00, 0x20};

// A point inside each background patch of the CPU screen.
constexpr int puntosFondo[3][2] = {{200, 145}, {290, 220}, {180, 210}};

TEST(SinReservas, ElBucleRapidoNoReservaMemoria) {
    estado.modoEjecucion() = 4;
    estado.modoActual() = 4;
    estado.modoCronogramas() = 0;
    estado.pasoCiclo() = 0;
    estado.pasoInstruccion() = 0;
    estado.configuracion() = 0;
    estado.abortar() = 0;
    for (std::size_t i = 0; i < sizeof bucle; ++i)
        memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = bucle[i];
    memoria.octeto(0x3000) = 0;
    memoria.octeto(0x3001) = 0;
    registroIP = 0x2000;
    registroAX = 0;
    registroBX = 0x3000;
    registroCX = 0;
    registroSP = 0x8000;
    registroF = 0x0200;

    // One round first, so that what is set up once is not counted.
    for (int i = 0; i < 6; ++i)
        procesador.ejecutaInstruccion();
    // Paint over the patches: the fast run still repaints them.
    bgi::setfillstyle(1, 14);
    for (const auto& p : puntosFondo)
        bgi::bar(p[0] - 2, p[1] - 2, p[0] + 2, p[1] + 2);

    empiezaCuenta();
    for (int i = 0; i < 600 && estado.codigoError() == 0; ++i)
        procesador.ejecutaInstruccion();
    const long long hechas = terminaCuenta();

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
    empiezaCuenta();
    void* a = reserva.toma();
    void* b = reserva.toma();
    EXPECT_EQ(terminaCuenta(), 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(reserva.estrenadas(), 2);

    empiezaCuenta();
    void* c = reserva.toma();
    EXPECT_EQ(terminaCuenta(), 1);
    ASSERT_NE(c, nullptr);
    *static_cast<int*>(c) = 7;
    reserva.devuelve(c);

    empiezaCuenta();
    reserva.devuelve(b);
    void* d = reserva.toma();
    reserva.devuelve(a);
    void* e = reserva.toma();
    EXPECT_EQ(terminaCuenta(), 0);
    EXPECT_EQ(d, b);
    EXPECT_EQ(e, a);
    EXPECT_EQ(reserva.estrenadas(), 2);
    reserva.devuelve(d);
    reserva.devuelve(e);
}

} // namespace
