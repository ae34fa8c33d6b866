// The commands and keys whose work belongs to parts of the program not written yet: the analyser
// and the demo. Until each is written it answers like a command the monitor does not know; each
// goes from this file when its real handler arrives.
#include "monitor/Monitor.h"

namespace {
int noReconocido() {
    monitor.avisaComandoNoReconocido();
    return 0;
}
} // namespace

int Monitor::entraAnalizador(const char*) {
    return noReconocido();
}

// F2: ejecutaDemo until it answers non-zero, then restableceTrasDemostracion.
void Monitor::ejecutaDemostracion() {
    noReconocido();
}
