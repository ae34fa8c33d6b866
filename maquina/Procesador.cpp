// The run of a program, the work between instructions, the micro-program sequencer with its
// stepping waits, and the step after every micro-operation that rebuilds the control lines.
#include "maquina/Procesador.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "entrada/BuzonTeclas.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/Espera.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "grafico/Utilidades.h"
#include "maquina/CablesProcesador.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Pic.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

constinit Procesador procesador;

namespace {

// The printers' clock divider after a run.
constexpr int DIVISOR_IMPRESORAS = 5;

// The text between two instructions as the CPU keeps it, zero-padded: set with one move.
constexpr std::array<char, Procesador::LONGITUD_MNEMONICO> SIN_MNEMONICO_RELLENO = [] {
    std::array<char, Procesador::LONGITUD_MNEMONICO> t{};
    for (std::size_t i = 0; Procesador::SIN_MNEMONICO[i] != '\0'; ++i)
        t[i] = Procesador::SIN_MNEMONICO[i];
    return t;
}();

} // namespace

// ---- Control state -------------------------------------------------------------------------------

void Procesador::fijaMnemonico(const char* texto) {
    // Upper-cased here, once: every other text that reaches it (the decoder's tables, the
    // operands' names and hexadecimal digits) is upper case already.
    static_assert(LONGITUD_MNEMONICO == LineasControl::LONGITUD_MNEMONICO);
    if (texto == SIN_MNEMONICO)
        std::memcpy(mnemonico_, SIN_MNEMONICO_RELLENO.data(), LONGITUD_MNEMONICO);
    else
        LineasControl::copiaEnMayusculas(mnemonico_, texto);
    mnemonicoCambiado_ = 1;
}

void Procesador::fijaFase(const char* texto) {
    estado.fijaFase(texto);
}

// ---- The run -------------------------------------------------------------------------------------

void Procesador::ejecuta(unsigned n) {
    unsigned cuenta = n == 0 ? CUENTA_SIN_LIMITE : n;
    modoElegido_ = estado.modoEjecucion();
    // Timing-diagram runs go at display level 4; the chosen mode comes back at the end.
    if (estado.modoCronogramas() == 1) {
        estado.modoEjecucion() = MODO_RAPIDO;
        estado.modoActual() = NIVEL_NINGUNO;
    }
    estado.aplicaModo();
    for (PuestoDispositivo p :
         {PUESTO_PIC, PUESTO_IMP_PARAL, PUESTO_DMA, PUESTO_HAND, PUESTO_IMP_SERIE, PUESTO_USART})
        enganchesMaquina.muestraLineas(p);
    teclado.activaTeclasDirectas();
    ayuda.muestraEjecucion();
    estado.codigoError() = 0;

    // A stop request, an error or the end of the count ends the run between two instructions.
    while (estado.codigoError() == 0 && estado.abortar() == 0 && cuenta != 0) {
        ejecutaInstruccion();
        if (n != 0) --cuenta;
    }

    ciclosOciosos();
    espera.encola();
    estado.modoActual() = modoElegido_;
    estado.modoEjecucion() = modoElegido_;
    terminaEjecucion();
}

void Procesador::ejecutaInstruccion() {
    estado.operandoPalabra() = 0;
    estado.direccionDirecta() = 0;
    estado.limpiaBuses() = LIMPIA_NADA;
    estado.cicloInta() = INTA_NINGUNO;
    estado.segundoOcteto() = 0;
    // Only the keyboard thread sets the request; clearing it needs no full fence.
    estado.cambioPantalla().store(0, std::memory_order_release);
    const int nivel = estado.modoActual();
    estado.animaBuses() = (nivel == NIVEL_PERIFERICOS || nivel == NIVEL_LINEAS) ? 0 : 1;
    fijaFase(FASE_BUSQUEDA);

    buscaInstruccion();
    interpretaCodigo();
    // An unrecognised code ends the instruction at once: no gap work after it.
    if (estado.codigoError() != 0) return;

    enganchesMaquina.fijaTextoDecodificador(SIN_MNEMONICO);
    fijaMnemonico(SIN_MNEMONICO);
    if (estado.modoActual() == NIVEL_NINGUNO) espera.encola();
    if (estado.cambioPantalla() == 1) {
        tablaElementos.cambiaPantalla(estado.pantalla() == PANTALLA_CPU ? PANTALLA_PERIFERICOS
                                                                        : PANTALLA_CPU);
        estado.cambioPantalla() = 0;
        ayuda.pinta();
    }
    // In the same gap, first the DMA controller's transfer, then the interrupt.
    if (concedeBusAhora()) cedeBus();
    if (pic.intr() != 0 && registroF.bandera(BANDERA_I) != 0) atiendeInterrupcion();
}

