// The demo that F2 starts: an intro screen with a three-option menu, a guided tour of the machine
// told page by page on the message console while it drives the real picture, and the news of the
// timing-diagram mode with two example programs. It keeps no state of its own: it works through
// the console, the drawing commands, the element table, memory, the register boxes, the timed key
// waits and the monitor's command handlers, called with the rest of a command line.
#pragma once

// One page of the console. The console is cleared first unless `borra` is false; the lines are
// printed one a line up to the first null ("" is an empty line); `ultima`, when not null, is then
// written without advancing. `pausa` is the wait that follows the page, in seconds.
struct PaginaDemo {
    bool borra;
    const char* lineas[5];
    const char* ultima;
    int pausa;
};

// A text of a drawn screen: colour 15, font 2, horizontal.
struct TextoDemo {
    int x;
    int y;
    int tamano;
    const char* texto;
};

namespace demostracion {

// The intro: its raised box (corners, colour, depth), its texts, the credit lines' place and size,
// and how long it waits for 1, 2 or 3.
extern const int CAJA_INTRO[4];
constexpr int COLOR_INTRO = 1;
// Also the depth of the tour's command list.
constexpr int PROFUNDIDAD_INTRO = 3;
extern const TextoDemo TEXTOS_INTRO[6];
constexpr int X_CREDITOS_INTRO = 400;
constexpr int Y_CREDITOS_INTRO = 400;
constexpr int PASO_CREDITOS_INTRO = 15;
constexpr int TAMANO_CREDITOS_INTRO = 4;
constexpr int ESPERA_INTRO = 7;

// The tour's pages in order, and the command list it draws.
extern const PaginaDemo* const PAGINAS_RECORRIDO;
extern const int NUMERO_PAGINAS_RECORRIDO;
extern const int CAJA_LISTA[4];
extern const TextoDemo CABECERA_LISTA;
constexpr int X_LISTA = 135;
constexpr int Y_LISTA = 90;
constexpr int PASO_LISTA = 12;
constexpr int TAMANO_LISTA = 5;
extern const char* const LINEAS_LISTA[18];
// The pauses of the tour's steps that show no page of their own: after ZOMERI's run and on the
// command list.
constexpr int PAUSA_ZOMERI = 2;
constexpr int PAUSA_LISTA = 15;

// The news' pages in order; the mode menu is shown twice and waits this long for 1 to 6.
extern const PaginaDemo* const PAGINAS_NOVEDADES;
extern const int NUMERO_PAGINAS_NOVEDADES;
extern const PaginaDemo MENU_MODOS;
constexpr int ESPERA_MENU = 15;

} // namespace demostracion

// The demo once: 1 when the viewer chose to leave (2 on the intro's menu), else 0.
int ejecutaDemo();
// The news of the timing-diagram mode; always 0.
int muestraNovedades();
