#pragma once
// Every path record of the machine picture, as constant data, and the choice of record by screen
// and configuration.
//
// The 20 board wires (flecha00, flecha01 and the 18 buses of the board block) have one record per
// screen; on screen 1 in configuration 3 bus06 and bus03 take a third record, and bus01 its
// configuration-3 record instead of its only other one. Every other wire keeps one record, that
// of the screen it is shown on. The choice depends on the screen and the configuration alone,
// never on whether the wire exists in the configuration: a wire that comes back after a change of
// configuration must hold the path of the screen being shown.

#include "grafico/CaminoBus.h"
#include "grafico/CaminoFlecha.h"
#include "grafico/CaminoNotacion.h"

#include <cstdint>

namespace caminosPantalla0 {
#include "grafico/CaminosPantalla0.inc"
} // namespace caminosPantalla0

namespace caminosPantalla1 {
#include "grafico/CaminosPantalla1.inc"
} // namespace caminosPantalla1

namespace caminosConfiguracion3 {
#include "grafico/CaminosConfiguracion3.inc"
} // namespace caminosConfiguracion3

constexpr int32_t NUMERO_BUSES = 73;   // bus00 to bus72
constexpr int32_t NUMERO_FLECHAS = 64; // flecha00 to flecha63

struct CaminosDeBus {
    const CaminoBus* pantalla0;
    const CaminoBus* pantalla1;
    const CaminoBus* configuracion3; // on screen 1 in configuration 3 (for most, the screen-1 record)
};

struct CaminosDeFlecha {
    const CaminoFlecha* pantalla0;
    const CaminoFlecha* pantalla1;
};

