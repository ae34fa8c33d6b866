// The board's picture objects: their templates, one row per object, and the objects themselves,
// constant-initialised from them. Screen-0 templates build the objects; the screen-1 templates
// of the objects that move are at the end.
#include <cstdint>
#include <utility>

#include "grafico/Tablero.h"

namespace {

// Fill patterns and shadow directions used below.
constexpr int SOLIDA = 1;
constexpr int ENTRELAZADA = 9;
constexpr int PUNTOS = 11;
constexpr int ABAJO_DERECHA = 2;
constexpr int SIN_SOMBRA = Caja::SIN_SOMBRA;
constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;

constexpr PlantillaFondo fondo(int x, int y, int ancho, int alto, int color, int trama) {
    return {1, 1, {x, y, color, trama, ancho, alto}};
}

// Box: position, size, fill colour and pattern, border colour, depth, 3D flag, shadow direction,
// shadow colour and pattern.
constexpr PlantillaCaja caja(int x, int y, int ancho, int alto, int color, int trama, int borde,
                             int profundidad, int tresD, int direccionSombra, int colorSombra,
                             int tramaSombra) {
    return {1,           1,           {{x, y, color, trama, ancho, alto}, borde, profundidad, tresD},
            colorSombra, tramaSombra, direccionSombra};
}

// Label: text, text position, background bar (position, size, colour, pattern), font, size and
// text colour; always horizontal.
constexpr PlantillaEtiqueta etiqueta(Rotulo texto, int textoX, int textoY, int barraX, int barraY, int ancho,
                                     int alto, int color, int trama, int fuente, int tamano, int colorTexto) {
    return {textoX,     textoY, {barraX, barraY, color, trama, ancho, alto}, fuente, tamano, HORIZONTAL,
            colorTexto, texto};
}

// A highlightable labelled box, its highlight colours: box fill, border and shadow; label text
// and bar. Every highlight starts off.
constexpr PlantillaCajaEtiquetaActiva activa(PlantillaCaja c, PlantillaEtiqueta e, int relleno, int borde,
                                             int sombra, int texto, int barra) {
    return {{c, 0, relleno, borde, sombra}, {e, 0, texto, barra}};
}

// The nine register boxes of screen 0 share their colours: box fill 2 in interleaving, border 15,
// depth 1, no 3D, no shadow (15, solid); label bar 0 solid, font 2, text colour 15; highlight box
// 12, 4, 4 and label 15, 4.
constexpr PlantillaCaja cajaRegistro(int x, int y, int ancho, int alto) {
    return caja(x, y, ancho, alto, 2, ENTRELAZADA, 15, 1, 0, SIN_SOMBRA, 15, SOLIDA);
}
constexpr PlantillaEtiqueta etiquetaRegistro(Rotulo texto, int textoX, int textoY, int barraX, int barraY,
                                             int ancho, int alto, int tamano) {
    return etiqueta(texto, textoX, textoY, barraX, barraY, ancho, alto, 0, SOLIDA, 2, tamano, 15);
}
constexpr PlantillaRegX registro(Rotulo texto, uint16_t valor, int x, int y, int ancho, int alto, int textoX,
                                 int textoY, int barraX, int barraY, int anchoBarra, int altoBarra,
                                 int tamano) {
    return {activa(cajaRegistro(x, y, ancho, alto),
                   etiquetaRegistro(texto, textoX, textoY, barraX, barraY, anchoBarra, altoBarra, tamano), 12,
                   4, 4, 15, 4),
            valor};
}

// The indicators: font 2, size 4, colour 15.
constexpr PlantillaHoldInt indicador(Rotulo texto, int textoX, int textoY, int barraX, int barraY, int ancho,
                                     int alto, int color, int trama, int colorIndicador) {
    return {1, 1, etiqueta(texto, textoX, textoY, barraX, barraY, ancho, alto, color, trama, 2, 4, 15),
            colorIndicador};
}

// Every pin name: font 2, size 4, colour 15.
constexpr PlantillaPines pin(Rotulo texto, int x, int y, int direccion = HORIZONTAL) {
    return {1, 1, x, y, 2, 4, direccion, 15, texto};
}

// clang-format off
// ---- Backgrounds -------------------------------------------------------------------------------
//                                               position   size      colour, pattern
constexpr PlantillaFondo plantillaFondoPlaca = fondo(0, 0, 639, 398, 1, PUNTOS);
constexpr PlantillaFondo plantillaFondoCpu1 = fondo(175, 206, 103, 18, 9, PUNTOS);
constexpr PlantillaFondo plantillaFondoCpu2 = fondo(279, 210, 43, 24, 9, PUNTOS);
constexpr PlantillaFondo plantillaFondoCpu3 = fondo(190, 138, 122, 22, 9, PUNTOS);

// ---- Labelled and highlightable boxes (screen 0) -----------------------------------------------
constexpr PlantillaCajaConEtiqueta plantillaCajaCpu = {
    caja(1, 3, 389, 390, 9, PUNTOS, 9, 4, 1, SIN_SOMBRA, 0, SOLIDA),
    etiqueta("CPU", 342, 5, 335, 6, 45, 21, 2, ENTRELAZADA, 2, 7, 15)};
constexpr PlantillaCajaConEtiqueta plantillaCajaPerifericos = {
    caja(517, 293, 118, 100, 9, PUNTOS, 9, 4, 1, SIN_SOMBRA, 0, SOLIDA),
    etiqueta("PERIFERICOS", 526, 333, 522, 332, 109, 21, 2, ENTRELAZADA, 2, 6, 15)};
constexpr PlantillaCajaEtiquetaActiva plantillaCajaDir =
    activa(caja(347, 220, 22, 40, 8, SOLIDA, 1, 1, 0, SIN_SOMBRA, 0, SOLIDA),
           etiqueta("DIR", 350, 235, 349, 235, 18, 11, 0, SOLIDA, 2, 4, 15), 4, 3, 3, 7, 5);
constexpr PlantillaCajaEtiquetaActiva plantillaCajaDat =
    activa(caja(347, 165, 22, 40, 8, SOLIDA, 1, 1, 0, SIN_SOMBRA, 0, SOLIDA),
           etiqueta("DAT", 350, 180, 349, 180, 18, 11, 0, SOLIDA, 2, 4, 15), 4, 3, 3, 7, 5);
constexpr PlantillaCajaEtiquetaActiva plantillaCajaSecuenciador =
    activa(caja(20, 350, 230, 34, 4, SOLIDA, 12, 1, 0, SIN_SOMBRA, 0, SOLIDA),
           etiqueta("SECUENCIADOR", 80, 355, 76, 355, 121, 22, 2, ENTRELAZADA, 2, 6, 15), 5, 11, 11, 5, 15);
constexpr PlantillaCajaConEtiqueta plantillaCajaDemux = {
    caja(140, 20, 50, 60, 0, SOLIDA, 9, 5, 0, ABAJO_DERECHA, 0, SOLIDA),
    etiqueta("DEMUX", 145, 31, 142, 28, 46, 12, 1, SOLIDA, 0, 1, 7)};
constexpr PlantillaCajaConEtiqueta plantillaCajaCs = {
    caja(140, 95, 50, 60, 0, SOLIDA, 9, 5, 0, ABAJO_DERECHA, 0, SOLIDA),
    etiqueta("CS", 158, 106, 142, 103, 46, 12, 1, SOLIDA, 0, 1, 7)};
constexpr PlantillaCajaEtiquetaActiva plantillaCajaClk2 =
    activa(caja(575, 12, 37, 30, 6, SOLIDA, 9, 5, 0, ABAJO_DERECHA, 0, SOLIDA),
           etiqueta("CLK2", 579, 19, 577, 17, 31, 18, 6, SOLIDA, 2, 5, 15), 2, 3, 0, 0, 11);

// ---- Register boxes (screen 0) -----------------------------------------------------------------
//                                                  label value    box                 label at    bar              size
constexpr PlantillaRegX plantillaIP = registro("IP", 0x2000, 210, 231, 68, 18, 216, 233, 213, 233, 18, 14, 5);
constexpr PlantillaRegX plantillaAX = registro("AX", 0x0000, 190, 20, 90, 22, 199, 22, 194, 23, 26, 17, 6);
constexpr PlantillaRegX plantillaBX = registro("BX", 0x0000, 190, 47, 90, 22, 199, 48, 194, 49, 26, 17, 6);
constexpr PlantillaRegX plantillaCX = registro("CX", 0x0000, 190, 74, 90, 22, 199, 75, 194, 77, 26, 17, 6);
constexpr PlantillaRegX plantillaDX = registro("DX", 0x0000, 190, 101, 90, 22, 199, 102, 194, 104, 26, 17, 6);
constexpr PlantillaRegX plantillaSP = registro("SP", 0x8000, 210, 256, 68, 18, 214, 258, 213, 258, 18, 14, 5);
constexpr PlantillaRegX plantillaRI = registro("ri", 0x0000, 210, 206, 68, 18, 214, 208, 213, 208, 18, 14, 5);
constexpr PlantillaRegX plantillaID = registro("id", 0x0000, 190, 138, 90, 22, 199, 139, 194, 141, 26, 17, 6);
constexpr PlantillaRegB plantillaIR = {
    {cajaRegistro(70, 220, 48, 18), etiquetaRegistro("IR", 74, 222, 73, 222, 15, 14, 5)}, 0x00};

// ---- Indicators (screen 0) ---------------------------------------------------------------------
//                                                        label at    bar           colour  indicator
constexpr PlantillaHoldInt plantillaInt = indicador("INT", 352, 339, 350, 340, 27, 9, 2, SOLIDA, 9);
constexpr PlantillaHoldInt plantillaHold = indicador("HOLD", 352, 339, 350, 340, 27, 9, 2, SOLIDA, 9);
// clang-format on

// ---- Pin names, pin00 to pin74 -----------------------------------------------------------------
// clang-format off
constexpr PlantillaPines plantillasPines[NUM_PINES] = {
    // board (block 0)
    pin("mrd", 458, 337, VERTICAL), // pin00
    pin("mwr", 468, 337, VERTICAL), // pin01
    pin("DAT", 399, 168),           // pin02
    pin("DIR", 399, 223),           // pin03
    pin("CONTROL", 399, 348),       // pin04
    // interrupt controller, timer, F10, DEMUX, CS, CLK2 (block 2)
    pin("int", 322, 43),  // pin05
    pin("inta", 322, 63), // pin06
    pin("wr", 228, 45),   // pin07
    pin("rd", 228, 30),   // pin08
    pin("io/m", 228, 60), // pin09
    pin("ior", 145, 56),  // pin10
    pin("iow", 145, 64),  // pin11
    pin("cs2", 145, 131), // pin12
    pin("cs1", 145, 123), // pin13
    pin("cs0", 145, 115), // pin14
    pin("mrd", 145, 40),  // pin15
    pin("mwr", 145, 48),  // pin16
    pin("ior", 465, 133), // pin17
    pin("iow", 465, 141), // pin18
    pin("cs", 465, 125),  // pin19
    pin("int0", 496, 12), // pin20
    pin("int1", 496, 70), // pin21
    pin("ior", 542, 133), // pin22
    pin("iow", 542, 141), // pin23
    pin("cs", 542, 126),  // pin24
    // LEDs and micro-switches (block 6)
    pin("7", 465, 332), // pin25
    pin("6", 486, 332), // pin26
    pin("5", 507, 332), // pin27
    pin("4", 528, 332), // pin28
    pin("3", 549, 332), // pin29
    pin("2", 570, 332), // pin30
    pin("1", 591, 332), // pin31
    pin("0", 612, 332), // pin32
    // parallel port (block 3)
    pin("ior", 250, 298), // pin33
    pin("iow", 250, 306), // pin34
    pin("cs", 250, 290),  // pin35
    // parallel printer (block 5)
    pin("strobe", 381, 321), // pin36
    pin("busy", 387, 334),   // pin37
    // INT2 line (block 8)
    pin("int2", 496, 98), // pin38
    // handshake port (block 4)
    pin("int", 250, 314), // pin39
    pin("ior", 250, 298), // pin40
    pin("iow", 250, 306), // pin41
    pin("cs", 250, 290),  // pin42
    // DMA controller (block 9)
    pin("dreq", 164, 362), // pin43
    pin("dack", 164, 370), // pin44
    pin("cs3", 145, 139),  // pin45
    pin("cs", 164, 290),   // pin46
    pin("ior", 164, 298),  // pin47
    pin("iow", 164, 306),  // pin48
    pin("mrd", 164, 314),  // pin49
    pin("mwr", 164, 322),  // pin50
    pin("aen", 164, 346),  // pin51
    pin("tc", 164, 354),   // pin52
    pin("hrq", 164, 330),  // pin53
    pin("hlda", 164, 338), // pin54
    pin("hold", 322, 85),  // pin55
    pin("hlda", 322, 95),  // pin56
    pin("aen", 122, 77),   // pin57
    pin("int3", 496, 98),  // pin58
    pin("csda", 250, 322), // pin59
    // serial port and serial printer (block 10)
    pin("rxd", 400, 322),   // pin60
    pin("txd", 400, 338),   // pin61
    pin("dtr", 400, 354),   // pin62
    pin("cs", 250, 290),    // pin63
    pin("ior", 250, 298),   // pin64
    pin("iow", 250, 306),   // pin65
    pin("txrdy", 250, 322), // pin66
    pin("rxrdy", 250, 314), // pin67
    pin("txd", 355, 329),   // pin68
    pin("rxd", 355, 347),   // pin69
    pin("rts", 355, 368),   // pin70
    pin("cts", 355, 376),   // pin71
    pin("dsr", 355, 360),   // pin72
    pin("int2", 465, 109),  // pin73
    pin("int3", 465, 117),  // pin74
};
// clang-format on

template <std::size_t... I> constexpr std::array<Pines, NUM_PINES> construyePines(std::index_sequence<I...>) {
    return {Pines(plantillasPines[I])...};
}

// ---- Screen-1 templates of the objects that move -----------------------------------------------
// Screen-1 register boxes: AX to DX share their colours (fill 9 solid, border 7, depth 1, no
// shadow in 7 solid; label bar 0 solid, font 2 size 4, colour 15; highlight box 9, 1, 1 and label
// 15, 1).
constexpr PlantillaRegX registro1(Rotulo texto, int y, int textoY, int barraY) {
    return {activa(caja(255, y, 54, 15, 9, SOLIDA, 7, 1, 0, SIN_SOMBRA, 7, SOLIDA),
                   etiqueta(texto, 258, textoY, 256, barraY, 17, 11, 0, SOLIDA, 2, 4, 15), 9, 1, 1, 15, 1),
            0};
}

} // namespace

