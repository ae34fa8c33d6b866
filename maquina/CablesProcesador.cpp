#include "maquina/CablesProcesador.h"

#include "grafico/Bus.h"
#include "grafico/BusFlecha.h"
#include "grafico/RedBuses.h"

constinit CablesProcesador cablesProcesador;

void CablesProcesador::enciendeBus(int numero, int inverso) {
    if (Bus* b = RedBuses::bus(numero)) b->activa(inverso);
}

void CablesProcesador::apagaBus(int numero) {
    if (Bus* b = RedBuses::bus(numero)) b->desactiva();
}

void CablesProcesador::repintaBus(int numero) {
    if (Bus* b = RedBuses::bus(numero)) b->pinta();
}

bool CablesProcesador::busEncendido(int numero) const {
    const Bus* b = RedBuses::bus(numero);
    return b != nullptr && b->activado() != 0;
}

void CablesProcesador::enciendeFlecha(int numero) {
    if (BusFlecha* f = RedBuses::flecha(numero)) f->activa();
}

void CablesProcesador::apagaFlecha(int numero) {
    if (BusFlecha* f = RedBuses::flecha(numero)) f->desactiva();
}

bool CablesProcesador::flechaEncendida(int numero) const {
    const BusFlecha* f = RedBuses::flecha(numero);
    return f != nullptr && f->activada() != 0;
}

void CablesProcesador::activaTransferencia(uint32_t origen, int32_t destino) {
    redBuses.activaTransferencia(origen, destino);
}

void CablesProcesador::desactivaTransferencia(uint32_t origen, int32_t destino) {
    redBuses.desactivaTransferencia(origen, destino);
}
