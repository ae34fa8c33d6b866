#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kit/ColaBytes.h"
#include "kit/ContadorCambios.h"

namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;

} // namespace

TEST(ContadorCambios, LaEsperaAcabaConUnCambioOEnElLimite) {
    bgi::ContadorCambios cambios;
    const uint64_t visto = cambios.valor();
    cambios.avanza(); // before the sleep: the sleep must not start
    auto antes = Reloj::now();
    EXPECT_TRUE(cambios.esperaCambio(visto, antes + 60s));
    EXPECT_LT(Reloj::now() - antes, 30s);

    const auto limite = Reloj::now() + 20ms;
    EXPECT_FALSE(cambios.esperaCambio(cambios.valor(), limite));
    EXPECT_GE(Reloj::now(), limite);
}

// Two threads hand a turn back and forth, each sleeping on the same counter until the turn is
// its own. A change missed between a look and the sleep would leave one asleep until its limit.
TEST(ContadorCambiosHilos, NingunCambioSePierdeEntreLaMiradaYElSueno) {
    bgi::ContadorCambios cambios;
    std::atomic<int> turno{0};
    constexpr int VUELTAS = 2000;
    auto juega = [&](int mio) {
        for (int t = mio; t < VUELTAS; t += 2) {
            for (;;) {
                const uint64_t visto = cambios.valor();
                if (turno.load() == t) break;
                ASSERT_TRUE(cambios.esperaCambio(visto, Reloj::now() + 20s)) << "turno " << t;
            }
            turno.store(t + 1);
            cambios.avanza();
        }
    };
    std::thread otro(juega, 1);
    juega(0);
    otro.join();
    EXPECT_EQ(turno.load(), VUELTAS);
}

// The key queue advances its counter when its reader starts to wait, and only then.
TEST(ContadorCambiosHilos, LaColaAvanzaCuandoElLectorEmpiezaAEsperar) {
    bgi::ContadorCambios cambios;
    bgi::ColaBytes cola(&cambios);
    const uint8_t a = 'a';
    cola.empuja(&a, 1);
    EXPECT_EQ(cola.saca(), 'a');
    EXPECT_EQ(cambios.valor(), 0u); // a byte was there: no wait

    uint64_t visto = cambios.valor();
    std::thread lector([&] { EXPECT_EQ(cola.saca(), 'a'); });
    EXPECT_TRUE(cambios.esperaCambio(visto, Reloj::now() + 20s));
    uint64_t entregados;
    EXPECT_TRUE(cola.lectorQuieto(entregados));
    cola.empuja(&a, 1);
    lector.join();
}
