#include "grafico/Fondo.h"

#include "grafico/EstadoSimulacion.h"

void Fondo::pinta() {
    if (visible_ != 0 && estado.repintaTodo() != 0 && estado.modoCronogramas() == 0) barra_.pinta();
}
