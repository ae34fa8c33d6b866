// The memory bus cycle's micro-operations and the step-text test that every handler makes.
//
// A read cycle is MO_DIRECCION, MO_LECTURA (memory), MO_LEE_MEMORIA, MO_DESDE_BUFFER; a write
// cycle MO_DIRECCION, MO_A_BUFFER, MO_ESCRITURA (memory), MO_ESCRIBE_MEMORIA. The data buffer
// holds nothing of its own: the read takes the memory byte in the micro-operation that names the
// destination, the write stores it in the one that names the source.
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "grafico/UnidadRed.h"
#include "maquina/Alu.h"
#include "maquina/CablesProcesador.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"
#include "maquina/OctetoOperando.h"
#include "maquina/Procesador.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace {

// The strobe paths of the memory cycle, by the screen shown: the CPU's strobes leaving the DEMUX
// decoder on screen 1, the control bus from the CPU end on screen 0.
// Forced inline, so that each caller's pair of ends is a constant.
[[gnu::always_inline]] inline void activaEstrobo(uint32_t unidadPantalla1, int32_t unidadPantalla0) {
    if (estado.pantalla() == PANTALLA_PERIFERICOS)
        cablesProcesador.activaTransferencia(unidadPantalla1, UR_DEMUX);
    else
        cablesProcesador.activaTransferencia(UR_CPU, unidadPantalla0);
}

} // namespace

void Procesador::cargaDireccion(uint32_t registro) {
    if (const PasoCiclo* fila = pasoDireccion(registro)) {
        if (pasoVisible()) pantalla.imprime(fila->texto, 0);
        if (registro == OPD_RI) cablesProcesador.repintaBus(BUS_RI_DIRECCION);
        cablesProcesador.enciendeBus(fila->bus, 0);
        bufferDirecciones_ = registro == OPD_IP   ? registroIP.valor()
                             : registro == OPD_SP ? registroSP.valor()
                                                  : registroRI.valor();
    }
    cajaDir.activa();
    cablesProcesador.enciendeBus(BUS_MEMORIA_DIRECCION, 0);
    memoria.fijaBloque1(bufferDirecciones_);
    memoria.pinta();
    cablesProcesador.apagaBus(BUS_IP_DIRECCION);
    cablesProcesador.apagaBus(BUS_SP_DIRECCION);
    // Without a clean-up the ri wire stays lit.
    const int limpia = estado.limpiaBuses();
    if (limpia == LIMPIA_FONDOS || limpia == LIMPIA_MICROORDENES) cablesProcesador.apagaBus(BUS_RI_DIRECCION);
}

void Procesador::activaLectura(uint32_t destino) {
    cablesProcesador.enciendeFlecha(FLECHA_LECTURA);
    if (destino == OPD_MEMORIA) {
        if (pasoVisible()) pantalla.imprime(TEXTO_LECTURA_MEMORIA, 0);
        activaEstrobo(UR_MRD, UR_MRD);
    } else if (destino == OPD_ES) {
        activaLecturaES();
    }
}

void Procesador::leeMemoria() {
    if (pasoVisible()) pantalla.imprime(TEXTO_LEE_MEMORIA, 0);
    cablesProcesador.enciendeBus(BUS_MEMORIA_DATOS, 1);
    cajaDat.activa();
}

void Procesador::descargaBuffer(uint32_t destino) {
    cablesProcesador.desactivaTransferencia(UR_MRD, UR_DEMUX);
    cablesProcesador.apagaFlecha(FLECHA_LECTURA);
    cablesProcesador.apagaBus(BUS_MEMORIA_DATOS);
    if (const PasoCiclo* fila = pasoDesdeBuffer(destino)) {
        if (pasoVisible()) pantalla.imprime(fila->texto, 0);
        cablesProcesador.enciendeBus(fila->bus, 1);
        const OctetoOperando* o = OctetoOperando::de(destino);
        if (o != nullptr && o->escribe != nullptr) o->escribe(memoria.octeto(bufferDirecciones_));
        cablesProcesador.apagaBus(fila->bus);
        if ((destino == OPD_IP_BAJO || destino == OPD_IP_ALTO) && estado.limpiaBuses() != LIMPIA_NADA)
            cablesProcesador.repintaBus(BUS_RI_DATOS);
    }
    cajaDat.desactiva();
    cablesProcesador.apagaBus(BUS_MEMORIA_DIRECCION);
    cajaDir.desactiva();
}

void Procesador::cargaBuffer(uint32_t fuente) {
    const PasoCiclo* fila = pasoABuffer(fuente);
    if (fila != nullptr) {
        if (pasoVisible()) pantalla.imprime(fila->texto, 0);
        if (fuente == OPD_ID_BAJO || fuente == OPD_ID_ALTO) {
            // id lies under a background patch: its box and wire are shown first.
            registroID.pinta();
            const int anima = estado.animaBuses();
            estado.animaBuses() = 1;
            cablesProcesador.repintaBus(BUS_ID_DATOS);
            estado.animaBuses() = anima;
        }
        cablesProcesador.enciendeBus(fila->bus, 0);
        const OctetoOperando* o = OctetoOperando::de(fuente);
        memoria.octeto(bufferDirecciones_) = o != nullptr && o->lee != nullptr ? o->lee() : 0;
    }
    cajaDat.activa();
    cablesProcesador.enciendeBus(BUS_MEMORIA_DATOS, 0);
    if (fila != nullptr) {
        cablesProcesador.apagaBus(fila->bus);
        if ((fuente == OPD_IP_BAJO || fuente == OPD_IP_ALTO) && estado.limpiaBuses() != LIMPIA_NADA)
            cablesProcesador.repintaBus(BUS_RI_IP);
    }
}

void Procesador::activaEscritura(uint32_t destino) {
    if (destino == OPD_ES) {
        activaEscrituraES();
        return;
    }
    const int anima = estado.animaBuses();
    // The test is made for every argument, the text printed only for memory.
    const bool visible = pasoVisible();
    if (visible && destino == OPD_MEMORIA) pantalla.imprime(TEXTO_ESCRITURA_MEMORIA, 0);
    cablesProcesador.enciendeFlecha(FLECHA_ESCRITURA);
    if (destino == OPD_MEMORIA) activaEstrobo(UR_MWR, UR_MWR);
    estado.animaBuses() = anima;
}

void Procesador::escribeMemoria() {
    if (pasoVisible()) pantalla.imprime(TEXTO_ESCRIBE_MEMORIA, 0);
    // The byte was stored by MO_A_BUFFER: the rows that show it are drawn again.
    memoria.marcaDireccion(bufferDirecciones_);
    memoria.pinta();
    cablesProcesador.desactivaTransferencia(UR_MWR, UR_DEMUX);
    cablesProcesador.apagaFlecha(FLECHA_ESCRITURA);
    cablesProcesador.apagaBus(BUS_MEMORIA_DATOS);
    cajaDat.desactiva();
    cablesProcesador.apagaBus(BUS_MEMORIA_DIRECCION);
    cajaDir.desactiva();
}
