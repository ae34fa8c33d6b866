// The serial port's picture on the peripherals screen, one row per element, and the global object
// built from it.
#include "maquina/PlantillasDispositivos.h"
#include "maquina/Usart.h"

namespace {

using namespace plantillas;

// clang-format off
constexpr PlantillaUsart plantillaUsart = {
    // port box: 130 by 110, fill 1, border 15; "USART" on a black bar
    cajaDispositivo(245, 280, 130, 110, 1, SOLIDA, 15, "USART", 289, 285, 287, 286, 50, 18),
    //         label    x    y   width fill border
    registroB("DIN ", 286, 322, 48, 2, 15),
    registroB("DOUT", 286, 343, 48, 2, 15),
    registroB("CTRL", 286, 364, 48, 2, 15),
    3, // the transmitter on INT3
    2, // the receiver on INT2
};
// clang-format on

} // namespace

constinit Usart usart{plantillaUsart};
