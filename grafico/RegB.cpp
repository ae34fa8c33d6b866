#include "grafico/RegB.h"

#include "grafico/EstadoSimulacion.h"

void RegB::pinta() {
    if (presente_ == 0 || visible_ == 0 || estado.modoActual() == NIVEL_NINGUNO ||
        estado.modoCronogramas() != 0)
        return;
    char mostrado[TAMANO_MOSTRADO];
    formateaHexadecimal(mostrado);
    dibuja(mostrado);
}
