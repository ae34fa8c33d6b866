/*
 * Decodes a port to a device, finds the object registered for it and passes the access on. A
 * device reports a missing answer through the shared `estado.codigoError()`, so each access saves
 * that code, clears it, calls the device, tests it and puts the old value back, in that order.
 */
#include "maquina/MapaPuertos.h"

#include <utility>

#include "grafico/EstadoSimulacion.h"

DispositivoMapa MapaPuertos::dispositivo(uint8_t puerto) {
    for (int d = 0; d < NUMERO_DISPOSITIVOS; ++d)
        if ((puerto & rangos[d].mascara) == rangos[d].valor) return static_cast<DispositivoMapa>(d);
    return DISPOSITIVO_NINGUNO;
}

bool MapaPuertos::cableado(DispositivoMapa d, int configuracion) {
    if (d < 0 || d >= NUMERO_DISPOSITIVOS || configuracion < CONFIGURACION_0 ||
        configuracion > CONFIGURACION_4)
        return false;
    return (rangos[d].configuraciones >> configuracion & 1) != 0;
}

void MapaPuertos::registra(DispositivoMapa d, DispositivoPuertos& puertos) {
    if (d >= 0 && d < NUMERO_DISPOSITIVOS) dispositivos_[d] = &puertos;
}

DispositivoPuertos* MapaPuertos::registrado(DispositivoMapa d) const {
    return d >= 0 && d < NUMERO_DISPOSITIVOS ? dispositivos_[d] : nullptr;
}

LecturaPuerto MapaPuertos::lee(uint8_t puerto) {
    DispositivoPuertos* puertos = registrado(dispositivo(puerto));
    if (puertos == nullptr) return {0, false};
    const int anterior = std::exchange(estado.codigoError(), 0);
    const uint8_t valor = puertos->leePuerto(puerto);
    // Code 2 alone means no answer; with another code the access still counts as answered.
    const bool respondido = estado.codigoError() != 2;
    estado.codigoError() = anterior;
    return {respondido ? valor : uint8_t{0}, respondido};
}

bool MapaPuertos::escribe(uint8_t puerto, uint8_t valor) {
    DispositivoPuertos* puertos = registrado(dispositivo(puerto));
    if (puertos == nullptr) return false;
    const int anterior = std::exchange(estado.codigoError(), 0);
    puertos->escribePuerto(puerto, valor);
    const bool respondido = estado.codigoError() != 2;
    estado.codigoError() = anterior;
    return respondido;
}
