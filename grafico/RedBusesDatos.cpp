// The bus network's tables: the wires of the machine picture, the transfer table and the
// switch-off table.
#include "grafico/RedBusesDatos.h"

#include "grafico/CaminoTramo.h"
#include "grafico/Caminos.h"
#include "grafico/Mascaras.h"

#include <initializer_list>

using namespace mascaras;

// Each wire with its role; for the board wires, which are shown on both screens, the role on
// screen 0 and then on screen 1.
// clang-format off
constexpr DefinicionCable definicionesCables[NUMERO_CABLES] = {
//   wire        class         NN  block  place  configurations  screens
    {"flecha00", CABLE_FLECHA, 0,  0,     18,    TODAS,          AMBAS  }, // memory-read strobe, control bus to memory / the DEMUX's MRD output onto the control bus
    {"flecha01", CABLE_FLECHA, 1,  0,     19,    TODAS,          AMBAS  }, // memory-write strobe, control bus to memory / the DEMUX's MWR output onto the control bus
    {"bus03",    CABLE_BUS,    3,  0,     20,    TODAS,          AMBAS  }, // data bus, data buffer and memory / data bus, CPU and memory
    {"bus04",    CABLE_BUS,    4,  0,     21,    TODAS,          AMBAS  }, // data bus, data buffer and PERIFERICOS / data bus, CPU and interrupt controller
    {"bus05",    CABLE_BUS,    5,  0,     22,    TODAS,          AMBAS  }, // as bus04 / data bus, CPU and timer
    {"bus06",    CABLE_BUS,    6,  0,     23,    TODAS,          AMBAS  }, // address bus, address buffer to memory / address bus, CPU to memory
    {"bus07",    CABLE_BUS,    7,  0,     24,    TODAS,          AMBAS  }, // address bus, address buffer to PERIFERICOS / address bus, CPU to interrupt controller
    {"bus08",    CABLE_BUS,    8,  0,     25,    TODAS,          AMBAS  }, // as bus07 / address bus, CPU to timer
    {"bus09",    CABLE_BUS,    9,  0,     26,    TODAS,          AMBAS  }, // control bus: sequencer to PERIFERICOS / DEMUX and CS outputs to interrupt controller and timer
    {"bus10",    CABLE_BUS,    10, 0,     27,    C3,             AMBAS  }, // as bus07 / address bus, CPU to DMA controller
    {"bus11",    CABLE_BUS,    11, 0,     28,    C3,             AMBAS  }, // as bus04 / data bus, CPU and DMA controller
    {"bus12",    CABLE_BUS,    12, 0,     29,    C0 | C1,        AMBAS  }, // as bus04 / data bus, CPU and parallel port
    {"bus13",    CABLE_BUS,    13, 0,     30,    C0 | C1,        AMBAS  }, // as bus07 / address bus, CPU to parallel port
    {"bus14",    CABLE_BUS,    14, 0,     31,    C2 | C3,        AMBAS  }, // as bus04 / data bus, CPU and handshake port
    {"bus02",    CABLE_BUS,    2,  0,     32,    C2 | C3,        AMBAS  }, // as bus07 / address bus, CPU to handshake port
    {"bus18",    CABLE_BUS,    18, 0,     33,    C4,             AMBAS  }, // as bus04 / data bus, CPU and serial port
    {"bus17",    CABLE_BUS,    17, 0,     34,    C4,             AMBAS  }, // as bus07 / address bus, CPU to serial port
    {"bus00",    CABLE_BUS,    0,  0,     35,    C3,             AMBAS  }, // DMA address path, memory and PERIFERICOS / address bus, memory side and DMA controller
    {"bus15",    CABLE_BUS,    15, 0,     36,    C3,             AMBAS  }, // DMA data path, memory and PERIFERICOS / data bus, memory side and DMA controller
    {"bus16",    CABLE_BUS,    16, 0,     37,    C3,             AMBAS  }, // as bus15 / data bus, memory side and handshake port
    {"bus20",    CABLE_BUS,    20, 1,     52,    TODAS,          P0     }, // IR to decoder (resting picture)
    {"bus22",    CABLE_BUS,    22, 1,     53,    TODAS,          P0     }, // IP to address buffer (resting picture)
    {"bus23",    CABLE_BUS,    23, 1,     54,    TODAS,          P0     }, // SP to address buffer (resting picture)
    {"bus24",    CABLE_BUS,    24, 1,     55,    TODAS,          P0     }, // IR and data buffer (resting picture)
    {"bus26",    CABLE_BUS,    26, 1,     56,    TODAS,          P0     }, // IP and data buffer (resting picture)
    {"bus27",    CABLE_BUS,    27, 1,     57,    TODAS,          P0     }, // SP and data buffer (resting picture)
    {"bus28",    CABLE_BUS,    28, 1,     58,    TODAS,          P0     }, // AX and data buffer (resting picture)
    {"bus29",    CABLE_BUS,    29, 1,     59,    TODAS,          P0     }, // BX and data buffer (resting picture)
    {"bus30",    CABLE_BUS,    30, 1,     60,    TODAS,          P0     }, // CX and data buffer (resting picture)
    {"bus31",    CABLE_BUS,    31, 1,     61,    TODAS,          P0     }, // DX and data buffer (resting picture)
    {"bus42",    CABLE_BUS,    42, 1,     62,    TODAS,          P0     }, // decoder to sequencer (resting picture)
    {"bus47",    CABLE_BUS,    47, 1,     63,    TODAS,          P0     }, // Op1 and data buffer (resting picture)
    {"bus54",    CABLE_BUS,    54, 1,     64,    TODAS,          P0     }, // Op2 and data buffer (resting picture)
    {"bus60",    CABLE_BUS,    60, 1,     65,    TODAS,          P0     }, // Res and data buffer (resting picture)
    {"bus65",    CABLE_BUS,    65, 1,     66,    TODAS,          P0     }, // ALU to flags (resting picture)
    {"bus66",    CABLE_BUS,    66, 1,     67,    TODAS,          P0     }, // flags and data buffer (resting picture)
    {"bus21",    CABLE_BUS,    21, 1,     68,    TODAS,          P0     }, // ri to address buffer
    {"bus25",    CABLE_BUS,    25, 1,     69,    TODAS,          P0     }, // ri and data buffer
    {"bus33",    CABLE_BUS,    33, 1,     70,    TODAS,          P0     }, // BX and ri
    {"bus34",    CABLE_BUS,    34, 1,     71,    TODAS,          P0     }, // DX and ri
    {"bus35",    CABLE_BUS,    35, 1,     72,    TODAS,          P0     }, // AX and BX
    {"bus36",    CABLE_BUS,    36, 1,     73,    TODAS,          P0     }, // AX and CX
    {"bus37",    CABLE_BUS,    37, 1,     74,    TODAS,          P0     }, // AX and DX
    {"bus38",    CABLE_BUS,    38, 1,     75,    TODAS,          P0     }, // BX and CX
    {"bus39",    CABLE_BUS,    39, 1,     76,    TODAS,          P0     }, // BX and DX
    {"bus40",    CABLE_BUS,    40, 1,     77,    TODAS,          P0     }, // CX and DX
    {"bus41",    CABLE_BUS,    41, 1,     78,    TODAS,          P0     }, // ri and IP
    {"bus43",    CABLE_BUS,    43, 1,     79,    TODAS,          P0     }, // AX and SP
    {"bus44",    CABLE_BUS,    44, 1,     80,    TODAS,          P0     }, // BX and SP
    {"bus45",    CABLE_BUS,    45, 1,     81,    TODAS,          P0     }, // CX and SP
    {"bus46",    CABLE_BUS,    46, 1,     82,    TODAS,          P0     }, // DX and SP
    {"bus48",    CABLE_BUS,    48, 1,     83,    TODAS,          P0     }, // Op1 and AX
    {"bus49",    CABLE_BUS,    49, 1,     84,    TODAS,          P0     }, // Op1 and BX
    {"bus50",    CABLE_BUS,    50, 1,     85,    TODAS,          P0     }, // Op1 and CX
    {"bus51",    CABLE_BUS,    51, 1,     86,    TODAS,          P0     }, // Op1 and DX
    {"bus52",    CABLE_BUS,    52, 1,     87,    TODAS,          P0     }, // Op1 and IP
    {"bus53",    CABLE_BUS,    53, 1,     88,    TODAS,          P0     }, // Op1 and SP
    {"bus55",    CABLE_BUS,    55, 1,     89,    TODAS,          P0     }, // Op2 and AX
    {"bus56",    CABLE_BUS,    56, 1,     90,    TODAS,          P0     }, // Op2 and BX
    {"bus57",    CABLE_BUS,    57, 1,     91,    TODAS,          P0     }, // Op2 and CX
    {"bus58",    CABLE_BUS,    58, 1,     92,    TODAS,          P0     }, // Op2 and DX
    {"bus59",    CABLE_BUS,    59, 1,     93,    TODAS,          P0     }, // Op2 and SP
    {"bus67",    CABLE_BUS,    67, 1,     94,    TODAS,          P0     }, // Res to IP
    {"bus68",    CABLE_BUS,    68, 1,     95,    TODAS,          P0     }, // Res to SP
    {"bus61",    CABLE_BUS,    61, 1,     96,    TODAS,          P0     }, // Res to AX
    {"bus62",    CABLE_BUS,    62, 1,     97,    TODAS,          P0     }, // Res to BX
    {"bus63",    CABLE_BUS,    63, 1,     98,    TODAS,          P0     }, // Res to CX
    {"bus64",    CABLE_BUS,    64, 1,     99,    TODAS,          P0     }, // Res to DX
    {"bus32",    CABLE_BUS,    32, 1,     100,   TODAS,          P0     }, // id and data buffer
    {"flecha02", CABLE_FLECHA, 2,  2,     127,   TODAS,          P1     }, // INTR, interrupt controller to CPU
    {"flecha03", CABLE_FLECHA, 3,  2,     128,   TODAS,          P1     }, // INTA, CPU to interrupt controller
    {"flecha04", CABLE_FLECHA, 4,  2,     129,   TODAS,          P1     }, // F10 push-button to INT0
    {"flecha05", CABLE_FLECHA, 5,  2,     130,   TODAS,          P1     }, // CLK2 to the timer's clock input
    {"flecha06", CABLE_FLECHA, 6,  2,     131,   TODAS,          P1     }, // timer output to INT1
    {"flecha08", CABLE_FLECHA, 8,  2,     132,   TODAS,          P1     }, // CPU WR to DEMUX
    {"flecha07", CABLE_FLECHA, 7,  2,     133,   TODAS,          P1     }, // CPU RD to DEMUX
    {"flecha09", CABLE_FLECHA, 9,  2,     134,   TODAS,          P1     }, // CPU IO/M to the CS decoder
    {"flecha10", CABLE_FLECHA, 10, 2,     135,   TODAS,          P1     }, // CPU IO/M to DEMUX
    {"flecha11", CABLE_FLECHA, 11, 2,     136,   TODAS,          P1     }, // CS output cs0 onto the control bus
    {"flecha12", CABLE_FLECHA, 12, 2,     137,   TODAS,          P1     }, // CS output cs1 onto the control bus
    {"flecha13", CABLE_FLECHA, 13, 2,     138,   TODAS,          P1     }, // CS output cs2 onto the control bus
    {"flecha15", CABLE_FLECHA, 15, 2,     139,   TODAS,          P1     }, // DEMUX output IOW onto the control bus
    {"flecha14", CABLE_FLECHA, 14, 2,     140,   TODAS,          P1     }, // DEMUX output IOR onto the control bus
    {"flecha16", CABLE_FLECHA, 16, 2,     141,   TODAS,          P1     }, // control bus to the interrupt controller's CS
    {"flecha18", CABLE_FLECHA, 18, 2,     142,   TODAS,          P1     }, // control bus to the interrupt controller's IOW
    {"flecha17", CABLE_FLECHA, 17, 2,     143,   TODAS,          P1     }, // control bus to the interrupt controller's IOR
    {"flecha19", CABLE_FLECHA, 19, 2,     144,   TODAS,          P1     }, // control bus to the timer's CS
    {"flecha21", CABLE_FLECHA, 21, 2,     145,   TODAS,          P1     }, // control bus to the timer's IOW
    {"flecha20", CABLE_FLECHA, 20, 2,     146,   TODAS,          P1     }, // control bus to the timer's IOR
    {"flecha22", CABLE_FLECHA, 22, 2,     147,   TODAS,          P1     }, // control bus to the memory's MRD
    {"flecha23", CABLE_FLECHA, 23, 2,     148,   TODAS,          P1     }, // control bus to the memory's MWR
    {"bus01",    CABLE_BUS,    1,  2,     149,   TODAS,          P1     }, // address bus, CPU to the CS decoder
    {"bus69",    CABLE_BUS,    69, 2,     150,   TODAS,          P1     }, // the DMA signal column at x 220, from the control bus down to y 380
    {"flecha24", CABLE_FLECHA, 24, 3,     155,   C0 | C1,        P1     }, // control bus to the parallel port's CS
    {"flecha26", CABLE_FLECHA, 26, 3,     156,   C0 | C1,        P1     }, // control bus to the parallel port's IOW
    {"flecha25", CABLE_FLECHA, 25, 3,     157,   C0 | C1,        P1     }, // control bus to the parallel port's IOR
    {"flecha29", CABLE_FLECHA, 29, 4,     163,   C2 | C3,        P1     }, // the handshake port's request line (INT in configuration 2, DREQ in 3)
    {"flecha30", CABLE_FLECHA, 30, 4,     164,   C2 | C3,        P1     }, // control bus to the handshake port's CS
    {"flecha32", CABLE_FLECHA, 32, 4,     165,   C2 | C3,        P1     }, // control bus to the handshake port's IOW
    {"flecha31", CABLE_FLECHA, 31, 4,     166,   C2 | C3,        P1     }, // control bus to the handshake port's IOR
    {"flecha33", CABLE_FLECHA, 33, 4,     167,   C2 | C3,        P1     }, // control bus to the interrupt controller's INT2/INT3 input
    {"flecha27", CABLE_FLECHA, 27, 5,     172,   C1 | C2 | C3,   P1     }, // STROBE, port to parallel printer
    {"flecha28", CABLE_FLECHA, 28, 5,     173,   C1 | C2 | C3,   P1     }, // BUSY, printer to port
    {"bus72",    CABLE_BUS,    72, 5,     174,   C1 | C2 | C3,   P1     }, // data, port to parallel printer
    {"bus70",    CABLE_BUS,    70, 6,     185,   C0,             P1     }, // data, micro-switches to parallel port
    {"bus71",    CABLE_BUS,    71, 6,     186,   C0,             P1     }, // data, parallel port to LEDs
    {"flecha34", CABLE_FLECHA, 34, 9,     206,   C3,             P1     }, // DREQ into the DMA controller
    {"flecha35", CABLE_FLECHA, 35, 9,     207,   C3,             P1     }, // DMA controller: its DACK output
    {"flecha36", CABLE_FLECHA, 36, 9,     208,   C3,             P1     }, // DMA controller: its HRQ output
    {"flecha37", CABLE_FLECHA, 37, 9,     209,   C3,             P1     }, // DMA controller: HLDA into it
    {"flecha38", CABLE_FLECHA, 38, 9,     210,   C3,             P1     }, // CS output cs3 onto the control bus
    {"flecha39", CABLE_FLECHA, 39, 9,     211,   C3,             P1     }, // DMA controller: control bus to its CS
    {"flecha40", CABLE_FLECHA, 40, 9,     212,   C3,             P1     }, // DMA controller: control bus to its IOW
    {"flecha41", CABLE_FLECHA, 41, 9,     213,   C3,             P1     }, // DMA controller: control bus to its IOR
    {"flecha42", CABLE_FLECHA, 42, 9,     214,   C3,             P1     }, // DMA controller: its MRD output
    {"flecha43", CABLE_FLECHA, 43, 9,     215,   C3,             P1     }, // DMA controller: its MWR output
    {"flecha44", CABLE_FLECHA, 44, 9,     216,   C3,             P1     }, // DMA controller: its AEN output
    {"flecha45", CABLE_FLECHA, 45, 9,     217,   C3,             P1     }, // DMA controller: its end-of-count output (the interrupt request)
    {"flecha46", CABLE_FLECHA, 46, 9,     218,   C3,             P1     }, // AEN into the DEMUX
    {"flecha47", CABLE_FLECHA, 47, 9,     219,   C3,             P1     }, // AEN into the CS decoder
    {"flecha48", CABLE_FLECHA, 48, 9,     220,   C3,             P1     }, // HOLD, control bus to the CPU
    {"flecha49", CABLE_FLECHA, 49, 9,     221,   C3,             P1     }, // HLDA, CPU to the control bus
    {"flecha50", CABLE_FLECHA, 50, 9,     222,   C3,             P1     }, // DMA controller: its IOR output towards the handshake port
    {"flecha51", CABLE_FLECHA, 51, 9,     223,   C3,             P1     }, // DMA controller: its IOW output towards the handshake port
    {"flecha52", CABLE_FLECHA, 52, 9,     224,   C3,             P1     }, // DACK into the handshake port
    {"flecha53", CABLE_FLECHA, 53, 10,    242,   C4,             P1     }, // control bus to the serial port's CS
    {"flecha54", CABLE_FLECHA, 54, 10,    243,   C4,             P1     }, // control bus to the serial port's IOR
    {"flecha55", CABLE_FLECHA, 55, 10,    244,   C4,             P1     }, // control bus to the serial port's IOW
    {"flecha57", CABLE_FLECHA, 57, 10,    245,   C4,             P1     }, // serial port: its RxRDY output
    {"flecha56", CABLE_FLECHA, 56, 10,    246,   C4,             P1     }, // serial port: its TxRDY output
    {"flecha58", CABLE_FLECHA, 58, 10,    247,   C4,             P1     }, // TxD, serial port to serial printer
    {"flecha59", CABLE_FLECHA, 59, 10,    248,   C4,             P1     }, // the printer's data line back to the serial port
    {"flecha60", CABLE_FLECHA, 60, 10,    249,   C4,             P1     }, // RTS looped back to CTS
    {"flecha61", CABLE_FLECHA, 61, 10,    250,   C4,             P1     }, // the printer's DTR to the port's DSR
    {"flecha62", CABLE_FLECHA, 62, 10,    251,   C4,             P1     }, // control bus to the interrupt controller's INT2 input
    {"flecha63", CABLE_FLECHA, 63, 10,    252,   C4,             P1     }, // control bus to the interrupt controller's INT3 input
    {"bus19",    CABLE_BUS,    19, -1,    -1,    TODAS,          P0     }, // Res to ri; in no block, lit on screen 0 only
};
// clang-format on

