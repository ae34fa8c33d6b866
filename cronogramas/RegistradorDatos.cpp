// The recorder's tables, one row per row of the line-to-signal mapping and of the masks.
#include "cronogramas/RegistradorDatos.h"

namespace datosRegistrador {

namespace {

// Lines 48 to 55 in configuration 3 carry the DMA controller's lines, in this order.
constexpr int lineasDma[8] = {59, 60, 62, 61, 64, 65, 66, 67};

constexpr CeldaMapa igual(int senal) {
    return {senal, NINGUNA, SIN_COPIA, nullptr};
}
constexpr CeldaMapa conComun(int senal) {
    return {senal, 29, SIN_COPIA, nullptr};
}
constexpr CeldaMapa conValor(int senal, CopiaValor copia) {
    return {senal, NINGUNA, copia, nullptr};
}
// All defaults: aplana adds no signal and no copy, so a line set in such a configuration leaves no
// trace in the sample.
constexpr CeldaMapa nada{};

// clang-format off
constexpr FilaMapa filasMapa[] = {
    // lines     configuration 0          1                          2                          3                          4
    { 0, 23, {igual(0),                  igual(0),                  igual(0),                  igual(0),                  igual(0)}},
    {24, 24, {igual(26),                 igual(26),                 igual(26),                 igual(26),                 igual(26)}},
    {25, 25, {igual(27),                 igual(27),                 igual(27),                 igual(27),                 igual(27)}},
    {26, 26, {igual(28),                 igual(28),                 igual(28),                 igual(28),                 igual(28)}},
    {27, 27, {igual(84),                 igual(84),                 igual(84),                 igual(84),                 igual(84)}},
    {28, 28, {igual(34),                 igual(34),                 igual(34),                 igual(34),                 igual(34)}},
    {29, 29, {igual(35),                 igual(35),                 igual(35),                 igual(35),                 igual(35)}},
    {30, 30, {igual(80),                 igual(80),                 igual(80),                 igual(80),                 igual(80)}},
    {31, 31, {igual(81),                 igual(81),                 igual(81),                 igual(81),                 igual(81)}},
    {32, 32, {conComun(30),              conComun(30),              conComun(30),              conComun(30),              conComun(30)}},
    {33, 33, {conComun(31),              conComun(31),              conComun(31),              conComun(31),              conComun(31)}},
    {34, 34, {conComun(32),              conComun(32),              conComun(32),              conComun(32),              conComun(32)}},
    {35, 35, {nada,                      nada,                      nada,                      conComun(33),              igual(36)}},
    {36, 36, {nada,                      igual(68),                 igual(68),                 igual(68),                 igual(37)}},
    {37, 37, {nada,                      igual(69),                 igual(69),                 igual(69),                 nada}},
    {38, 38, {nada,                      nada,                      igual(82),                 igual(58),                 igual(82)}},
    {39, 39, {nada,                      nada,                      nada,                      igual(83),                 igual(83)}},
    {40, 40, {igual(40),                 igual(72),                 igual(72),                 igual(72),                 igual(38)}},
    {41, 41, {igual(41),                 igual(73),                 igual(73),                 igual(73),                 igual(39)}},
    {42, 47, {igual(42),                 igual(74),                 igual(74),                 igual(74),                 nada}},
    {48, 55, {igual(48),                 nada,                      nada,                      {NINGUNA, NINGUNA, SIN_COPIA, lineasDma}, nada}},
    {56, 56, {conValor(24, COPIA_DIRECCION), conValor(24, COPIA_DIRECCION), conValor(24, COPIA_DIRECCION), conValor(24, COPIA_DIRECCION), conValor(24, COPIA_DIRECCION)}},
    {57, 57, {conValor(25, COPIA_DATOS), conValor(25, COPIA_DATOS), conValor(25, COPIA_DATOS), conValor(25, COPIA_DATOS), conValor(25, COPIA_DATOS)}},
    {58, 58, {conValor(56, COPIA_MSWS),  conValor(70, COPIA_IMPRESORA), conValor(70, COPIA_IMPRESORA), conValor(70, COPIA_IMPRESORA), nada}},
    {59, 59, {conValor(57, COPIA_LEDS),  nada,                      nada,                      nada,                      nada}},
    {60, 63, {nada,                      nada,                      nada,                      nada,                      nada}},
};
// clang-format on

} // namespace

static_assert(primerosIguales(filasMapa), "lines 0 to 23 are signals 0 to 23");

constinit const MapaLineas mapaLineas = aplana(filasMapa);
constinit const MapaOctetos mapaOctetos = porOctetos(mapaLineas);

// clang-format off
const FilaMascaraConfiguracion mascarasConfiguracion[6] = {
    // screen, configuration   signals cleared
    {PANTALLA_CPU,         NINGUNA,         {{30, 84}, FIN_TRAMOS}},
    {PANTALLA_PERIFERICOS, CONFIGURACION_0, {{29, 29}, {33, 33}, {36, 39}, {58, 79}, {82, 83}, FIN_TRAMOS}},
    {PANTALLA_PERIFERICOS, CONFIGURACION_1, {{29, 29}, {33, 33}, {36, 67}, {82, 83}, FIN_TRAMOS}},
    {PANTALLA_PERIFERICOS, CONFIGURACION_2, {{29, 29}, {33, 33}, {36, 67}, {83, 83}, FIN_TRAMOS}},
    {PANTALLA_PERIFERICOS, CONFIGURACION_3, {{29, 29}, {36, 57}, {82, 82}, FIN_TRAMOS}},
    {PANTALLA_PERIFERICOS, CONFIGURACION_4, {{29, 29}, {33, 33}, {40, 79}, FIN_TRAMOS}},
};

// FIN_TRAMOS closes each list, because the entries after it are zero-filled and would look like
// the run {0, 0}, signal 0. The runs name what is cleared, not what is kept: MODO_LINEAS leaves 36
// to 63, 66 to 79, 82 and 83, besides 85 to 87, which no row clears.
const FilaMascaraModo mascarasModo[5] = {
    // mode   signals cleared
    {MODO_LENTO,       {FIN_TRAMOS}},
    {MODO_PERIFERICOS, {{0, 33}, FIN_TRAMOS}},
    {MODO_LINEAS,      {{0, 35}, {64, 65}, {80, 81}, {84, 84}, FIN_TRAMOS}},
    {MODO_REGISTROS,   {{0, 84}, FIN_TRAMOS}},
    {MODO_RAPIDO,      {{0, 84}, FIN_TRAMOS}},
};
// clang-format on

} // namespace datosRegistrador
