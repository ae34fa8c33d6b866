// The timing-diagram recorder, the one global object `registrador`. After every micro-operation
// the CPU hands it the control lines; it turns them into a sample of the 88 signals for the
// current configuration and then, by its situation: in timing-diagram mode it records the sample
// and draws it as the next cycle of the live diagram; while a recording runs (S+) it only
// records, optionally under a trigger (S+D); otherwise it records nothing. The recorded samples
// are written as a stored diagram (.CRO) by S-, by the analyser and when timing-diagram mode is
// entered or left. The trigger pattern and its delay live here.
//
// Main thread only: the run's page keys reach it through the hot-key mailbox, which the main
// thread runs between samples. The pause per drawn cycle is atomic, since the speed keys set it
// from the keyboard thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

#include "cronogramas/BufferMuestras.h"
#include "cronogramas/Cronograma.h"
#include "maquina/LineasControl.h"

enum SituacionRegistrador : int {
    SITUACION_CRONOGRAMAS = 0, // timing-diagram mode: record and draw
    SITUACION_INACTIVO = 1,    // nothing recorded (the start)
    SITUACION_GRABANDO = 2,    // recording into the buffer only (S+)
    SITUACION_ALMACENADO = 3   // the buffer of a recording has been stored
};

// What +B and -B ask of each bus.
enum EleccionBus : int { BUS_COMPRIMIDO = 0, BUS_EXPANDIDO = 1, BUS_IGUAL = 2 };

class Registrador : public Cronograma {
  public:
    static constexpr int LONGITUD_INSTRUCCION = 20;
    static constexpr const char* FICHERO_POR_DEFECTO = "DEFAULT.CRO";
    static constexpr const char* SIN_SENALES = "EN ESTE MODO, PANT. Y CONF. NO HAY SEÑALES VISIBLES";
    static constexpr const char* NO_SE_PUEDE_ABRIR = "El fichero no se puede abrir";

    Registrador() { reinicia(); }
    Registrador(const Registrador&) = delete;
    Registrador& operator=(const Registrador&) = delete;

    // Back to the start state: idle, empty buffer and sets, every bus compressed, no trigger.
    void reinicia();
    // Plugs the recorder into the machine at start-up: a sample after every micro-operation, the
    // end of every run, and every speed accepted.
    static void instala();