namespace {

// The control bus and the DMA controller's signal column, along which the markers run.
constexpr int32_t BUS_CONTROL = 9;
constexpr int32_t COLUMNA_DMA = 69;

constexpr PasoRed flecha(int32_t n) {
    return {PASO_FLECHA, n, 0, 0, 0, 0};
}
// The marker from point a to point b of the bus's path.
constexpr PasoRed tramo(int32_t bus, int32_t a, int32_t b) {
    return {PASO_TRAMO, bus, a, b, 0, 0};
}
// The same, jumping the crossings from junction j on.
constexpr PasoRed tramoDesde(int32_t bus, int32_t a, int32_t b, int32_t j) {
    return {PASO_TRAMO, bus, a, b, 0, j};
}
// The marker from point a to point b of the reversed path, jumping the crossings from junction j
// of the reversed junction list on.
constexpr PasoRed tramoAtras(int32_t bus, int32_t a, int32_t b, int32_t j) {
    return {PASO_TRAMO, bus, a, b, 1, j};
}

constexpr FilaTransferencia fila(uint32_t origen, bool cualquiera, int32_t destino,
                                 std::initializer_list<PasoRed> pasos) {
    FilaTransferencia f{origen, cualquiera, destino, 0, {}};
    // A row of too many steps keeps their count, which the checks below refuse.
    for (const PasoRed& p : pasos)
        if (f.nPasos++ < MAXIMO_PASOS_RED) f.pasos[f.nPasos - 1] = p;
    return f;
}
constexpr FilaTransferencia par(uint32_t origen, int32_t destino, std::initializer_list<PasoRed> pasos) {
    return fila(origen, false, destino, pasos);
}
constexpr FilaTransferencia cualquiera(uint32_t origen, std::initializer_list<PasoRed> pasos) {
    return fila(origen, true, 0, pasos);
}

constexpr FilaApagado filaApagado(uint32_t origen, bool cualquiera, int32_t destino,
                                  std::initializer_list<int32_t> flechas) {
    FilaApagado f{origen, cualquiera, destino, 0, {}};
    for (int32_t n : flechas)
        if (f.nFlechas++ < MAXIMO_FLECHAS_APAGADO) f.flechas[f.nFlechas - 1] = n;
    return f;
}
constexpr FilaApagado apaga(uint32_t origen, int32_t destino, std::initializer_list<int32_t> flechas) {
    return filaApagado(origen, false, destino, flechas);
}
constexpr FilaApagado apagaCualquiera(uint32_t origen, std::initializer_list<int32_t> flechas) {
    return filaApagado(origen, true, 0, flechas);
}

} // namespace

