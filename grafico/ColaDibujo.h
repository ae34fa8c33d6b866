// The one drawing queue. Every submission goes through `despacha`: while `inmediato` is set, or in
// timing-diagram mode, the queue performs everything pending, oldest first, on the spot;
// otherwise the command waits in the ring for the next such submission.
//
// The queue, its flag and all drawing belong to the main thread; it has no lock.
#pragma once

#include "grafico/BufferCircular.h"
#include "grafico/OrdenDibujo.h"

class FuncionesDispatchables;

class ColaDibujo {
  public:
    using AvisoDesbordamiento = void (*)();
    using Anillo = BufferCircular<OrdenDibujo, 1000>;

    // The two console lines of an overflow, printed with colour 0 (the console's current colour).
    static const char* const LINEAS_DESBORDAMIENTO[2];

    constexpr ColaDibujo() = default;
    // With the overflow notice already in place (the program's queue).
    constexpr explicit ColaDibujo(AvisoDesbordamiento aviso) : aviso_(aviso) {}
    ColaDibujo(const ColaDibujo&) = delete;
    ColaDibujo& operator=(const ColaDibujo&) = delete;

    // Stores the command and, when the drain condition holds, performs everything pending. With
    // 999 commands already waiting the queue overflows instead: every pending record and the new
    // one are released undrawn, the overflow is announced and the run is asked to stop. While the
    // peripheral clock defers the drawing (Diferido) a full ring makes room instead: what waits
    // is performed, oldest first, and then the new command is stored.
    void despacha(const FuncionesDispatchables* funcion, void* parametros);

    // For its lifetime the queue's drawing waits for the main thread's next drawing: the
    // immediate flag is held at 0 and put back after, and a full ring never overflows. The
    // peripheral clock holds one around its devices' steps, which may queue more than the ring
    // holds in one step.
    class Diferido {
      public:
        explicit Diferido(ColaDibujo& cola) : cola_(cola), inmediato_(cola.inmediato_) {
            cola_.inmediato_ = 0;
            ++cola_.diferidos_;
        }
        ~Diferido() {
            --cola_.diferidos_;
            cola_.inmediato_ = inmediato_;
        }
        Diferido(const Diferido&) = delete;
        Diferido& operator=(const Diferido&) = delete;

      private:
        ColaDibujo& cola_;
        int inmediato_;
    };
    // Drops every pending command, releasing its record undrawn.
    void borra();
    // The immediate flag: 1 drains on every submission, 0 lets commands wait.
    int& inmediato() { return inmediato_; }
    // Announces an overflow through the installed console hook (nothing when none is installed).
    void avisaDesbordamiento();
    // The message console installs the function that prints LINEAS_DESBORDAMIENTO.
    void instalaAvisoDesbordamiento(AvisoDesbordamiento aviso) { aviso_ = aviso; }

    const Anillo& anillo() const { return anillo_; }

  private:
    void vacia();
    // Performs every pending command, oldest first.
    void realizaPendientes();

    Anillo anillo_;
    int inmediato_ = 1;
    // How many Diferido are alive.
    int diferidos_ = 0;
    AvisoDesbordamiento aviso_ = nullptr;
};

extern ColaDibujo colaDibujo;