// ---- The objects -------------------------------------------------------------------------------
constinit Fondo fondoPlaca{plantillaFondoPlaca};
constinit CajaConEtiqueta cajaCpu{plantillaCajaCpu};
constinit RegX registroIP{plantillaIP};
constinit RegX registroAX{plantillaAX};
constinit RegX registroBX{plantillaBX};
constinit RegX registroCX{plantillaCX};
constinit RegX registroDX{plantillaDX};
constinit HoldInt indicadorInt{plantillaInt};
constinit HoldInt indicadorHold{plantillaHold};
constinit CajaConEtiqueta cajaPerifericos{plantillaCajaPerifericos};
constinit RegX registroSP{plantillaSP};
constinit RegB registroIR{plantillaIR};
constinit RegX registroRI{plantillaRI};
constinit Fondo fondoCpu1{plantillaFondoCpu1};
constinit Fondo fondoCpu2{plantillaFondoCpu2};
constinit CajaEtiquetaActiva cajaDir{plantillaCajaDir};
constinit CajaEtiquetaActiva cajaDat{plantillaCajaDat};
constinit CajaEtiquetaActiva cajaSecuenciador{plantillaCajaSecuenciador};
constinit RegX registroID{plantillaID};
constinit Fondo fondoCpu3{plantillaFondoCpu3};
constinit CajaConEtiqueta cajaDemux{plantillaCajaDemux};
constinit CajaConEtiqueta cajaCs{plantillaCajaCs};
constinit CajaEtiquetaActiva cajaClk2{plantillaCajaClk2};
constinit std::array<Pines, NUM_PINES> pines = construyePines(std::make_index_sequence<NUM_PINES>{});