// Each marker run starts where the arrow before it ends. The pairs of origen UR_CPU and
// UR_PERIFERICOS run along the screen-0 control bus (5 points: the stub at the sequencer, the CPU
// end, the MRD and MWR strobes, the PERIFERICOS end); the others along the screen-1 paths.
// clang-format off
constexpr FilaTransferencia filasTransferencia[NUMERO_FILAS_TRANSFERENCIA] = {
    par(UR_CPU,         UR_PERIFERICOS, {tramo(BUS_CONTROL, 1, 4)}),
    par(UR_CPU,         UR_MRD,         {tramo(BUS_CONTROL, 1, 2), flecha(0)}),
    par(UR_CPU,         UR_MWR,         {tramo(BUS_CONTROL, 1, 3), flecha(1)}),
    // The DMA controller as bus master: from the PERIFERICOS end, point 0 of the reversed path,
    // to the CPU end or to the strobe that the pair names.
    par(UR_PERIFERICOS, UR_CPU,         {tramoAtras(BUS_CONTROL, 0, 4, 0)}),
    par(UR_PERIFERICOS, UR_MRD,         {tramoAtras(BUS_CONTROL, 0, 2, 0), flecha(0)}),
    par(UR_PERIFERICOS, UR_MWR,         {tramoAtras(BUS_CONTROL, 0, 1, 0), flecha(1)}),

    par(UR_MRD,  UR_DEMUX, {flecha(0), tramo(BUS_CONTROL, 1, 10), flecha(22)}),
    par(UR_MRD,  UR_DMA,   {flecha(42), tramoAtras(COLUMNA_DMA, 8, 12, 0), tramoAtras(BUS_CONTROL, 10, 13, 5), flecha(22)}),
    par(UR_MWR,  UR_DEMUX, {flecha(1), tramo(BUS_CONTROL, 2, 11), flecha(23)}),
    par(UR_MWR,  UR_DMA,   {flecha(43), tramoAtras(COLUMNA_DMA, 7, 12, 0), tramoAtras(BUS_CONTROL, 10, 12, 5), flecha(23)}),

    par(UR_IOR,  UR_PIC,   {flecha(14), tramo(BUS_CONTROL, 3, 18), flecha(17)}),
    par(UR_IOR,  UR_TIMER, {flecha(14), tramo(BUS_CONTROL, 3, 18), flecha(20)}),
    par(UR_IOR,  UR_PIO,   {flecha(14), tramo(BUS_CONTROL, 3, 13), tramo(COLUMNA_DMA, 1, 3), flecha(25)}),
    par(UR_IOR,  UR_HAND,  {flecha(14), tramo(BUS_CONTROL, 3, 13), tramo(COLUMNA_DMA, 1, 3), flecha(31)}),
    par(UR_IOR,  UR_DMA,   {flecha(14), tramo(BUS_CONTROL, 3, 13), tramo(COLUMNA_DMA, 1, 3), flecha(41)}),
    par(UR_IOR,  UR_USART, {flecha(14), tramo(BUS_CONTROL, 3, 13), tramo(COLUMNA_DMA, 1, 3), flecha(54)}),
    cualquiera(UR_IOR,     {flecha(14)}),

    par(UR_IOW,  UR_PIC,   {flecha(15), tramo(BUS_CONTROL, 4, 17), flecha(18)}),
    par(UR_IOW,  UR_TIMER, {flecha(15), tramo(BUS_CONTROL, 4, 17), flecha(21)}),
    par(UR_IOW,  UR_PIO,   {flecha(15), tramo(BUS_CONTROL, 4, 13), tramo(COLUMNA_DMA, 1, 4), flecha(26)}),
    par(UR_IOW,  UR_HAND,  {flecha(15), tramo(BUS_CONTROL, 4, 13), tramo(COLUMNA_DMA, 1, 4), flecha(32)}),
    par(UR_IOW,  UR_DMA,   {flecha(15), tramo(BUS_CONTROL, 4, 13), tramo(COLUMNA_DMA, 1, 4), flecha(40)}),
    par(UR_IOW,  UR_USART, {flecha(15), tramo(BUS_CONTROL, 4, 13), tramo(COLUMNA_DMA, 1, 4), flecha(55)}),
    cualquiera(UR_IOW,     {flecha(15)}),

    par(UR_CS,   UR_PIC,   {flecha(11), tramo(BUS_CONTROL, 6, 19), flecha(16)}),
    par(UR_CS,   UR_TIMER, {flecha(12), tramo(BUS_CONTROL, 7, 19), flecha(19)}),
    par(UR_CS,   UR_PIO,   {flecha(13), tramo(BUS_CONTROL, 8, 13), tramo(COLUMNA_DMA, 1, 2), flecha(24)}),
    par(UR_CS,   UR_HAND,  {flecha(13), tramo(BUS_CONTROL, 8, 13), tramo(COLUMNA_DMA, 1, 2), flecha(30)}),
    par(UR_CS,   UR_USART, {flecha(13), tramo(BUS_CONTROL, 8, 13), tramo(COLUMNA_DMA, 1, 2), flecha(53)}),
    par(UR_CS,   UR_DMA,   {flecha(38), tramo(BUS_CONTROL, 9, 13), tramo(COLUMNA_DMA, 1, 2), flecha(39)}),

    par(UR_INT,  UR_HAND,  {flecha(29), tramoAtras(COLUMNA_DMA, 8, 12, 0), tramoDesde(BUS_CONTROL, 13, 22, 5), flecha(33)}),
    par(UR_INT,  UR_DMA,   {flecha(45), tramoAtras(COLUMNA_DMA, 3, 12, 0), tramoDesde(BUS_CONTROL, 13, 22, 5), flecha(33)}),
    cualquiera(UR_HRQ,     {flecha(36), tramoAtras(COLUMNA_DMA, 6, 12, 0), tramoDesde(BUS_CONTROL, 13, 15, 5), flecha(48)}),
    cualquiera(UR_HLDA,    {flecha(49), tramoAtras(BUS_CONTROL, 9, 10, 2), tramo(COLUMNA_DMA, 1, 8), flecha(37)}),
    cualquiera(UR_AEN,     {flecha(44), tramoAtras(COLUMNA_DMA, 4, 12, 0), tramoAtras(BUS_CONTROL, 10, 18, 5), flecha(47), flecha(46)}),
    cualquiera(UR_DREQ,    {flecha(29), tramo(COLUMNA_DMA, 5, 11), flecha(34)}),
    cualquiera(UR_DACK,    {flecha(35), tramoAtras(COLUMNA_DMA, 1, 7, 0), flecha(52)}),
    // The DMA controller's own strobes cross the column at its IOR and IOW points, 3 and 4.
    par(UR_DMA,  UR_IOR,   {flecha(50), tramo(COLUMNA_DMA, 3, 3), flecha(31)}),
    par(UR_DMA,  UR_IOW,   {flecha(51), tramo(COLUMNA_DMA, 4, 4), flecha(32)}),
    cualquiera(UR_TXRDY,   {flecha(56), tramoAtras(COLUMNA_DMA, 7, 12, 0), tramoDesde(BUS_CONTROL, 13, 20, 5), flecha(63)}),
    cualquiera(UR_RXRDY,   {flecha(57), tramoAtras(COLUMNA_DMA, 8, 12, 0), tramoDesde(BUS_CONTROL, 13, 21, 5), flecha(62)}),
};

