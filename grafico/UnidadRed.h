#pragma once
// The ends of the control-signal paths that the CPU, the memory and the peripherals name when they
// ask the bus network for a transfer: an `origen` and a `destino`. Numbers 0 to 12 and 18 to 20
// can be an `origen`; what a `destino` means depends on the `origen`.

#include <cstdint>

enum UnidadRed : int32_t {
    UR_CPU = 0,         // screen 0: the CPU end of the control bus (the sequencer side)
    UR_PERIFERICOS = 1, // screen 0: the PERIFERICOS end of the control bus (the DMA controller as master)
    UR_MRD = 2,         // memory-read strobe; as `destino` of 0 or 1: the memory-read arrow
    UR_MWR = 3,         // memory-write strobe; as `destino` of 0 or 1: the memory-write arrow
    UR_IOR = 4,         // I/O read strobe; as `destino` of 18: the DMA controller's read strobe
    UR_IOW = 5,         // I/O write strobe; as `destino` of 18: the DMA controller's write strobe
    UR_CS = 6,          // chip select from the CS decoder
    UR_INT = 7,         // interrupt request to the interrupt controller's INT2/INT3 input
    UR_HRQ = 8,         // DMA bus request to the CPU's HOLD input
    UR_HLDA = 9,        // the CPU's bus grant to the DMA controller
    UR_AEN = 10,        // the DMA controller's address enable to the DEMUX and CS decoders
    UR_DREQ = 11,       // the handshake port's DMA request
    UR_DACK = 12,       // the DMA controller's acknowledge to the handshake port
    UR_DEMUX = 13,      // screen 1: the CPU's strobes, leaving the DEMUX decoder
    UR_PIC = 14,        // interrupt controller
    UR_TIMER = 15,      // timer
    UR_PIO = 16,        // parallel port
    UR_HAND = 17,       // handshake port
    UR_DMA = 18,        // DMA controller
    UR_TXRDY = 19,      // the serial port's transmitter interrupt line (to INT3)
    UR_RXRDY = 20,      // the serial port's receiver interrupt line (to INT2)
    UR_USART = 21,      // serial port
};

constexpr int32_t NUMERO_UNIDADES_RED = 22;
