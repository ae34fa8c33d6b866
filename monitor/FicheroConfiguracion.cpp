#include "monitor/FicheroConfiguracion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "grafico/EstadoSimulacion.h"

const char* const FicheroConfiguracion::AVISOS_SIN_FICHERO[2] = {
    " El fichero de configuración no ha podido ser abierto",
    " TAVIX se ejecutará con una configuración por defecto",
};

int FicheroConfiguracion::lee(const char* fichero) {
    // Opened without blocking so that a pipe or device under that name cannot hold the start-up;
    // only a regular file is read.
    const int f = open(fichero, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (f < 0) return 0;
    struct stat datos {};
    unsigned char octeto = 0;
    const bool leido = fstat(f, &datos) == 0 && S_ISREG(datos.st_mode) && read(f, &octeto, 1) == 1;
    close(f);
    if (!leido) return 0;
    const int opcion = octeto ^ CLAVE;
    estado.muestraInstruccion() = (opcion == 'S' || opcion == 's') ? 1 : 0;
    return 1;
}

int leeConfiguracion() {
    return FicheroConfiguracion::lee(FicheroConfiguracion::NOMBRE);
}
