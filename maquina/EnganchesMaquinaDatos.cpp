// The registry of the machine: every device's place, the port map's device blocks, the decoder
// box's and the recorder's hooks, and the order of RESET. A device joins the program here and
// nowhere else.
#include <utility>

#include "maquina/Decodificador.h"
#include "maquina/Dma.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/F10.h"
#include "maquina/Hand.h"
#include "maquina/Imp_paral.h"
#include "maquina/Imp_serie.h"
#include "maquina/Leds.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pic.h"
#include "maquina/Pio.h"
#include "maquina/ReposoSerie.h"
#include "maquina/Timer.h"
#include "maquina/Usart.h"

namespace {

// The places, in the order in which the lines are rebuilt after every micro-operation.
//
// Devices whose places follow each other write their lines in one call, in the order of their
// places, so that the run pays one call per group after every micro-operation: the F10 button
// with the interrupt controller, the timer with the LEDs, the micro-switches and the parallel
// port.
// clang-format off
constexpr EngancheDispositivo filas[NUMERO_PUESTOS] = {
    // botonF10
    {.actualizaLineas = +[] {
         botonF10.actualizaLineas();
         pic.actualizaLineas();
     },
     .avanza = +[] { botonF10.avanza(); },
     .reinicia = +[] { botonF10.reinicia(); }},
    // pic
    {.muestraLineas = +[] { pic.muestraLineas(); },
     .reinicia = +[] { pic.reinicia(); }},
    // timer
    {.actualizaLineas = +[] {
         timer.actualizaLineas();
         leds.actualizaLineas();
         mswitchs.actualizaLineas();
         pio.actualizaLineas();
     },
     .avanza = +[] { timer.avanza(); },
     .reinicia = +[] { timer.reinicia(); }},
    // leds
    {.reinicia = +[] { leds.reinicia(); }},
    // mswitchs
    {.reinicia = +[] { mswitchs.reinicia(); }},
    // pio
    {.avanza = +[] { pio.avanza(); },
     .reinicia = +[] { pio.reinicia(); }},
    // impParal
    {.actualizaLineas = +[] { impParal.actualizaLineas(); },
     .muestraLineas = +[] { impParal.muestraLineas(); },
     .avanza = +[] { impParal.avanza(); },
     .tienePendientes = +[] { return impParal.tienePendientes(); },
     .fijaDivisor = +[](int d) { impParal.divisor() = d; },
     .reinicia = +[] { impParal.reinicia(); }},
    // hand
    {.actualizaLineas = +[] { hand.actualizaLineas(); },
     .muestraLineas = +[] { hand.muestraLineas(); },
     .reinicia = +[] { hand.reinicia(); }},
    // dma
    {.actualizaLineas = +[] { dma.actualizaLineas(); },
     .muestraLineas = +[] { dma.muestraLineas(); },
     .pideBus = +[] { return dma.peticionBus() != 0 && dma.habilitado() != 0 ? 1 : 0; },
     .pasoTransferencia = +[] { return dma.pasoTransferencia(); },
     .transfiere = +[] { dma.transfiere(); },
     .reinicia = +[] { dma.reinicia(); }},
    // usart
    {.actualizaLineas = +[] { usart.actualizaLineas(); },
     .muestraLineas = +[] { usart.muestraLineas(); },
     .transmiteBit = +[] { return usart.transmiteBit(); },
     .recibeBit = +[](int nivel) { usart.recibeBit(nivel); },
     .tienePendientes = +[] { return usart.ocupada(); },
     .reinicia = +[] { usart.reinicia(); }},
    // impSerie
    {.actualizaLineas = +[] { impSerie.actualizaLineas(); },
     .muestraLineas = +[] { impSerie.muestraLineas(); },
     .avanza = +[] { impSerie.avanza(); },
     .transmiteBit = +[] { return impSerie.transmiteBit(); },
     .recibeBit = +[](int nivel) { impSerie.recibeBit(nivel); },
     .tienePendientes = +[] { return impSerie.tienePendientes(); },
     .transmitiendo = +[] { return impSerie.transmitiendo(); },
     .fijaDivisor = +[](int d) { impSerie.divisor() = d; },
     .reinicia = +[] { impSerie.reinicia(); }},
};

// The object that answers each block of the port map, in the map's order.
constexpr DispositivoPuertos* bloquesPuertos[MapaPuertos::NUMERO_DISPOSITIVOS] = {
    &pic,    // 20h to 2Fh
    &dma,    // 50h to 57h
    &pio,    // 30h to 33h
    &usart,  // 60h to 63h
    &timer,  // 10h to 11h
    &hand,   // 40h to 41h
};
// clang-format on

// The run's "????" between instructions reaches the decoder box.
constexpr EnganchesMaquina::FijaTexto textoDecodificador = [](const char* texto) {
    decodificador.fijaTexto(texto);
};

// The timing-diagram recorder sits above the machine: start-up installs it
// (`Registrador::instala`); until then no sample is taken.
constexpr EnganchesMaquina::TomaMuestra muestraRegistrador = nullptr;

// The same rows called directly, for the step after every micro-operation and every clock count:
// each place's function is known when the program is built, so the calls need no table walk.
template <std::size_t I> void lineasDe() {
    constexpr auto escribe = filas[I].actualizaLineas;
    if constexpr (escribe != nullptr) escribe();
}

template <std::size_t... I> void lineasEnOrden(std::index_sequence<I...>) {
    (lineasDe<I>(), ...);
}

template <PuestoDispositivo Emisor, PuestoDispositivo Receptor> void turnoDe() {
    constexpr auto transmite = filas[Emisor].transmiteBit;
    constexpr auto recibe = filas[Receptor].recibeBit;
    int nivel = 1;
    if constexpr (transmite != nullptr) nivel = transmite();
    if constexpr (recibe != nullptr) recibe(nivel);
    (void)nivel;
}

constexpr AtajosEnganches atajos{
    .actualizaLineas = [] { lineasEnOrden(std::make_index_sequence<NUMERO_PUESTOS>{}); },
    .turnoEnlaceSerie =
        [] {
            turnoDe<PUESTO_USART, PUESTO_IMP_SERIE>();
            turnoDe<PUESTO_IMP_SERIE, PUESTO_USART>();
            // Both ends idle after the turn: the clock takes the next counts alone.
            reposoSerie.entra();
        },
    .serie = {&usart, &impSerie},
};

} // namespace

const PuestoDispositivo EnganchesMaquina::ORDEN_REINICIO[NUMERO_REINICIOS] = {
    PUESTO_TIMER, PUESTO_PIC,   PUESTO_PIO, PUESTO_MSWITCHS,  PUESTO_LEDS,
    PUESTO_HAND,  PUESTO_USART, PUESTO_DMA, PUESTO_IMP_PARAL, PUESTO_IMP_SERIE,
};

constinit EnganchesMaquina enganchesMaquina{filas, textoDecodificador, muestraRegistrador, atajos};
constinit MapaPuertos mapaPuertos{bloquesPuertos};
