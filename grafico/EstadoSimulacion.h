// The settings and run-state flags that the whole simulator shares: execution mode and display
// level, speed, stop and stepping requests, screen and configuration, per-instruction decode
// flags, the phase text, timing-diagram and trigger flags, the serial link's turn flags and the
// configuration-file option. One global object, `estado`.
//
// The accessors hand out the field itself, so callers read and write through it
// (`estado.abortar() = 1`, `if (estado.modoActual() == NIVEL_NINGUNO)`). Only the fields the
// keyboard thread touches are atomic integers: it writes the stop, continue and screen-switch
// requests and the speed while the main thread polls them, and it reads the display level and the
// timing-diagram mode to know which hot keys act. Every other field belongs to the main thread
// alone and is a plain int. The object is constant-initialised with the start values below, so its
// state never depends on the order in which other files' globals are built.
#pragma once

#include <atomic>

// Display levels, the values of `modoActual`: what the picture paints during a run.
constexpr int NIVEL_COMPLETO = 0;    // everything, highlights and bus animation included
constexpr int NIVEL_PERIFERICOS = 1; // value boxes; buses and lines only while `animaBuses` is 1
constexpr int NIVEL_LINEAS = 2;      // as NIVEL_PERIFERICOS
constexpr int NIVEL_REGISTROS = 3;   // value boxes, no highlights nor bus animation; outside a run
constexpr int NIVEL_NINGUNO = 4;     // nothing

// Execution modes, the values of `modoEjecucion`, as the mode commands choose them. A run's
// display level starts as its mode.
constexpr int MODO_LENTO = 0; // slow, or fetch when `instruccionCompleta` is 0
constexpr int MODO_PERIFERICOS = 1;
constexpr int MODO_LINEAS = 2;
constexpr int MODO_REGISTROS = 3;
constexpr int MODO_RAPIDO = 4;

// The screens, the values of `pantalla`.
constexpr int PANTALLA_CPU = 0;
constexpr int PANTALLA_PERIFERICOS = 1;

// The peripheral configurations, the values of `configuracion`.
constexpr int CONFIGURACION_0 = 0;
constexpr int CONFIGURACION_1 = 1;
constexpr int CONFIGURACION_2 = 2;
constexpr int CONFIGURACION_3 = 3;
constexpr int CONFIGURACION_4 = 4;
constexpr int NUMERO_CONFIGURACIONES = 5;

// The bus clean-up after a micro-program, the values of `limpiaBuses`.
constexpr int LIMPIA_NADA = 0;         // none
constexpr int LIMPIA_FONDOS = 1;       // the sequencer repaints three background panels and bus paths
constexpr int LIMPIA_MICROORDENES = 2; // the micro-operations switch their own lit buses off

// The interrupt-acknowledge cycle in progress, the values of `cicloInta`.
constexpr int INTA_NINGUNO = 0;
constexpr int INTA_PRIMERO = 1;
constexpr int INTA_SEGUNDO = 2;

// Instruction and micro-operation stepping (`pasoInstruccion`, `pasoCiclo`): off, or the number
// of the next cycle, counted from PASO_PRIMERO.
constexpr int PASO_APAGADO = 0;
constexpr int PASO_PRIMERO = 1;

class EstadoSimulacion {
  public:
    constexpr EstadoSimulacion() = default;
    EstadoSimulacion(const EstadoSimulacion&) = delete;
    EstadoSimulacion& operator=(const EstadoSimulacion&) = delete;

    // unidadEspera = 1; called once by main right after the window opens.
    void activaEspera() { unidadEspera_ = 1; }
    // Speed 0 to 31; any other value changes nothing.
    void fijaVelocidad(int v);
    // Who else follows an accepted speed (the timing-diagram recorder's pause per cycle), also
    // from the keyboard thread; installed once at start-up.
    using AvisoVelocidad = void (*)(int v);
    void instalaAvisoVelocidad(AvisoVelocidad aviso) { avisoVelocidad_ = aviso; }
    // modoActual = modoEjecucion, at the start of every run.
    void aplicaModo() { modoActual_ = modoEjecucion_; }

