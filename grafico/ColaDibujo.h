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
    ColaDibujo(const ColaDibujo&) = delete;
    ColaDibujo& operator=(const ColaDibujo&) = delete;

    // Stores the command and, when the drain condition holds, performs everything pending. With
    // 999 commands already waiting the queue overflows instead: every pending record and the new
    // one are released undrawn, the overflow is announced and the run is asked to stop.
    void despacha(const FuncionesDispatchables* funcion, void* parametros);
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

    Anillo anillo_;
    int inmediato_ = 1;
    AvisoDesbordamiento aviso_ = nullptr;
};

extern ColaDibujo colaDibujo;
