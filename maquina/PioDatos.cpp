// The parallel port's picture on the peripherals screen: its box and the four register boxes,
// one row per element; the printer it drives in configuration 1; and the global object built from them.
#include "maquina/Imp_paral.h"
#include "maquina/Pio.h"
#include "maquina/PlantillasDispositivos.h"

namespace {

using namespace plantillas;

// A register box with its start value.
constexpr PlantillaRegB registro(Rotulo texto, int y, uint8_t valor) {
    PlantillaRegB p = registroB(texto, 285, y, 48, 9, 7);
    p.valor = valor;
    return p;
}

// clang-format off
constexpr PlantillaPio plantillaPio = {
    //              box: x    y    size       fill  pattern     border label: text at      bar       size
    cajaDispositivo(245, 280, 130, 110, 2, ENTRELAZADA, 9, "PIO", 297, 285, 295, 287, 30, 16),
    //        label   y    value
    registro(" PA ", 310, 0x00),
    registro(" PB ", 354, 0x00),
    registro(" CA ", 327, 0xFF),
    registro(" CB ", 371, 0xFF),
};
// clang-format on

// In configuration 1 port B and bit 1 of port A drive the parallel printer, bit 0 of port A reads
// its BUSY.
constexpr ImpresoraPio impresoraParalela = {
    .recibe = +[](uint8_t octeto) { impParal.recibe(octeto, 1); },
    .ocupada = +[] { return impParal.ocupado(); },
};

} // namespace

constinit Pio pio{plantillaPio, impresoraParalela};
