// The parallel port's picture on the peripherals screen: its box and the four register boxes,
// one row per element, and the global object built from them.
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

} // namespace

constinit Pio pio{plantillaPio};
