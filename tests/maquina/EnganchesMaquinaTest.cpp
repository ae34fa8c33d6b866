// The registry of the machine: RESET resets the devices in its one order, and the devices in the
// program are reset through it; the line writers run after every micro-operation in the order of
// the places, whatever order they were filled in, and the serial link turns once a serial device
// is in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/BancoPerifericos.h"
#include "apoyo/DispositivosReiniciados.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/F10.h"
#include "maquina/Imp_serie.h"
#include "maquina/Pic.h"
#include "maquina/Pio.h"
#include "maquina/RelojPerifericos.h"
#include "maquina/Timer.h"
#include "maquina/Usart.h"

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

namespace {

std::string escritos;

TEST(EnganchesMaquina, LosEscritoresDeLineasVanEnElOrdenDeLosPuestos) {
    // The registry holds the serial port and the serial printer.
    EXPECT_TRUE(enganchesMaquina.hayEnlaceSerie());

    enganchesMaquina.registra(PUESTO_IMP_SERIE, {.actualizaLineas = +[] { escritos += "serie "; }});
    enganchesMaquina.registra(PUESTO_DMA, {.actualizaLineas = +[] { escritos += "dma "; }});
    enganchesMaquina.registra(PUESTO_F10, {.actualizaLineas = +[] { escritos += "f10 "; }});
    enganchesMaquina.registra(PUESTO_PIC, {.actualizaLineas = +[] { escritos += "pic "; }});
    enganchesMaquina.actualizaLineas();
    EXPECT_EQ(escritos, "f10 pic dma serie ");

    // A place filled again replaces its writer; a device without lines drops out of the walk.
    escritos.clear();
    enganchesMaquina.registra(PUESTO_DMA, {.actualizaLineas = +[] { escritos += "dma2 "; }});
    enganchesMaquina.registra(PUESTO_F10, {.avanza = +[] {}});
    enganchesMaquina.actualizaLineas();
    EXPECT_EQ(escritos, "pic dma2 serie ");
}

std::vector<int> recibidos;
int enviados = 0;

// Each clock count outside an animation is one turn each way; a missing end leaves its line at 1.
TEST(EnganchesMaquina, ElEnlaceSerieGiraEnCadaCuentaEnCuantoHayUnDispositivoSerie) {
    estado.animacionEnCurso() = 0;
    enganchesMaquina.registra(PUESTO_USART, {.transmiteBit = +[] { return ++enviados % 2; },
                                             .recibeBit = +[](int nivel) { recibidos.push_back(nivel); }});
    EXPECT_TRUE(enganchesMaquina.hayEnlaceSerie());
    relojPerifericos.avanza();
    relojPerifericos.avanza();
    EXPECT_EQ(enviados, 2);
    EXPECT_EQ(recibidos, (std::vector<int>{1, 1}));

    // The printer joins and answers with 0: the port hears it, the printer gets what it sends.
    recibidos.clear();
    enganchesMaquina.registra(PUESTO_IMP_SERIE,
                              {.transmiteBit = +[] { return 0; },
                               .recibeBit = +[](int nivel) { recibidos.push_back(10 + nivel); }});
    relojPerifericos.avanza();
    EXPECT_EQ(recibidos, (std::vector<int>{11, 0}));

    // No count while an animation runs.
    estado.animacionEnCurso() = 1;
    relojPerifericos.avanza();
    EXPECT_EQ(enviados, 3);
    estado.animacionEnCurso() = 0;
}

// The registry as built writes the lines and turns the link through direct calls: the same as
// walking its rows in the order of the places, each device asking its presence. Its writer is
// chosen for the devices in the configuration, so it must follow every change of presence: each
// configuration, a set of devices no configuration has, and a device dropped after a write.
TEST(EnganchesMaquina, ElRegistroLlamaDirectamenteLoQueRecorreriaSuTabla) {
    auto recorre = [] {
        for (int p = 0; p < NUMERO_PUESTOS; ++p)
            if (auto f = enganchesMaquina.dispositivo(static_cast<PuestoDispositivo>(p)).actualizaLineas) f();
    };
    auto desde = [](unsigned valor) {
        for (unsigned i = 0; i < LineasControl::NUMERO_OCTETOS; ++i)
            lineasControl.octeto(i).fija(valor);
    };
    auto comparaEscritores = [&](const char* caso) {
        for (unsigned valor : {0x00u, 0xFFu, 0x5Au}) {
            desde(valor);
            enganchesMaquina.actualizaLineas();
            unsigned directas[LineasControl::NUMERO_OCTETOS];
            for (unsigned i = 0; i < LineasControl::NUMERO_OCTETOS; ++i)
                directas[i] = lineasControl.octeto(i).valor();
            desde(valor);
            recorre();
            for (unsigned i = 0; i < LineasControl::NUMERO_OCTETOS; ++i)
                EXPECT_EQ(directas[i], lineasControl.octeto(i).valor())
                    << caso << " " << valor << " octeto " << i;
        }
    };
    // Lines that are not all 0: the F10 request, the timer's output, the switches, the LEDs, the
    // serial port's RTS and transmitter request and the serial printer's DTR.
    estado.modoActual() = NIVEL_NINGUNO;
    botonF10.pulsa();
    timer.escribePuerto(0x11, 0x01);
    timer.avanza();
    mswitchs.fija(0xA5);
    leds.fija(0x3C);
    perifericos::configura(CONFIGURACION_4);
    usart.escribePuerto(0x62, Usart::BIT_RTS | Usart::BIT_INT_TX);
    impSerie.muestraLineas();
    ASSERT_EQ(timer.salida(), 1);
    ASSERT_EQ(usart.rts() + usart.peticionTx() + impSerie.dtr(), 3);
    const char* const nombres[] = {"configuración 0", "configuración 1", "configuración 2", "configuración 3",
                                   "configuración 4"};
    for (int c = CONFIGURACION_0; c <= CONFIGURACION_4; ++c) {
        perifericos::configura(c);
        comparaEscritores(nombres[c]);
    }
    // The interrupt requests of byte 3 as they rise and fall: the button released after its
    // periods, the timer's pulse over, the controller's INTR raised and acknowledged.
    perifericos::configura(CONFIGURACION_0);
    const struct {
        const char* caso;
        void (*accion)();
    } cambios[] = {
        {"F10 soltado",
         [] {
             for (int i = 0; i < F10::PERIODOS_PULSADO; ++i)
                 botonF10.avanza();
         }},
        {"fin del pulso del temporizador",
         [] {
             for (int i = 0; i < Timer::PERIODOS_PULSO; ++i)
                 timer.avanza();
         }},
        {"INTR pedida",
         [] {
             pic.escribePuerto(0x21, 0x00);
             pic.activaLinea(0);
         }},
        {"INTR reconocida",
         [] {
             (void)pic.reconoce(1);
             (void)pic.reconoce(2);
         }},
        {"F10 pulsado otra vez", [] { botonF10.pulsa(); }},
    };
    for (const auto& c : cambios) {
        const int antes = botonF10.pulsado() * 4 + timer.salida() * 2 + pic.intr();
        c.accion();
        EXPECT_NE(botonF10.pulsado() * 4 + timer.salida() * 2 + pic.intr(), antes) << c.caso;
        comparaEscritores(c.caso);
    }
    usart.fijaPresente(1);
    comparaEscritores("configuración 0 con el puerto serie");
    leds.fijaPresente(0);
    comparaEscritores("configuración 0 con el puerto serie y sin los LED");
    // The link turns only while a serial device is in the configuration.
    impSerie.fijaPresente(1);
    EXPECT_TRUE(enganchesMaquina.hayEnlaceSerie());
    usart.fijaPresente(0);
    EXPECT_TRUE(enganchesMaquina.hayEnlaceSerie());
    impSerie.fijaPresente(0);
    EXPECT_FALSE(enganchesMaquina.hayEnlaceSerie());
    usart.fijaPresente(1);
    EXPECT_TRUE(enganchesMaquina.hayEnlaceSerie());
}

} // namespace
