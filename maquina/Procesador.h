// The KR16 CPU's control state and the object on which the whole instruction cycle runs: the run
// of a program (`ejecuta`), the work between instructions, the micro-program sequencer with its
// instruction and micro-operation stepping, the step after every micro-operation that writes the
// control lines, and the micro-operation handlers. The machine's registers are not here: they are
// the register boxes of the board (registroIP ...), the flags box registroF and the ALU's
// operands; a transfer is an assignment to a box or to a memory byte.
//
// Everything runs on the main thread. The keyboard thread, while hot keys are on, sets the stop,
// continue and screen-switch requests of `estado`, which the run polls.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "maquina/MicroOperacion.h"
#include "maquina/RelojPerifericos.h"

class LineasControl;

class Procesador {
  public:
    static constexpr std::size_t LONGITUD_MNEMONICO = 20;
    // The text of no instruction.
    static constexpr const char* SIN_MNEMONICO = "????";
    // The address buffer when the program starts.
    static constexpr uint16_t DIRECCION_INICIAL = 0x2000;
    // A run without an instruction count goes on until something stops it.
    static constexpr unsigned CUENTA_SIN_LIMITE = 65535;
    // Idle bus cycles that a run's end may still give the peripherals once a stop request is set;
    // a printer's ring or a serial character needs far fewer.
    static constexpr int CICLOS_OCIOSOS_TRAS_PARADA = 1024;

    constexpr Procesador() = default;
    Procesador(const Procesador&) = delete;
    Procesador& operator=(const Procesador&) = delete;

    // ---- The run ----------------------------------------------------------------------------

    // Runs n instructions (n = 0: until stopped) and returns when the run has ended and the
    // machine picture has been repainted. The outcome is in `estado` and in the machine.
    void ejecuta(unsigned n);
    // One instruction and the work of the gap after it (decoder text, the fast mode's paced wait,
    // the F9 screen switch, the DMA grant, the interrupt), as the run does it between its tests.
    void ejecutaInstruccion();
    // "Error en la ejecución: código %X no reconocido." with IR, and error code 1.
    void codigoDesconocido();
    // The end of every run: hot keys off, the picture repainted, the stepping and stop flags
    // cleared, display level 3, the printers' divider 5, the monitor's help band.
    void terminaEjecucion();

    // The interpreter's entry: fetches the opcode (or a second byte) into IR, and the opcode
    // switch that carries the instruction out.
    void buscaInstruccion();
    void interpretaCodigo();

    // The interrupt acknowledge and the bus grant between instructions.
    void atiendeInterrupcion();
    void cedeBus();
    // The entry into an interrupt (flags and IP pushed, I cleared, IP from the vector whose
    // number is in Op1), and the services the simulator itself gives vectors 0, 3, 6 and 7 while
    // they keep their starting values, after INT n and INT 3.
    void entraInterrupcion();
    void serviciosReservados();

    // Whether the bus may be granted now: the DMA controller asks for it, and the configuration
    // wires it.
    static bool concedeBusAhora();

    // ---- The register-field decoders of the interpreter --------------------------------------

    // Three bits of IR at the shift (0: bits 0 to 2, 3: bits 3 to 5). Each answers 0 for a field
    // that the machine lacks (word register 5 to 7): an unrecognised code.
    static uint32_t registroFuente(unsigned desplazamiento);
    static uint32_t registroBajo(unsigned desplazamiento);
    static uint32_t registroAlto(unsigned desplazamiento);
    // The transfer that writes the register; in byte form it also sets `byteAlto`.
    static uint32_t registroDestino(unsigned desplazamiento);
    // The ALU operation of bits 3 to 5 of the byte.
    static uint32_t operacionAlu(uint8_t octeto);

    // The decode of IR into the mnemonic (0 recognised, 1 "????"), and the operand texts that the
    // interpreter appends to the instruction text (position 0 alone, 1 first, 2 second).
    int decodificaMnemonico();
    void textoOperando(uint32_t operando, unsigned posicion);
    void textoDestino(uint32_t destino, unsigned posicion);

    // ---- The sequencer ----------------------------------------------------------------------

    // Runs `codigos`/`argumentos` from position 0 up to the first code 0. With 1 the run starts a
    // phase: its header while stepping by instruction, and the wait for F6 before every phase but
    // the run's first.
    void ejecutaMicroprograma(unsigned primeroDeInstruccion);
    // The step-text test of every handler: (micro-operation stepping without its brief option) or
    // (instruction stepping without its brief option). Reads `pasoCiclo` exactly once, so each
    // test is one peripheral-clock count. Forced inline: a memory cycle makes four.
    [[gnu::always_inline]] bool pasoVisible();

    // The micro-program to run next and its arguments; the lists outlive the run.
    void fijaMicroprograma(const uint32_t* codigos, const uint32_t* argumentos) {
        codigos_ = codigos;
        argumentos_ = argumentos;
    }
    const uint32_t* codigos() const { return codigos_; }
    const uint32_t* argumentos() const { return argumentos_; }

    // ---- The micro-operation handlers --------------------------------------------------------