constexpr FilaApagado filasApagado[NUMERO_FILAS_APAGADO] = {
    apaga(UR_CPU,         UR_MRD, {0}),
    apaga(UR_PERIFERICOS, UR_MRD, {0}),
    apaga(UR_CPU,         UR_MWR, {1}),
    apaga(UR_PERIFERICOS, UR_MWR, {1}),
    apaga(UR_MRD, UR_DEMUX, {22, 0}),
    apaga(UR_MRD, UR_DMA,   {22, 42}),
    apaga(UR_MWR, UR_DEMUX, {23, 1}),
    apaga(UR_MWR, UR_DMA,   {23, 43}),
    apaga(UR_IOR, UR_PIC,   {17, 14}),
    apaga(UR_IOR, UR_TIMER, {20, 14}),
    apaga(UR_IOR, UR_PIO,   {25, 14}),
    apaga(UR_IOR, UR_HAND,  {31, 14}),
    apaga(UR_IOR, UR_DMA,   {41, 14}),
    apaga(UR_IOR, UR_USART, {54, 14}),
    apagaCualquiera(UR_IOR, {14}),
    apaga(UR_IOW, UR_PIC,   {18, 15}),
    apaga(UR_IOW, UR_TIMER, {21, 15}),
    apaga(UR_IOW, UR_PIO,   {26, 15}),
    apaga(UR_IOW, UR_HAND,  {32, 15}),
    apaga(UR_IOW, UR_DMA,   {40, 15}),
    apaga(UR_IOW, UR_USART, {55, 15}),
    apagaCualquiera(UR_IOW, {15}),
    apaga(UR_CS,  UR_PIC,   {16, 11}),
    apaga(UR_CS,  UR_TIMER, {19, 12}),
    apaga(UR_CS,  UR_PIO,   {24, 13}),
    apaga(UR_CS,  UR_HAND,  {30, 13}),
    apaga(UR_CS,  UR_DMA,   {39, 38}),
    apaga(UR_CS,  UR_USART, {53, 13}),
    apaga(UR_INT, UR_HAND,  {33, 29}),
    apaga(UR_INT, UR_DMA,   {33, 45}),
    apagaCualquiera(UR_HRQ,   {48, 36}),
    apagaCualquiera(UR_HLDA,  {49, 37}),
    apagaCualquiera(UR_AEN,   {46, 47, 44}),
    apagaCualquiera(UR_DREQ,  {34, 29}),
    apagaCualquiera(UR_DACK,  {52, 35}),
    apaga(UR_DMA, UR_IOR,   {31, 50}),
    apaga(UR_DMA, UR_IOW,   {32, 51}),
    apagaCualquiera(UR_TXRDY, {56, 63}),
    apagaCualquiera(UR_RXRDY, {57, 62}),
};
// clang-format on