// clang-format off
//   screen 0                  screen 1                  screen 1 in configuration 3
inline constexpr CaminosDeBus caminosDeBuses[NUMERO_BUSES] = {
    {&caminosPantalla0::bus00, &caminosPantalla1::bus00, &caminosPantalla1::bus00     }, // bus00
    {&caminosPantalla1::bus01, &caminosPantalla1::bus01, &caminosConfiguracion3::bus01}, // bus01
    {&caminosPantalla0::bus02, &caminosPantalla1::bus02, &caminosPantalla1::bus02     }, // bus02
    {&caminosPantalla0::bus03, &caminosPantalla1::bus03, &caminosConfiguracion3::bus03}, // bus03
    {&caminosPantalla0::bus04, &caminosPantalla1::bus04, &caminosPantalla1::bus04     }, // bus04
    {&caminosPantalla0::bus05, &caminosPantalla1::bus05, &caminosPantalla1::bus05     }, // bus05
    {&caminosPantalla0::bus06, &caminosPantalla1::bus06, &caminosConfiguracion3::bus06}, // bus06
    {&caminosPantalla0::bus07, &caminosPantalla1::bus07, &caminosPantalla1::bus07     }, // bus07
    {&caminosPantalla0::bus08, &caminosPantalla1::bus08, &caminosPantalla1::bus08     }, // bus08
    {&caminosPantalla0::bus09, &caminosPantalla1::bus09, &caminosPantalla1::bus09     }, // bus09
    {&caminosPantalla0::bus10, &caminosPantalla1::bus10, &caminosPantalla1::bus10     }, // bus10
    {&caminosPantalla0::bus11, &caminosPantalla1::bus11, &caminosPantalla1::bus11     }, // bus11
    {&caminosPantalla0::bus12, &caminosPantalla1::bus12, &caminosPantalla1::bus12     }, // bus12
    {&caminosPantalla0::bus13, &caminosPantalla1::bus13, &caminosPantalla1::bus13     }, // bus13
    {&caminosPantalla0::bus14, &caminosPantalla1::bus14, &caminosPantalla1::bus14     }, // bus14
    {&caminosPantalla0::bus15, &caminosPantalla1::bus15, &caminosPantalla1::bus15     }, // bus15
    {&caminosPantalla0::bus16, &caminosPantalla1::bus16, &caminosPantalla1::bus16     }, // bus16
    {&caminosPantalla0::bus17, &caminosPantalla1::bus17, &caminosPantalla1::bus17     }, // bus17
    {&caminosPantalla0::bus18, &caminosPantalla1::bus18, &caminosPantalla1::bus18     }, // bus18
    {&caminosPantalla0::bus19, &caminosPantalla0::bus19, &caminosPantalla0::bus19     }, // bus19
    {&caminosPantalla0::bus20, &caminosPantalla0::bus20, &caminosPantalla0::bus20     }, // bus20
    {&caminosPantalla0::bus21, &caminosPantalla0::bus21, &caminosPantalla0::bus21     }, // bus21
    {&caminosPantalla0::bus22, &caminosPantalla0::bus22, &caminosPantalla0::bus22     }, // bus22
    {&caminosPantalla0::bus23, &caminosPantalla0::bus23, &caminosPantalla0::bus23     }, // bus23
    {&caminosPantalla0::bus24, &caminosPantalla0::bus24, &caminosPantalla0::bus24     }, // bus24
    {&caminosPantalla0::bus25, &caminosPantalla0::bus25, &caminosPantalla0::bus25     }, // bus25
    {&caminosPantalla0::bus26, &caminosPantalla0::bus26, &caminosPantalla0::bus26     }, // bus26
    {&caminosPantalla0::bus27, &caminosPantalla0::bus27, &caminosPantalla0::bus27     }, // bus27
    {&caminosPantalla0::bus28, &caminosPantalla0::bus28, &caminosPantalla0::bus28     }, // bus28
    {&caminosPantalla0::bus29, &caminosPantalla0::bus29, &caminosPantalla0::bus29     }, // bus29
    {&caminosPantalla0::bus30, &caminosPantalla0::bus30, &caminosPantalla0::bus30     }, // bus30
    {&caminosPantalla0::bus31, &caminosPantalla0::bus31, &caminosPantalla0::bus31     }, // bus31
    {&caminosPantalla0::bus32, &caminosPantalla0::bus32, &caminosPantalla0::bus32     }, // bus32
    {&caminosPantalla0::bus33, &caminosPantalla0::bus33, &caminosPantalla0::bus33     }, // bus33
    {&caminosPantalla0::bus34, &caminosPantalla0::bus34, &caminosPantalla0::bus34     }, // bus34
    {&caminosPantalla0::bus35, &caminosPantalla0::bus35, &caminosPantalla0::bus35     }, // bus35
    {&caminosPantalla0::bus36, &caminosPantalla0::bus36, &caminosPantalla0::bus36     }, // bus36
    {&caminosPantalla0::bus37, &caminosPantalla0::bus37, &caminosPantalla0::bus37     }, // bus37
    {&caminosPantalla0::bus38, &caminosPantalla0::bus38, &caminosPantalla0::bus38     }, // bus38
    {&caminosPantalla0::bus39, &caminosPantalla0::bus39, &caminosPantalla0::bus39     }, // bus39
    {&caminosPantalla0::bus40, &caminosPantalla0::bus40, &caminosPantalla0::bus40     }, // bus40
    {&caminosPantalla0::bus41, &caminosPantalla0::bus41, &caminosPantalla0::bus41     }, // bus41
    {&caminosPantalla0::bus42, &caminosPantalla0::bus42, &caminosPantalla0::bus42     }, // bus42
    {&caminosPantalla0::bus43, &caminosPantalla0::bus43, &caminosPantalla0::bus43     }, // bus43
    {&caminosPantalla0::bus44, &caminosPantalla0::bus44, &caminosPantalla0::bus44     }, // bus44
    {&caminosPantalla0::bus45, &caminosPantalla0::bus45, &caminosPantalla0::bus45     }, // bus45
    {&caminosPantalla0::bus46, &caminosPantalla0::bus46, &caminosPantalla0::bus46     }, // bus46
    {&caminosPantalla0::bus47, &caminosPantalla0::bus47, &caminosPantalla0::bus47     }, // bus47
    {&caminosPantalla0::bus48, &caminosPantalla0::bus48, &caminosPantalla0::bus48     }, // bus48
    {&caminosPantalla0::bus49, &caminosPantalla0::bus49, &caminosPantalla0::bus49     }, // bus49
    {&caminosPantalla0::bus50, &caminosPantalla0::bus50, &caminosPantalla0::bus50     }, // bus50
    {&caminosPantalla0::bus51, &caminosPantalla0::bus51, &caminosPantalla0::bus51     }, // bus51
    {&caminosPantalla0::bus52, &caminosPantalla0::bus52, &caminosPantalla0::bus52     }, // bus52
    {&caminosPantalla0::bus53, &caminosPantalla0::bus53, &caminosPantalla0::bus53     }, // bus53
    {&caminosPantalla0::bus54, &caminosPantalla0::bus54, &caminosPantalla0::bus54     }, // bus54
    {&caminosPantalla0::bus55, &caminosPantalla0::bus55, &caminosPantalla0::bus55     }, // bus55
    {&caminosPantalla0::bus56, &caminosPantalla0::bus56, &caminosPantalla0::bus56     }, // bus56
    {&caminosPantalla0::bus57, &caminosPantalla0::bus57, &caminosPantalla0::bus57     }, // bus57
    {&caminosPantalla0::bus58, &caminosPantalla0::bus58, &caminosPantalla0::bus58     }, // bus58
    {&caminosPantalla0::bus59, &caminosPantalla0::bus59, &caminosPantalla0::bus59     }, // bus59
    {&caminosPantalla0::bus60, &caminosPantalla0::bus60, &caminosPantalla0::bus60     }, // bus60
    {&caminosPantalla0::bus61, &caminosPantalla0::bus61, &caminosPantalla0::bus61     }, // bus61
    {&caminosPantalla0::bus62, &caminosPantalla0::bus62, &caminosPantalla0::bus62     }, // bus62
    {&caminosPantalla0::bus63, &caminosPantalla0::bus63, &caminosPantalla0::bus63     }, // bus63
    {&caminosPantalla0::bus64, &caminosPantalla0::bus64, &caminosPantalla0::bus64     }, // bus64
    {&caminosPantalla0::bus65, &caminosPantalla0::bus65, &caminosPantalla0::bus65     }, // bus65
    {&caminosPantalla0::bus66, &caminosPantalla0::bus66, &caminosPantalla0::bus66     }, // bus66
    {&caminosPantalla0::bus67, &caminosPantalla0::bus67, &caminosPantalla0::bus67     }, // bus67
    {&caminosPantalla0::bus68, &caminosPantalla0::bus68, &caminosPantalla0::bus68     }, // bus68
    {&caminosPantalla1::bus69, &caminosPantalla1::bus69, &caminosPantalla1::bus69     }, // bus69
    {&caminosPantalla1::bus70, &caminosPantalla1::bus70, &caminosPantalla1::bus70     }, // bus70
    {&caminosPantalla1::bus71, &caminosPantalla1::bus71, &caminosPantalla1::bus71     }, // bus71
    {&caminosPantalla1::bus72, &caminosPantalla1::bus72, &caminosPantalla1::bus72     }, // bus72
};

