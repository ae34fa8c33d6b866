// The commands and keys whose work belongs to parts of the program not written yet: the analyser,
// the memory, register and port commands and the demo. Until each is written it answers like a
// command the monitor does not know; each goes from this file when its real handler arrives.
#include "monitor/LecturaArgumentos.h"
#include "monitor/Monitor.h"

namespace {
int noReconocido() {
    monitor.avisaComandoNoReconocido();
    return 0;
}
// "D ALT", "E ALT" and "R ALT": the interactive editors.
bool esAlt(const char* resto) {
    const char* p = argumentos::saltaSeparadores(resto);
    return p[0] == 'A' && p[1] == 'L' && p[2] == 'T' && argumentos::soloSeparadores(p + 3);
}
} // namespace

int Monitor::entraAnalizador(const char*) {
    return noReconocido();
}
int Monitor::borra(const char*) {
    return noReconocido();
}
int Monitor::visualizaMemoria(const char* resto) {
    if (esAlt(resto)) return editaMemoria(0);
    return noReconocido();
}
int Monitor::modificaMemoria(const char* resto) {
    if (esAlt(resto)) return editaMemoria(1);
    return noReconocido();
}
int Monitor::visualizaPuerto(const char*) {
    return noReconocido();
}
int Monitor::modificaPuerto(const char*) {
    return noReconocido();
}
int Monitor::modificaMicroswitchs(const char*) {
    return noReconocido();
}
int Monitor::modificaRegistro(const char* resto) {
    if (esAlt(resto)) return editaRegistros();
    return noReconocido();
}

// F2: ejecutaDemo until it answers non-zero, then restableceTrasDemostracion.
void Monitor::ejecutaDemostracion() {
    noReconocido();
}
