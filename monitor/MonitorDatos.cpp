// The monitor's answers and the names of the timing diagram's buses.
#include "monitor/Monitor.h"

const char* const Monitor::COMANDO_ERRONEO = "Comando erróneo.";
const char* const Monitor::COMANDO_NO_RECONOCIDO = "Comando no reconocido.";
const char* const Monitor::PARAMETRO_NO_RECONOCIDO = "Parámetro no reconocido.";
const char* const Monitor::PARAMETRO_NO_RECONOCIDO_BUSES = "Parámetro no reconocido";
const char* const Monitor::VELOCIDAD_FUERA_DE_RANGO = "La velocidad debe estar entre 0 y 31.";
const char* const Monitor::VELOCIDAD_NO_DEFINIDA = "Velocidad no definida.";
const char* const Monitor::EJECUCION_INSTRUCCION = "Ejecución ciclo de instrucción a ciclo de instrucción.";
const char* const Monitor::EJECUCION_CICLO = "Ejecución ciclo a ciclo.";

// Address, data, micro-switch, LED and printer bus.
const char* const Monitor::NOMBRES_BUSES[NUM_BUSES] = {"DIR", "DAT", "MSW", "LED", "IMP"};