namespace {

constexpr bool mismoPar(uint32_t o1, bool c1, int32_t d1, uint32_t o2, bool c2, int32_t d2) {
    return o1 == o2 && c1 == c2 && (c1 || d1 == d2);
}

// Every row names ends that exist, each pair has one row, and every marker run fits the path of
// the screen on which its row is used.
constexpr bool transferenciasCorrectas() {
    for (int32_t i = 0; i < NUMERO_FILAS_TRANSFERENCIA; ++i) {
        const FilaTransferencia& f = filasTransferencia[i];
        if (f.origen >= NUMERO_UNIDADES_RED) return false;
        if (!f.cualquierDestino && (f.destino < 0 || f.destino >= NUMERO_UNIDADES_RED)) return false;
        if (f.nPasos < 1 || f.nPasos > MAXIMO_PASOS_RED) return false;
        for (int32_t j = 0; j < i; ++j) {
            const FilaTransferencia& g = filasTransferencia[j];
            if (mismoPar(f.origen, f.cualquierDestino, f.destino, g.origen, g.cualquierDestino, g.destino))
                return false;
        }
        for (int32_t k = 0; k < f.nPasos; ++k) {
            const PasoRed& p = f.pasos[k];
            if (p.tipo == PASO_FLECHA) {
                if (p.cable < 0 || p.cable >= NUMERO_FLECHAS) return false;
                continue;
            }
            if (p.cable != BUS_CONTROL && p.cable != COLUMNA_DMA) return false;
            if (p.inverso != 0 && p.inverso != 1) return false;
            // The control bus and the column keep their paths in every configuration.
            const CaminoBus& camino =
                *caminoDeBus(p.cable, pantallaDeTransferencia(f.origen), CONFIGURACION_0);
            if (!CaminoTramo::encaja(camino, p.primero, p.ultimo, p.union0)) return false;
        }
    }
    return true;
}
static_assert(transferenciasCorrectas(), "transfer table: unknown end, repeated pair or run off its path");

constexpr bool apagadosCorrectos() {
    for (int32_t i = 0; i < NUMERO_FILAS_APAGADO; ++i) {
        const FilaApagado& f = filasApagado[i];
        if (f.origen >= NUMERO_UNIDADES_RED) return false;
        if (!f.cualquierDestino && (f.destino < 0 || f.destino >= NUMERO_UNIDADES_RED)) return false;
        if (f.nFlechas < 1 || f.nFlechas > MAXIMO_FLECHAS_APAGADO) return false;
        for (int32_t j = 0; j < i; ++j) {
            const FilaApagado& g = filasApagado[j];
            if (mismoPar(f.origen, f.cualquierDestino, f.destino, g.origen, g.cualquierDestino, g.destino))
                return false;
        }
        for (int32_t k = 0; k < f.nFlechas; ++k)
            if (f.flechas[k] < 0 || f.flechas[k] >= NUMERO_FLECHAS) return false;
    }
    return true;
}
static_assert(apagadosCorrectos(), "switch-off table: unknown end or arrow, or repeated pair");

template <typename Fila>
constexpr const Fila* busca(const Fila* filas, int32_t n, uint32_t origen, int32_t destino) {
    const Fila* general = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        const Fila& f = filas[i];
        if (f.origen != origen) continue;
        if (!f.cualquierDestino && f.destino == destino) return &f;
        if (f.cualquierDestino) general = &f;
    }
    return general;
}