    std::atomic<int>& modoActual() { return modoActual_; }
    // The display level read without ordering, for the tests of the run's hot path: the level
    // is a polled flag and orders no other data.
    int nivelActual() const { return modoActual_.load(std::memory_order_relaxed); }
    int& modoEjecucion() { return modoEjecucion_; }
    int unidadEspera() const { return unidadEspera_; }
    int velocidad() const { return velocidad_; }
    std::atomic<int>& abortar() { return abortar_; }
    int& ventanaImpresora() { return ventanaImpresora_; }
    // The machine reads and writes this flag only through `relojPerifericos.pasoCiclo()`, which
    // counts one peripheral clock count per access; this accessor itself counts nothing.
    int& pasoCiclo() { return pasoCiclo_; }
    std::atomic<int>& continuaCiclo() { return continuaCiclo_; }
    int& instruccionCompleta() { return instruccionCompleta_; }
    int& repintaTodo() { return repintaTodo_; }
    int& pantalla() { return pantalla_; }
    int& configuracion() { return configuracion_; }
    int& operandoPalabra() { return operandoPalabra_; }
    int& segundoOcteto() { return segundoOcteto_; }
    int& byteAlto() { return byteAlto_; }
    int& limpiaBuses() { return limpiaBuses_; }
    int& codigoError() { return codigoError_; }
    std::atomic<int>& cambioPantalla() { return cambioPantalla_; }
    int& segundoBloque() { return segundoBloque_; }
    int& animaBuses() { return animaBuses_; }
    int& animacionEnCurso() { return animacionEnCurso_; }
    int& direccionDirecta() { return direccionDirecta_; }
    int& pasoInstruccion() { return pasoInstruccion_; }
    // The phase sentence: at most 59 characters and the terminator. Main thread only. A phase
    // set by `fijaFase` is copied in on the first read, so callers may read and write it here.
    char* fase() {
        if (fasePendiente_ != nullptr) tomaFase();
        return fase_;
    }
    // Sets the phase to a sentence that lives as long as the program (the interpreter's phase
    // constants): the pointer is kept and the text copied, cut to 59 characters, only when the
    // phase is read, so that a fast run, which shows no phase, copies none.
    void fijaFase(const char* texto) { fasePendiente_ = texto; }
    // The sentence `fijaFase` set, or the buffer when the phase was written there or read since:
    // for comparing the phase with the phase constants by address, without a copy.
    const char* origenFase() const { return fasePendiente_ != nullptr ? fasePendiente_ : fase_; }
    std::atomic<int>& continuaInstruccion() { return continuaInstruccion_; }
    int& breveInstruccion() { return breveInstruccion_; }
    int& breveCiclo() { return breveCiclo_; }
    std::atomic<int>& modoCronogramas() { return modoCronogramas_; }
    int& cicloInta() { return cicloInta_; }
    int& turnoUsart() { return turnoUsart_; }
    int& bitImpresora() { return bitImpresora_; }
    int& turnoImpresora() { return turnoImpresora_; }
    int& bitUsart() { return bitUsart_; }
    int& condicionesDisparo() { return condicionesDisparo_; }
    int& disparoArmado() { return disparoArmado_; }
    int& disparado() { return disparado_; }
    int& capturaFinalizada() { return capturaFinalizada_; }
    int& muestraInstruccion() { return muestraInstruccion_; }

    static constexpr int LONGITUD_FASE = 60;

  private:
    // Copies the pending phase sentence into fase_.
    void tomaFase();

    std::atomic<int> modoActual_{NIVEL_REGISTROS};
    int modoEjecucion_ = MODO_LENTO;
    int unidadEspera_ = 0;
    std::atomic<int> velocidad_{15};
    AvisoVelocidad avisoVelocidad_ = nullptr;
    std::atomic<int> abortar_{0};
    int ventanaImpresora_ = 0;
    int pasoCiclo_ = PASO_APAGADO;
    std::atomic<int> continuaCiclo_{0};
    int instruccionCompleta_ = 1;
    int repintaTodo_ = 0;
    int pantalla_ = PANTALLA_CPU;
    int configuracion_ = CONFIGURACION_1;
    int operandoPalabra_ = 0;
    int segundoOcteto_ = 0;
    int byteAlto_ = 0;
    int limpiaBuses_ = LIMPIA_NADA;
    int codigoError_ = 0;
    std::atomic<int> cambioPantalla_{0};
    int segundoBloque_ = 0;
    int animaBuses_ = 1;
    int animacionEnCurso_ = 0;
    int direccionDirecta_ = 0;
    int pasoInstruccion_ = PASO_APAGADO;
    char fase_[LONGITUD_FASE] = {};
    // The sentence set by `fijaFase` and not yet copied into fase_, or null.
    const char* fasePendiente_ = nullptr;
    std::atomic<int> continuaInstruccion_{0};
    int breveInstruccion_ = 0;
    int breveCiclo_ = 0;
    std::atomic<int> modoCronogramas_{0};
    int cicloInta_ = INTA_NINGUNO;
    int turnoUsart_ = 1;
    int bitImpresora_ = 1;
    int turnoImpresora_ = 1;
    int bitUsart_ = 1;
    int condicionesDisparo_ = 0;
    int disparoArmado_ = 0;
    int disparado_ = 0;
    int capturaFinalizada_ = 0;
    int muestraInstruccion_ = 1;
};

extern EstadoSimulacion estado;
