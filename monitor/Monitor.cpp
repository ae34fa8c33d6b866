/*
 * Carries out one step of the command line: a line or a function key is read, and a typed line
 * goes by its first significant character to a handler, which gets the text after it. The 1 that
 * sale answers passes back through ejecutaLinea and procesaComando unchanged and ends the program.
 * The repaint helpers first move the shared `estado` away from the wanted value, because asking
 * for the configuration already in force paints nothing.
 */
#include "monitor/Monitor.h"

#include "entrada/EntradaTeclado.h"
#include "grafico/Ayuda.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "grafico/LecturaArgumentos.h"

constinit Monitor monitor;

using argumentos::saltaSeparadores;
using argumentos::soloSeparadores;

void Monitor::avisaComandoErroneo() {
    pantalla.imprime(COMANDO_ERRONEO, 0);
}

void Monitor::avisaComandoNoReconocido() {
    pantalla.imprime(COMANDO_NO_RECONOCIDO, 0);
}

int Monitor::procesaComando() {
    char orden[LONGITUD_LINEA] = {};
    // Answer 0 means that a line was typed and is in `orden`; the other answers stand for function
    // keys, and `orden` is then ignored.
    switch (entradaTeclado.leeLineaComandos(orden)) {
    case 0:
        return ejecutaLinea(orden);
    case 1:
        return muestraAyuda("");
    case 2:
        ejecutaDemostracion();
        return 0;
    case 6:
        ejecutaPasoInstruccion();
        return 0;
    case 7:
        ejecutaPasoCiclo();
        return 0;
    case 9:
        tablaElementos.cambiaPantalla(estado.pantalla() == PANTALLA_CPU ? PANTALLA_PERIFERICOS
                                                                        : PANTALLA_CPU);
        ayuda.pinta();
        return 0;
    default:
        // F4: nothing; the next step shows a fresh prompt.
        return 0;
    }
}

int Monitor::ejecutaLinea(const char* orden) {
    const char* p = saltaSeparadores(orden);
    const char letra = *p;
    if (letra == '\0') return 0;
    const char* resto = p + 1;
    switch (letra) {
    case '+':
        // `resto + 1` drops the B as well: "+B DIR" hands " DIR" to expandeBuses, while "+F" hands
        // "F" to activaModo.
        return *resto == 'B' ? expandeBuses(resto + 1) : activaModo(resto);
    case '-':
        return *resto == 'B' ? comprimeBuses(resto + 1) : activaModoLento(resto);
    case 'A':
        return entraAnalizador(resto);
    case 'B':
        return borra(resto);
    case 'C':
        return estableceConexionado(resto);
    case 'D':
        return visualizaMemoria(resto);
    case 'E':
        return modificaMemoria(resto);
    case 'F':
        return fijaRepresentacion(resto);
    case 'G':
        return ejecutaPrograma(resto);
    case 'H':
        return muestraAyuda(resto);
    case 'I':
        return visualizaPuerto(resto);
    case 'L':
        return cargaFichero(resto);
    case 'M':
        return modificaMicroswitchs(resto);
    case 'O':
        return modificaPuerto(resto);
    case 'P':
        return establecePantalla(resto);
    case 'Q':
        return sale(resto);
    case 'R':
        return modificaRegistro(resto);
    case 'S':
        return salvaMemoria(resto);
    case 'T':
        return ejecutaTraza(resto);
    case 'V':
        return estableceVelocidad(resto);
    default:
        avisaComandoNoReconocido();
        return 0;
    }
}

int Monitor::sale(const char* resto) {
    if (soloSeparadores(resto)) return 1;
    // The && chain stops at the first mismatch, so a short line such as "QU" is not read past its
    // terminator.
    if (resto[0] == 'U' && resto[1] == 'I' && resto[2] == 'T' && soloSeparadores(resto + 3)) return 1;
    avisaComandoErroneo();
    return 0;
}

void Monitor::repintaMaquina() {
    // The table repaints only on a change: it is shown another configuration first.
    const int configuracion = estado.configuracion();
    // With configuration 0 in force, 1 is stored first, so that the call for 0 finds a difference
    // and paints; any other configuration is swapped for 0.
    estado.configuracion() = configuracion == CONFIGURACION_0 ? CONFIGURACION_1 : CONFIGURACION_0;
    tablaElementos.cambiaConfiguracion(configuracion, 1);
}

void Monitor::repintaAyudaMonitor() {
    const int antes = estado.repintaTodo();
    // Forces the band to be drawn although it may be unchanged; the former value returns
    // afterwards, so later drawing is not forced too.
    estado.repintaTodo() = 1;
    ayuda.muestraMonitor();
    estado.repintaTodo() = antes;
}

void Monitor::restableceTrasDemostracion() {
    cuadro.encola(0, 0, 639, 479, NEGRO, 1);
    // Both are set away from what follows, so that the next steps see a change.
    estado.configuracion() = CONFIGURACION_1;
    estado.pantalla() = PANTALLA_CPU;
    estado.fijaVelocidad(15);
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    registroIP = 0x2000;
    registroIP.pinta();
    // Same as typing -C and then -: timing-diagram mode is left before slow mode is set.
    activaModoLento("C");
    activaModoLento("");
    pantalla.borra();
    repintaAyudaMonitor();
}
