// The logic analyser's tables.
#include "cronogramas/AnalizadorDatos.h"

namespace datosAnalizador {

// clang-format off
// One row per column of the list; the empty positions 63, 71 and 85 to 87 are left out.
const int SENAL_EN_POSICION[POSICIONES_LISTA] = {
     0,  1,  2,  3,  4,  5,  6,  7,  8, // positions 0 to 8
     9, 10, 11, 12, 13, 14, 15, 16, 17, // 9 to 17
    18, 19, 20, 21, 22, 23, 24, 25, 26, // 18 to 26
    27, 28, 29, 30, 31, 32, 33, 34, 35, // 27 to 35
    36, 37, 38, 39, 40, 41, 42, 43, 44, // 36 to 44
    45, 46, 47, 48, 49, 50, 51, 52, 53, // 45 to 53
    54, 55, 56, 57, 58, 59, 60, 61, 62, // 54 to 62
    64, 65, 66, 67, 68, 69, 70, 72, 73, // 63 to 71
    74, 75, 76, 77, 78, 79, 80, 81, 82, // 72 to 80
    83, 84,                             // 81, 82
};

// Places are screen coordinates, not offsets, and must fall inside the box (115,43)-(530,375) that
// muestraAyuda draws. The command lines run 14 apart, from 128 to 268. A new command needs a row
// here and a larger LINEAS_LISTA_COMANDOS; were the constant raised alone, the spare row would be
// zeroed and escribeTextos would skip its null text.
const TextoEn LISTA_COMANDOS[LINEAS_LISTA_COMANDOS] = {
    {260,  58, "LISTA DE COMANDOS"},
    {150, 128, "C  : Fija número de ciclos de scroll"},
    {150, 142, "D  : Edita las condiciones de disparo"},
    {150, 156, "F  : Edita filtro de señales "},
    {150, 170, "H  : Información de los comandos "},
    {150, 184, "L  : Carga fichero de cronogramas "},
    {150, 198, "LD : Carga fichero de condiciones de disparo "},
    {150, 212, "LF : Carga fichero de filtros "},
    {150, 226, "SD : Salva condiciones de disparo a fichero"},
    {150, 240, "SF : Salva filtro actual a fichero "},
    {150, 254, "V  : Visualizar el cronograma almacenado "},
    {150, 268, "Q  : Salir del analizador "},
    {169, 354, "Elija un comando              (Esc -> salir)"},
};

// Title and footer are common to the format boxes, so they stand outside FORMATOS and are written
// one at a time with a count of 1.
const TextoEn TITULO_FORMATO = {300, 145, "FORMATO"};
const TextoEn SALIDA_FORMATO = {400, 245, "(Esc -> salir)"};

// One row per first letter, because the help reads a single key: LD and LF are explained under L,
// SD and SF under S. Letters must be capitals to match what esperaTeclaAyuda returns. The limit of
// 25 is plain text and has to be kept in step with CICLOS_POR_VENTANA by hand.
const FormatoComando FORMATOS[NUMERO_FORMATOS] = {
    {'C', {{150, 174, "C <número de ciclos>  ó  C<número de ciclos>"},
           {150, 198, "       1 =< número de ciclos <= 25 "},
           {0, 0, nullptr}}},
    {'D', {{150, 174, "D <retardo> : Edita las condiciones de disparo"},
           {150, 198, "              con la opción de incluir retardo"},
           {0, 0, nullptr}}},
    {'F', {{150, 174, "F"},
           {150, 198, "FILTRO"},
           {0, 0, nullptr}}},
    {'H', {{150, 174, "H"},
           {150, 198, "HELP"},
           {0, 0, nullptr}}},
    {'L', {{150, 175, "L    <fichero.CRO>  ó  L    <fichero>"},
           {150, 195, "LD   <fichero.DSP>  ó  LD   <fichero>"},
           {150, 215, "LF   <fichero.FIL>  ó  LF   <fichero>"}}},
    {'Q', {{150, 174, "Q"},
           {150, 198, "QUIT"},
           {0, 0, nullptr}}},
    {'S', {{150, 174, "SD   <fichero.DSP>  ó  SD   <fichero>"},
           {150, 198, "SF   <fichero.FIL>  ó  SF   <fichero>"},
           {0, 0, nullptr}}},
    {'V', {{150, 174, "V"},
           {150, 198, "VER"},
           {0, 0, nullptr}}},
};

// These lines describe the key switch in visualiza, so a key changed there needs its line changed
// here. The box around them is (118,70)-(522,320).
const TextoEn AYUDA_VISOR[LINEAS_AYUDA_VISOR] = {
    {260,  90, "TECLAS FUNCIONALES"},
    {135, 120, "  AV_PAG :  Muestra las señales siguientes"},
    {135, 134, "  RE_PAG :  Muestra las señales anteriores"},
    {137, 148, "   ->    :  Muestra los ciclos siguientes "},
    {135, 162, "   <-    :  Muestra los ciclos anteriores "},
    {141, 176, "  INICIO :  Muestra el comienzo del cronograma"},
    {137, 190, "   FIN   :  Muestra el final del cronograma"},
    {135, 204, "    +    :  Incrementa el número de ciclos_scroll"},
    {135, 218, "    -    :  Decrementa el número de ciclos_scroll"},
    {135, 232, "  ALT_G  :  Activa las guias verticales"},
    {135, 246, "   SUPR  :  Elimina la ampliación realizada"},
    {135, 260, "   ESC   :  Fin de la visualización"},
    {350, 300, "(Esc -> Salir)"},
};

// An explanation that needs two rows has the second 12 below the first; the next key starts 20
// below the last row.
const TextoEn AYUDA_DISPARO[LINEAS_AYUDA_DISPARO] = {
    {250,  95, "TECLAS FUNCIONALES"},
    {120, 125, " CURSORES : Mueven el rectángulo seleccionador"},
    {122, 145, "   INS    : Activamos la señal para las condiciones"},
    {120, 157, "            de disparo (Texto blanco)"},
    {122, 177, " ALT_INS  : Desactivamos la señal para las condiciones"},
    {120, 189, "            de disparo (Texto rojo)"},
    {120, 209, "  SUPR    : Anula la activacion anterior realizada "},
    {120, 221, "            sobre la señal seleccionada"},
    {120, 241, "   F1     : Visualiza este cuadro de ayuda"},
    {120, 261, "  ESC     : Fin de edicion "},
    {425, 291, "(Esc -> Salir)"},
};
// clang-format on

int posicionDeSenal(int senal) {
    // Searches the table backwards, from signal to place. The two agree up to 62 and then drift
    // apart at the gaps: signal 64 is at position 63 and signal 72 at position 70.
    for (int k = 0; k < POSICIONES_LISTA; ++k)
        if (SENAL_EN_POSICION[k] == senal) return k;
    // Must be tested before it is used as a place. The editors' escribeElegida draws nothing for
    // it, so they can pass signal numbers without leaving out the gaps.
    return -1;
}

} // namespace datosAnalizador
