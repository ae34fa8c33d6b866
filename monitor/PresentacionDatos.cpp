// The title screen: its raised box and its texts.
#include "monitor/Presentacion.h"

// PRIMER_CREDITO 3 skips the title and its two lines, and the 5 credits fill the remaining slots
// of 8. A text inserted before them would shift the lines that the help box shows.
const PlantillaPresentacion plantillaPresentacion = {
    {140, 100, 500, 200},
    1,
    3,
    {
        {200, 126, 10, "TAVIX V-4.0"},
        {250, 170, 7, "Beta Version"},
        {70, 250, 7, "Incluye ANALIZADOR LOGICO y MODO CRONOGRAMAS"},
        {400, 400, 4, "Simulador didáctico de un pequeño computador"},
        {400, 415, 4, "CPU KR16, memoria, buses y periféricos"},
        {400, 430, 4, "Monitor de órdenes, cronogramas y analizador"},
        {400, 445, 4, "Ejecución paso a paso, por ciclos o continua"},
        {400, 460, 4, "Versión 4.0 beta, 640x480 en 16 colores"},
    },
    8,
};