// ---- Per-screen templates ----------------------------------------------------------------------
constinit const PlantillasPantalla plantillasPantalla[2] = {
    // screen 0: the templates the objects are built from
    {plantillaCajaCpu, plantillaIP, plantillaAX, plantillaBX, plantillaCX, plantillaDX, plantillaInt,
     plantillaHold, plantillasPines[0], plantillasPines[1], plantillasPines[2], plantillasPines[3],
     plantillasPines[4]},
    // screen 1
    {
        {caja(225, 10, 120, 145, 9, PUNTOS, 9, 5, 0, ABAJO_DERECHA, 0, SOLIDA),
         etiqueta("CPU", 269, 12, 266, 14, 33, 16, 0, SOLIDA, 2, 6, 15)},
        {activa(caja(255, 102, 55, 17, 1, SOLIDA, 6, 3, 0, SIN_SOMBRA, 6, SOLIDA),
                etiqueta("IP", 260, 106, 274, 105, 33, 11, 5, SOLIDA, 2, 4, 15), 9, 1, 1, 15, 1),
         0x2000},
        registro1("AX", 36, 38, 38),
        registro1("BX", 52, 54, 55),
        registro1("CX", 68, 70, 70),
        registro1("DX", 84, 86, 86),
        indicador("INT", 317, 19, 315, 20, 27, 9, 2, SOLIDA, 9),
        indicador("HOLD", 317, 19, 315, 20, 27, 9, 2, SOLIDA, 9),
        pin("mrd", 70, 227),
        pin("mwr", 70, 235),
        pin("DAT", 468, 172),
        pin("DIR", 468, 202),
        pin("CONTROL", 468, 232),
    },
};
