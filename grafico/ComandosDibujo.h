// The ten drawing commands, for the code that draws.
#pragma once

#include "grafico/Circulo.h"
#include "grafico/Cuadro.h"
#include "grafico/Cuadro3D.h"
#include "grafico/Escribe.h"
#include "grafico/Espera.h"
#include "grafico/Linea.h"
#include "grafico/Poligono.h"
#include "grafico/Rectangulo.h"
#include "grafico/RestauraPantalla.h"
#include "grafico/SalvaPantalla.h"