    // One sample: the lines after a micro-operation. Kept out of line, so that the installed
    // sampler, which an idle recorder leaves after `muestraSinEfecto`, saves no registers for it.
    [[gnu::noinline]] void tomaMuestra(const LineasControl& lineas);
    // Whether a sample with this instruction text would do nothing: neither recording nor in
    // timing-diagram mode, and the text byte for byte the one kept (both zero-padded). The
    // installed sampler tests it first, so that an idle recorder only compares the text.
    bool muestraSinEfecto(const LineasControl& lineas) {
        if (situacion == SITUACION_CRONOGRAMAS || situacion == SITUACION_GRABANDO) return false;
        // The text kept is this version's: nothing to compare.
        if (lineas.versionMnemonico() == versionInstruccion_) return true;
        if (!mismoTexto(lineas.mnemonico(), instruccion)) return false;
        versionInstruccion_ = lineas.versionMnemonico();
        return true;
    }
    // The two text buffers byte for byte, compared as three words so that the test after every
    // micro-operation is a few loads, never a library call.
    static bool mismoTexto(const char* a, const char* b) {
        static_assert(LONGITUD_INSTRUCCION == 2 * sizeof(uint64_t) + sizeof(uint32_t));
        uint64_t a0, a1, b0, b1;
        uint32_t a2, b2;
        std::memcpy(&a0, a, sizeof a0);
        std::memcpy(&b0, b, sizeof b0);
        std::memcpy(&a1, a + 8, sizeof a1);
        std::memcpy(&b1, b + 8, sizeof b1);
        std::memcpy(&a2, a + 16, sizeof a2);
        std::memcpy(&b2, b + 16, sizeof b2);
        return ((a0 ^ b0) | (a1 ^ b1) | (a2 ^ b2)) == 0;
    }
    // 0 enters timing-diagram mode, 1 leaves it. Entering first stores an unsaved recording as
    // DEFAULT.CRO; when that store fails the mode is not entered (answers false) and the
    // recording stays.
    bool cambiaModo(int operacion);
    // Stores a recording not yet stored (one running, or one a failed store left) as
    // DEFAULT.CRO; false when that store fails. True when there is none.
    bool almacenaGrabacion();
    // 2 starts a recording into the buffer, 3 stores the buffer under the name. False when a
    // store failed (the message printed; the samples kept, and a later store takes them in any
    // situation).
    bool almacenaBuffer(int operacion, const std::string& nombre);
    // 1 arms the trigger (refused, answering 0 with two console lines, when there is no pattern),
    // 0 disarms it.
    int activaDisparo(int arma);
    // Pause per drawn cycle: (31 - v) x 33 ms. Any thread.
    void fijaVelocidad(int v);
    void fijaModoEjecucion(int modo);
    // One EleccionBus for each of the address, data, micro-switch, LED and printer buses.
    void fijaBuses(int direccion, int datos, int mswitchs, int leds, int impresora);
    // The next sample lays the live window out afresh.
    void reiniciaVentana();
    // The next and the previous page of signals of the live diagram; nothing at either end or
    // before the window is laid out.
    void muestraSenalesSiguientes();
    void muestraSenalesAnteriores();
    // Name of the last stored-diagram file written ("" at start).
    const std::string& fichero() const { return fichero_; }
    // The instruction text last seen, drawn now if the run kept it from the box (see
    // actualizaInstruccion); called when a run ends.
    void muestraInstruccionPendiente();

    BufferMuestras muestras;
    int situacion = SITUACION_INACTIVO;
    int pantallaMuestra = 0;
    int configuracion = 0;
    std::atomic<int> retardoCiclo{0};
    int ventanaIniciada = 0;
    char instruccion[LONGITUD_INSTRUCCION] = {};
    // The version of the lines' text that `instruccion` holds (`LineasControl::versionMnemonico`);
    // none while it holds no text of the lines.
    static constexpr uint64_t SIN_VERSION = ~uint64_t{0};
    uint64_t versionInstruccion_ = SIN_VERSION;
    ConjuntoSenales seleccion;
    ConjuntoSenales mascaraConfiguracion;
    ConjuntoSenales mascaraModo;
    char disparo[ConjuntoSenales::NUMERO_SENALES] = {};
    int retardo = 0;
    // Samples recorded since the trigger matched.
    int contadorRetardo = 0;

    // The pieces of a sample, open to the tests.
    void convierteMuestra(const LineasControl& lineas);
    int cumpleDisparo() const;
    void calculaMascaraConfiguracion();
    void calculaMascaraModo(int modo);
    void seleccionaBuses(int direccion, int datos, int mswitchs, int leds, int impresora);
    void calculaVisibles();
    // The mask a stored diagram carries: `visibles`, or every defined signal with the buses
    // compressed when nothing is visible.
    ConjuntoSenales mascaraFichero() const;

  private:
    void actualizaInstruccion(const LineasControl& lineas);
    void guardaMuestra(const LineasControl& lineas);
    void compruebaConfiguracion(const LineasControl& lineas);
    void iniciaVentana();
    void dibujaMuestra();
    int compruebaModo() const;
    // After a page change the window restarts at the current cycle.
    void reiniciaCiclosPagina();
    void repintaEstado() const;

    std::string fichero_;
    // A store failed and left the samples unsaved.
    bool pendiente_ = false;
    // A changed instruction text the fast run did not draw.
    bool instruccionPendiente_ = false;
};

extern Registrador registrador;
