// The picture's 253 elements in block order, the blocks' counts, and the screen table's placing
// of the objects that move. A block lists its widgets, then its arrows, then its buses.
#include "grafico/Ayuda.h"
#include "grafico/Mascaras.h"
#include "grafico/Mordenes.h"
#include "grafico/Pantalla.h"
#include "grafico/RedBuses.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/Alu.h"
#include "maquina/Decodificador.h"
#include "maquina/Dma.h"
#include "maquina/F10.h"
#include "maquina/Hand.h"
#include "maquina/Imp_paral.h"
#include "maquina/Imp_serie.h"
#include "maquina/Leds.h"
#include "maquina/Memoria.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pic.h"
#include "maquina/Pio.h"
#include "maquina/RegF.h"
#include "maquina/Timer.h"
#include "maquina/Usart.h"
#include "maquina/Ventana.h"

namespace {

constexpr int NUM_BLOQUES = 11;
constexpr int NUM_ELEMENTOS = 253;

using namespace mascaras;

// A block: its number, and the configurations and screens of its members unless a row says
// otherwise.
struct Bloque {
    int numero;
    uint8_t configuraciones;
    uint8_t pantallas;

    constexpr Elemento caja(PintarVirtual* objeto, bool enReposo = true) const {
        return {objeto, numero, TipoElemento::caja, configuraciones, pantallas, enReposo};
    }
    constexpr Elemento caja(PintarVirtual* objeto, uint8_t enConfiguraciones) const {
        return {objeto, numero, TipoElemento::caja, enConfiguraciones, pantallas, true};
    }
    constexpr Elemento flecha(PintarVirtual* objeto) const {
        return {objeto, numero, TipoElemento::flecha, configuraciones, pantallas, true};
    }
    constexpr Elemento bus(PintarVirtual* objeto, bool enReposo = true) const {
        return {objeto, numero, TipoElemento::bus, configuraciones, pantallas, enReposo};
    }
    constexpr Elemento bus(PintarVirtual* objeto, bool enReposo, uint8_t enConfiguraciones) const {
        return {objeto, numero, TipoElemento::bus, enConfiguraciones, pantallas, enReposo};
    }
};

// clang-format off
//                          block  configurations   screens
constexpr Bloque placa =        {0, TODAS,          AMBAS};
constexpr Bloque detalleCpu =   {1, TODAS,          P0};
constexpr Bloque comun =        {2, TODAS,          P1};
constexpr Bloque puertoPio =    {3, C0 | C1,        P1};
constexpr Bloque puertoHand =   {4, C2 | C3,        P1};
constexpr Bloque impresoraPar = {5, C1 | C2 | C3,   P1};
constexpr Bloque switchesLeds = {6, C0,             P1};
//                               7: empty
constexpr Bloque lineaInt2 =    {8, C2,             P1};
constexpr Bloque controlDma =   {9, C3,             P1};
constexpr Bloque serie =        {10, C4,            P1};
// clang-format on

constexpr PintarVirtual* pin(int n) {
    return pines.data() + n;
}

// clang-format off
constexpr Elemento elementos[] = {
    // ---- 0 board ----
    placa.caja(&fondoPlaca),
    placa.caja(&pantalla),
    placa.caja(&ayuda),
    placa.caja(&cajaCpu),
    placa.caja(&registroIP),
    placa.caja(&registroAX),
    placa.caja(&registroBX),
    placa.caja(&registroCX),
    placa.caja(&registroDX),
    placa.caja(&memoria),
    placa.caja(&decodificador),
    placa.caja(&indicadorInt),
    placa.caja(&indicadorHold),
    placa.caja(pin(0)),
    placa.caja(pin(1)),
    placa.caja(pin(2)),
    placa.caja(pin(3)),
    placa.caja(pin(4)),
#define BLOQUE_CABLES 0
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 1 CPU detail ----
    detalleCpu.caja(&cajaPerifericos),
    detalleCpu.caja(&registroSP),
    detalleCpu.caja(&registroIR),
    detalleCpu.caja(&fondoCpu1),
    detalleCpu.caja(&fondoCpu2),
    detalleCpu.caja(&fondoCpu3),
    detalleCpu.caja(&cajaDir),
    detalleCpu.caja(&cajaDat),
    detalleCpu.caja(&cajaSecuenciador),
    detalleCpu.caja(&mordenes),
    detalleCpu.caja(&alu),
    detalleCpu.caja(&registroF),
    // registroID and registroRI lie under fondoCpu3 and fondoCpu1: drawn only by their owner
    detalleCpu.caja(&registroID, false),
    detalleCpu.caja(&registroRI, false),
#define BLOQUE_CABLES 1
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 2 peripherals' common part ----
    comun.caja(&cajaDemux),
    comun.caja(&cajaCs),
    comun.caja(&cajaClk2),
    comun.caja(&botonF10),
    comun.caja(&pic),
    comun.caja(&timer),
    comun.caja(pin(5)),  // int
    comun.caja(pin(6)),  // inta
    comun.caja(pin(7)),  // wr
    comun.caja(pin(8)),  // rd
    comun.caja(pin(9)),  // io/m
    comun.caja(pin(10)), // ior
    comun.caja(pin(11)), // iow
    comun.caja(pin(12)), // cs2
    comun.caja(pin(13)), // cs1
    comun.caja(pin(14)), // cs0
    comun.caja(pin(17)), // ior, interrupt controller
    comun.caja(pin(18)), // iow
    comun.caja(pin(19)), // cs
    comun.caja(pin(22)), // ior, timer
    comun.caja(pin(23)), // iow
    comun.caja(pin(24)), // cs
    comun.caja(pin(15)), // mrd
    comun.caja(pin(16)), // mwr
    comun.caja(pin(20)), // int0
    comun.caja(pin(21)), // int1
#define BLOQUE_CABLES 2
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 3 parallel port ----
    puertoPio.caja(&pio),
    puertoPio.caja(pin(33)), // ior
    puertoPio.caja(pin(34)), // iow
    puertoPio.caja(pin(35)), // cs
#define BLOQUE_CABLES 3
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 4 handshake port ----
    puertoHand.caja(&hand),
    puertoHand.caja(pin(39)), // int
    puertoHand.caja(pin(40)), // ior
    puertoHand.caja(pin(41)), // iow
    puertoHand.caja(pin(42)), // cs
#define BLOQUE_CABLES 4
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 5 parallel printer ----
    impresoraPar.caja(&impParal),
    impresoraPar.caja(&ventana, uint8_t{C1 | C2 | C3 | C4}), // the paper serves both printers
    impresoraPar.caja(pin(36)), // strobe
    impresoraPar.caja(pin(37)), // busy
#define BLOQUE_CABLES 5
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 6 switches and LEDs ----
    switchesLeds.caja(&mswitchs),
    switchesLeds.caja(&leds),
    switchesLeds.caja(pin(25)), // 7
    switchesLeds.caja(pin(26)), // 6
    switchesLeds.caja(pin(27)), // 5
    switchesLeds.caja(pin(28)), // 4
    switchesLeds.caja(pin(29)), // 3
    switchesLeds.caja(pin(30)), // 2
    switchesLeds.caja(pin(31)), // 1
    switchesLeds.caja(pin(32)), // 0
#define BLOQUE_CABLES 6
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 7: empty ----

    // ---- 8 INT2 label ----
    lineaInt2.caja(pin(38)), // int2

    // ---- 9 DMA controller ----
    controlDma.caja(&dma),
    controlDma.caja(pin(43)), // dreq
    controlDma.caja(pin(44)), // dack
    controlDma.caja(pin(45)), // cs3
    controlDma.caja(pin(46)), // cs
    controlDma.caja(pin(47)), // ior
    controlDma.caja(pin(48)), // iow
    controlDma.caja(pin(49)), // mrd
    controlDma.caja(pin(50)), // mwr
    controlDma.caja(pin(51)), // aen
    controlDma.caja(pin(52)), // tc
    controlDma.caja(pin(53)), // hrq
    controlDma.caja(pin(54)), // hlda
    controlDma.caja(pin(55)), // hold
    controlDma.caja(pin(56)), // hlda
    controlDma.caja(pin(57)), // aen
    controlDma.caja(pin(58)), // int3
    controlDma.caja(pin(59)), // csda
#define BLOQUE_CABLES 9
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES

    // ---- 10 serial port and serial printer ----
    serie.caja(&impSerie),
    serie.caja(pin(60)), // rxd
    serie.caja(pin(61)), // txd
    serie.caja(pin(62)), // dtr
    serie.caja(&usart),
    serie.caja(pin(63)), // cs
    serie.caja(pin(64)), // ior
    serie.caja(pin(65)), // iow
    serie.caja(pin(67)), // rxrdy
    serie.caja(pin(66)), // txrdy
    serie.caja(pin(68)), // txd
    serie.caja(pin(69)), // rxd
    serie.caja(pin(70)), // rts
    serie.caja(pin(71)), // cts
    serie.caja(pin(72)), // dsr
    serie.caja(pin(73)), // int2
    serie.caja(pin(74)), // int3
#define BLOQUE_CABLES 10
#include "maquina/TablaElementosBuses.inc"
#undef BLOQUE_CABLES
};
// clang-format on

// ---- Counts ------------------------------------------------------------------------------------
struct Cuenta {
    int cajas, flechas, buses;
};

// The whole picture: widgets, arrows and buses of each block.
// clang-format off
constexpr Cuenta gruposElementos[NUM_BLOQUES] = {
    {18, 2, 18},  // 0 board
    {14, 0, 49},  // 1 CPU detail
    {26, 22, 2},  // 2 peripherals' common part
    {4, 3, 0},    // 3 parallel port
    {5, 5, 0},    // 4 handshake port
    {4, 2, 1},    // 5 parallel printer
    {10, 0, 2},   // 6 switches and LEDs
    {0, 0, 0},    // 7
    {1, 0, 0},    // 8 INT2 label
    {18, 19, 0},  // 9 DMA controller
    {17, 11, 0},  // 10 serial port and printer
};
// clang-format on

constexpr int NUM_FILAS = sizeof elementos / sizeof elementos[0];

constexpr int suma(const Cuenta (&c)[NUM_BLOQUES]) {
    int total = 0;
    for (const Cuenta& b : c)
        total += b.cajas + b.flechas + b.buses;
    return total;
}

constexpr Cuenta filasDelBloque(int bloque) {
    Cuenta c{0, 0, 0};
    for (const Elemento& e : elementos) {
        if (e.bloque != bloque) continue;
        if (e.tipo == TipoElemento::caja) ++c.cajas;
        if (e.tipo == TipoElemento::flecha) ++c.flechas;
        if (e.tipo == TipoElemento::bus) ++c.buses;
    }
    return c;
}

// Each block's rows make the block's counts.
constexpr bool bloquesCompletos() {
    for (int b = 0; b < NUM_BLOQUES; ++b) {
        const Cuenta f = filasDelBloque(b);
        if (f.cajas != gruposElementos[b].cajas) return false;
        if (f.flechas != gruposElementos[b].flechas) return false;
        if (f.buses != gruposElementos[b].buses) return false;
    }
    return true;
}

// Blocks follow each other, and each lists its widgets, then its arrows, then its buses.
constexpr bool enOrden() {
    for (int i = 1; i < NUM_FILAS; ++i) {
        const Elemento& a = elementos[i - 1];
        const Elemento& b = elementos[i];
        if (b.bloque < a.bloque) return false;
        if (b.bloque == a.bloque && b.tipo < a.tipo) return false;
    }
    return true;
}

// The full repaint paints, of each kind in a block, a first run of its members and none after:
// all its widgets but in block 1, where the first 12, all its arrows, and its first 16 buses.
constexpr bool reposoCorrecto() {
    for (int b = 0; b < NUM_BLOQUES; ++b) {
        for (TipoElemento t : {TipoElemento::caja, TipoElemento::flecha, TipoElemento::bus}) {
            bool fuera = false;
            int enReposo = 0;
            int total = 0;
            for (const Elemento& e : elementos) {
                if (e.bloque != b || e.tipo != t) continue;
                ++total;
                if (e.enReposo) {
                    if (fuera) return false;
                    ++enReposo;
                } else {
                    fuera = true;
                }
            }
            const int esperados = t == TipoElemento::caja  ? (b == 1 ? 12 : total)
                                  : t == TipoElemento::bus ? (total < 16 ? total : 16)
                                                           : total;
            if (enReposo != esperados) return false;
        }
    }
    return true;
}

static_assert(suma(gruposElementos) == NUM_ELEMENTOS, "the picture has 253 elements");
static_assert(NUM_FILAS == NUM_ELEMENTOS, "the table holds the 253 elements");
static_assert(bloquesCompletos(), "each block's rows make its counts");
static_assert(enOrden(), "blocks in order, each with its widgets, arrows and buses in that order");
static_assert(reposoCorrecto(), "the full repaint paints the first members of each kind");

// ---- Placing on a screen -----------------------------------------------------------------------
// In the order of the screen switch: the CPU and its registers, memory, the decoder, the
// indicators and pins, then every wire's path for the screen (and configuration 3's records).
constexpr ColocaPantalla colocaciones[] = {
    colocaCpuYRegistros, colocaMemoria, colocaDecodificador, colocaIndicadoresYPines, colocaCables,
};

} // namespace

constinit TablaElementos tablaElementos{elementos, NUM_FILAS, colocaciones,
                                        sizeof colocaciones / sizeof colocaciones[0]};
