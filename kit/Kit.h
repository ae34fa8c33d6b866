// The graphics kit: a 640x480 page of 16 colours with the BGI drawing operations, text in the
// embedded console face, the key byte queue and a window (SDL) or no window (headless, driven by
// a script). It knows nothing of the machine that is drawn with it.
//
// Threads: the drawing operations and the drawing state belong to the program's main thread; the
// page itself is guarded by one mutex, held per primitive and per copy. The key byte queue is safe
// from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bgi {

constexpr int ANCHO_PAGINA = 640;
constexpr int ALTO_PAGINA = 480;

enum Colores {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};

enum TramasRelleno {
    EMPTY_FILL,
    SOLID_FILL,
    LINE_FILL,
    LTSLASH_FILL,
    SLASH_FILL,
    BKSLASH_FILL,
    LTBKSLASH_FILL,
    HATCH_FILL,
    XHATCH_FILL,
    INTERLEAVE_FILL,
    WIDE_DOT_FILL,
    CLOSE_DOT_FILL
};

enum EstilosLinea { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3 };
enum { NORM_WIDTH = 1 };
enum OperacionesImagen { COPY_PUT = 0, XOR_PUT = 1 };
enum DireccionesTexto { HORIZ_DIR = 0, VERT_DIR = 1 };

constexpr int VGA = 9;
constexpr int VGAHI = 2;
constexpr int ALL_WINDOWS = -2;

// ---- The window ------------------------------------------------------------------------------

// Opens the 640x480 window titled "TAVIX" (SDL, on the X11 or Wayland display of the
// environment), or, when the environment variable TAVIX_KIT is "sinventana", the headless page
// whose keys come from the script named by TAVIX_GUION (see kit/Guion.h; a script error ends the
// process with code 2; without TAVIX_GUION no key comes and the program is closed once idle). The page starts
// black, colour white, solid white fill. The window writes "yBorder:%d(%d), xBorder:%d(%d)\n" when it opens,
// "StretchBlt %d,%d-%d,%d\n" the first time it shows the page at another size, and "no reconocido: %d\n" for
// a key it does not translate; its close button ends the process at once with exit code 0. Returns 0, or -1
// when no window can be opened (no display). Main thread.
int initgraph(int driver, int modo, const char* ruta);
// Wakes a reader blocked in getch, then closes the window and joins its thread. Does nothing
// when none is open. Main thread.
void closegraph(int ventana = ALL_WINDOWS);
// Window to desktop full screen and back (F8); the page is stretched over the screen. Safe from
// any thread: the window's thread carries the switch out within 10 ms. Always true.
bool conmutaPantallaCompleta();

// ---- Drawing state and primitives (main thread) ----------------------------------------------

void graphdefaults();
void setcolor(int color);
void setfillstyle(int trama, int color);
void setlinestyle(int estilo, unsigned patron, int grosor);
void line(int x1, int y1, int x2, int y2);
void rectangle(int izquierda, int arriba, int derecha, int abajo);
void bar(int izquierda, int arriba, int derecha, int abajo);
void bar3d(int izquierda, int arriba, int derecha, int abajo, int profundidad, int tapa);
void fillellipse(int x, int y, int radioX, int radioY);
void fillpoly(int n, const int* puntos);
int getpixel(int x, int y);
unsigned imagesize(int izquierda, int arriba, int derecha, int abajo);
void getimage(int izquierda, int arriba, int derecha, int abajo, void* imagen);
void putimage(int x, int y, const void* imagen, int operacion);
void settextstyle(int fuente, int direccion, int tamano);
void outtextxy(int x, int y, const char* texto);
int textwidth(const char* texto);
int textheight(const char* texto);

// UTF-8 to ISO-8859-1 through iconv: a new malloc'ed buffer ended by four zero bytes, or null
// when the text is not valid UTF-8, holds a character outside Latin-1, or memory runs out.
// The caller frees it with free().
char* convierteALatin1(const char* texto);

// ---- The page for backends, dumps and tests --------------------------------------------------

// Copies the 640x480 colour indices, row by row, under the page mutex.
void copiaPagina(uint8_t* destino);
// Bumped after every primitive: the window shows the page again when it changed.
uint64_t generacionPagina();
// The page as an 8-bit indexed PNG whose index is the BGI colour, as a BMP, or as a one-page
// PostScript document N inches wide titled "TAVIX". False when the file cannot be written.
bool guardaPng(const std::string& fichero);
bool guardaBmp(const std::string& fichero);
bool guardaPostScript(const std::string& fichero, double pulgadas);

// A bar of the page watched for writes over it: the inclusive rectangle with fill pattern `trama`
// in `color`, as setfillstyle and bar would paint it. Answers its number (the same bar again gives
// the same number), or -1 for an unknown pattern or when the page watches as many bars as it can.
int vigilaBarra(int izquierda, int arriba, int derecha, int abajo, int trama, int color);
// Whether the last primitive that wrote inside watched bar `numero` was a bar of its fill that
// covered it whole: its pixels are the bar's. False for -1 and for a bar not painted yet.
bool barraIntacta(int numero);

// ---- Keys ------------------------------------------------------------------------------------

// Blocking read (no time-out) of the oldest byte of the window's key queue; writes "c = %d\n"
// and answers the byte as a signed char widened to int (Latin-1 letters are negative: ñ is -15).
// Keys without a character arrive as 0 then a scan code; no character key ever gives a 0. One
// reader thread at a time.
int getch();
// Puts the wake pair 0, 53h into the key queue so that a blocked getch returns.
void despiertaLector();
// Appends one key's bytes to the queue as a whole (a pair is never split by another append).
void empujaTeclas(const uint8_t* bytes, std::size_t n);

// The program tells the kit when it waits for a key with nothing pending (true) and when a key
// is on its way to it (false); the headless script's "inactivo" waits for this. The kit counts the
// program idle when its key queue is empty, the reader waits inside getch, and the last notice was
// true and came after the last byte getch handed out. The program's side of the contract:
//  - avisaOcioso(true) is called under the lock of the program's own key queue, after finding that
//    queue empty and with every drawing done: in a blocking read just before each wait, and in a
//    poll that finds nothing;
//  - avisaOcioso(false) is called when a key enters that queue (under the same lock), when the
//    program takes a key and when a timed wait gives up without one (under the same lock).
// So a key that getch has returned but the program has not yet taken never counts as idle. A true
// notice wakes a script waiting for idleness. The call takes no lock of its own unless a script
// is asleep in such a wait, and then only a short innermost one, so it may be made under the
// caller's lock.
void avisaOcioso(bool ocioso);

// The same contract for a running program held in a wait that only a key ends (the HLT wait, a
// stepping wait); the headless script's "detenido" waits for it. avisaDetenido(true) is called at
// each poll of such a wait, before the poll looks for hot-key actions still to run (and withdrawn
// with false when it finds one); avisaDetenido(false) when the wait ends and, during a run, after
// each key that the program's keyboard reader has acted on. The kit counts the program held once
// a poll has repeated the notice of the one before with no byte taken between, and then wakes the
// script. So a key read but not yet acted on never counts as taken, nor does the moment between a
// poll's notice and its withdrawal.
void avisaDetenido(bool detenido);

} // namespace bgi
