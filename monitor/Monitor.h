// The monitor: the interpreter of the command line. main calls its step again and again until the
// step answers 1 (the Q command). One step reads one command line or one function key and carries
// it out through one of the command handlers, each of which receives the rest of the line after
// the command letter and answers 0 (Q alone answers 1 to end the program). Messages go to the
// console in its current colour. No state: every step starts afresh. Main thread only.
#pragma once

class Monitor {
  public:
    // The command line's buffer: 58 characters, the terminator and a spare byte.
    static constexpr int LONGITUD_LINEA = 60;

    // Texts of the monitor's answers.
    static const char* const COMANDO_ERRONEO;
    static const char* const COMANDO_NO_RECONOCIDO;
    static const char* const PARAMETRO_NO_RECONOCIDO;
    // The bus commands' answer, without the final point.
    static const char* const PARAMETRO_NO_RECONOCIDO_BUSES;
    static const char* const VELOCIDAD_FUERA_DE_RANGO;
    static const char* const VELOCIDAD_NO_DEFINIDA;
    static const char* const EJECUCION_INSTRUCCION;
    static const char* const EJECUCION_CICLO;

    // The five buses of the timing diagram in the order the recorder takes them, and what a bus
    // command asks for each: expand, compress or leave as it is.
    static constexpr int NUM_BUSES = 5;
    static constexpr int BUS_COMPRIME = 0;
    static constexpr int BUS_EXPANDE = 1;
    static constexpr int BUS_SIN_CAMBIO = 2;
    static const char* const NOMBRES_BUSES[NUM_BUSES];

    constexpr Monitor() = default;

    // One step: 1 when the program is to end, else 0.
    int procesaComando();
    // A command line as the editor hands it over (upper case, trimmed): dispatched by its first
    // character that is neither a blank nor a comma. Answers the handler's answer.
    int ejecutaLinea(const char* orden);

    // "Comando erróneo.": every handler's answer to a malformed command.
    void avisaComandoErroneo();
    // The answer to a command letter that names no command.
    void avisaComandoNoReconocido();

    // Q and QUIT.
    int sale(const char* resto);

    // Execution modes, timing-diagram mode and its buses, stepping texts, configuration, screen,
    // speed and the analyser.
    int activaModo(const char* resto);
    int activaModoLento(const char* resto);
    int expandeBuses(const char* resto);
    int comprimeBuses(const char* resto);
    int fijaRepresentacion(const char* resto);
    int estableceConexionado(const char* resto);
    int establecePantalla(const char* resto);
    int estableceVelocidad(const char* resto);
    int entraAnalizador(const char* resto);

    // Memory, registers and ports.
    int borra(const char* resto);
    int visualizaMemoria(const char* resto);
    int modificaMemoria(const char* resto);
    int visualizaPuerto(const char* resto);
    int modificaPuerto(const char* resto);
    int modificaMicroswitchs(const char* resto);
    int modificaRegistro(const char* resto);
    // Runs and traces.
    int ejecutaPrograma(const char* resto);
    int ejecutaTraza(const char* resto);
    // Files.
    int cargaFichero(const char* resto);
    int salvaMemoria(const char* resto);
    // S+ and S+D: a recording into the recorder's buffer, under the trigger with D. S-: the buffer
    // stored as a diagram file.
    int salvaMuestras(const char* resto);
    int almacenaMuestras(const char* resto);
    // Help screens (also F1, with an empty rest).
    int muestraAyuda(const char* resto);
    // The memory viewer (modo 0: D ALT, Alt-D) and editor (modo 1: E ALT, Alt-E), and the register
    // editor (R ALT, Alt-R), on the machine picture; F1 in them opens their key-help box. Each
    // answers 0, at once in timing-diagram mode.
    int editaMemoria(int modo);
    int editaRegistros();
    // The editors' key-help boxes, drawn again after every key until Esc, then the machine
    // repainted.
    void muestraAyudaMemoria(int modo);
    void muestraAyudaRegistros();

    // The function keys at the prompt: F2 the demo, F6 one instruction phase by phase, F7 one
    // instruction micro-operation by micro-operation.
    void ejecutaDemostracion();
    void ejecutaPasoInstruccion();
    void ejecutaPasoCiclo();
    // What the demo leaves behind is put back: the page cleared, speed 15, configuration 0 on
    // screen 0 repainted in full, IP 2000h, timing-diagram mode off, slow mode, console cleared.
    void restableceTrasDemostracion();

    // The bus choices of "+B" (`expande` 1) or "-B" (0) with that rest: all five buses when
    // nothing but blanks and commas is left, else the one bus named (DIR, DAT, MSW, LED or IMP,
    // any case); the others unchanged. False, the choices untouched, for anything else.
    static bool eligeBuses(const char* resto, int expande, int eleccion[NUM_BUSES]);

  private:
    // The serial printer's protocol (0 DTR, 1 XON/XOFF) and speed in bps (6 or 18), as PI and VI
    // ask for them once the command is well formed.
    void fijaProtocoloImpresora(int protocolo);
    void fijaVelocidadImpresora(int bps);
    // +C and -C.
    void entraModoCronogramas();
    void saleModoCronogramas();
    // The whole machine painted again in the configuration in force.
    static void repintaMaquina();
    // The whole machine repainted and the command line's help band shown, as after -C.
    static void repintaMaquinaYLinea();
    // The command line's help band drawn again, even when it is the band last shown.
    static void repintaAyudaMonitor();
    // Shared tail of the execution modes: the panel with its mode letters.
    static void aplicaModo(int modoEjecucion, int instruccionCompleta);
};

extern Monitor monitor;
