// All key input of the program. A reader thread of its own blocks in the kit's key read; outside
// a run it appends every key to the key queue that the main thread reads through leeTecla and
// hayTecla; while a program runs (hot keys on) it answers the hot keys instead: the flags of
// `estado` it sets itself, every other action it posts to the hot-key mailbox for the main thread.
// Keys typed during a run never reach the queue; keys queued before stay.
//
// The thread starts with the first leeTecla or hayTecla and ends with detiene.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "entrada/BuzonTeclas.h"
#include "entrada/ColaTeclas.h"

// Where the reader thread's keys come from: a blocking read that answers one key code, and the
// wake-up that makes a blocked read return (it leaves one key behind). The window by default;
// tests put in their own.
struct FuenteTeclas {
    int (*lee)();
    int (*despierta)();
};

// When a hot key acts, by the run's timing-diagram mode and display level.
enum class CondicionTecla : unsigned char {
    SIEMPRE,
    CON_CRONOGRAMAS,
    SIN_CRONOGRAMAS,
    SIN_CRONOGRAMAS_BAJO_NIVEL_4,
};

// What a hot key does on the keyboard thread itself.
enum class EfectoTecla : unsigned char {
    NINGUNO,
    // velocidad + 1 or - 1 within 0 to 31; at either end nothing happens and nothing is posted.
    SUBE_VELOCIDAD,
    BAJA_VELOCIDAD,
    // abortar = 1.
    ABORTA,
    CONTINUA_INSTRUCCION,
    CONTINUA_CICLO,
    PANTALLA_COMPLETA,
    // cambioPantalla = 1.
    CAMBIA_PANTALLA,
};

// One row of the hot-key table: the key codes primera to ultima, when they act, what the keyboard
// thread does and, when `envia`, the action posted to the mailbox with the argument
// key - primera.
struct TeclaDirecta {
    int primera;
    int ultima;
    CondicionTecla condicion;
    EfectoTecla efecto;
    bool envia;
    AccionBuzon accion;
};

constexpr int NUM_TECLAS_DIRECTAS = 12;
extern const TeclaDirecta TABLA_TECLAS_DIRECTAS[NUM_TECLAS_DIRECTAS];

class Teclado {
  public:
    static constexpr int CAPACIDAD_COLA = 256;
    static constexpr int LONGITUD_LINEA = 60;
    // What leeTecla answers once the keyboard is stopped.
    static constexpr int TECLA_PARADO = 255;

    Teclado();
    ~Teclado();
    Teclado(const Teclado&) = delete;
    Teclado& operator=(const Teclado&) = delete;

    // Main thread. Both run the pending hot-key actions, then start the reader thread if there is
    // none and the keyboard is not stopped. leeTecla waits for and answers the oldest key (255
    // once stopped); hayTecla answers at once whether a key is pending (1 once stopped).
    int leeTecla();
    uint8_t hayTecla();
    // A timed wait of the main thread ended without a key: the program goes on working.
    void dejaDeEsperar();

    void activaTeclasDirectas() { teclasDirectas_ = 1; }
    void desactivaTeclasDirectas() { teclasDirectas_ = 0; }

    // Stops the keyboard: wakes the reader's blocked key read, joins the thread and frees it.
    // Only the first call does anything.
    void detiene();

    // The last command line entered, as typed: 59 characters and the terminator.
    char* ultimaLinea() { return ultimaLinea_; }

    int parado() const { return parado_; }
    int teclasDirectas() const { return teclasDirectas_; }
    bool hiloEnMarcha() const { return hilo_ != nullptr; }

    // Another key source, set before the reader thread starts (tests).
    void usaFuente(FuenteTeclas fuente) { fuente_ = fuente; }

  private:
    void arrancaHilo();
    void ejecutaHilo();
    // Keyboard thread, hot keys on: acts on the key by the hot-key table; other keys are dropped.
    void atiendeTeclaDirecta(int tecla);

    char ultimaLinea_[LONGITUD_LINEA] = {};
    std::atomic<int> parado_{0};
    std::atomic<uint8_t> teclasDirectas_{0};
    std::unique_ptr<std::thread> hilo_;
    std::unique_ptr<ColaTeclas> cola_;
    FuenteTeclas fuente_;
};

extern Teclado teclado;
