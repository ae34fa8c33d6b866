// The input/output bus cycle's micro-operations. The port is ri's low byte; a device is reached
// only when the port came as an immediate byte or ri's high byte is 0. The port map names the
// device, its wires and its strobe and chip-select paths; absent devices answer 0 through the
// map, whose error code 2 is put back, so the run goes on; a port of no device is ignored.
//
// An input cycle is MO_IOM, MO_DIRECCION_PUERTO, MO_SELECCION, MO_LECTURA (I/O), MO_LEE_PUERTO,
// MO_BUFFER_A_AL; an output cycle MO_IOM, MO_DIRECCION_PUERTO, MO_SELECCION, MO_AL_A_BUFFER,
// MO_ESCRITURA (I/O), MO_ESCRIBE_PUERTO.
#include <cstdlib>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "grafico/UnidadRed.h"
#include "maquina/CablesProcesador.h"
#include "maquina/InterpreteDatos.h"
#include "maquina/MapaPuertos.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"
#include "maquina/ProcesadorDatos.h"

namespace {

uint8_t puertoActual() {
    return registroRI.bajo();
}

DispositivoMapa dispositivoActual() {
    return MapaPuertos::dispositivo(puertoActual());
}

// The number NN of a wire named "busNN".
int numeroCable(const char* nombre) {
    while (*nombre != '\0' && (*nombre < '0' || *nombre > '9'))
        ++nombre;
    return std::atoi(nombre);
}

int cableDireccion(DispositivoMapa d) {
    return numeroCable(MapaPuertos::rango(d).cableDireccion);
}

int cableDatos(DispositivoMapa d) {
    return numeroCable(MapaPuertos::rango(d).cableDatos);
}

bool cableadoAhora(DispositivoMapa d) {
    return d != DISPOSITIVO_NINGUNO && MapaPuertos::cableado(d, estado.configuracion());
}

// A strobe or chip-select path to the device: towards the device on screen 1, the CPU's lines
// towards the peripheral block on screen 0.
void activaCamino(uint32_t origen, DispositivoMapa d) {
    if (estado.pantalla() == PANTALLA_PERIFERICOS)
        cablesProcesador.activaTransferencia(origen, MapaPuertos::rango(d).unidad);
    else
        cablesProcesador.activaTransferencia(UR_CPU, UR_PERIFERICOS);
}

void imprime(const char* texto) {
    pantalla.imprime(texto, 0);
}

} // namespace

bool Procesador::puertoValido() {
    return estado.direccionDirecta() == 1 || registroRI.alto() == 0;
}

int Procesador::iniciaForzado() {
    const int anima = estado.animaBuses();
    if (estado.modoActual() == NIVEL_PERIFERICOS) estado.animaBuses() = 1;
    return anima;
}

void Procesador::terminaForzado(int anima) {
    estado.animaBuses() = anima;
}

void Procesador::activaES() {
    if (pasoVisible()) imprime(TEXTO_IOM);
    const int anima = iniciaForzado();
    cablesProcesador.enciendeFlecha(FLECHA_IOM_1);
    cablesProcesador.enciendeFlecha(FLECHA_IOM_2);
    terminaForzado(anima);
}

void Procesador::cargaDireccionPuerto() {
    const int anima = iniciaForzado();
    if (pasoVisible()) imprime(TEXTO_DIRECCION_PUERTO);
    cablesProcesador.enciendeBus(BUS_RI_DIRECCION, 0);
    cajaDir.activa();
    cablesProcesador.apagaBus(BUS_RI_DIRECCION);
    cablesProcesador.enciendeBus(BUS_PERIFERICOS_DIRECCION, 0);
    // A device left out by the configuration has its wire absent: it draws nothing.
    const DispositivoMapa d = dispositivoActual();
    if (puertoValido() && d != DISPOSITIVO_NINGUNO) cablesProcesador.enciendeBus(cableDireccion(d), 0);
    terminaForzado(anima);
}

void Procesador::seleccionaChip() {
    const int anima = iniciaForzado();
    if (pasoVisible()) imprime(TEXTO_SELECCION);
    const DispositivoMapa d = dispositivoActual();
    if (puertoValido() && cableadoAhora(d)) activaCamino(UR_CS, d);
    terminaForzado(anima);
}

void Procesador::activaLecturaES() {
    // The read arrow is already lit by the strobe handler.
    if (pasoVisible()) imprime(TEXTO_LECTURA_ES);
    const int anima = iniciaForzado();
    const DispositivoMapa d = dispositivoActual();
    if (puertoValido() && cableadoAhora(d)) activaCamino(UR_IOR, d);
    terminaForzado(anima);
}