void Procesador::codigoDesconocido() {
    char texto[64];
    std::snprintf(texto, sizeof texto, FORMATO_CODIGO_DESCONOCIDO, static_cast<unsigned>(registroIR.valor()));
    pantalla.imprime(texto, 0);
    estado.codigoError() = 1;
}

bool Procesador::quedaTrabajoPerifericos() {
    // Only work that the clock moves on: it steps the parallel printer outside configuration 4,
    // and the serial port and serial printer exist only in configuration 4. A serial device left
    // busy by a change of configuration never finishes, and is not waited for.
    if (estado.configuracion() != CONFIGURACION_4)
        return enganchesMaquina.tienePendientes(PUESTO_IMP_PARAL) != 0;
    return enganchesMaquina.tienePendientes(PUESTO_IMP_SERIE) != 0 ||
           enganchesMaquina.tienePendientes(PUESTO_USART) != 0 ||
           enganchesMaquina.transmitiendo(PUESTO_IMP_SERIE) != 0;
}

void Procesador::ciclosOciosos() {
    // The printers and the serial link finish with idle bus cycles, one paced wait each. After a
    // stop request they get a bounded number more, so that Esc always ends the run.
    int margen = CICLOS_OCIOSOS_TRAS_PARADA;
    while (quedaTrabajoPerifericos()) {
        if (estado.abortar() != 0 && margen-- <= 0) break;
        fijaMicroprograma(plantillaOciosa, argumentosOciosos);
        ejecutaMicroprograma(0);
        espera.encola();
    }
}

void Procesador::terminaEjecucion() {
    teclado.desactivaTeclasDirectas();
    // What the hot keys asked for during the run, before the picture is repainted.
    ejecutaBuzon();
    fijaMnemonico(SIN_MNEMONICO);
    estado.modoActual() = NIVEL_COMPLETO;
    // In fast and timing-diagram runs every memory access cleared the windows' marks without
    // drawing; marked again, the repaint shows the windows where the CPU left them, with the bytes
    // it wrote.
    memoria.fijaBloque1(memoria.direccionBloque1());
    memoria.marcaDireccion(memoria.direccionBloque2());
    tablaElementos.pintaCajas();
    tablaElementos.pintaFlechas();
    tablaElementos.pintaBuses();
    estado.abortar() = 0;
    relojPerifericos.pasoCiclo() = PASO_APAGADO;
    estado.pasoInstruccion() = PASO_APAGADO;
    estado.continuaInstruccion() = 0;
    estado.continuaCiclo() = 0;
    estado.animaBuses() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
    enganchesMaquina.fijaDivisor(PUESTO_IMP_SERIE, DIVISOR_IMPRESORAS);
    enganchesMaquina.fijaDivisor(PUESTO_IMP_PARAL, DIVISOR_IMPRESORAS);
    ayuda.muestraMonitor();
    enganchesMaquina.finEjecucion();
}

// ---- The sequencer -------------------------------------------------------------------------------

void Procesador::esperaContinuacion(std::atomic<int>& continua) {
    for (;;) {
        ejecutaBuzonEnEspera();
        if (continua.load() != 0 || estado.abortar() != 0) break;
        retarda(1);
    }
    avisaDetenido(false);
}

void Procesador::cabeceraFase() {
    if (estado.pasoInstruccion() != PASO_PRIMERO) {
        esperaContinuacion(estado.continuaInstruccion());
        if (estado.abortar() != 0)
            estado.pasoInstruccion() = PASO_APAGADO;
        else
            estado.continuaInstruccion() = 0;
    }
    const int n = estado.pasoInstruccion();
    const char* sufijo = (n == 1 || n == 3) ? SUFIJO_ER : SUFIJO_O;
    estado.pasoInstruccion() = n + 1;
    if (estado.abortar() == 0) {
        char cabecera[48];
        std::snprintf(cabecera, sizeof cabecera, FORMATO_CABECERA_FASE, n, sufijo);
        pantalla.imprime(cabecera, COLOR_CABECERA_FASE);
        pantalla.imprime(estado.fase(), 0);
        // The current colour for the handlers' texts that follow.
        pantalla.escribe(TEXTO_TRAS_FASE, COLOR_TEXTOS_PASO);
    }
    if (estado.abortar() != 0)
        estado.pasoInstruccion() = PASO_APAGADO;
    else
        estado.continuaInstruccion() = 0;
}