//   screen 0                     screen 1
inline constexpr CaminosDeFlecha caminosDeFlechas[NUMERO_FLECHAS] = {
    {&caminosPantalla0::flecha00, &caminosPantalla1::flecha00}, // flecha00
    {&caminosPantalla0::flecha01, &caminosPantalla1::flecha01}, // flecha01
    {&caminosPantalla1::flecha02, &caminosPantalla1::flecha02}, // flecha02
    {&caminosPantalla1::flecha03, &caminosPantalla1::flecha03}, // flecha03
    {&caminosPantalla1::flecha04, &caminosPantalla1::flecha04}, // flecha04
    {&caminosPantalla1::flecha05, &caminosPantalla1::flecha05}, // flecha05
    {&caminosPantalla1::flecha06, &caminosPantalla1::flecha06}, // flecha06
    {&caminosPantalla1::flecha07, &caminosPantalla1::flecha07}, // flecha07
    {&caminosPantalla1::flecha08, &caminosPantalla1::flecha08}, // flecha08
    {&caminosPantalla1::flecha09, &caminosPantalla1::flecha09}, // flecha09
    {&caminosPantalla1::flecha10, &caminosPantalla1::flecha10}, // flecha10
    {&caminosPantalla1::flecha11, &caminosPantalla1::flecha11}, // flecha11
    {&caminosPantalla1::flecha12, &caminosPantalla1::flecha12}, // flecha12
    {&caminosPantalla1::flecha13, &caminosPantalla1::flecha13}, // flecha13
    {&caminosPantalla1::flecha14, &caminosPantalla1::flecha14}, // flecha14
    {&caminosPantalla1::flecha15, &caminosPantalla1::flecha15}, // flecha15
    {&caminosPantalla1::flecha16, &caminosPantalla1::flecha16}, // flecha16
    {&caminosPantalla1::flecha17, &caminosPantalla1::flecha17}, // flecha17
    {&caminosPantalla1::flecha18, &caminosPantalla1::flecha18}, // flecha18
    {&caminosPantalla1::flecha19, &caminosPantalla1::flecha19}, // flecha19
    {&caminosPantalla1::flecha20, &caminosPantalla1::flecha20}, // flecha20
    {&caminosPantalla1::flecha21, &caminosPantalla1::flecha21}, // flecha21
    {&caminosPantalla1::flecha22, &caminosPantalla1::flecha22}, // flecha22
    {&caminosPantalla1::flecha23, &caminosPantalla1::flecha23}, // flecha23
    {&caminosPantalla1::flecha24, &caminosPantalla1::flecha24}, // flecha24
    {&caminosPantalla1::flecha25, &caminosPantalla1::flecha25}, // flecha25
    {&caminosPantalla1::flecha26, &caminosPantalla1::flecha26}, // flecha26
    {&caminosPantalla1::flecha27, &caminosPantalla1::flecha27}, // flecha27
    {&caminosPantalla1::flecha28, &caminosPantalla1::flecha28}, // flecha28
    {&caminosPantalla1::flecha29, &caminosPantalla1::flecha29}, // flecha29
    {&caminosPantalla1::flecha30, &caminosPantalla1::flecha30}, // flecha30
    {&caminosPantalla1::flecha31, &caminosPantalla1::flecha31}, // flecha31
    {&caminosPantalla1::flecha32, &caminosPantalla1::flecha32}, // flecha32
    {&caminosPantalla1::flecha33, &caminosPantalla1::flecha33}, // flecha33
    {&caminosPantalla1::flecha34, &caminosPantalla1::flecha34}, // flecha34
    {&caminosPantalla1::flecha35, &caminosPantalla1::flecha35}, // flecha35
    {&caminosPantalla1::flecha36, &caminosPantalla1::flecha36}, // flecha36
    {&caminosPantalla1::flecha37, &caminosPantalla1::flecha37}, // flecha37
    {&caminosPantalla1::flecha38, &caminosPantalla1::flecha38}, // flecha38
    {&caminosPantalla1::flecha39, &caminosPantalla1::flecha39}, // flecha39
    {&caminosPantalla1::flecha40, &caminosPantalla1::flecha40}, // flecha40
    {&caminosPantalla1::flecha41, &caminosPantalla1::flecha41}, // flecha41
    {&caminosPantalla1::flecha42, &caminosPantalla1::flecha42}, // flecha42
    {&caminosPantalla1::flecha43, &caminosPantalla1::flecha43}, // flecha43
    {&caminosPantalla1::flecha44, &caminosPantalla1::flecha44}, // flecha44
    {&caminosPantalla1::flecha45, &caminosPantalla1::flecha45}, // flecha45
    {&caminosPantalla1::flecha46, &caminosPantalla1::flecha46}, // flecha46
    {&caminosPantalla1::flecha47, &caminosPantalla1::flecha47}, // flecha47
    {&caminosPantalla1::flecha48, &caminosPantalla1::flecha48}, // flecha48
    {&caminosPantalla1::flecha49, &caminosPantalla1::flecha49}, // flecha49
    {&caminosPantalla1::flecha50, &caminosPantalla1::flecha50}, // flecha50
    {&caminosPantalla1::flecha51, &caminosPantalla1::flecha51}, // flecha51
    {&caminosPantalla1::flecha52, &caminosPantalla1::flecha52}, // flecha52
    {&caminosPantalla1::flecha53, &caminosPantalla1::flecha53}, // flecha53
    {&caminosPantalla1::flecha54, &caminosPantalla1::flecha54}, // flecha54
    {&caminosPantalla1::flecha55, &caminosPantalla1::flecha55}, // flecha55
    {&caminosPantalla1::flecha56, &caminosPantalla1::flecha56}, // flecha56
    {&caminosPantalla1::flecha57, &caminosPantalla1::flecha57}, // flecha57
    {&caminosPantalla1::flecha58, &caminosPantalla1::flecha58}, // flecha58
    {&caminosPantalla1::flecha59, &caminosPantalla1::flecha59}, // flecha59
    {&caminosPantalla1::flecha60, &caminosPantalla1::flecha60}, // flecha60
    {&caminosPantalla1::flecha61, &caminosPantalla1::flecha61}, // flecha61
    {&caminosPantalla1::flecha62, &caminosPantalla1::flecha62}, // flecha62
    {&caminosPantalla1::flecha63, &caminosPantalla1::flecha63}, // flecha63
};
// clang-format on

// The record of bus `bus` (0 to 72) on screen `pantalla` (1, or 0 for any other value) in
// configuration `configuracion`; null for a number that is no bus.
constexpr const CaminoBus* caminoDeBus(int32_t bus, int32_t pantalla, int32_t configuracion) {
    if (bus < 0 || bus >= NUMERO_BUSES) return nullptr;
    const CaminosDeBus& c = caminosDeBuses[bus];
    if (pantalla != PANTALLA_PERIFERICOS) return c.pantalla0;
    return configuracion == CONFIGURACION_3 ? c.configuracion3 : c.pantalla1;
}

// The record of arrow `flecha` (0 to 63) on screen `pantalla`; null for a number that is no arrow.
constexpr const CaminoFlecha* caminoDeFlecha(int32_t flecha, int32_t pantalla) {
    if (flecha < 0 || flecha >= NUMERO_FLECHAS) return nullptr;
    return pantalla == PANTALLA_PERIFERICOS ? caminosDeFlechas[flecha].pantalla1
                                            : caminosDeFlechas[flecha].pantalla0;
}