// `deFila` of each pair's row, `sinFila` for a pair without one.
template <typename Entrada, typename Fila, typename DeFila>
constexpr IndicePares<Entrada> indexa(const Fila* filas, int32_t n, Entrada sinFila, DeFila deFila) {
    IndicePares<Entrada> indice{};
    for (int32_t o = 0; o < NUMERO_UNIDADES_RED; ++o)
        for (int32_t d = 0; d <= NUMERO_UNIDADES_RED; ++d) {
            // No end is numbered NUMERO_UNIDADES_RED: that column gets the general row.
            const Fila* f = busca(filas, n, static_cast<uint32_t>(o), d);
            indice.pares[o][d] = f != nullptr ? deFila(filas, *f) : sinFila;
        }
    return indice;
}

// The row's number in its table.
constexpr auto numeroDeFila = [](const auto* filas, const auto& f) {
    return static_cast<int8_t>(&f - filas);
};

constexpr FlechasPar flechasDeFila(const FilaTransferencia& f) {
    FlechasPar l{};
    for (int32_t k = 0; k < f.nPasos; ++k)
        if (f.pasos[k].tipo == PASO_FLECHA) l.flechas[l.n++] = static_cast<int8_t>(f.pasos[k].cable);
    return l;
}

constexpr FlechasPar flechasDeFila(const FilaApagado& f) {
    FlechasPar l{};
    for (int32_t k = 0; k < f.nFlechas; ++k)
        l.flechas[l.n++] = static_cast<int8_t>(f.flechas[k]);
    return l;
}

