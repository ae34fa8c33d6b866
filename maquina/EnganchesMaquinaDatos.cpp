// The registry of the machine: every device's place, the port map's device blocks, the decoder
// box's and the recorder's hooks, and the order of RESET. A device joins the program here and
// nowhere else.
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
#include "maquina/Timer.h"
#include "maquina/Usart.h"

namespace {

// The places, in the order in which the lines are rebuilt after every micro-operation. The
// handshake port, the DMA controller, the serial port and both printers are so far reset through
// here only: their run operations join their rows when they are wired into the run.
// clang-format off
constexpr EngancheDispositivo filas[NUMERO_PUESTOS] = {
    // botonF10
    {.actualizaLineas = +[] { botonF10.actualizaLineas(); },
     .avanza = +[] { botonF10.avanza(); },
     .reinicia = +[] { botonF10.reinicia(); }},
    // pic
    {.actualizaLineas = +[] { pic.actualizaLineas(); },
     .muestraLineas = +[] { pic.muestraLineas(); },
     .reinicia = +[] { pic.reinicia(); }},
    // timer
    {.actualizaLineas = +[] { timer.actualizaLineas(); },
     .avanza = +[] { timer.avanza(); },
     .reinicia = +[] { timer.reinicia(); }},
    // leds
    {.actualizaLineas = +[] { leds.actualizaLineas(); },
     .reinicia = +[] { leds.reinicia(); }},
    // mswitchs
    {.actualizaLineas = +[] { mswitchs.actualizaLineas(); },
     .reinicia = +[] { mswitchs.reinicia(); }},
    // pio
    {.actualizaLineas = +[] { pio.actualizaLineas(); },
     .avanza = +[] { pio.avanza(); },
     .reinicia = +[] { pio.reinicia(); }},
    // impParal
    {.reinicia = +[] { impParal.reinicia(); }},
    // hand
    {.reinicia = +[] { hand.reinicia(); }},
    // dma
    {.reinicia = +[] { dma.reinicia(); }},
    // usart
    {.reinicia = +[] { usart.reinicia(); }},
    // impSerie
    {.reinicia = +[] { impSerie.reinicia(); }},
};

// The object that answers each block of the port map, in the map's order.
constexpr DispositivoPuertos* bloquesPuertos[MapaPuertos::NUMERO_DISPOSITIVOS] = {
    &pic,    // 20h to 2Fh
    nullptr, // 50h to 57h, dma
    &pio,    // 30h to 33h
    nullptr, // 60h to 63h, usart
    &timer,  // 10h to 11h
    nullptr, // 40h to 41h, hand
};
// clang-format on

// The run's "????" between instructions reaches the decoder box.
constexpr EnganchesMaquina::FijaTexto textoDecodificador = [](const char* texto) {
    decodificador.fijaTexto(texto);
};

// The timing-diagram recorder sits above the machine: start-up installs it
// (`Registrador::instala`); until then no sample is taken.
constexpr EnganchesMaquina::TomaMuestra muestraRegistrador = nullptr;

} // namespace

const PuestoDispositivo EnganchesMaquina::ORDEN_REINICIO[NUMERO_REINICIOS] = {
    PUESTO_TIMER, PUESTO_PIC,   PUESTO_PIO, PUESTO_MSWITCHS,  PUESTO_LEDS,
    PUESTO_HAND,  PUESTO_USART, PUESTO_DMA, PUESTO_IMP_PARAL, PUESTO_IMP_SERIE,
};

constinit EnganchesMaquina enganchesMaquina{filas, textoDecodificador, muestraRegistrador};
constinit MapaPuertos mapaPuertos{bloquesPuertos};
