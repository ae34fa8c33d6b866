// Stepping and stopping driven from another thread, as the keyboard thread does it: F7 releases
// exactly one micro-operation, Esc ends a wait and a run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "apoyo/BancoProcesador.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/RelojPerifericos.h"

namespace {

using banco::Banco;

std::atomic<int> muestrasVistas{0};
std::atomic<int> pulsaciones{0};
// Each sample records how many F7 presses had happened when it was taken.
std::atomic<int> pulsacionesEnMuestra[8];

void cuentaMuestra(const LineasControl&) {
    const int n = muestrasVistas.fetch_add(1);
    if (n < 8) pulsacionesEnMuestra[n] = pulsaciones.load();
}

void esperaMuestras(int n) {
    while (muestrasVistas.load() < n)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class SecuenciadorHilos : public Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        muestrasVistas = 0;
        pulsaciones = 0;
        enganchesMaquina.instalaRegistrador(&cuentaMuestra);
    }
};

TEST_F(SecuenciadorHilos, CadaF7SueltaUnaMicrooperacion) {
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    std::thread teclado([] {
        for (int k = 1; k <= 3; ++k) {
            esperaMuestras(k);
            // The main thread is waiting after micro-operation k.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pulsaciones.fetch_add(1);
            estado.continuaCiclo() = 1;
        }
    });
    corre({MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA}, {OPD_IP, OPD_MEMORIA, 0});
    teclado.join();
    ASSERT_EQ(muestrasVistas.load(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pulsacionesEnMuestra[k].load(), k) << k;
    EXPECT_EQ(estado.continuaCiclo().load(), 0);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_PRIMERO);
}

TEST_F(SecuenciadorHilos, EscEnUnaEsperaTerminaElPasoAPaso) {
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    std::thread teclado([] {
        esperaMuestras(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        estado.abortar() = 1;
    });
    corre({MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER}, {OPD_IP, OPD_MEMORIA, 0, OPD_AL});
    teclado.join();
    // The rest of the micro-program runs without waits.
    EXPECT_EQ(muestrasVistas.load(), 4);
    EXPECT_EQ(relojPerifericos.pasoCiclo(), PASO_APAGADO);
    estado.abortar() = 0;
}

TEST_F(SecuenciadorHilos, GSeDetieneConEsc) {
    for (uint32_t d = 0x2000; d < 0x10000; ++d)
        memoria.octeto(d) = 0x90;
    registroIP = 0x2000;
    std::thread teclado([] {
        esperaMuestras(60);
        estado.abortar() = 1;
    });
    procesador.ejecuta(0);
    teclado.join();
    EXPECT_EQ(estado.codigoError(), 0);
    EXPECT_EQ(estado.abortar().load(), 0);
    // Whole instructions only: six micro-operations each.
    EXPECT_EQ(muestrasVistas.load() % 6, 0);
    EXPECT_GE(muestrasVistas.load(), 60);
}

} // namespace
