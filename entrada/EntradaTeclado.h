// The key-input operations every interactive loop uses on top of `teclado`: a poll, a blocking
// read, two timed waits, and the three line editors that read a line on the message console (the
// monitor's command line, the analyser's command line and a plain editor). Main thread only.
//
// Every editor shows its line as ">" + line + "_" (the underscore is the cursor) on the console's
// current line, rewriting that line after each key. A line holds at most 58 characters; the
// caller's buffer has room for them and the terminator. Only character keys are typed into a
// line: a key without a character (a function, cursor or Alt key the editor does not know) is
// ignored, so that it never turns into a letter.
#pragma once

class EntradaTeclado {
  public:
    // Characters a line holds, without the terminator.
    static constexpr int LONGITUD_MAXIMA = 58;

    constexpr EntradaTeclado() = default;

    // The pending key, taken out; 0 at once when none is pending.
    int consultaTecla();
    // Waits for a key and answers it.
    int leeTecla();
    // Polls for a key until one comes, which it answers, or until the calendar second it started
    // in plus `segundos` is no longer greater than the current second: then 0. So a wait of n
    // seconds lasts between n - 1 and n seconds. Each poll that finds nothing sleeps 1 ms.
    int esperaTecla(int segundos);
    // Polls the same way for a key from `menor` to `mayor`, discarding the keys outside; when the
    // time is up it answers the key just polled, in range or not (0 when none).
    int esperaTeclaEntre(int segundos, int menor, int mayor);

    // The monitor's command line. Answers 0 with the line entered (trimmed of trailing blanks and
    // commas, in upper case), or at once, the line dropped, 1, 2, 4, 6, 7 or 9 for F1, F2, F4,
    // F6, F7 or F9. Alt-R, Alt-D and Alt-E answer 0 with the line "R ALT", "D ALT" or "E ALT".
    // F3 recalls the last line entered, as typed; F8 switches full screen; Esc empties the line.
    int leeLineaComandos(char* linea);
    // The analyser's command line: answers 0 with the line, or 1 for F1. Knows F3, Esc,
    // Backspace and Enter besides; shows the analyser's help band while it waits.
    int leeLineaAnalizador(char* linea);
    // A plain line (Esc, Backspace and Enter only); answers `linea`.
    char* leeLinea(char* linea);

  private:
    // The key typed into the line: appended when it is a character and there is room.
    static void anadeCaracter(char* linea, int& longitud, int tecla);
    // F3: the last line entered becomes the line.
    static void recuperaUltimaLinea(char* linea, int& longitud);
    // ">" + line, with the cursor "_" after it when asked, on the console's current line.
    static void muestraEco(const char* linea, bool cursor);
    // Enter: the echo without the cursor, the console's next line, the line as typed kept for
    // F3, then the trailing blanks and commas cut and the line upper-cased.
    static void terminaLinea(char* linea);
    // The keys every editor knows: Esc empties the line, Backspace takes its last character off,
    // Enter ends it (true, after terminaLinea), any other character is appended.
    static bool editaLinea(char* linea, int& longitud, int tecla);
    // A key for the polling editors; between empty polls the analyser's editor shows its band.
    int sondeaTecla(bool ayudaAnalizador);
};

extern EntradaTeclado entradaTeclado;
