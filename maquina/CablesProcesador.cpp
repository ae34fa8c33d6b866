#include "maquina/CablesProcesador.h"

#include "grafico/RedBusesDatos.h"

constinit CablesProcesador cablesProcesador;

// Each operation below stands for one call on a wire object of the bus network, named in its
// comment. While those objects are not in the program the operation keeps the wire's lit flag
// as the object would, and draws nothing.

void CablesProcesador::enciendeBus(int numero, int inverso) {
    // busNN.activa(inverso): lit from here on, whether or not anything is drawn.
    (void)inverso;
    if (valido(numero, NUMERO_BUSES)) buses_[numero] = true;
}

void CablesProcesador::apagaBus(int numero) {
    // busNN.desactiva(): no longer lit, repainted idle.
    if (valido(numero, NUMERO_BUSES)) buses_[numero] = false;
}

void CablesProcesador::repintaBus(int numero) {
    // busNN.pinta(): every repaint puts the bus out.
    if (valido(numero, NUMERO_BUSES)) buses_[numero] = false;
}

bool CablesProcesador::busEncendido(int numero) const {
    // busNN.activado().
    return valido(numero, NUMERO_BUSES) && buses_[numero];
}

void CablesProcesador::enciendeFlecha(int numero) {
    // flechaNN.activa().
    if (valido(numero, NUMERO_FLECHAS)) flechas_[numero] = true;
}

void CablesProcesador::apagaFlecha(int numero) {
    // flechaNN.desactiva(): only a lit arrow changes.
    if (valido(numero, NUMERO_FLECHAS)) flechas_[numero] = false;
}

bool CablesProcesador::flechaEncendida(int numero) const {
    // flechaNN.activada().
    return valido(numero, NUMERO_FLECHAS) && flechas_[numero];
}

void CablesProcesador::activaTransferencia(uint32_t origen, int32_t destino) {
    // redBuses.activaTransferencia(origen, destino): the arrows of the pair's row light; the
    // marker runs leave nothing lit.
    const FilaTransferencia* fila = buscaTransferencia(origen, destino);
    if (fila == nullptr) return;
    for (int32_t i = 0; i < fila->nPasos; ++i)
        if (fila->pasos[i].tipo == PASO_FLECHA) enciendeFlecha(fila->pasos[i].cable);
}

void CablesProcesador::desactivaTransferencia(uint32_t origen, int32_t destino) {
    // redBuses.desactivaTransferencia(origen, destino).
    const FilaApagado* fila = buscaApagado(origen, destino);
    if (fila == nullptr) return;
    for (int32_t i = 0; i < fila->nFlechas; ++i)
        apagaFlecha(fila->flechas[i]);
}
