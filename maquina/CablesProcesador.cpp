#include "maquina/CablesProcesador.h"

#include "grafico/Bus.h"
#include "grafico/BusFlecha.h"
#include "grafico/RedBuses.h"

constinit CablesProcesador cablesProcesador;

void CablesProcesador::activaTransferencia(uint32_t origen, int32_t destino) {
    redBuses.activaTransferencia(origen, destino);
}

void CablesProcesador::desactivaTransferencia(uint32_t origen, int32_t destino) {
    redBuses.desactivaTransferencia(origen, destino);
}
