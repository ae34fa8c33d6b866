// Constant tables of text (defined in TextoDatos.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "kit/Texto.h"

namespace bgi {

struct FactorTamano {
    int ancho; // hundredths
    int alto;  // hundredths
};

extern const std::array<std::array<Celda, 11>, 5> CELDAS_TEXTO;
extern const std::array<uint8_t, 11> FILA_CELDAS_FUENTE;
extern const std::array<FactorTamano, 11> FACTORES_TAMANO;

} // namespace bgi
