// Small templates for the picture tests: a box at (100, 100), 40 by 20, filled in yellow (14)
// with a white border, and its label on a magenta (13) bar at (200, 100), 20 by 10.
#pragma once

#include "grafico/CajaConEtiqueta.h"
#include "grafico/CajaEtiquetaActiva.h"
#include "grafico/Fondo.h"
#include "grafico/HoldInt.h"
#include "grafico/Pines.h"
#include "grafico/RegBComposicion.h"
#include "grafico/RegW.h"

namespace plantillas {

constexpr int RELLENO = 14;
constexpr int RELLENO_ACTIVO = 12;
constexpr int BARRA = 13;
constexpr int BARRA_ACTIVA = 11;

// Box: (x, y), size, fill, border, depth, 3D flag, shadow direction, shadow colour.
constexpr PlantillaCaja caja(int x = 100, int y = 100, int ancho = 40, int alto = 20, int profundidad = 1,
                             int tresD = 0, int direccionSombra = 4, int colorSombra = 4) {
    return {1, 1, {{x, y, RELLENO, 1, ancho, alto}, 15, profundidad, tresD}, colorSombra, 1, direccionSombra};
}

constexpr PlantillaEtiqueta etiqueta(Rotulo texto = "AB") {
    return {202, 101, {200, 100, BARRA, 1, 20, 10}, 2, 4, 0, 15, texto};
}

constexpr PlantillaCajaConEtiqueta cajaConEtiqueta(Rotulo texto = "AB") {
    return {caja(), etiqueta(texto)};
}

constexpr PlantillaCajaEtiquetaActiva cajaEtiquetaActiva(Rotulo texto = "AB") {
    return {{caja(), 0, RELLENO_ACTIVO, 4, 4}, {etiqueta(texto), 0, 15, BARRA_ACTIVA}};
}

constexpr PlantillaRegB regB(Rotulo texto, uint8_t valor) {
    return {cajaConEtiqueta(texto), valor};
}
constexpr PlantillaRegX regX(Rotulo texto, uint16_t valor) {
    return {cajaEtiquetaActiva(texto), valor};
}

constexpr PlantillaFondo fondo = {1, 1, {100, 100, 6, 1, 40, 20}};
constexpr PlantillaPines pin = {1, 1, 100, 100, 2, 4, 0, 15, "mrd"};
constexpr PlantillaHoldInt indicador = {1, 1, {202, 101, {200, 100, 2, 1, 27, 9}, 2, 4, 0, 15, "INT"}, 9};

} // namespace plantillas
