// The commands and keys whose work belongs to parts of the program not written yet: the demo.
// Until it is written it answers like a command the monitor does not know; it goes from this file
// when its real handler arrives.
#include "monitor/Monitor.h"

namespace {
int noReconocido() {
    monitor.avisaComandoNoReconocido();
    return 0;
}
} // namespace

// F2: ejecutaDemo until it answers non-zero, then restableceTrasDemostracion.
void Monitor::ejecutaDemostracion() {
    noReconocido();
}
