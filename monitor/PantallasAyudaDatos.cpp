// The texts and points of the help screens.
#include "grafico/CodigoTecla.h"
#include "monitor/PantallasAyuda.h"

namespace pantallasAyuda {

namespace {
// Works on real arrays only: given a pointer it would divide the pointer's size and yield a wrong
// count. The cast matches the int count fields. It is undefined again at the end of the file, like
// the two box macros.
#define CUENTA(t) static_cast<int>(sizeof(t) / sizeof((t)[0]))

// The command list's lines.
constexpr LineaAyuda lineas[] = {
    {125, 31, "+  : Activa modos"},
    {125, 43, "+B : Expande buses (Modo Cronogramas)"},
    {125, 55, "-  : Activa modo lento"},
    {125, 67, "-B : Comprime buses (Modo Cronogramas)"},
    {125, 79, "Alt"},
    {141, 79, " : Secuencias 'Alt'"},
    {125, 91, "A  : Entra en el Analizador Lógico"},
    {125, 103, "B  : Borra la pantalla o la impresora"},
    {125, 115, "C  : Establece el conexionado"},
    {125, 127, "D  : Visualiza el contenido de la memoria"},
    {125, 139, "E  : Modifica el contenido de la memoria"},
    {125, 151, "F2 : Inicia Demostración del TAVIX"},
    {125, 163, "F3 : Sobre TAVIX V4.0 Versión Beta"},
    {125, 175, "F4 : Teclas durante la ejecución"},
    {125, 187, "F6 : Opciones en ejecución c.inst. a c.inst."},
    {125, 199, "F7 : Opciones en ejecución ciclo a ciclo"},
    {125, 211, "G  : Ejecuta un programa"},
    {125, 223, "H  : Información de los comandos"},
    {125, 235, "I"},
    {141, 235, " : Visualiza el contenido de un puerto"},
    {125, 247, "L  : Almacena el contenido de un fichero en memoria"},
    {125, 259, "M  : Modifica los microswitchs"},
    {125, 271, "O  : Modifica el contenido de un puerto"},
    {125, 283, "P  : Establece pantalla o protocolo de la impresora"},
    {125, 295, "Q  : Sale del programa"},
    {125, 307, "R  : Modifica el contenido de un registro"},
    {125, 319, "S  : Almacena el contenido de memoria en un fichero"},
    {125, 331, "T  : Ejecuta una traza"},
    {125, 343, "V  : Establece la velocidad de ejecución o impresión"},
};

// The boxes' texts, one table a box.
constexpr LineaAyuda cuadroA[] = {{300, 145, "FORMATO"}, {150, 192, "A"}};
// A form and its description are separate texts with the same y, so the descriptions line up at x
// 221 whatever the length of the form. Texts inside the common frame have to stay between its top
// at 140 and the Esc line at 245.
constexpr LineaAyuda cuadroB[] = {{300, 145, "FORMATO"},
                                  {150, 174, "B "},
                                  {221, 174, ": Borra la pantalla"},
                                  {150, 198, "B I ó BI "},
                                  {221, 198, ": Borra la impresora"}};
// One-line boxes put their line at y 192, two-line boxes use 174 and 198. Keep to these rows so
// that the boxes look alike.
constexpr LineaAyuda cuadroC[] = {{300, 145, "FORMATO"},
                                  {150, 192, "C <configuración>  ó  C<configuración>"}};
// Three forms need the extra row at 186, which keeps the 12-pixel step of the command list.
constexpr LineaAyuda cuadroD[] = {{300, 145, "FORMATO"},
                                  {150, 174, "D <dir>"},
                                  {310, 174, ": Direcciona la memoria"},
                                  {150, 186, "D D <dir> ó DD <dir>"},
                                  {310, 186, ": Bloque derecho"},
                                  {150, 198, "D D- ó DD-"},
                                  {310, 198, ": Borra el bloque derecho"}};
constexpr LineaAyuda cuadroE[] = {{300, 145, "FORMATO"}, {150, 192, "E <dir> <byte1> ... [<byteN>]"}};
constexpr LineaAyuda cuadroG[] = {{300, 145, "FORMATO"},
                                  {150, 174, "G : Ejecución a partir de IP"},
                                  {150, 198, "G [<p.ruptura1> [<p.ruptura2>]]"}};
// Both spellings start with H, so ejecutaLinea sends them to the same handler, with nothing or
// "ELP" as the rest.
constexpr LineaAyuda cuadroH[] = {{300, 145, "FORMATO"}, {150, 174, "H"}, {150, 198, "HELP"}};
constexpr LineaAyuda cuadroI[] = {{300, 145, "FORMATO"}, {150, 192, "I <puerto>"}};
constexpr LineaAyuda cuadroL[] = {
    {300, 145, "FORMATO"}, {150, 174, "L <fichero.EJE>  ó  L <fichero>"}, {150, 198, "L <fichero.MEM>"}};
constexpr LineaAyuda cuadroM[] = {{300, 145, "FORMATO"},
                                  {150, 174, "M <byte> "},
                                  {280, 174, "ó  M<byte>"},
                                  {150, 198, "M <microswitch>"},
                                  {280, 198, "ó  M<microswitch>"}};
constexpr LineaAyuda cuadroO[] = {{300, 145, "FORMATO"}, {150, 192, "O <puerto> <dato>"}};
// The fullest of the boxes in the common frame next to V's: its last row at 225 leaves 20 pixels
// to the Esc line at 245. The indent of the options is made with blanks inside the text, not with
// another x.
constexpr LineaAyuda cuadroP[] = {{300, 145, "FORMATO"},
                                  {150, 165, "P <pantalla>  ó  P<pantalla>"},
                                  {150, 189, "PI <protocolo>"},
                                  {150, 213, "   <protocolo>: X : XON/XOFF"},
                                  {150, 225, "                D : DTR"}};
constexpr LineaAyuda cuadroQ[] = {{300, 145, "FORMATO"}, {150, 174, "Q"}, {150, 198, "QUIT"}};
// RESET is listed under R because the dispatcher looks at the first letter only: the R handler
// receives "ESET".
constexpr LineaAyuda cuadroR[] = {
    {300, 145, "FORMATO"}, {150, 174, "R <reg> <dato>"}, {150, 198, "RESET : Inicializa periféricos"}};
constexpr LineaAyuda cuadroT[] = {
    {300, 145, "FORMATO"}, {150, 174, "T"}, {150, 198, "T <nº instrucciones>  ó  T<nº instrucciones>"}};
// Holds two commands, as V's handler also receives VI, with "I" at the start of the rest.
constexpr LineaAyuda cuadroV[] = {{300, 145, "FORMATO"},
                                  {150, 174, "V <vel_eje>  ó  V<vel_eje>"},
                                  {150, 189, "         0 <= vel_eje <= 31"},
                                  {150, 213, "VI <vel_imp>"},
                                  {150, 225, "        <vel_imp>: 6, 18 bps"}};
constexpr LineaAyuda cuadroF2[] = {{300, 145, "FORMATO"}, {150, 192, "F2  : Inicia Demo del TAVIX V-4.0"}};
// F3: the heading; the credit lines follow.
constexpr LineaAyuda cuadroF3[] = {{285, 145, "SOBRE TAVIX"}};
// F4: the keys a running program answers.
constexpr LineaAyuda cuadroF4[] = {{258, 145, "TECLAS EN EJECUCIÓN"},
                                   {150, 160, "Esc     : Detiene el programa"},
                                   {150, 172, "+ y -   : Sube o baja la velocidad"},
                                   {150, 184, "0 a 7   : Conmutan los microswitchs"},
                                   {150, 196, "F5      : Muestra u oculta el papel"},
                                   {150, 208, "F6 y F7 : Paso a paso, instrucción o ciclo"},
                                   {150, 220, "F8 y F9 : Pantalla completa y otra pantalla"},
                                   {150, 232, "F10     : Pulsa el pulsador F10"}};
constexpr LineaAyuda cuadroF6[] = {{300, 145, "FORMATO"},
                                   {150, 174, "F6+ ó F6 + : Amplía representación textual"},
                                   {150, 198, "F6- ó F6 - : Breve  representación textual"}};
constexpr LineaAyuda cuadroF7[] = {{300, 145, "FORMATO"},
                                   {150, 174, "F7+ ó F7 + : Amplía representación textual"},
                                   {150, 198, "F7- ó F7 - : Breve  representación textual"}};
constexpr LineaAyuda cuadroMas[] = {
    {300, 85, "FORMATO"},
    {150, 105, "+  : Modo Rápido"},
    {150, 117, "+F : Modo Fetch"},
    {150, 129, "+L : Modo Líneas"},
    {150, 141, "+P : Modo Periféricos"},
    {150, 153, "+R : Modo Registros"},
    {140, 173, "---------------------------------------------"},
    {150, 193, "+C     : Modo Cronogramas"},
    {170, 225, "+B     : Expandir todos los buses"},
    {170, 237, "+B DIR "},
    {226, 237, ": Expandir bus de direcciones"},
    {170, 249, "+B DAT : Expandir bus de datos"},
    {170, 261, "+B MSW : Expandir bus de microswitches"},
    {170, 273, "+B LED : Expandir bus de leds"},
    {170, 285, "+B IMP "},
    {226, 285, ": Expandir bus de impresora"},
    {400, 305, "(Esc -> salir)"},
};
// Its box runs from 115 to 290, which puts the heading at 120 and the Esc line at 270 by the same
// spacing as in `cuadroMas`.
constexpr LineaAyuda cuadroMenos[] = {
    {300, 120, "FORMATO"},
    {150, 140, "-  : Modo Lento"},
    {140, 155, "---------------------------------------------"},
    {150, 170, "-C     : Desactiva el Modo Cronogramas"},
    {170, 190, "-B     : Comprimir todos los buses"},
    {170, 202, "-B DIR "},
    {226, 202, ": Comprimir bus de direcciones"},
    {170, 214, "-B DAT : Comprimir bus de datos"},
    {170, 226, "-B MSW : Comprimir bus de microswitches"},
    {170, 238, "-B LED : Comprimir bus de leds"},
    {170, 250, "-B IMP "},
    {226, 250, ": Comprimir bus de impresora"},
    {400, 270, "(Esc -> salir)"},
};
// Long descriptions are broken by hand, even inside a word ("con-" and "tenido"), with each piece
// a text of its own at the next y. Changing the wording means breaking the lines again.
constexpr LineaAyuda cuadroS[] = {
    {300, 120, "FORMATO"},
    {150, 140, "S <fichero.MEM> : Salva el contenido de toda"},
    {283, 152, "la memoria"},
    {150, 164, "S <fichero.MEM> <dir1> <dir2>: Salva el con-"},
    {283, 176, "tenido de la memoria desde "},
    {283, 188, "dir1 hasta dir2"},
    {150, 203, "--------------------------------------------"},
    {150, 218, "S+ : Salva muestras en buffer"},
    {150, 230, "S+D: Salva muestras en buffer hasta que se  "},
    {188, 242, "cumplen las condiciones de disparo"},
    {150, 254, "S- [<fichero>]: Almacena buffer en <fichero>"},
    {400, 270, "(Esc -> Salir)"},
};

// The four zeros mark a box without corners of its own. `t` must be the name of a table, not a
// pointer, or CUENTA gives a wrong number.
#define CUADRO(tecla, t)                                                                                     \
    { tecla, {0, 0, 0, 0}, t, CUENTA(t), false }
// For a box with its own corners. They should enclose the common frame (130, 140 to 510, 265),
// since the box is drawn over it and has to cover its Esc line.
#define CUADRO_PROPIO(tecla, x1, y1, x2, y2, t)                                                              \
    { tecla, {x1, y1, x2, y2}, t, CUENTA(t), false }

// No key appears twice, so the order of the entries does not affect which box is found. F3 is
// written out because both macros set `creditos` to false. Its five credit lines follow at y 168,
// 180, 192, 204 and 216, still above the Esc line at 245.
constexpr CuadroAyuda cuadros[] = {
    CUADRO('A', cuadroA),
    CUADRO('B', cuadroB),
    CUADRO('C', cuadroC),
    CUADRO('D', cuadroD),
    CUADRO('E', cuadroE),
    CUADRO('G', cuadroG),
    CUADRO('H', cuadroH),
    CUADRO('I', cuadroI),
    CUADRO('L', cuadroL),
    CUADRO('M', cuadroM),
    CUADRO('O', cuadroO),
    CUADRO('P', cuadroP),
    CUADRO('Q', cuadroQ),
    CUADRO('R', cuadroR),
    CUADRO('T', cuadroT),
    CUADRO('V', cuadroV),
    CUADRO(TECLA_F2, cuadroF2),
    {TECLA_F3, {0, 0, 0, 0}, cuadroF3, CUENTA(cuadroF3), true},
    CUADRO(TECLA_F4, cuadroF4),
    CUADRO(TECLA_F6, cuadroF6),
    CUADRO(TECLA_F7, cuadroF7),
    CUADRO_PROPIO('+', 130, 80, 510, 325, cuadroMas),
    CUADRO_PROPIO('-', 130, 115, 510, 290, cuadroMenos),
    CUADRO_PROPIO('S', 130, 115, 510, 290, cuadroS),
};

// The columns are the edit mode's y, the view mode's y, screen 0 only, and moves up on screen 1.
// View mode drops the two nibble rows at 164 and 176, and the first two rows move down from 140
// and 152 to fill that gap. On screen 1 TABULADOR is missing, so ENTER goes from 224 to 212, the
// place left free, and the rows after it follow.
constexpr FilaAyudaMemoria filasMemoria[] = {
    {140, 164, 0, 0, "FLECHA ABAJO", ": Posición de memoria posterior"},
    {152, 176, 0, 0, "FLECHA ARRIBA", ": Posición de memoria anterior"},
    {164, 0, 0, 0, "FLECHA DERECHA", ": Cuarteto LSB"},
    {176, 0, 0, 0, "FLECHA IZQUIERDA", ": Cuarteto MSB"},
    {188, 188, 0, 0, "AVPAG", ": N posiciones siguientes"},
    {200, 200, 0, 0, "REPAG", ": N posiciones anteriores"},
    {212, 212, 1, 0, "TABULADOR", ": Pasa al otro bloque de memoria"},
    {224, 224, 0, 1, "ENTER", ": Posición de memoria posterior"},
    {236, 236, 0, 1, "ESC", ": Finaliza el comando"},
    {248, 248, 0, 1, "INICIO", ": Primera posición de memoria"},
    {260, 260, 0, 1, "FIN", ": Ultima posición de memoria"},
};

// The columns are y, screen 0 only, and moves up on screen 1. TABULADOR has a null text for screen
// 1, so its screen 0 mark must be tested before that text is used. INICIO then moves from 192 to
// 180 to close the gap. The screen 1 texts of INICIO and FIN leave out the flags.
constexpr FilaAyudaRegistros filasRegistros[] = {
    {120, 0, 0, "FLECHA ARRIBA", ": Registro superior", ": Registro superior"},
    {132, 0, 0, "FLECHA ABAJO", ": Registro posterior", ": Registro posterior"},
    {144, 0, 0, "FLECHA IZQUIERDA", ": Cuarteto o flag a la izquierda del cursor",
     ": Cuarteto o flag a la izquierda del cursor"},
    {156, 0, 0, "FLECHA DERECHA", ": Cuarteto o flag a la derecha del cursor",
     ": Cuarteto o flag a la derecha del cursor"},
    {168, 0, 0, "ENTER", ": Registro siguiente", ": Registro siguiente"},
    {180, 1, 0, "TABULADOR", ": Conmuta entre flags y los demás registros", nullptr},
    {192, 0, 1, "INICIO", ": Cuarteto MSB o flag I", ": Cuarteto MSB"},
    {204, 0, 1, "FIN", ": Cuarteto LSB o flag P", ": Cuarteto LSB"},
    {216, 0, 1, "ESC", ": Finaliza el comando", ": Finaliza el comando"},
};
} // namespace

// The list's 27 rows end at y 343 and the footer stands at 368. One more row fits at 355; a
// second, at 367, would run into the footer.
const int CAJA_LISTA[4] = {105, 11, 530, 392};
const LineaAyuda CABECERA_LISTA = {260, 16, "LISTA DE COMANDOS"};
// The tables are local to this file, so users get a pointer and, because a pointer carries no
// length, the count beside it.
const LineaAyuda* const LINEAS_LISTA = lineas;
const int NUMERO_LINEAS_LISTA = CUENTA(lineas);
const LineaAyuda PIE_LISTA = {169, 368, "Elija un comando              (Esc -> salir)"};
// Left and right add up to 640 (130 + 510), which centres the frame on the 640-pixel page; the two
// editors' boxes keep the same rule.
const int MARCO_FORMATO[4] = {130, 140, 510, 265};
const LineaAyuda SALIDA_FORMATO = {400, 245, "(Esc -> salir)"};
const CuadroAyuda* const CUADROS = cuadros;
// Taken from the table itself, now 24, so a box added to `cuadros` is counted without a change
// here.
const int NUMERO_CUADROS = CUENTA(cuadros);

// The rows run from 140 to 260 at most, leaving 40 pixels to the Esc line at 300.
const int CAJA_MEMORIA[4] = {118, 70, 522, 320};
const LineaAyuda CABECERA_MEMORIA = {260, 100, "TECLAS DE MOVIMIENTO"};
const LineaAyuda SALIDA_MEMORIA = {350, 300, "(Esc -> Salir)"};
const FilaAyudaMemoria* const FILAS_MEMORIA = filasMemoria;
const int NUMERO_FILAS_MEMORIA = CUENTA(filasMemoria);

// Wider than the memory box because its descriptions are longer; the last row at 216 leaves 24
// pixels to the Esc line at 240.
const int CAJA_REGISTROS[4] = {78, 70, 562, 260};
const LineaAyuda CABECERA_REGISTROS = {240, 100, "TECLAS DE MOVIMIENTO"};
const LineaAyuda SALIDA_REGISTROS = {400, 240, "(Esc -> Salir)"};
const FilaAyudaRegistros* const FILAS_REGISTROS = filasRegistros;
const int NUMERO_FILAS_REGISTROS = CUENTA(filasRegistros);

#undef CUADRO
#undef CUADRO_PROPIO
#undef CUENTA
} // namespace pantallasAyuda
