// The commands that change how the machine runs and is shown: execution modes (+ and -),
// timing-diagram mode (+C, -C) and its buses (+B, -B), the stepping texts (F6, F7), the
// configuration (C), the screen (P), the serial printer's protocol (PI) and speed (VI), and the
// execution speed (V), and the way into the logic analyser (A).
//
// The timing-diagram recorder is told of every change it follows: the mode after each execution
// mode (fijaModoEjecucion), the speed and mode and its own mode on +C (fijaVelocidad,
// fijaModoEjecucion, cambiaModo 0), its mode on -C (cambiaModo 1), and the bus choices of +B and
// -B (fijaBuses).
#include "cronogramas/Analizador.h"
#include "cronogramas/Registrador.h"
#include "grafico/Ayuda.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/LecturaArgumentos.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "maquina/Imp_serie.h"
#include "monitor/Monitor.h"

using argumentos::saltaSeparadores;
using argumentos::soloSeparadores;

void Monitor::aplicaModo(int modoEjecucion, int instruccionCompleta) {
    // Only the chosen mode changes: the next run puts it in force.
    estado.modoEjecucion() = modoEjecucion;
    estado.instruccionCompleta() = instruccionCompleta;
    estado.repintaTodo() = 1;
    ayuda.pinta();
    estado.repintaTodo() = 0;
    registrador.fijaModoEjecucion(modoEjecucion);
}

int Monitor::activaModo(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (p[0] != '\0' && p[1] != '\0') {
        pantalla.imprime(PARAMETRO_NO_RECONOCIDO, 0);
        return 0;
    }
    switch (p[0]) {
    case '\0':
        aplicaModo(MODO_RAPIDO, 1);
        break;
    case 'F':
        aplicaModo(MODO_LENTO, 0);
        break;
    case 'P':
        aplicaModo(MODO_PERIFERICOS, 1);
        break;
    case 'L':
        aplicaModo(MODO_LINEAS, 1);
        break;
    case 'R':
        aplicaModo(MODO_REGISTROS, 1);
        break;
    case 'C':
        entraModoCronogramas();
        break;
    default:
        pantalla.imprime(PARAMETRO_NO_RECONOCIDO, 0);
        break;
    }
    return 0;
}

int Monitor::activaModoLento(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (p[0] == '\0')
        aplicaModo(MODO_LENTO, 1);
    else if (p[0] == 'C' && p[1] == '\0')
        saleModoCronogramas();
    else
        pantalla.imprime(PARAMETRO_NO_RECONOCIDO, 0);
    return 0;
}

void Monitor::entraModoCronogramas() {
    // A recording not yet stored goes to DEFAULT.CRO first; when it cannot, the mode is not
    // entered and the recording stays (the recorder has printed why).
    if (!registrador.almacenaGrabacion()) return;
    // Entered again even when already on.
    estado.modoCronogramas() = 1;
    cuadro.encola(0, 0, 639, 479, NEGRO, 1);
    estado.repintaTodo() = 1;
    pantalla.pinta();
    ayuda.pinta();
    ayuda.muestraMonitor();
    estado.repintaTodo() = 0;
    registrador.fijaVelocidad(estado.velocidad());
    registrador.fijaModoEjecucion(estado.modoEjecucion());
    registrador.cambiaModo(0);
}

void Monitor::repintaMaquinaYLinea() {
    repintaMaquina();
    repintaAyudaMonitor();
}

int Monitor::entraAnalizador(const char* resto) {
    if (!soloSeparadores(resto)) {
        avisaComandoErroneo();
        return 0;
    }
    // The recording in the buffer becomes the diagram the analyser opens.
    registrador.almacenaBuffer(3, Registrador::FICHERO_POR_DEFECTO);
    if (estado.modoCronogramas() == 1) {
        estado.modoCronogramas() = 0;
        registrador.cambiaModo(1);
    }
    analizador.ejecuta();
    repintaMaquinaYLinea();
    return 0;
}

void Monitor::saleModoCronogramas() {
    if (estado.modoCronogramas() != 1) return;
    estado.modoCronogramas() = 0;
    registrador.cambiaModo(1);
    repintaMaquinaYLinea();
}

