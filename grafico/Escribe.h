// A text in the given colour, font, direction and size; the record owns a copy of the text.
#pragma once

#include <cstddef>

#include "grafico/ColaDibujo.h"
#include "grafico/FuncionesDispatchables.h"
#include "grafico/ReservaFija.h"

class Escribe final : public FuncionesDispatchables {
  public:
    constexpr Escribe() = default;

    void encola(int x, int y, int color, int fuente, int direccion, int tamano, const char* texto) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

    // Texts of up to this many bytes travel inside the record itself.
    static constexpr std::size_t TEXTO_CORTO = 31;

  private:
    // The record, from a fixed store like the bar's, so that the short texts a run writes (the
    // timing-diagram recorder's instruction box) cost no allocation; a longer text gets a copy of
    // its own on the heap.
    struct Parametros {
        int x, y, color, fuente, direccion, tamano;
        char* texto;
        char corto[TEXTO_CORTO + 1];

        static void* operator new(std::size_t n);
        static void operator delete(void* p) noexcept;
    };
    static ReservaFija<Parametros, ColaDibujo::Anillo::capacidad() + 1> reserva_;
};

extern const Escribe escribe;
