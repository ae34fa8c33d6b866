// The sixteen colours of the page by their names, as every picture, device and command uses them.
// The numbers are the kit's palette indices.
#pragma once

#include "kit/Kit.h"

constexpr int NEGRO = bgi::BLACK;
constexpr int AZUL = bgi::BLUE;
constexpr int VERDE = bgi::GREEN;
constexpr int CIAN = bgi::CYAN;
constexpr int ROJO = bgi::RED;
constexpr int MAGENTA = bgi::MAGENTA;
constexpr int MARRON = bgi::BROWN;
constexpr int GRIS_CLARO = bgi::LIGHTGRAY;
constexpr int GRIS_OSCURO = bgi::DARKGRAY;
constexpr int AZUL_CLARO = bgi::LIGHTBLUE;
constexpr int VERDE_CLARO = bgi::LIGHTGREEN;
constexpr int CIAN_CLARO = bgi::LIGHTCYAN;
constexpr int ROJO_CLARO = bgi::LIGHTRED;
constexpr int MAGENTA_CLARO = bgi::LIGHTMAGENTA;
constexpr int AMARILLO = bgi::YELLOW;
constexpr int BLANCO = bgi::WHITE;
