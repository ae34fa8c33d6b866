// The demo's screens and console pages.
#include "monitor/Demostracion.h"

namespace demostracion {

namespace {
// Gives the elements of a real array as total size over the size of one, cast from the unsigned
// sizeof result to int. It needs the array itself: applied to PAGINAS_RECORRIDO, which is a
// pointer, it would divide a pointer's size by a page's and give 0. The counts are therefore taken
// here, where the arrays are visible, and exported.
#define CUENTA(t) static_cast<int>(sizeof(t) / sizeof((t)[0]))

// recorrido() walks these 21 pages with pagina++ and no bounds check, so an entry added, removed
// or moved needs the same change in its steps. The entry comments number the demo's screens, not
// the indices: screen 6 is index 4, and 12 and 14 have no entry because ZOMERI's pause and the
// command list come there. Pages with `borra` false rely on the step having cleared the console
// already. On the two instruction pages the pause of 2 starts when the trace has ended. A page
// with fewer than five lines leaves null slots, and the first null stops escribePagina().
constexpr PaginaDemo paginasRecorrido[] = {
    // 2
    {true,
     {"                       TAVIX V-3.0", "",
      " El programa TAVIX es un simulador didáctico de un ordenador",
      "basado en la CPU KR16, que muestra el funcionamiento  de una", "CPU con memoria y periféricos."},
     "                                        (pulsa una tecla...)",
     15},
    // 3
    {true,
     {"                        CPU KR16", "", "  La CPU KR16 está basada en el 8088 de INTEL. Posee un con-",
      "junto reducido de instrucciones con tres tipos de direcciona-",
      "mientos: inmediato, directo e indirecto.   Puede direccionar"},
     "hasta 64 kbytes de memoria.",
     15},
    // 4
    {true,
     {"                        CPU KR16", "", "  Tiene cuatro registros de uso general, AX, BX, CX y DX. La",
      "ALU es capaz de ejecutar las operaciones aritmético  lógicas",
      "básicas. El sistema de interrupciones es idéntico al del los"},
     "microprocesadores de Intel(TM) 8086 y 8088.",
     15},
    // 5
    {true,
     {"                        CPU KR16", "", "   Junto con el PLOVA y el VORLEN constituye una magnifica",
      "herramienta para iniciarse en el aprendizaje de la estructu-",
      "ra y funcionamiento de los ordenadores. "},
     "   Como se muestra el TAVIX hace visible lo invisible....",
     15},
    // 6: MOV DX,AX runs after the page
    {true,
     {"                        CPU KR16", "", "   Se pueden ejecutar instrucciones/programas visualizando",
      "el flujo de datos...", " "},
     "   ...Ejecutándose la instrucción MOV DX,AX.    (Esc -> Fin)",
     2},
    // 7: ADD DX,AX runs after the page
    {true,
     {"                        CPU KR16", "", "   Se puede trabajar en código máquina, permitiendo conocer",
      "la codificación de las instrucciones.  Al igual que el len-",
      "guaje de ensamble, el codigo máquina es como el del 8086/88."},
     "   Ejecutándose la instrucción ADD DX,AX.    (Esc -> Fin)",
     2},
    // 8
    {true,
     {"                          MEMORIA/1", "",
      "   El usuario dispone de aproximadamente 32K bytes de memo-",
      "ria RAM para desarrollar sus programas. El primer Kbyte con-",
      "tiene la tabla de vectores de interrupción."},
     "   Los 32 Kbytes más altos contienen el monitor del TAVIX.",
     15},
    // 9
    {true,
     {"                          MEMORIA/2", "",
      "      Se dispone de una ventana de 10 posiciones de memoria",
      "en torno a una posición central. La posición central se pue-",
      "de variar mediante comandos desde el monitor del TAVIX, o de"},
     "forma automatica en la ejecución de un programa",
     15},
    // 10: after the right window opens at 1000h
    {false,
     {"                          MEMORIA/3", "",
      "    También es posible, tener una segunda ventana de memoria",
      "Es útil para visualizar la evolución de una zona de datos en",
      "la ejecución de un programa.  Su posición central sólo varía"},
     "mediante un comando del monitor.",
     15},
    // 11: after the right window moves to 1004h
    {false,
     {"                          MEMORIA/4", "",
      "    Lo que se está observando es la ejecución de un progra-",
      "ma que calcula diez multiplos de 3 almacenándolos a partir ",
      "de la posición de memoria 1000H. El programa se está ejecu-"},
     "tando en modo rápido (sólo se visualizan los resultados).",
     7},
    // 13: after the right window is removed
    {false,
     {"                             HELP", "", "    Se dispone de un Menú de ayuda que se puede obtener en",
      "todo momento pulsando la tecla F1.  Este menu presenta los",
      "comandos del monitor que gobierna el TAVIX."},
     "                                             (Pulsa F1)",
     7},
    // 15
    {true,
     {"                 REPRESENTACION EN PANTALLA", "",
      "  El programa puede mostrar dos visiones de la máquina. Cada",
      "visión tiene distintas orientaciones en función del nivel de",
      "aprendizaje para el que se esté utilizando al TAVIX"},
     "",
     15},
    // 16
    {true,
     {"                       PANTALLA 0", "", "   La primera pantalla muestra la CPU con sus componentes",
      "internos, el bloque de memoria y el bloque de periféricos.",
      "Esta pantalla es idéntica para las cinco configuraciones"},
     "existentes. Está orientada a niveles básicos.",
     15},
    // 17: after the switch to screen 1
    {false,
     {"                        PANTALLA 1", "",
      "   La segunda pantalla muestra los periféricos, el bloque de",
      "memoria y la CPU con algunos componentes internos.  El cone-",
      "xionado de los periféricos depende de la configuración."},
     "   Orientada a la realización de prácticas con la periferia.",
     15},
    // 18
    {true,
     {"                    CONFIGURACIONES", "",
      "   A continuación se muestran las cinco configuraciones:", "", "   * Pantalla 1 - Configuración 0"},
     nullptr,
     15},
    // 19, configurations 1 to 4, each applied after its page
    {true,
     {"                    CONFIGURACIONES", "                                    ",
      "                                                          ", "   * Pantalla 1 - Configuración 1"},
     nullptr,
     15},
    {true,
     {"                    CONFIGURACIONES", "                                    ",
      "                                    ", "   * Pantalla 1 - Configuración 2"},
     nullptr,
     15},
    {true,
     {"                    CONFIGURACIONES", "                                  ",
      "                                   ", "   * Pantalla 1 - Configuración 3"},
     nullptr,
     15},
    {true,
     {"                    CONFIGURACIONES", "                                  ",
      "                                   ", "   * Pantalla 1 - Configuración 4"},
     nullptr,
     15},
    // 20
    {true,
     {"                   MODOS DE EJECUCION", "", "Modo Rápido:    sólo visualiza el resultado final.",
      "Modo Registros: visualiza los cambios en los registros.",
      "Modo Líneas:    visualiza los cambios en los registros y las"},
     "                líneas de control de los periféricos.",
     15},
    // 21
    {true,
     {"Modo Periféricos: visualiza los cambios en los registros y",
      "                    los buses y las líneas de control de los", "                    periféricos.",
      "Modo lento: visualiza todos los cambios que se producen y"},
     "              todos los buses y las líneas de control.",
     15},
};

// muestraNovedades() takes these five pages in order, again without a bounds check, whether it was
// reached from the intro's key 3 or from the end of the tour. MENU_MODOS is shown after the second
// and the fourth page and is not an entry here. The third page goes through escribePagina(), which
// does not read `pausa`, so its 0 has no effect: the example starts at once. The last page's 15
// seconds are counted after ZOLFAN returns, not while it runs.
constexpr PaginaDemo paginasNovedades[] = {
    // 2: ADD DX,AX in timing-diagram mode after the page
    {true,
     {"        ***    NUEVO MODO DE EJECUCION    ***", "",
      "En la versión 4.0 se ha añadido un nuevo modo de  ejecución:",
      "MODO CRONOGRAMAS.  Este modo presenta  la información de las",
      "líneas de TAVIX  de igual forma que lo haría un osciloscopio"},
     "digital. Ejecutándose la instrucción ADD DX,AX. (Esc -> Fin)",
     15},
    // 3
    {true,
     {"                      EJEMPLO 1", "", "   A continuación se ejecuta un programa de ejemplo.",
      "  Este programa, lee el contenido de los microinterruptores",
      "y lo escribe en los leds.   El estado de los microinter. se"},
     "se modifica con las teclas 0..9.     (Esc --> Fin)",
     15},
    // 5: after the mode menu, no pause
    {true,
     {"                      Instrucciones", "",
      "   Modificar el estado de los microinterruptores con las te",
      "clas 0..9.                                    (ESC --> Fin)"},
     nullptr,
     0},
    // 9
    {true,
     {"                      EJEMPLO 2", "", "A continuación se ejecuta un segundo programa de ejemplo.",
      "Este programa imprime 'TAVIX V-3.0' utilizando el controla-", "dor de DMA."},
     "                                             (ESC --> Fin)",
     15},
    // 11: after the mode menu; the pause follows ZOLFAN's run
    {true,
     {"                      EJEMPLO 2", "", "Este programa imprime 'TAVIX V-3.0' utilizando el controla-",
      "dor de DMA.                                   (ESC --> Fin)"},
     nullptr,
     15},
};
} // namespace

// Left, top, right and bottom, in the order cuadro3D receives them. The box is 360 wide and
// centred on x = 320, the middle of the 640-pixel screen.
const int CAJA_INTRO[4] = {140, 100, 500, 200};
// Each entry is x, y, size and text. The first three lie inside the box (y from 100 to 200); the
// options follow below it, 30 pixels apart, and end at 310, clear of the credits that start at y =
// 400. The option numbers must agree with ejecutaDemo(): 3 goes to the news, 2 leaves the demo,
// and 1, or no key in time, starts the tour.
const TextoDemo TEXTOS_INTRO[6] = {
    {200, 115, 10, "TAVIX V-4.0"},       {207, 159, 6, "Incluye Analizador Lógico"},
    {235, 176, 6, "y Modo Cronogramas"}, {250, 250, 7, "1.- Demo"},
    {250, 280, 7, "2.- Salir"},          {250, 310, 7, "3.- Nuevas características"},
};

// The array has internal linkage, so other files reach it only through this pointer, which carries
// no length.
const PaginaDemo* const PAGINAS_RECORRIDO = paginasRecorrido;
// Computed from the table, so it follows any change to it: 21 with the present pages.
const int NUMERO_PAGINAS_RECORRIDO = CUENTA(paginasRecorrido);
const PaginaDemo* const PAGINAS_NOVEDADES = paginasNovedades;
// Gives 5 at present; the two showings of the mode menu are not counted.
const int NUMERO_PAGINAS_NOVEDADES = CUENTA(paginasNovedades);
// Also centred on x = 320. With its 18 lines starting at y = 90 and 12 pixels apart, the last
// begins at 90 + 17 * 12 = 294, above the bottom edge at 340. Check this sum again when adding
// lines or changing the spacing.
const int CAJA_LISTA[4] = {118, 60, 522, 340};
// Stands at y = 70, between the box's top edge at 60 and the first command line at 90.
const TextoDemo CABECERA_LISTA = {260, 70, 5, "LISTA DE COMANDOS"};
// The 18 is fixed in Demostracion.h as well, so both must change together. Keep every slot filled:
// missing entries would be null, and dibujaListaComandos() passes each one on to be drawn, without
// the stop at the first null that escribePagina() has.
const char* const LINEAS_LISTA[18] = {
    "+ : Activa modo rápido",
    "- : Activa modo lento",
    "B : Borra la pantalla",
    "C : Establece el conexionado",
    "D : Visualiza el contenido de la memoria",
    "E : Modifica el contenido de la memoria",
    "G : Ejecuta un programa",
    "H : Información de los comandos",
    "I : Visualiza el contenido de un puerto",
    "L : Almacena el contenido de un fichero en memoria",
    "M : Modifica los microswitchs",
    "O : Modifica el contenido de un puerto",
    "P : Establece la pantalla",
    "Q : Sale del programa",
    "R : Modifica el contenido de un registro",
    "S : Almacena el contenido de memoria en un fichero",
    "T : Ejecuta una traza",
    "V : Establece la velocidad de ejecución",
};

// The numbers shown must match the cases of aplicaModoElegido(): 1 to 4 call activaModo() with "",
// "R", "L" and "P", 5 chooses slow mode, and 6 sets slow mode before the timing diagrams.
// eligeModo() uses `pausa` as the time limit for the key and returns 0 when it gets none from 1 to
// 6. That 0 means slow mode in the first example and timing diagrams in the second. All five line
// slots are taken, so another option would have to share a line or use `ultima`.
const PaginaDemo MENU_MODOS = {
    true,
    {"   Elegir modo de ejecución:", "", "1.- Modo Rápido                    4.- Modo Periféricos",
     "2.- Modo Registros                 5.- Modo Lento",
     "3.- Modo Líneas de protocolo       6.- Modo Cronogramas"},
    nullptr,
    ESPERA_MENU,
};

#undef CUENTA
} // namespace demostracion