void Procesador::leeDePuerto(uint32_t registro) {
    const int error = estado.codigoError();
    const int anima = iniciaForzado();
    if (pasoVisible()) imprime(TEXTO_LEE_PUERTO);
    if (puertoValido()) {
        const DispositivoMapa d = dispositivoActual();
        if (d != DISPOSITIVO_NINGUNO) {
            // An absent device answers 0, which is stored all the same.
            const uint8_t valor = mapaPuertos.lee(puertoActual()).valor;
            (registro == OPD_AL ? registroAX.bajo() : registroAX.alto()) = valor;
            cablesProcesador.enciendeBus(cableDatos(d), 1);
        }
        cajaDat.activa();
    }
    estado.codigoError() = error;
    terminaForzado(anima);
}

void Procesador::bufferAAcumulador() {
    const int anima = iniciaForzado();
    const DispositivoMapa d = dispositivoActual();
    const bool valido = puertoValido();
    if (valido && d != DISPOSITIVO_NINGUNO) cablesProcesador.apagaBus(cableDatos(d));
    if (pasoVisible()) imprime(estado.byteAlto() == 1 ? TEXTO_BUFFER_A_AH : TEXTO_BUFFER_A_AL);
    if (valido) {
        cablesProcesador.enciendeBus(BUS_AX_DATOS, 1);
        registroAX.pinta();
    }
    cablesProcesador.apagaFlecha(FLECHA_LECTURA);
    cablesProcesador.apagaFlecha(FLECHA_IOM_2);
    cablesProcesador.apagaFlecha(FLECHA_IOM_1);
    cajaDat.desactiva();
    cablesProcesador.apagaBus(BUS_AX_DATOS);
    if (d != DISPOSITIVO_NINGUNO) {
        const UnidadRed unidad = MapaPuertos::rango(d).unidad;
        cablesProcesador.desactivaTransferencia(UR_IOR, unidad);
        cablesProcesador.desactivaTransferencia(UR_CS, unidad);
        cablesProcesador.apagaBus(cableDireccion(d));
    }
    cablesProcesador.apagaBus(BUS_PERIFERICOS_DIRECCION);
    cajaDir.desactiva();
    terminaForzado(anima);
}

void Procesador::acumuladorABuffer() {
    const int anima = iniciaForzado();
    if (pasoVisible()) imprime(estado.byteAlto() == 1 ? TEXTO_AH_A_BUFFER : TEXTO_AL_A_BUFFER);
    cablesProcesador.enciendeBus(BUS_AX_DATOS, 0);
    cajaDat.activa();
    const DispositivoMapa d = dispositivoActual();
    if (puertoValido() && d != DISPOSITIVO_NINGUNO) cablesProcesador.enciendeBus(cableDatos(d), 0);
    cablesProcesador.apagaBus(BUS_AX_DATOS);
    terminaForzado(anima);
}

void Procesador::activaEscrituraES() {
    const int anima = estado.animaBuses();
    if (pasoVisible()) imprime(TEXTO_ESCRITURA_ES);
    if (estado.modoActual() == NIVEL_PERIFERICOS) estado.animaBuses() = 1;
    cablesProcesador.enciendeFlecha(FLECHA_ESCRITURA);
    const DispositivoMapa d = dispositivoActual();
    if (puertoValido() && cableadoAhora(d)) activaCamino(UR_IOW, d);
    estado.animaBuses() = anima;
}

void Procesador::escribeEnPuerto(uint32_t registro) {
    const int error = estado.codigoError();
    const int anima = iniciaForzado();
    if (pasoVisible()) imprime(TEXTO_ESCRIBE_PUERTO);
    const DispositivoMapa d = dispositivoActual();
    if (puertoValido() && d != DISPOSITIVO_NINGUNO)
        mapaPuertos.escribe(puertoActual(), registro == OPD_AL ? registroAX.bajo() : registroAX.alto());
    cablesProcesador.apagaFlecha(FLECHA_ESCRITURA);
    cablesProcesador.apagaFlecha(FLECHA_IOM_2);
    cablesProcesador.apagaFlecha(FLECHA_IOM_1);
    cajaDat.desactiva();
    cajaDir.desactiva();
    if (d != DISPOSITIVO_NINGUNO) {
        const UnidadRed unidad = MapaPuertos::rango(d).unidad;
        cablesProcesador.desactivaTransferencia(UR_IOW, unidad);
        cablesProcesador.apagaBus(cableDatos(d));
        cablesProcesador.apagaBus(cableDireccion(d));
        cablesProcesador.desactivaTransferencia(UR_CS, unidad);
    }
    cablesProcesador.apagaBus(BUS_PERIFERICOS_DIRECCION);
    estado.codigoError() = error;
    terminaForzado(anima);
}
