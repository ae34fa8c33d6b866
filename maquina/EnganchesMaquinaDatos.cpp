// The starting table of the places: the devices that are in the program from the start. The
// others take their place with a RegistroDispositivo beside their global object.
#include "maquina/EnganchesMaquina.h"
#include "maquina/Pic.h"

namespace {

// clang-format off
constexpr EngancheDispositivo filasIniciales[NUMERO_PUESTOS] = {
    {}, // botonF10
    {.actualizaLineas = +[] { pic.actualizaLineas(); },
     .muestraLineas = +[] { pic.muestraLineas(); }},
    {}, // timer
    {}, // leds
    {}, // mswitchs
    {}, // pio
    {}, // impParal
    {}, // hand
    {}, // dma
    {}, // usart
    {}, // impSerie
};
// clang-format on

} // namespace

constinit EnganchesMaquina enganchesMaquina{filasIniciales};