bool Monitor::eligeBuses(const char* resto, int expande, int eleccion[NUM_BUSES]) {
    const char* p = saltaSeparadores(resto);
    const int valor = expande != 0 ? BUS_EXPANDE : BUS_COMPRIME;
    if (*p == '\0') {
        for (int i = 0; i < NUM_BUSES; ++i)
            eleccion[i] = valor;
        return true;
    }
    for (int i = 0; i < NUM_BUSES; ++i) {
        if (!argumentos::igualesSinCaso(p, NOMBRES_BUSES[i])) continue;
        for (int j = 0; j < NUM_BUSES; ++j)
            eleccion[j] = j == i ? valor : BUS_SIN_CAMBIO;
        return true;
    }
    return false;
}

int Monitor::expandeBuses(const char* resto) {
    int eleccion[NUM_BUSES];
    if (!eligeBuses(resto, 1, eleccion)) {
        pantalla.imprime(PARAMETRO_NO_RECONOCIDO_BUSES, 0);
        return 0;
    }
    registrador.fijaBuses(eleccion[0], eleccion[1], eleccion[2], eleccion[3], eleccion[4]);
    return 0;
}

int Monitor::comprimeBuses(const char* resto) {
    int eleccion[NUM_BUSES];
    if (!eligeBuses(resto, 0, eleccion)) {
        pantalla.imprime(PARAMETRO_NO_RECONOCIDO_BUSES, 0);
        return 0;
    }
    registrador.fijaBuses(eleccion[0], eleccion[1], eleccion[2], eleccion[3], eleccion[4]);
    return 0;
}

int Monitor::fijaRepresentacion(const char* resto) {
    if (resto[0] != '6' && resto[0] != '7') {
        avisaComandoErroneo();
        return 0;
    }
    const char signo = *saltaSeparadores(resto + 1);
    if (signo != '+' && signo != '-') {
        pantalla.imprime(PARAMETRO_NO_RECONOCIDO, 0);
        return 0;
    }
    // '+' the full text while stepping, '-' the brief one.
    const int breve = signo == '-' ? 1 : 0;
    if (resto[0] == '6')
        estado.breveInstruccion() = breve;
    else
        estado.breveCiclo() = breve;
    return 0;
}

int Monitor::estableceConexionado(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (p[0] < '0' || p[0] > '4' || p[1] != '\0') {
        avisaComandoErroneo();
        return 0;
    }
    // The peripherals are on screen 1: the machine is repainted only when that screen is shown.
    tablaElementos.cambiaConfiguracion(p[0] - '0', estado.pantalla() == PANTALLA_PERIFERICOS ? 1 : 0);
    ayuda.pinta();
    return 0;
}

int Monitor::establecePantalla(const char* resto) {
    if (resto[0] == 'I') {
        const char* p = saltaSeparadores(resto + 1);
        if ((p[0] != 'D' && p[0] != 'X') || p[1] != '\0')
            avisaComandoErroneo();
        else
            fijaProtocoloImpresora(p[0] == 'D' ? 0 : 1);
        return 0;
    }
    const char* p = saltaSeparadores(resto);
    if ((p[0] != '0' && p[0] != '1') || p[1] != '\0') {
        avisaComandoErroneo();
        return 0;
    }
    tablaElementos.cambiaPantalla(p[0] - '0');
    ayuda.pinta();
    return 0;
}

int Monitor::estableceVelocidad(const char* resto) {
    const bool impresora = resto[0] == 'I';
    int valor = 0;
    if (!argumentos::leeDecimal(saltaSeparadores(impresora ? resto + 1 : resto), valor)) {
        avisaComandoErroneo();
        return 0;
    }
    if (impresora) {
        fijaVelocidadImpresora(valor);
        return 0;
    }
    if (valor > 31) {
        pantalla.imprime(VELOCIDAD_FUERA_DE_RANGO, 0);
        return 0;
    }
    estado.fijaVelocidad(valor);
    ayuda.actualizaVelocidad();
    return 0;
}

// The serial printer's settings hold in every configuration and take effect when it is wired.
void Monitor::fijaProtocoloImpresora(int protocolo) {
    impSerie.fijaProtocolo(protocolo);
}

void Monitor::fijaVelocidadImpresora(int bps) {
    if (impSerie.fijaVelocidad(bps) != 0) pantalla.imprime(VELOCIDAD_NO_DEFINIDA, 0);
}
