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

// The same rows called directly, for the step after every micro-operation and every clock count:
// each place's function is known when the program is built, so the calls need no table walk.
template <std::size_t I> void lineasDe() {
    constexpr auto escribe = filas[I].actualizaLineas;
    if constexpr (escribe != nullptr) escribe();
}

template <std::size_t... I> void lineasEnOrden(std::index_sequence<I...>) {
    (lineasDe<I>(), ...);
}

// Every device's lines, each device asking whether it is in the configuration.
void lineasPreguntando() {
    lineasEnOrden(std::make_index_sequence<NUMERO_PUESTOS>{});
}

constexpr unsigned en(PuestoDispositivo p) {
    return 1u << p;
}

// The F10 button, the interrupt controller and the timer write their lines whatever their
// presence; their three requests share byte 3, so the button's place writes them in one write.
constexpr unsigned SIEMPRE = en(PUESTO_F10) | en(PUESTO_PIC) | en(PUESTO_TIMER);
void lineasDeInterrupcion() {
    static_assert(LINEA_INT0 / 8 == LINEA_INT / 8 && LINEA_INT1 / 8 == LINEA_INT / 8);
    using L = LineasControl;
    lineasControl.fijaOcteto(LINEA_INT / 8, L::bitDe(LINEA_INT0) | L::bitDe(LINEA_INT) | L::bitDe(LINEA_INT1),
                             botonF10.bitLinea() | pic.bitLinea() | timer.bitLinea());
}

using EscritorLineas = void (*)();

// Each place's lines for a device known to be in the configuration.
constexpr EscritorLineas escritoresPresentes[NUMERO_PUESTOS] = {
    lineasDeInterrupcion,
    nullptr, // pic: with the F10 button
    nullptr, // timer: with the F10 button
    [] { leds.escribeLineas(); },
    [] { mswitchs.escribeLineas(); },
    [] { pio.escribeLineas(); },
    [] { impParal.escribeLineas(); },
    [] { hand.escribeLineas(); },
    [] { dma.escribeLineas(); },
    [] { usart.escribeLineas(); },
    [] { impSerie.escribeLineas(); },
};

// Both ends of the serial link, whose places follow each other: the port's RTS and requests and
// the printer's DTR share byte 4, the two TxD lines byte 5, so both write in two writes.
constexpr unsigned ENLACE = en(PUESTO_USART) | en(PUESTO_IMP_SERIE);
void lineasDelEnlace() {
    static_assert(PUESTO_IMP_SERIE == PUESTO_USART + 1);
    static_assert(LINEA_CS3 / 8 == LINEA_STB / 8 && Usart::LINEA_TXD / 8 == Imp_serie::LINEA_RXD_PUERTO / 8);
    lineasControl.fijaOcteto(LINEA_STB / 8, Usart::LINEAS_OCTETO4 | Imp_serie::LINEAS_OCTETO4,
                             usart.lineasOcteto4() | impSerie.lineasOcteto4());
    lineasControl.fijaOcteto(Usart::LINEA_TXD / 8, Usart::LINEAS_OCTETO5 | Imp_serie::LINEAS_OCTETO5,
                             usart.lineasOcteto5() | impSerie.lineasOcteto5());
    estado.turnoUsart() = 1;
    estado.turnoImpresora() = 1;
}

template <unsigned Presentes, std::size_t I> void lineasPresentesDe() {
    constexpr unsigned conjunto = Presentes | SIEMPRE;
    if constexpr ((conjunto & ENLACE) == ENLACE && (I == PUESTO_USART || I == PUESTO_IMP_SERIE)) {
        if constexpr (I == PUESTO_USART) lineasDelEnlace();
    } else {
        constexpr auto escribe = escritoresPresentes[I];
        if constexpr (escribe != nullptr && ((conjunto >> I) & 1) != 0) escribe();
    }
}

template <unsigned Presentes, std::size_t... I> void lineasPresentes(std::index_sequence<I...>) {
    (lineasPresentesDe<Presentes, I>(), ...);
}

// The lines of the devices in `Presentes`, in the order of the places, none asking its presence.
template <unsigned Presentes> void lineasDeConjunto() {
    lineasPresentes<Presentes>(std::make_index_sequence<NUMERO_PUESTOS>{});
}

// The devices that each configuration has besides those three, as the screen-element table puts
// them in, and their writer.
constexpr unsigned EN_0 = en(PUESTO_LEDS) | en(PUESTO_MSWITCHS) | en(PUESTO_PIO);
constexpr unsigned EN_1 = en(PUESTO_PIO) | en(PUESTO_IMP_PARAL);
constexpr unsigned EN_2 = en(PUESTO_IMP_PARAL) | en(PUESTO_HAND);
constexpr unsigned EN_3 = en(PUESTO_IMP_PARAL) | en(PUESTO_HAND) | en(PUESTO_DMA);
constexpr unsigned EN_4 = en(PUESTO_USART) | en(PUESTO_IMP_SERIE);
constexpr struct {
    unsigned presentes;
    EscritorLineas escribe;
} escritoresDeConfiguracion[] = {
    {EN_0, lineasDeConjunto<EN_0>}, {EN_1, lineasDeConjunto<EN_1>}, {EN_2, lineasDeConjunto<EN_2>},
    {EN_3, lineasDeConjunto<EN_3>}, {EN_4, lineasDeConjunto<EN_4>},
};

// The devices in the configuration, one bit (1 << place) each, of those that ask their presence.
unsigned presentes() {
    const struct {
        PuestoDispositivo puesto;
        const PintarVirtual& dispositivo;
    } dispositivos[] = {
        {PUESTO_LEDS, leds}, {PUESTO_MSWITCHS, mswitchs}, {PUESTO_PIO, pio},     {PUESTO_IMP_PARAL, impParal},
        {PUESTO_HAND, hand}, {PUESTO_DMA, dma},           {PUESTO_USART, usart}, {PUESTO_IMP_SERIE, impSerie},
    };
    unsigned bits = 0;
    for (const auto& f : dispositivos)
        if (f.dispositivo.presente() != 0) bits |= en(f.puesto);
    return bits;
}

constinit AtajosEnganches::EscritorElegido escritorElegido;

void eligeEscritor() {
    escritorElegido = {lineasPreguntando, PintarVirtual::generacionPresencia()};
    const unsigned p = presentes();
    for (const auto& c : escritoresDeConfiguracion)
        if (c.presentes == p) escritorElegido.escribe = c.escribe;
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
    .escritor = &escritorElegido,
    .eligeEscritor = eligeEscritor,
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

// The timing-diagram recorder sits above the machine: start-up installs it
// (`Registrador::instala`); until then no sample is taken.
constinit EnganchesMaquina enganchesMaquina{filas, textoDecodificador, atajos};
constinit MapaPuertos mapaPuertos{bloquesPuertos};
