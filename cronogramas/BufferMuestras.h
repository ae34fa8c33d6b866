// The ring of the last 1000 samples of a timing diagram: 1001 slots, one always free. Unlike the
// plain ring it is built on, putting into a full ring overwrites the oldest sample, so a long
// recording keeps its end. Samples are copied in and out by value.
#pragma once

#include "cronogramas/ConjuntoSenales.h"
#include "grafico/BufferCircular.h"

class BufferMuestras : public BufferCircular<ConjuntoSenales, 1001> {
  public:
    static constexpr int MAXIMO_MUESTRAS = 1000;

    constexpr BufferMuestras() = default;

    // The i-th oldest sample; an empty set when i is not between 0 and cuenta() - 1.
    ConjuntoSenales lee(int i) const {
        if (i < 0 || i >= cuenta_) return ConjuntoSenales();
        return elementos_[(inicio_ + i) % 1001];
    }

    // Stores the sample; when the ring was full the oldest one gives way and cuenta() stays 1000.
    void mete(const ConjuntoSenales& muestra) {
        elementos_[fin_] = muestra;
        fin_ = siguiente(fin_);
        // The ring was full: the end has met the start, which moves on past the oldest.
        if (fin_ == inicio_) {
            inicio_ = siguiente(inicio_);
            return;
        }
        ++cuenta_;
        if (cuenta_ > maximo_) maximo_ = cuenta_;
    }

  private:
    static constexpr int siguiente(int i) { return i + 1 == 1001 ? 0 : i + 1; }
};
