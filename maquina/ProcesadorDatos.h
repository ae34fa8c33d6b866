#pragma once
// The CPU's constant texts and tables: the run's phase and error texts, the stepping headers, the
// step texts and wires of the memory bus cycle, and the wires whose light the control lines show.

#include <cstdint>

class Bus;

#include "grafico/Colores.h"

// ---- The run and the stepping --------------------------------------------------------------------

// The phase of every instruction's opcode fetch.
extern const char* const FASE_BUSQUEDA;
// An unrecognised code: IR in upper-case hexadecimal without leading zeros.
extern const char* const FORMATO_CODIGO_DESCONOCIDO;
// The phase header of instruction stepping: the phase number and its suffix ("1er", "2º").
extern const char* const FORMATO_CABECERA_FASE;
extern const char* const SUFIJO_ER; // after 1 and 3
extern const char* const SUFIJO_O;  // after every other number
// Written after the phase, without a line end, in colour 15.
extern const char* const TEXTO_TRAS_FASE;
// Brief micro-operation stepping: the number of the cycle just ended.
extern const char* const FORMATO_CICLO_FINALIZADO;

// Console colours of the stepping texts.
constexpr int COLOR_CABECERA_FASE = CIAN_CLARO;
constexpr int COLOR_TEXTOS_PASO = BLANCO;

// ---- The memory bus cycle ------------------------------------------------------------------------

// One argument of a handler: its step text and the wire it lights (busNN by its number).
struct PasoCiclo {
    uint32_t operando;
    const char* texto;
    int bus;
};

// MO_DIRECCION: the register put into the address buffer.
constexpr int NUMERO_PASOS_DIRECCION = 3;
extern const PasoCiclo pasosDireccion[NUMERO_PASOS_DIRECCION];
// MO_DESDE_BUFFER: the destinations of the memory byte.
constexpr int NUMERO_PASOS_DESDE_BUFFER = 26;
extern const PasoCiclo pasosDesdeBuffer[NUMERO_PASOS_DESDE_BUFFER];
// MO_A_BUFFER: the sources of the byte written.
constexpr int NUMERO_PASOS_A_BUFFER = 18;
extern const PasoCiclo pasosABuffer[NUMERO_PASOS_A_BUFFER];

// The row of each table for the argument, or null when the argument has none.
const PasoCiclo* pasoDireccion(uint32_t registro);
const PasoCiclo* pasoDesdeBuffer(uint32_t destino);
const PasoCiclo* pasoABuffer(uint32_t fuente);

extern const char* const TEXTO_LECTURA_MEMORIA;   // MO_LECTURA with OPD_MEMORIA
extern const char* const TEXTO_LEE_MEMORIA;       // MO_LEE_MEMORIA
extern const char* const TEXTO_ESCRITURA_MEMORIA; // MO_ESCRITURA with OPD_MEMORIA
extern const char* const TEXTO_ESCRIBE_MEMORIA;   // MO_ESCRIBE_MEMORIA

// The wires of the memory cycle.
constexpr int BUS_MEMORIA_DATOS = 3;     // bus03: data buffer and memory
constexpr int BUS_MEMORIA_DIRECCION = 6; // bus06: address buffer to memory
constexpr int BUS_RI_DIRECCION = 21;     // bus21: ri to address buffer
constexpr int BUS_IP_DIRECCION = 22;     // bus22: IP to address buffer
constexpr int BUS_SP_DIRECCION = 23;     // bus23: SP to address buffer
constexpr int BUS_RI_DATOS = 25;         // bus25: ri and data buffer
constexpr int BUS_IP_DATOS = 26;         // bus26: IP and data buffer
constexpr int BUS_DX_DATOS = 31;         // bus31: DX and data buffer
constexpr int BUS_ID_DATOS = 32;         // bus32: id and data buffer
constexpr int BUS_RI_IP = 41;            // bus41: ri and IP
constexpr int FLECHA_LECTURA = 7;        // flecha07: the CPU's read strobe
constexpr int FLECHA_ESCRITURA = 8;      // flecha08: the CPU's write strobe

// ---- The control lines ---------------------------------------------------------------------------
