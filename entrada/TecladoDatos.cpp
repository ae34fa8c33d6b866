// The hot keys while a program runs, one row per key (or run of keys).
#include "entrada/Teclado.h"
#include "grafico/CodigoTecla.h"

using enum CondicionTecla;
using enum EfectoTecla;

const TeclaDirecta TABLA_TECLAS_DIRECTAS[NUM_TECLAS_DIRECTAS] = {
    // keys, when they act, what the keyboard thread does, whether and what it posts
    {'0', '7', SIEMPRE, NINGUNO, true, AccionBuzon::CONMUTA_MICROSWITCH},
    {'+', '+', SIEMPRE, SUBE_VELOCIDAD, true, AccionBuzon::ACTUALIZA_VELOCIDAD},
    {'-', '-', SIEMPRE, BAJA_VELOCIDAD, true, AccionBuzon::ACTUALIZA_VELOCIDAD},
    {TECLA_ESC, TECLA_ESC, SIEMPRE, ABORTA, true, AccionBuzon::PARA_DISPOSITIVOS},
    {TECLA_REPAG, TECLA_REPAG, CON_CRONOGRAMAS, NINGUNO, true, AccionBuzon::SENALES_ANTERIORES},
    {TECLA_AVPAG, TECLA_AVPAG, CON_CRONOGRAMAS, NINGUNO, true, AccionBuzon::SENALES_SIGUIENTES},
    {TECLA_F5, TECLA_F5, SIN_CRONOGRAMAS, NINGUNO, true, AccionBuzon::CONMUTA_PAPEL},
    {TECLA_F6, TECLA_F6, SIEMPRE, CONTINUA_INSTRUCCION, false, {}},
    {TECLA_F7, TECLA_F7, SIEMPRE, CONTINUA_CICLO, false, {}},
    {TECLA_F8, TECLA_F8, SIEMPRE, PANTALLA_COMPLETA, false, {}},
    {TECLA_F9, TECLA_F9, SIN_CRONOGRAMAS_BAJO_NIVEL_4, CAMBIA_PANTALLA, false, {}},
    {TECLA_F10, TECLA_F10, SIEMPRE, NINGUNO, true, AccionBuzon::PULSA_F10},
};