    // The memory bus cycle.
    void cargaDireccion(uint32_t registro); // MO_DIRECCION
    void activaLectura(uint32_t destino);   // MO_LECTURA
    void leeMemoria();                      // MO_LEE_MEMORIA
    void descargaBuffer(uint32_t destino);  // MO_DESDE_BUFFER
    void cargaBuffer(uint32_t fuente);      // MO_A_BUFFER
    void activaEscritura(uint32_t destino); // MO_ESCRITURA
    void escribeMemoria();                  // MO_ESCRIBE_MEMORIA
    // The input/output bus cycle.
    void cargaDireccionPuerto();             // MO_DIRECCION_PUERTO
    void leeDePuerto(uint32_t registro);     // MO_LEE_PUERTO
    void escribeEnPuerto(uint32_t registro); // MO_ESCRIBE_PUERTO
    void seleccionaChip();                   // MO_SELECCION
    void bufferAAcumulador();                // MO_BUFFER_A_AL
    void acumuladorABuffer();                // MO_AL_A_BUFFER
    void activaES();                         // MO_IOM
    // Registers and ALU.
    void decodifica();                    // MO_DECODIFICA
    void incrementa(uint32_t registro);   // MO_INCREMENTA
    void decrementa(uint32_t registro);   // MO_DECREMENTA
    void operaAlu(uint32_t operacion);    // MO_ALU
    void cargaRi(uint32_t transferencia); // MO_A_RI
    void cargaAX(uint32_t fuente);        // MO_A_AX
    void cargaBX(uint32_t fuente);        // MO_A_BX
    void cargaCX(uint32_t fuente);        // MO_A_CX
    void cargaDX(uint32_t fuente);        // MO_A_DX
    void cargaSP(uint32_t fuente);        // MO_A_SP
    void cargaOp1(uint32_t fuente);       // MO_A_OP1
    void cargaOp2(uint32_t fuente);       // MO_A_OP2
    // The interrupt-acknowledge cycle.
    void inta1(); // MO_INTA1
    void inta2(); // MO_INTA2
    void inta3(); // MO_INTA3

    // ---- Control state ----------------------------------------------------------------------

    // The opcode of the current two-byte instruction, kept before the second byte overwrites IR.
    uint8_t& codigoOperacion() { return codigoOperacion_; }
    // The address buffer ("DIR"): the address of the memory micro-operations.
    uint16_t& bufferDirecciones() { return bufferDirecciones_; }
    // The current instruction's text, and whether it changed since the control lines copied it.
    char* mnemonico() { return mnemonico_; }
    int& mnemonicoCambiado() { return mnemonicoCambiado_; }
    // `mnemonico` = texto (cut to 19 characters), marked changed.
    void fijaMnemonico(const char* texto);
    // The execution mode chosen when the run started, which the run puts back at its end and the
    // fetch-mode brackets return to.
    int modoElegido() const { return modoElegido_; }
    // The phase sentence of `estado`, cut to its 59 characters; `texto` lives as long as the
    // program (a phase constant).
    static void fijaFase(const char* texto);

    // While the DMA controller holds the bus granted by `cedeBus`: only then does a DMA bus
    // cycle raise HLDA in the control lines.
    bool busConcedido() const { return busConcedido_; }
    void concedeBus(bool concedido) { busConcedido_ = concedido; }

  private:
    // ---- The interpreter's families and its micro-program helpers ----------------------------
    void grupoSegundoOcteto(uint8_t codigo);
    void formaRegistro(uint8_t codigo);
    void formaMemoria(uint8_t codigo);
    // The memory forms by family, once the address is known: the ALU with an immediate (80h,
    // 81h), MOV of an immediate (C6h, C7h), MOV between the register r and memory (88h to 8Bh),
    // and the ALU between the register r and memory.
    void aluMemoriaInmediato();
    void movMemoriaInmediato();
    void movMemoria(uint8_t codigo, uint32_t r);
    void aluMemoria(uint8_t codigo, uint32_t r);
    void grupoUnario(uint8_t codigo);
    void movInmediato(uint8_t codigo);
    void apilaRegistro(uint8_t codigo);
    void desapilaRegistro(uint8_t codigo);
    void llamadaOSalto(bool llamada);
    void retorno(bool deInterrupcion);
    void saltoCondicional(uint8_t codigo);
    void interrupcion(bool int3);
    void entradaSalida(uint8_t codigo);
    void esperaHlt();
    void banderaI(bool activa);
    // The three pushes of the entry (flags, I cleared, IP), without the vector fetch.
    void apilaEstado();
    // The ri paths shown again: the wire to the data buffer, ri's box, the wire to the address
    // buffer, with bus animation on for the repaint.
    static void repintaCaminosRi();
    // The fetch-mode bracket around fetches from the instruction stream.
    void abreCorchete();
    void cierraCorchete();
    // The operand address of a memory form: with [BX] the transfer of BX to ri as a phase start.
    // Answers how the first read or write after it runs (1 start, 0 continue).
    unsigned direccionOperando();
    // Bytes from the instruction stream inside the fetch-mode bracket: `bajo`, and `alto` after it
    // when a whole word is read.
    void leeDelCodigo(uint32_t bajo, uint32_t alto, bool palabraEntera);
    // The operand of a memory form, read at its address into `bajo` and, for a word, `alto`.
    void leeOperandoMemoria(uint32_t bajo, uint32_t alto);
    // The result of a memory form stored where the operand was read.
    void guardaResultado();
    // Text of an operand of a memory form: the direct address or [BX].
    uint32_t textoMemoria() const;
    // Refuses the instruction: the message with IR, error code 1.
    void rechaza() { codigoDesconocido(); }

