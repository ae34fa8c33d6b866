// The registry of the machine: RESET resets the devices in its one order, and the devices in the
// program are reset through it.
#include <string>

#include <gtest/gtest.h>

#include "apoyo/DispositivosReiniciados.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/Pic.h"
#include "maquina/Pio.h"
#include "maquina/Timer.h"

namespace {

std::string reiniciados;

template <char Letra> void anota() {
    reiniciados += Letra;
}

} // namespace

TEST(EnganchesMaquina, ReiniciaLosDispositivosEnElOrdenDeReset) {
    // A stand-in at every place, each leaving its letter; the F10 button is not reset.
    const struct {
        PuestoDispositivo puesto;
        void (*reinicia)();
    } sustitutos[] = {
        {PUESTO_F10, anota<'f'>},       {PUESTO_PIC, anota<'p'>},       {PUESTO_TIMER, anota<'t'>},
        {PUESTO_LEDS, anota<'l'>},      {PUESTO_MSWITCHS, anota<'m'>},  {PUESTO_PIO, anota<'o'>},
        {PUESTO_IMP_PARAL, anota<'i'>}, {PUESTO_HAND, anota<'h'>},      {PUESTO_DMA, anota<'d'>},
        {PUESTO_USART, anota<'u'>},     {PUESTO_IMP_SERIE, anota<'s'>},
    };
    for (const auto& s : sustitutos)
        enganchesMaquina.registra(s.puesto, {.reinicia = s.reinicia});
    enganchesMaquina.reiniciaDispositivos();
    EXPECT_EQ(reiniciados, "tpomlhudis");
}

using RegistroMaquina = DispositivosReiniciados;

TEST_F(RegistroMaquina, ResetDejaLosDispositivosDelProgramaComoEmpiezan) {
    timer.escribePuerto(0x11, 0x44);
    timer.avanza();
    pic.escribePuerto(0x21, 0x00);
    pio.fijaPresente(true);
    pio.escribePuerto(0x33, 0x00);
    pio.escribePuerto(0x31, 0x5A);
    ASSERT_EQ(pio.pb().valor(), 0x5A);
    ASSERT_EQ(pic.imr().valor(), 0x00);
    enganchesMaquina.reiniciaDispositivos();
    EXPECT_EQ(timer.cont().valor(), 0);
    EXPECT_EQ(timer.comp().valor(), 0);
    EXPECT_EQ(pic.imr().valor(), 0xFF);
    EXPECT_EQ(pio.pb().valor(), 0);
    EXPECT_EQ(pio.cb().valor(), 0xFF);
}
