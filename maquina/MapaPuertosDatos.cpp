// The port map's rows, in the order their masks are tested; the ranges do not overlap.
#include "grafico/Mascaras.h"
#include "maquina/LineasControl.h"
#include "maquina/MapaPuertos.h"

using namespace mascaras;

// clang-format off
const RangoPuertos MapaPuertos::rangos[NUMERO_DISPOSITIVOS] = {
    // mask  value  object   wired in   strobe/cs end  chip select  address   data
    {0xF0, 0x20, "pic",   TODAS,   UR_PIC,   LINEA_CS0, "bus07", "bus04"}, // 20h to 2Fh
    {0xF8, 0x50, "dma",   C3,      UR_DMA,   LINEA_CS3, "bus10", "bus11"}, // 50h to 57h
    {0xFC, 0x30, "pio",   C0 | C1, UR_PIO,   LINEA_CS2, "bus13", "bus12"}, // 30h to 33h
    {0xFC, 0x60, "usart", C4,      UR_USART, LINEA_CS2, "bus17", "bus18"}, // 60h to 63h
    {0xFE, 0x10, "timer", TODAS,   UR_TIMER, LINEA_CS1, "bus08", "bus05"}, // 10h to 11h
    {0xFE, 0x40, "hand",  C2 | C3, UR_HAND,  LINEA_CS2, "bus02", "bus14"}, // 40h to 41h
};
// clang-format on