void Procesador::ejecutaMicroprograma(unsigned primeroDeInstruccion) {
    if (estado.pasoInstruccion() != PASO_APAGADO && primeroDeInstruccion == 1) cabeceraFase();

    // The lists are set between micro-programs only: no handler, hot-key action or wait inside
    // the loop sets them, so they are read once.
    const uint32_t* const codigos = codigos_;
    const uint32_t* const argumentos = argumentos_;
    for (unsigned i = 0; codigos != nullptr && codigos[i] != 0; ++i) {
        const FilaMicrooperacion& fila = filaMicrooperacion(codigos[i]);
        fila.ejecuta(*this, argumentos != nullptr ? argumentos[i] : 0);
        trasMicrooperacion(fila);
        ejecutaBuzon();

        // The cycle step: one clock count, and while stepping by micro-operation the wait for F7.
        int& pasoCiclo = relojPerifericos.pasoCiclo();
        if (pasoCiclo == 0) continue;
        if (estado.breveCiclo() == 1) {
            const int n = pasoCiclo;
            relojPerifericos.pasoCiclo() = n + 1;
            if (estado.abortar() == 0) {
                char texto[32];
                std::snprintf(texto, sizeof texto, FORMATO_CICLO_FINALIZADO, n);
                pantalla.imprime(texto, 0);
            }
        }
        esperaContinuacion(estado.continuaCiclo());
        if (estado.abortar() != 0)
            relojPerifericos.pasoCiclo() = PASO_APAGADO;
        else
            estado.continuaCiclo() = 0;
    }

    if (estado.limpiaBuses() == LIMPIA_FONDOS) limpiaBuses();
}

void Procesador::decodificaCodigo() {
    if (estado.instruccionCompleta() == 1) {
        decodifica();
        return;
    }
    estado.modoActual() = NIVEL_COMPLETO;
    decodifica();
    estado.modoActual() = NIVEL_REGISTROS;
}

void Procesador::cicloOcioso() {
    relojPerifericos.pasoCiclo() = PASO_APAGADO;
}

void Procesador::limpiaBuses() {
    const int repinta = estado.repintaTodo();
    const int anima = estado.animaBuses();
    estado.repintaTodo() = 1;
    estado.animaBuses() = 1;
    fondoCpu3.pinta();
    cablesProcesador.repintaBus(BUS_DX_DATOS);
    fondoCpu2.pinta();
    cablesProcesador.repintaBus(BUS_IP_DIRECCION);
    fondoCpu1.pinta();
    cablesProcesador.repintaBus(BUS_IP_DATOS);
    estado.repintaTodo() = repinta;
    estado.animaBuses() = anima;
    estado.limpiaBuses() = LIMPIA_NADA;
}

// ---- The step after every micro-operation -----------------------------------------------------

void Procesador::lineaSeleccion(uint8_t puerto, bool activa) {
    // Each device's chip select, when the configuration wires it: the interrupt controller CS0,
    // the timer CS1, the parallel, handshake or serial port CS2, the DMA controller CS3.
    const DispositivoMapa d = MapaPuertos::dispositivo(puerto);
    if (d == DISPOSITIVO_NINGUNO || !MapaPuertos::cableado(d, estado.configuracion())) return;
    const unsigned linea = MapaPuertos::rango(d).lineaSeleccion;
    if (activa)
        lineasControl.pone(linea);
    else
        lineasControl.quita(linea);
}

void Procesador::acumuladorEnLineas(LineasControl& lineas) {
    if (puertoValido() && MapaPuertos::dispositivo(registroRI.bajo()) != DISPOSITIVO_NINGUNO)
        lineas.octeto(2) = estado.byteAlto() == 1 ? registroAX.alto() : registroAX.bajo();
}

inline void Procesador::trasMicrooperacion(const FilaMicrooperacion& fila) {
    LineasControl& lineas = lineasControl;

    if (mnemonicoCambiado_ == 1) {
        // Upper case since it was set: one move of the whole buffer.
        lineas.tomaMnemonico(mnemonico_);
        mnemonicoCambiado_ = 0;
    }

    // The lines of the code just run.
    if (fila.lineas != nullptr) fila.lineas(*this, lineas);

    // Byte 7 rebuilt whole in one write (no code's lines touch it): the configuration in lines 61
    // to 63, the screen in line 60, the two buses in lines 56 and 57, lines 58 and 59 cleared
    // for the devices that follow.
    static_assert(LINEA_PANTALLA / 8 == 7 && LINEA_BUS_DIR / 8 == 7 && LINEA_BUS_DAT / 8 == 7);
    unsigned octeto7 = static_cast<unsigned>(estado.configuracion() * 32) & 0xFF;
    if (estado.pantalla() != PANTALLA_CPU) octeto7 |= 1u << (LINEA_PANTALLA % 8);
    if (busesDireccionCpu.algunoEncendido()) octeto7 |= 1u << (LINEA_BUS_DIR % 8);
    if (busesDatosCpu.algunoEncendido()) octeto7 |= 1u << (LINEA_BUS_DAT % 8);
    lineas.octeto(7) = octeto7;

    // The clock's line, then every device's in their fixed order; a later writer of a shared line
    // wins. Then the recorder's sample.
    relojPerifericos.actualizaLinea();
    enganchesMaquina.actualizaLineas();
    enganchesMaquina.tomaMuestra(lineas);
}
