// A 3D bar: filled front, top drawn, outline in the border colour.
#pragma once

#include <cstddef>

#include "grafico/ColaDibujo.h"
#include "grafico/FuncionesDispatchables.h"
#include "grafico/ReservaFija.h"

class Cuadro3D final : public FuncionesDispatchables {
  public:
    constexpr Cuadro3D() = default;

    void encola(int x1, int y1, int x2, int y2, int color, int colorBorde, int trama, int profundidad) const;

    void ejecuta(void* parametros) const override;
    void libera(void* parametros) const override;

  private:
    // The record of one box, from a fixed store like the bar's: the timing-diagram recorder's
    // instruction box is drawn on every instruction of a run.
    struct Parametros {
        int x1, y1, x2, y2, color, colorBorde, trama, profundidad;

        static void* operator new(std::size_t n);
        static void operator delete(void* p) noexcept;
    };
    static ReservaFija<Parametros, ColaDibujo::Anillo::capacidad() + 1> reserva_;
};

extern const Cuadro3D cuadro3D;