// The row's arrows.
constexpr auto soloFlechas = [](const auto*, const auto& f) { return flechasDeFila(f); };

constexpr IndicePares<int8_t> indiceTransferencias =
    indexa(filasTransferencia, NUMERO_FILAS_TRANSFERENCIA, int8_t{-1}, numeroDeFila);
constexpr IndicePares<int8_t> indiceApagados =
    indexa(filasApagado, NUMERO_FILAS_APAGADO, int8_t{-1}, numeroDeFila);
template <typename Fila>
const Fila* filaIndexada(const IndicePares<int8_t>& indice, const Fila* filas, uint32_t origen,
                         int32_t destino) {
    if (origen >= static_cast<uint32_t>(NUMERO_UNIDADES_RED)) return nullptr;
    const int8_t i = indice.pares[origen][columnaDePar(destino)];
    return i >= 0 ? &filas[i] : nullptr;
}

} // namespace

const FilaTransferencia* buscaTransferencia(uint32_t origen, int32_t destino) {
    return filaIndexada(indiceTransferencias, filasTransferencia, origen, destino);
}

const FilaApagado* buscaApagado(uint32_t origen, int32_t destino) {
    return filaIndexada(indiceApagados, filasApagado, origen, destino);
}

constinit const IndicePares<FlechasPar> flechasDeTransferencias =
    indexa(filasTransferencia, NUMERO_FILAS_TRANSFERENCIA, SIN_FLECHAS, soloFlechas);
constinit const IndicePares<FlechasPar> flechasDeApagados =
    indexa(filasApagado, NUMERO_FILAS_APAGADO, SIN_FLECHAS, soloFlechas);
