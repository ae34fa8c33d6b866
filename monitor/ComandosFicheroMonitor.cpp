// The monitor's L and S commands: loading an executable or memory image, and saving memory as a
// memory image. S+ and S- belong to the timing-diagram recorder and are not known here yet.
#include "monitor/ComandosFichero.h"
#include "monitor/LecturaArgumentos.h"
#include "monitor/Monitor.h"

int Monitor::cargaFichero(const char* resto) {
    return ComandosFichero::carga(resto);
}

int Monitor::salvaMemoria(const char* resto) {
    const char* p = argumentos::saltaSeparadores(resto);
    if (*p == '+' || *p == '-') {
        avisaComandoNoReconocido();
        return 0;
    }
    return ComandosFichero::salva(resto);
}