    // The port cycle's device for ri's low byte, when the port can be decoded.
    static bool puertoValido();
    // Mode 1 forcing: bus animation on while the display level is 1, put back afterwards.
    static int iniciaForzado();
    static void terminaForzado(int anima);

    // The four register-destination transfers, for the register 0 AX, 1 BX, 2 CX, 3 DX.
    void cargaRegistro(int destino, uint32_t fuente);
    // Its roads by source, each answering the wire it left lit: SP, a byte half of another
    // register, another word register, the ALU's result; and R's own other half, without a wire.
    int cargaRegistroDesdeSp(int destino);
    int cargaRegistroDesdeMitad(int destino, uint32_t fuente);
    int cargaRegistroDesdePalabra(int destino, uint32_t fuente);
    int cargaRegistroDesdeResultado(int destino);
    void copiaMitadPropia(int destino, uint32_t fuente);
    void cargaOperando(bool primero, uint32_t fuente);
    // MO_INCREMENTA and MO_DECREMENTA.
    void pasoRegistro(uint32_t registro, int delta);

    // What a micro-operation code does: its handler with the argument, and the control lines it
    // writes in the step after it. A code without a handler has one that does nothing, so that
    // the sequencer calls it without a test; the lines may be absent. Codes above the last have
    // neither.
    struct FilaMicrooperacion {
        void (*ejecuta)(Procesador& p, uint32_t argumento);
        void (*lineas)(const Procesador& p, LineasControl& lineas);
    };
    static const std::array<FilaMicrooperacion, ULTIMA_MICROOPERACION + 1> microoperaciones_;
    static void sinEfecto(Procesador&, uint32_t) {}
    static constexpr FilaMicrooperacion FILA_VACIA{sinEfecto, nullptr};
    // The row of a code, looked up once per micro-operation for both its handler and its lines.
    static const FilaMicrooperacion& filaMicrooperacion(uint32_t codigo) {
        return codigo <= ULTIMA_MICROOPERACION ? microoperaciones_[codigo] : FILA_VACIA;
    }
    // After the micro-operation of row `fila`: the CPU's control lines, the clock's and every
    // device's, then the recorder's sample. Forced inline into the sequencer, its one caller.
    [[gnu::always_inline]] void trasMicrooperacion(const FilaMicrooperacion& fila);
    // MO_DECODIFICA: in fetch mode the decode shows animated and leaves display level 3.
    void decodificaCodigo();
    // MO_OCIOSO: an idle bus cycle ends micro-operation stepping.
    static void cicloOcioso();
    // The phase header of instruction stepping, after the wait for F6 when the phase is not the
    // run's first.
    void cabeceraFase();
    // The busy waits of stepping: until the continue flag or the stop request is set, running the
    // hot-key mailbox between polls.
    static void esperaContinuacion(std::atomic<int>& continua);
    // The peripherals' work left at a run's end, that idle bus cycles let them finish.
    static bool quedaTrabajoPerifericos();
    void ciclosOciosos();
    // The chip-select line of the port's device, set or cleared, when the device is wired.
    static void lineaSeleccion(uint8_t puerto, bool activa);
    // The byte of the accumulator that a port cycle moves (AH when `byteAlto`), into the data
    // lines when the port is decoded and belongs to a device.
    static void acumuladorEnLineas(LineasControl& lineas);
    // The bus clean-up after a micro-program: three background patches and three wires repainted.
    static void limpiaBuses();

    // The OPD_ES branches of the strobe handlers.
    void activaLecturaES();
    void activaEscrituraES();

    const uint32_t* codigos_ = nullptr;
    const uint32_t* argumentos_ = nullptr;
    uint8_t codigoOperacion_ = 0;
    uint16_t bufferDirecciones_ = DIRECCION_INICIAL;
    char mnemonico_[LONGITUD_MNEMONICO] = {'?', '?', '?', '?'};
    int mnemonicoCambiado_ = 1;
    int modoElegido_ = 0;
    bool busConcedido_ = false;
};

extern Procesador procesador;

[[gnu::always_inline]] inline bool Procesador::pasoVisible() {
    // Left to right and no further than needed: `pasoCiclo` is read once, every time.
    return (relojPerifericos.pasoCiclo() != PASO_APAGADO && estado.breveCiclo() == 0) ||
           (estado.pasoInstruccion() != PASO_APAGADO && estado.breveInstruccion() == 0);
}

// The idle micro-program of a run's end: one MO_OCIOSO.
extern const uint32_t plantillaOciosa[2];
extern const uint32_t argumentosOciosos[2];
