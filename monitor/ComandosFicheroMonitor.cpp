// The monitor's L and S commands: loading an executable or memory image, and saving memory as a
// memory image; and the recorder's S+ (a recording, S+D under the trigger) and S- (storing it).
#include "cronogramas/Registrador.h"
#include "monitor/ArgumentosFichero.h"
#include "monitor/ComandosFichero.h"
#include "grafico/LecturaArgumentos.h"
#include "monitor/Monitor.h"

int Monitor::cargaFichero(const char* resto) {
    return ComandosFichero::carga(resto);
}

int Monitor::salvaMemoria(const char* resto) {
    const char* p = argumentos::saltaSeparadores(resto);
    if (*p == '+') return salvaMuestras(p + 1);
    if (*p == '-') return almacenaMuestras(p + 1);
    return ComandosFichero::salva(resto);
}

int Monitor::salvaMuestras(const char* resto) {
    const char* p = argumentos::saltaSeparadores(resto);
    if (*p == 'D') {
        // Characters after the D are let be.
        if (registrador.activaDisparo(1) == 0) return 0;
    } else if (*p == '\0') {
        registrador.activaDisparo(0);
    } else {
        avisaComandoErroneo();
        return 0;
    }
    registrador.almacenaBuffer(2, Registrador::FICHERO_POR_DEFECTO);
    return 0;
}

int Monitor::almacenaMuestras(const char* resto) {
    std::string fichero;
    const MensajeFichero m = ArgumentosFichero::almacena(resto, fichero);
    if (m != FICHERO_SIN_MENSAJE) {
        ComandosFichero::avisa(m);
        return 0;
    }
    registrador.almacenaBuffer(3, fichero);
    return 0;
}
