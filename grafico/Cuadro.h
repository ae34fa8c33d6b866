// A filled bar without outline.
#pragma once

#include <cstddef>

#include "grafico/ColaDibujo.h"
#include "grafico/FuncionesDispatchables.h"
#include "grafico/ReservaFija.h"

class Cuadro final : public FuncionesDispatchables {
  public:
    constexpr Cuadro() = default;

    void encola(int x1, int y1, int x2, int y2, int color, int trama) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    // The record of one bar. Its storage comes from a fixed store the size of the drawing ring,
    // since the board's clean-up repaint submits bars on every instruction of a fast run.
    struct Parametros {
        int x1, y1, x2, y2, color, trama;

        static void* operator new(std::size_t n);
        static void operator delete(void* p) noexcept;
    };
    // At most every pending command of the ring is a bar, plus the one being submitted.
    static ReservaFija<Parametros, ColaDibujo::Anillo::capacidad() + 1> reserva_;
};

extern const Cuadro cuadro;
