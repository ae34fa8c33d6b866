// The settings and run-state flags that the whole simulator shares: execution mode and display
// level, speed, stop and stepping requests, screen and configuration, per-instruction decode
// flags, the phase text, timing-diagram and trigger flags, the serial link's turn flags and the
// configuration-file option. One global object, `estado`.
//
// Every int field is an atomic integer: the keyboard thread writes the stop, continue and
// screen-switch requests and the speed while the main thread polls them. The accessors hand out
// the atomic itself, so callers read and write through it (`estado.abortar() = 1`,
// `if (estado.modoActual() == NIVEL_NINGUNO)`). The object is constant-initialised with the start values
// below, so its state never depends on the order in which other files' globals are built.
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
    // modoActual = modoEjecucion, at the start of every run.
    void aplicaModo() { modoActual_ = modoEjecucion_.load(); }

    std::atomic<int>& modoActual() { return modoActual_; }
    std::atomic<int>& modoEjecucion() { return modoEjecucion_; }
    int unidadEspera() const { return unidadEspera_; }
    int velocidad() const { return velocidad_; }
    std::atomic<int>& abortar() { return abortar_; }
    std::atomic<int>& ventanaImpresora() { return ventanaImpresora_; }
    // The machine reads and writes this flag only through `relojPerifericos.pasoCiclo()`, which
    // counts one peripheral clock count per access; this accessor itself counts nothing.
    std::atomic<int>& pasoCiclo() { return pasoCiclo_; }
    std::atomic<int>& continuaCiclo() { return continuaCiclo_; }
    std::atomic<int>& instruccionCompleta() { return instruccionCompleta_; }
    std::atomic<int>& repintaTodo() { return repintaTodo_; }
    std::atomic<int>& pantalla() { return pantalla_; }
    std::atomic<int>& configuracion() { return configuracion_; }
    std::atomic<int>& operandoPalabra() { return operandoPalabra_; }
    std::atomic<int>& segundoOcteto() { return segundoOcteto_; }
    std::atomic<int>& byteAlto() { return byteAlto_; }
    std::atomic<int>& limpiaBuses() { return limpiaBuses_; }
    std::atomic<int>& codigoError() { return codigoError_; }
    std::atomic<int>& cambioPantalla() { return cambioPantalla_; }
    std::atomic<int>& segundoBloque() { return segundoBloque_; }
    std::atomic<int>& animaBuses() { return animaBuses_; }
    std::atomic<int>& animacionEnCurso() { return animacionEnCurso_; }
    std::atomic<int>& direccionDirecta() { return direccionDirecta_; }
    std::atomic<int>& pasoInstruccion() { return pasoInstruccion_; }
    // The phase sentence: at most 59 characters and the terminator. Main thread only.
    char* fase() { return fase_; }
    std::atomic<int>& continuaInstruccion() { return continuaInstruccion_; }
    std::atomic<int>& breveInstruccion() { return breveInstruccion_; }
    std::atomic<int>& breveCiclo() { return breveCiclo_; }
    std::atomic<int>& modoCronogramas() { return modoCronogramas_; }
    std::atomic<int>& cicloInta() { return cicloInta_; }
    std::atomic<int>& turnoUsart() { return turnoUsart_; }
    std::atomic<int>& bitImpresora() { return bitImpresora_; }
    std::atomic<int>& turnoImpresora() { return turnoImpresora_; }
    std::atomic<int>& bitUsart() { return bitUsart_; }
    std::atomic<int>& condicionesDisparo() { return condicionesDisparo_; }
    std::atomic<int>& disparoArmado() { return disparoArmado_; }
    std::atomic<int>& disparado() { return disparado_; }
    std::atomic<int>& capturaFinalizada() { return capturaFinalizada_; }
    std::atomic<int>& muestraInstruccion() { return muestraInstruccion_; }

    static constexpr int LONGITUD_FASE = 60;

  private:
    std::atomic<int> modoActual_{3};
    std::atomic<int> modoEjecucion_{0};
    std::atomic<int> unidadEspera_{0};
    std::atomic<int> velocidad_{15};
    std::atomic<int> abortar_{0};
    std::atomic<int> ventanaImpresora_{0};
    std::atomic<int> pasoCiclo_{0};
    std::atomic<int> continuaCiclo_{0};
    std::atomic<int> instruccionCompleta_{1};
    std::atomic<int> repintaTodo_{0};
    std::atomic<int> pantalla_{0};
    std::atomic<int> configuracion_{1};
    std::atomic<int> operandoPalabra_{0};
    std::atomic<int> segundoOcteto_{0};
    std::atomic<int> byteAlto_{0};
    std::atomic<int> limpiaBuses_{0};
    std::atomic<int> codigoError_{0};
    std::atomic<int> cambioPantalla_{0};
    std::atomic<int> segundoBloque_{0};
    std::atomic<int> animaBuses_{1};
    std::atomic<int> animacionEnCurso_{0};
    std::atomic<int> direccionDirecta_{0};
    std::atomic<int> pasoInstruccion_{0};
    char fase_[LONGITUD_FASE] = {};
    std::atomic<int> continuaInstruccion_{0};
    std::atomic<int> breveInstruccion_{0};
    std::atomic<int> breveCiclo_{0};
    std::atomic<int> modoCronogramas_{0};
    std::atomic<int> cicloInta_{0};
    std::atomic<int> turnoUsart_{1};
    std::atomic<int> bitImpresora_{1};
    std::atomic<int> turnoImpresora_{1};
    std::atomic<int> bitUsart_{1};
    std::atomic<int> condicionesDisparo_{0};
    std::atomic<int> disparoArmado_{0};
    std::atomic<int> disparado_{0};
    std::atomic<int> capturaFinalizada_{0};
    std::atomic<int> muestraInstruccion_{1};
};

extern EstadoSimulacion estado;
