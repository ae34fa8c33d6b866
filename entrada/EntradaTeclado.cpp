/*
 * Builds polls, timed waits and line editors on the key reads of `teclado`. Each editor reads a
 * key, deals with the few keys of its own, hands the rest to editaLinea and redraws the echo.
 * Enter passes through terminaLinea, which stores the typed text in `teclado` before normalising
 * the line, so that F3 can recall it in a later call. The line belongs to the caller and its
 * length to the running call, so nothing is kept here between calls.
 */
#include "entrada/EntradaTeclado.h"

#include "entrada/BuzonTeclas.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/CodigoTecla.h"
#include "grafico/Graficos.h"
#include "grafico/Pantalla.h"
#include "grafico/Reloj.h"
#include "grafico/Utilidades.h"

constinit EntradaTeclado entradaTeclado;

namespace {
// The pause after a poll that found no key: keeps the timed waits and the polling editors off a
// busy core without any visible delay.
constexpr int PAUSA_SONDEO_MS = 1;

// Keys are a character's code as a signed byte (Latin-1 letters negative) or 100h plus a scan
// code; 0 is no key.
bool esCaracter(int tecla) {
    // Both byte forms of a Latin-1 letter pass: -31 and 225 store the same byte, E1h. Codes from
    // 100h up are shut out.
    return tecla != 0 && tecla >= -128 && tecla <= 255;
}

// Checks no size: the destination must have room for the text and its terminator.
void copiaTexto(char* destino, const char* origen) {
    while ((*destino++ = *origen++) != '\0') {
    }
}
} // namespace

int EntradaTeclado::consultaTecla() {
    return teclado.hayTecla() ? teclado.leeTecla() : 0;
}

int EntradaTeclado::leeTecla() {
    return teclado.leeTecla();
}

int EntradaTeclado::esperaTecla(int segundos) {
    Reloj& reloj = Reloj::actual();
    // The clock counts whole seconds, so a start late in second 10 with `segundos` 2 ends when
    // second 12 begins, little more than one second later.
    const long long limite = reloj.segundos() + segundos;
    for (;;) {
        const int tecla = consultaTecla();
        if (tecla != 0) return tecla;
        // Tested after the poll, so a wait of 0 seconds still takes a key that is already pending.
        if (limite <= reloj.segundos()) {
            // The last empty poll told the kit the program idles; it is about to go on.
            teclado.dejaDeEsperar();
            return 0;
        }
        reloj.duerme(PAUSA_SONDEO_MS);
    }
}

int EntradaTeclado::esperaTeclaEntre(int segundos, int menor, int mayor) {
    Reloj& reloj = Reloj::actual();
    const long long limite = reloj.segundos() + segundos;
    for (;;) {
        const int tecla = consultaTecla();
        // The deadline comes before the range test, so a stream of keys outside the range cannot
        // prolong the wait.
        if (limite <= reloj.segundos()) {
            if (tecla == 0) teclado.dejaDeEsperar();
            return tecla;
        }
        if (tecla != 0 && tecla >= menor && tecla <= mayor) return tecla;
        // After a discarded key the next poll follows at once, which drains unwanted keys without
        // a pause for each.
        if (tecla == 0) reloj.duerme(PAUSA_SONDEO_MS);
    }
}

void EntradaTeclado::anadeCaracter(char* linea, int& longitud, int tecla) {
    // The last character goes to index 57 and the terminator to 58, so the caller's buffer needs
    // 59 bytes.
    if (!esCaracter(tecla) || longitud >= LONGITUD_MAXIMA) return;
    linea[longitud++] = static_cast<char>(tecla);
    linea[longitud] = '\0';
}

void EntradaTeclado::recuperaUltimaLinea(char* linea, int& longitud) {
    const char* ultima = teclado.ultimaLinea();
    longitud = 0;
    // The length is counted along with the copy, so typing and Backspace carry on from the end of
    // the recalled text.
    while (longitud < LONGITUD_MAXIMA && ultima[longitud] != '\0') {
        linea[longitud] = ultima[longitud];
        ++longitud;
    }
    linea[longitud] = '\0';
}

