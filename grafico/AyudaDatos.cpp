// The status panel's templates, the help lines and the panel itself.
#include "grafico/Ayuda.h"

namespace {

constexpr int SOLIDA = 1;

// A box of the panel: fill 8 solid, border 8, depth 1, no 3D, no shadow; its letter on a bar in
// colour 0, font 2, size 4, colour 15.
constexpr PlantillaRegB caja(Rotulo letra, int x, int y, int textoX, int textoY, uint8_t valor) {
    return {{{1, 1, {{x, y, 8, SOLIDA, 31, 9}, 8, 1, 0}, 0, SOLIDA, Caja::SIN_SOMBRA},
             {textoX, textoY, {x, y, 0, SOLIDA, 13, 9}, 2, 4, 0, 15, letra}},
            valor};
}

} // namespace

constexpr PlantillaAyuda plantillaAyuda = {
    // panel: (516, 420), 108 by 46, fill 1 solid, border 9, depth 1, no 3D, no shadow;
    // "ESTADO" at (553, 423) on a bar (551, 424) 38 by 10 in colour 0; font 2, size 4, colour 15
    {{1, 1, {{516, 420, 1, SOLIDA, 108, 46}, 9, 1, 0}, 0, SOLIDA, Caja::SIN_SOMBRA},
     {553, 423, {551, 424, 0, SOLIDA, 38, 10}, 2, 4, 0, 15, "ESTADO"}},
    //   letter  box       letter at   start value
    caja("P", 531, 439, 536, 437, 0),
    caja("C", 531, 453, 536, 451, 0),
    caja("V", 578, 453, 583, 451, 15),
};

// clang-format off
// id, drawn again during a full repaint, text at (8, 469), text at (500, 469)
const TextoAyuda textosAyuda[NUM_TEXTOS_AYUDA] = {
    // muestraEjecucion, outside timing-diagram mode
    {1, true, "ESC: FINALIZA  +/- : AUMENTA/DISMINUYE VELOCIDAD  F5: IMPRESORA  F9: CAMBIA PANTALLA  0..7: CONMUTA MSWITCH", nullptr},
    // muestraEjecucion, in timing-diagram mode
    {1, true, "ESC: FINALIZA  +/- : AUMENTA/DISMINUYE VELOCIDAD  0..7:CONMUTA MSWITCHES     AVPAG/REPAG: VER OTRAS SEÑALES", nullptr},
    // muestraMonitor
    {2, true, "F1: HELP  F3: BUFFER DE COMANDOS  F5: IMPRESORA  F6: C.INST. A C.INST.  F7: CICLO A CICLO  ESC: BORRA LINEA", nullptr},
    // muestraEdicion
    {4, true, "    F1: HELP", "|      ESC: FIN "},
    // muestraAnalizador
    {8, false, "     F1:HELP                           F3:BUFFER DE COMANDOS                           Esc:BORRA LINEA", nullptr},
    // muestraVisor
    {9, false, " F1 : HELP                                                                        |       Esc : FIN  ", nullptr},
    // muestraGuias
    {10, false, " <- y ->: MUEVEN LAS GUIAS     Inicio: FIJA 1º GUIA     Fin: FIJA 2ª GUIA    Intro: AMPLIACION     Esc:FIN", nullptr},
    // muestraFiltro
    {11, false, " Cursores: MUEVEN EL RECTANGULO SELECCIONADOR    Ins: SELECCIONA SEÑAL    Supr:BORRA SELECCION    Esc:FIN", nullptr},
    // muestraDisparo
    {12, false, " F1 : HELP                                                                        |         Esc : Fin ", nullptr},
};
// clang-format on

constinit Ayuda ayuda{plantillaAyuda};
