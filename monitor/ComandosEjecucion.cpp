// The monitor's runs: G runs the program from IP until it stops, with up to two breakpoints; T runs
// a number of instructions; F6 and F7 at the prompt step one instruction, phase by phase or
// micro-operation by micro-operation. Every run is `Procesador::ejecuta`, which returns when the run
// has ended and the machine picture has been repainted.
#include <cstdint>

#include "grafico/Colores.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/Procesador.h"
#include "maquina/RelojPerifericos.h"
#include "monitor/ArgumentosFichero.h"
#include "monitor/ComandosEjecucion.h"
#include "grafico/LecturaArgumentos.h"
#include "monitor/Monitor.h"

using argumentos::finToken;
using argumentos::saltaSeparadores;

namespace {

// The one-byte INT 3: executed, it ends the run while vector 3 holds its reserved value.
constexpr uint8_t CODIGO_INT3 = 0xCC;
constexpr int MAXIMO_PUNTOS_RUPTURA = 2;
// T's counts.
constexpr int MINIMO_TRAZAS = 1;
constexpr int MAXIMO_TRAZAS = 10000;
// The stepping headers and the blank after them.
constexpr int COLOR_CABECERA_PASO = AMARILLO;
constexpr int COLOR_TRAS_CABECERA = BLANCO;

// The memory windows drawn whole, so that planted and restored bytes show.
void repintaMemoria() {
    estado.repintaTodo() = 1;
    memoria.pinta();
    estado.repintaTodo() = 0;
}

// F6 and F7: the console cleared, the header, and a blank that makes 15 the current colour again.
void cabeceraPaso(const char* cabecera) {
    pantalla.borra();
    pantalla.imprime(cabecera, COLOR_CABECERA_PASO);
    pantalla.escribe(" ", COLOR_TRAS_CABECERA);
}

} // namespace

int Monitor::ejecutaPrograma(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        // No breakpoint: the windows stay where they are.
        procesador.ejecuta(0);
        return 0;
    }
    if (!argumentos::soloHexadecimalesYSeparadores(p)) {
        pantalla.imprime(textosEjecucion::DIRECCION_ERRONEA, 0);
        return 0;
    }

    // Every argument is read before any byte is planted, so that a refused command leaves memory
    // as it was. An address of more than four significant digits is refused whole: it never wraps
    // into a small one.
    uint16_t direcciones[MAXIMO_PUNTOS_RUPTURA] = {};
    int numero = 0;
    while (*p != '\0') {
        if (numero == MAXIMO_PUNTOS_RUPTURA) {
            pantalla.imprime(textosEjecucion::DEMASIADOS_PARAMETROS, 0);
            return 0;
        }
        const char* fin = finToken(p);
        if (!ArgumentosFichero::leeDireccion(p, fin, direcciones[numero])) {
            pantalla.imprime(
                numero == 0 ? textosEjecucion::DIRECCION_MAYOR : textosEjecucion::DIRECCION_MAYOR_SEGUNDA, 0);
            return 0;
        }
        ++numero;
        p = saltaSeparadores(fin);
    }

    uint8_t guardados[MAXIMO_PUNTOS_RUPTURA] = {};
    for (int i = 0; i < numero; ++i) {
        uint8_t& octeto = memoria.octeto(direcciones[i]);
        guardados[i] = octeto;
        octeto = CODIGO_INT3;
    }
    repintaMemoria();

    procesador.ejecuta(0);

    // Put back in the reverse order of planting: with the same address given twice the second
    // saved byte is the planted INT 3, and the first one, restored last, is what was there before.
    for (int i = numero - 1; i >= 0; --i)
        memoria.octeto(direcciones[i]) = guardados[i];
    memoria.fijaBloque1(registroIP.valor());
    repintaMemoria();
    return 0;
}

int Monitor::ejecutaTraza(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        procesador.ejecuta(1);
        return 0;
    }
    // Read without wrapping: a long string of digits stays above the range and is refused.
    int n = 0;
    if (!argumentos::leeDecimal(p, n)) {
        avisaComandoErroneo();
        return 0;
    }
    if (n < MINIMO_TRAZAS || n > MAXIMO_TRAZAS) {
        pantalla.imprime(textosEjecucion::TRAZAS_FUERA_DE_RANGO, 0);
        return 0;
    }
    procesador.ejecuta(static_cast<unsigned>(n));
    return 0;
}

void Monitor::ejecutaPasoInstruccion() {
    cabeceraPaso(EJECUCION_INSTRUCCION);
    estado.pasoInstruccion() = PASO_PRIMERO;
    procesador.ejecuta(1);
}

void Monitor::ejecutaPasoCiclo() {
    cabeceraPaso(EJECUCION_CICLO);
    // Through the accessor: one count of the peripheral clock.
    relojPerifericos.pasoCiclo() = PASO_PRIMERO;
    procesador.ejecuta(1);
}