void EntradaTeclado::muestraEco(const char* linea, bool cursor) {
    // The line holds the keys' Latin-1 bytes; the console keeps UTF-8 text, so each byte from
    // 80h up is written as its two-byte sequence.
    char eco[2 * LONGITUD_MAXIMA + 3];
    // The buffer covers the worst case: 58 characters of two bytes each, plus the prompt, the
    // cursor and the terminator, 119 bytes.
    int n = 0;
    eco[n++] = '>';
    for (const char* c = linea; *c != '\0'; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        if (b < 0x80) {
            eco[n++] = static_cast<char>(b);
        } else {
            // The top two bits go into the first byte and the low six into the second: E1h becomes
            // C3h A1h.
            eco[n++] = static_cast<char>(0xC0 | (b >> 6));
            eco[n++] = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    if (cursor) eco[n++] = '_';
    eco[n] = '\0';
    pantalla.escribe(eco, 0);
}

void EntradaTeclado::terminaLinea(char* linea) {
    muestraEco(linea, false);
    pantalla.avanzaLinea();
    // Must come before the trimming and upper-casing below, or F3 would not give back the line as
    // typed. An empty line replaces the stored one too.
    copiaTexto(teclado.ultimaLinea(), linea);
    int n = 0;
    while (linea[n] != '\0')
        ++n;
    // "m 100, " is cut to "m 100"; a line of only blanks and commas ends up empty, where n > 0
    // stops the scan.
    while (n > 0 && (linea[n - 1] == ' ' || linea[n - 1] == ','))
        --n;
    linea[n] = '\0';
    pasaAMayusculas(linea);
}

// `longitud` is not updated when Enter trims the line, so after a true answer the callers return
// without using it again.
bool EntradaTeclado::editaLinea(char* linea, int& longitud, int tecla) {
    switch (tecla) {
    case TECLA_ESC:
        longitud = 0;
        linea[0] = '\0';
        return false;
    case TECLA_RETROCESO:
        if (longitud > 0) linea[--longitud] = '\0';
        return false;
    case TECLA_INTRO:
        terminaLinea(linea);
        return true;
    default:
        anadeCaracter(linea, longitud, tecla);
        return false;
    }
}

int EntradaTeclado::leeLineaComandos(char* linea) {
    int longitud = 0;
    linea[0] = '\0';
    muestraEco(linea, true);
    for (;;) {
        const int tecla = teclado.leeTecla();
        ayuda.muestraMonitor();
        switch (tecla) {
        // These keys return without terminaLinea: the line kept for F3 is unchanged, and the
        // buffer still holds what was typed, so the caller must go by the number.
        case TECLA_F1:
            return 1;
        case TECLA_F2:
            return 2;
        case TECLA_F4:
            return 4;
        case TECLA_F6:
            return 6;
        case TECLA_F7:
            return 7;
        case TECLA_F9:
            return 9;
        case TECLA_ALT_R:
            // The fixed text is already trimmed and in upper case, so it skips terminaLinea and
            // never becomes the line F3 recalls.
            copiaTexto(linea, "R ALT");
            return 0;
        case TECLA_ALT_D:
            copiaTexto(linea, "D ALT");
            return 0;
        case TECLA_ALT_E:
            copiaTexto(linea, "E ALT");
            return 0;
        case TECLA_F3:
            recuperaUltimaLinea(linea, longitud);
            break;
        case TECLA_F5:
            // The printers' paper window, shown or hidden by the action the monitor installed;
            // the line stays as it is.
            buzonTeclas.realiza(AccionBuzon::CONMUTA_PAPEL);
            break;
        case TECLA_F8:
            alternaPantallaCompleta();
            break;
        default:
            if (editaLinea(linea, longitud, tecla)) return 0;
            break;
        }
        muestraEco(linea, true);
    }
}

int EntradaTeclado::sondeaTecla(bool ayudaAnalizador) {
    Reloj& reloj = Reloj::actual();
    for (;;) {
        const int tecla = consultaTecla();
        if (tecla != 0) return tecla;
        // Runs only after an empty poll, which is why the analyser polls: a blocking read would
        // give the band no turn until a key came.
        if (ayudaAnalizador) ayuda.muestraAnalizador();
        reloj.duerme(PAUSA_SONDEO_MS);
    }
}

int EntradaTeclado::leeLineaAnalizador(char* linea) {
    int longitud = 0;
    linea[0] = '\0';
    muestraEco(linea, true);
    for (;;) {
        const int tecla = sondeaTecla(true);
        switch (tecla) {
        case TECLA_F1:
            return 1;
        case TECLA_F3:
            recuperaUltimaLinea(linea, longitud);
            break;
        default:
            if (editaLinea(linea, longitud, tecla)) return 0;
            break;
        }
        muestraEco(linea, true);
    }
}

char* EntradaTeclado::leeLinea(char* linea) {
    int longitud = 0;
    linea[0] = '\0';
    muestraEco(linea, true);
    for (;;) {
        const int tecla = sondeaTecla(false);
        switch (tecla) {
        // Function keys land here as well; their codes are no characters, so anadeCaracter ignores
        // them and the line is redrawn unchanged.
        default:
            if (editaLinea(linea, longitud, tecla)) return linea;
            break;
        }
        muestraEco(linea, true);
    }
}
