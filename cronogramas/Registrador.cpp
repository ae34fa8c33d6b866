/*
 * Turns the machine's control lines into signal samples, keeps them in the ring and, in
 * timing-diagram mode, draws them live. The installed hook hands each set of lines to tomaMuestra,
 * which updates the instruction text, then converts, stores and draws according to `situacion`.
 * What is visible is the intersection of the user's selection, the configuration mask and the mode
 * mask, so a change to any of them must be followed by calculaVisibles and a window restart.
 * Stored samples go to a file through almacenaBuffer, which holds on to them when writing fails.
 */
#include "cronogramas/Registrador.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "cronogramas/FicheroCronograma.h"
#include "cronogramas/RegistradorDatos.h"
#include "cronogramas/VistaCronograma.h"
#include "grafico/Ayuda.h"
#include "grafico/Colores.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Utilidades.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"

Registrador registrador;

using namespace datosRegistrador;

namespace {

constexpr const char* SIN_INSTRUCCION = "????";
constexpr int CICLO_MAXIMO = 1000;
// Colours of the marks: the end of an instruction, a sample of a brief fetch not drawn.
constexpr int COLOR_FIN_INSTRUCCION = CIAN;
constexpr int COLOR_SIN_DIBUJAR = ROJO;

// The same text up to its terminator, a to z and A to Z alike (both buffers hold `n` bytes, the
// text ending before the last): it stops at the first byte that differs in more than case.
bool igualSalvoMayusculas(const char* a, const char* b, std::size_t n) {
    // Reaching the terminator with no difference means equal; a shorter text differs at its own
    // terminator, so "MOV" and "MOVS" are not equal.
    for (std::size_t i = 0; i < n; ++i) {
        if (aMayuscula(a[i]) != aMayuscula(b[i])) return false;
        if (a[i] == '\0') return true;
    }
    return true;
}

void quitaTramos(ConjuntoSenales& c, const Tramo* tramos) {
    // The list ends at the first range without a start or at MAXIMO_TRAMOS, whichever comes first;
    // both ends of a range are removed.
    for (int i = 0; i < MAXIMO_TRAMOS && tramos[i].desde != NINGUNA; ++i)
        for (int s = tramos[i].desde; s <= tramos[i].hasta; ++s)
            c.quita(s);
}

} // namespace

void Registrador::reinicia() {
    actual.vacia();
    anterior.vacia();
    visibles.vacia();
    std::fill(std::begin(valoresBus), std::end(valoresBus), 0);
    primeraVisible = ultimaVisible = primeraPagina = ultimaPagina = senalesPagina = 0;
    primerCiclo = ultimoCiclo = cicloActual = 0;
    muestras.limpia();
    situacion = SITUACION_INACTIVO;
    pantallaMuestra = PANTALLA_CPU;
    configuracion = CONFIGURACION_0;
    retardoCiclo = 0;
    ventanaIniciada = 0;
    std::fill(std::begin(instruccion), std::end(instruccion), '\0');
    versionInstruccion_ = SIN_VERSION;
    fichero_.clear();
    pendiente_ = false;
    instruccionPendiente_ = false;
    // The masks read the screen and configuration set above, and calculaVisibles needs all three
    // sets, so it comes last.
    calculaMascaraModo(MODO_LENTO);
    calculaMascaraConfiguracion();
    seleccionaDefinidas(seleccion);
    // Starts from the 83 defined signals: compressing the five buses takes out their 48 lines and
    // leaves 35.
    seleccionaBuses(BUS_COMPRIMIDO, BUS_COMPRIMIDO, BUS_COMPRIMIDO, BUS_COMPRIMIDO, BUS_COMPRIMIDO);
    calculaVisibles();
    std::fill(std::begin(disparo), std::end(disparo), '\0');
    retardo = 0;
    contadorRetardo = 0;
}

// The hooks capture nothing and act on the global `registrador`, whichever object this is called
// on.
void Registrador::instala() {
    enganchesMaquina.instalaRegistrador([](const LineasControl& l) {
        if (!registrador.muestraSinEfecto(l)) registrador.tomaMuestra(l);
    });
    enganchesMaquina.instalaFinEjecucion([] { registrador.muestraInstruccionPendiente(); });
    estado.instalaAvisoVelocidad([](int v) { registrador.fijaVelocidad(v); });
}

// ---- Masks ------------------------------------------------------------------------------------

void Registrador::calculaMascaraConfiguracion() {
    seleccionaDefinidas(mascaraConfiguracion);
    // The first row that fits wins, so a row for one configuration must stand before the row of
    // the same screen that takes any configuration. With no row that fits, every defined signal
    // stays.
    for (const FilaMascaraConfiguracion& f : mascarasConfiguracion)
        if (f.pantalla == pantallaMuestra &&
            (f.configuracion == NINGUNA || f.configuracion == configuracion)) {
            quitaTramos(mascaraConfiguracion, f.quitadas);
            return;
        }
}

void Registrador::calculaMascaraModo(int modo) {
    seleccionaDefinidas(mascaraModo);
    for (const FilaMascaraModo& f : mascarasModo)
        if (f.modo == modo) {
            quitaTramos(mascaraModo, f.quitadas);
            return;
        }
}

void Registrador::seleccionaBuses(int direccion, int datos, int mswitchs, int leds, int impresora) {
    const int eleccion[NUMERO_BUSES] = {direccion, datos, mswitchs, leds, impresora};
    for (int b = 0; b < NUMERO_BUSES; ++b) {
        const DefinicionBus& bus = buses[b];
        // Any other choice leaves that bus as it was.
        if (eleccion[b] != BUS_COMPRIMIDO && eleccion[b] != BUS_EXPANDIDO) continue;
        const bool expande = eleccion[b] == BUS_EXPANDIDO;
        // Expanding the data bus sets byte 2 to 0xFF, which is signals 16 to 23, and removes
        // signal 25; compressing does the reverse. The bytes hold nothing but lines of that bus,
        // so they can be written whole.
        for (int i = 0; i < bus.octetos; ++i)
            seleccion.byte(bus.primerOcteto + i).fija(expande ? 0xFF : 0x00);
        if (expande)
            seleccion.quita(bus.senal);
        else
            seleccion.pone(bus.senal);
    }
}

void Registrador::calculaVisibles() {
    visibles = seleccion & mascaraConfiguracion & mascaraModo;
}

// The mask stored with a diagram is never empty: with nothing visible it falls back to the defined
// signals with every bus compressed.
ConjuntoSenales Registrador::mascaraFichero() const {
    if (visibles != ConjuntoSenales()) return visibles;
    ConjuntoSenales m = definidas();
    for (const DefinicionBus& bus : buses) {
        for (int i = 0; i < bus.octetos; ++i)
            m.byte(bus.primerOcteto + i).fija(0);
        m.pone(bus.senal);
    }
    return m;
}

// ---- One sample -------------------------------------------------------------------------------

void Registrador::tomaMuestra(const LineasControl& lineas) {
    // Runs before the abort test and in every situation, so the kept text follows the machine even
    // when nothing is recorded.
    actualizaInstruccion(lineas);
    if (estado.abortar() != 0) return;
    if (situacion == SITUACION_CRONOGRAMAS) {
        guardaMuestra(lineas);
        // Must follow guardaMuestra: converting the sample may find a new configuration, which
        // changes the visible signals and drops the window.
        if (ventanaIniciada == 0) iniciaVentana();
        dibujaMuestra();
    } else if (situacion == SITUACION_GRABANDO) {
        guardaMuestra(lineas);
    }
}

void Registrador::actualizaInstruccion(const LineasControl& lineas) {
    const char* m = lineas.mnemonico();
    // The mark is drawn while `instruccion` still holds the previous text, because it stands for
    // the change from a known instruction to none.
    if (situacion == SITUACION_CRONOGRAMAS && ventanaIniciada == 1 && std::strcmp(m, SIN_INSTRUCCION) == 0 &&
        std::strcmp(instruccion, SIN_INSTRUCCION) != 0)
        vistaCronograma.dibujaMarca(cicloActual, primerCiclo, COLOR_FIN_INSTRUCCION);
    // Nearly every sample carries the text already kept, byte for byte (both are zero-padded):
    // the whole buffers compare at once, and only a change goes on to the case-blind test.
    static_assert(LONGITUD_INSTRUCCION == LineasControl::LONGITUD_MNEMONICO);
    if (mismoTexto(m, instruccion)) {
        versionInstruccion_ = lineas.versionMnemonico();
        return;
    }
    // A text that differs only in case is kept as it was, and is not this version's.
    if (igualSalvoMayusculas(m, instruccion, LONGITUD_INSTRUCCION)) return;
    // The lines' text is zero-padded to the buffer's size: one fixed-size copy keeps it so.
    std::memcpy(instruccion, m, LONGITUD_INSTRUCCION - 1);
    // The copy leaves out the last byte, so the text is terminated whatever the source holds.
    instruccion[LONGITUD_INSTRUCCION - 1] = '\0';
    versionInstruccion_ = lineas.versionMnemonico();
    if (estado.muestraInstruccion() != 1) return;
    // A fast run outside timing-diagram mode paints nothing while it goes: the box shows the
    // last text once the run has ended.
    if (estado.modoCronogramas() == 0 && estado.modoActual() == NIVEL_NINGUNO) {
        instruccionPendiente_ = true;
        return;
    }
    // The text about to be painted is the newest, so nothing is left for the end of the run.
    instruccionPendiente_ = false;
    vistaCronograma.escribeInstruccion(instruccion);
}

void Registrador::muestraInstruccionPendiente() {
    if (!instruccionPendiente_) return;
    // Cleared even when the box is switched off, so an old text does not turn up after a later
    // run.
    instruccionPendiente_ = false;
    if (estado.muestraInstruccion() == 1) vistaCronograma.escribeInstruccion(instruccion);
}

void Registrador::compruebaConfiguracion(const LineasControl& lineas) {
    // Bit 4 is the screen and bits 5 to 7 the configuration: 0x50 gives screen 1 and configuration
    // 2.
    const int octeto7 = lineas.octeto(7).valor();
    const int p = (octeto7 >> 4) & 1;
    const int c = octeto7 >> 5;
    if (p == pantallaMuestra && c == configuracion) return;
    pantallaMuestra = p;
    configuracion = c;
    calculaMascaraConfiguracion();
    calculaVisibles();
    reiniciaVentana();
}

// Builds `actual` from the lines and refreshes the bus values. A configuration without a map
// leaves the sample empty and the bus values as they were, yet guardaMuestra can still store that
// empty sample.
void Registrador::convierteMuestra(const LineasControl& lineas) {
    actual.vacia();
    compruebaConfiguracion(lineas);
    // Lines 61 to 63 may hold 5 to 7, which no configuration is: those lines feed nothing.
    if (configuracion >= NUMERO_CONFIGURACIONES) return;
    const auto& porOcteto = mapaOctetos.mascara[configuracion];
    uint64_t bajo = static_cast<uint64_t>(lineas.octeto(0).valor()) |
                    static_cast<uint64_t>(lineas.octeto(1).valor()) << 8 |
                    static_cast<uint64_t>(lineas.octeto(2).valor()) << 16;
    uint32_t alto = 0;
    // The other bytes go through a table indexed by the byte's whole value, one lookup per byte
    // instead of one per line; the results are joined with OR, so no byte erases what another has
    // set.
    for (int o = OCTETOS_IGUALES; o < static_cast<int>(LineasControl::NUMERO_OCTETOS); ++o) {
        const MascaraOcteto& m = porOcteto[o][lineas.octeto(static_cast<unsigned>(o)).valor()];
        bajo |= m.bajo;
        alto |= m.alto;
    }
    actual.fijaPalabras(bajo, alto);
    // The bus values travel on the lines while their bus line is set.
    // (Lines 56 to 59 are the low half of byte 7.)
    for (unsigned conValor = static_cast<unsigned>(lineas.octeto(7).valor()) & 0x0F; conValor != 0;
         conValor &= conValor - 1) {
        // Each turn takes the lowest set bit and the loop step clears it: 1010 in binary visits
        // LINEA_BUS_DIR + 1, then + 3, and ends.
        const int l = static_cast<int>(LINEA_BUS_DIR) + std::countr_zero(conValor);
        switch (mapaLineas.copia[configuracion][l]) {
        case COPIA_DIRECCION:
            valoresBus[VALOR_DIRECCION] = static_cast<uint8_t>(lineas.octeto(0).valor());
            valoresBus[VALOR_DIRECCION + 1] = static_cast<uint8_t>(lineas.octeto(1).valor());
            break;
        case COPIA_DATOS:
            valoresBus[VALOR_DATOS] = static_cast<uint8_t>(lineas.octeto(2).valor());
            break;
        case COPIA_MSWS:
            valoresBus[VALOR_MSWS] = static_cast<uint8_t>(lineas.octeto(5).valor());
            break;
        // Micro-switches and printer data both arrive on byte 5; the configuration's map decides
        // which of the two the line announces.
        case COPIA_IMPRESORA:
            valoresBus[VALOR_IMPRESORA] = static_cast<uint8_t>(lineas.octeto(5).valor());
            break;
        case COPIA_LEDS:
            valoresBus[VALOR_LEDS] = static_cast<uint8_t>(lineas.octeto(6).valor());
            break;
        case SIN_COPIA:
            break;
        }
    }
}

// Tests the sample in `actual`, so it must follow convierteMuestra. Pattern bytes other than '0'
// and '1' accept either state; the all-zero pattern left by reinicia is met by any sample.
int Registrador::cumpleDisparo() const {
    for (int i = 0; i < ConjuntoSenales::NUMERO_SENALES; ++i) {
        if (disparo[i] == '1' && actual.prueba(i) == 0) return 0;
        if (disparo[i] == '0' && actual.prueba(i) != 0) return 0;
    }
    return 1;
}

void Registrador::repintaEstado() const {
    ayuda.pinta();
}

// Unarmed, every sample is stored. Armed, samples are stored up to and including the one that
// meets the trigger, then `retardo` more: with a delay of 3 the ring ends with the trigger sample
// and the three after it. Later samples are still converted, so the live drawing goes on, but the
// ring stays frozen.
void Registrador::guardaMuestra(const LineasControl& lineas) {
    convierteMuestra(lineas);
    if (estado.disparoArmado() == 0) {
        muestras.mete(actual);
    } else if (estado.disparado() == 0) {
        muestras.mete(actual);
        if (cumpleDisparo() == 1) {
            estado.disparado() = 1;
            repintaEstado();
            if (retardo == 0) {
                estado.capturaFinalizada() = 1;
                repintaEstado();
            } else {
                contadorRetardo = 0;
            }
        }
    } else if (estado.capturaFinalizada() == 0 && retardo != 0 && retardo > contadorRetardo) {
        muestras.mete(actual);
        ++contadorRetardo;
        if (contadorRetardo == retardo) {
            // With a delay of 999 the capture ends just as the trigger sample has become the
            // oldest of the 1000 kept.
            estado.capturaFinalizada() = 1;
            repintaEstado();
        }
    }
}

// ---- The live window --------------------------------------------------------------------------

void Registrador::iniciaVentana() {
    primerCiclo = cicloActual = 0;
    ultimoCiclo = CICLOS_POR_VENTANA;
    if (iniciaPagina()) {
        preparaVentana();
        ventanaIniciada = 1;
        return;
    }
    muestraMensaje(SIN_SENALES);
    // With no signal to draw the run is stopped, and the window stays unstarted, so dibujaMuestra
    // does nothing.
    estado.abortar() = 1;
}

// Answering 0 skips the drawing only: the sample may already be in the ring, and since cicloActual
// and `anterior` do not move, the next drawn sample takes this same cycle.
int Registrador::compruebaModo() const {
    if (estado.instruccionCompleta() == 0 && estado.modoActual() == NIVEL_REGISTROS &&
        estado.modoEjecucion() == MODO_REGISTROS) {
        vistaCronograma.dibujaMarca(cicloActual, primerCiclo, COLOR_SIN_DIBUJAR);
        return 0;
    }
    return 1;
}

void Registrador::dibujaMuestra() {
    if (ventanaIniciada != 1 || compruebaModo() == 0) return;
    retarda(retardoCiclo.load(std::memory_order_relaxed));
    // Tested before the scroll below, because a window that has scrolled to cycles 975 to 999 has
    // its end at 1000 too and would otherwise move on.
    if (cicloActual == CICLO_MAXIMO) {
        // The cycle numbers restart at 0 on a fresh window.
        primerCiclo = cicloActual = 0;
        ultimoCiclo = CICLOS_POR_VENTANA;
        preparaVentana();
    }
    // The end is exclusive: window 0 to 25 shows cycles 0 to 24. At cycle 25 the plot shifts and
    // the window becomes 1 to 26, with the new cycle in the last column. The limits must move
    // before dibujaCiclo, which places the cycle relative to primerCiclo.
    if (cicloActual == ultimoCiclo) {
        vistaCronograma.desplaza();
        vistaCronograma.dibujaCicloNuevo(cicloActual);
        ++primerCiclo;
        ++ultimoCiclo;
    }
    dibujaCiclo();
    ++cicloActual;
    // Comes after the drawing, which needs both samples to find the changes.
    anterior = actual;
}

// Paints nothing: the next sample taken in timing-diagram mode lays the window out again from
// cycle 0 and the first page, with an empty set as the previous sample.
void Registrador::reiniciaVentana() {
    ventanaIniciada = 0;
    anterior.vacia();
}

void Registrador::reiniciaCiclosPagina() {
    primerCiclo = cicloActual;
    // Cycle numbers carry on across a page change, cut at 1000: from cycle 40 the window is 40 to
    // 65, from 990 only 990 to 1000. At 1000 nothing would be left, so counting restarts at 0.
    ultimoCiclo = std::min(primerCiclo + CICLOS_POR_VENTANA, CICLO_MAXIMO);
    if (primerCiclo == ultimoCiclo) {
        primerCiclo = cicloActual = 0;
        ultimoCiclo = CICLOS_POR_VENTANA;
    }
    preparaVentana();
}

void Registrador::muestraSenalesSiguientes() {
    // The window is tested first, so the page does not move before iniciaPagina has set its limits
    // for the present visible signals.
    if (ventanaIniciada == 0 || !avanzaPagina()) return;
    reiniciaCiclosPagina();
}

void Registrador::muestraSenalesAnteriores() {
    if (ventanaIniciada == 0 || !retrocedePagina()) return;
    reiniciaCiclosPagina();
}

// ---- Commands ---------------------------------------------------------------------------------

void Registrador::fijaVelocidad(int v) {
    // Speed 31 gives no delay and speed 1 gives 990. Relaxed order is enough because the number
    // stands alone and announces no other data.
    retardoCiclo.store((31 - v) * 33, std::memory_order_relaxed);
}

void Registrador::fijaModoEjecucion(int modo) {
    calculaMascaraModo(modo);
    calculaVisibles();
    reiniciaVentana();
}

void Registrador::fijaBuses(int direccion, int datos, int mswitchs, int leds, int impresora) {
    seleccionaBuses(direccion, datos, mswitchs, leds, impresora);
    calculaVisibles();
    reiniciaVentana();
}

bool Registrador::almacenaGrabacion() {
    // Having nothing to store counts as success, so the caller may go on.
    if (situacion != SITUACION_GRABANDO && !pendiente_) return true;
    return almacenaBuffer(3, FICHERO_POR_DEFECTO);
}

bool Registrador::cambiaModo(int operacion) {
    if (operacion == 0) {
        // An unsaved recording is written before the ring is emptied; if that fails, the mode
        // change is refused and the samples stay.
        if (!almacenaGrabacion()) return false;
        pantalla.imprime("+C: Iniciamos modo Cronogramas", 0);
        muestras.limpia();
        reiniciaVentana();
        situacion = SITUACION_CRONOGRAMAS;
        return true;
    }
    if (operacion == 1 && situacion == SITUACION_CRONOGRAMAS) {
        pantalla.imprime("-C: Abandonamos modo Cronogramas", 0);
        // Must come before the situation changes, since almacenaBuffer stores only in
        // timing-diagram mode, while recording or with a store pending. After a failure the mode
        // is left all the same, and `pendiente_` lets a later call try again.
        almacenaBuffer(3, FICHERO_POR_DEFECTO);
        situacion = SITUACION_INACTIVO;
    }
    return true;
}

// Operation 2 starts a fresh recording, 3 stores the ring under `nombre`, and any other does
// nothing and answers true. Only a failed write answers false.
bool Registrador::almacenaBuffer(int operacion, const std::string& nombre) {
    if (operacion == 2) {
        muestras.limpia();
        pendiente_ = false;
        if (situacion != SITUACION_CRONOGRAMAS) situacion = SITUACION_GRABANDO;
        return true;
    }
    if (operacion != 3) return true;
    if (situacion != SITUACION_CRONOGRAMAS && situacion != SITUACION_GRABANDO && !pendiente_) return true;
    // Recording stops before the write is tried, so a failed store adds no more samples to those
    // waiting.
    if (situacion == SITUACION_GRABANDO) situacion = SITUACION_ALMACENADO;
    if (estado.disparoArmado() != 0) activaDisparo(0);
    // An empty ring writes no file, so one already there under that name is kept.
    if (muestras.estaVacio()) {
        pendiente_ = false;
        return true;
    }
    // The ring is emptied only once its samples are safely in the file.
    if (!FicheroCronograma::escribeFichero(
            nombre, FicheroCronograma::componeCronograma(mascaraFichero(), muestras))) {
        pantalla.imprime(NO_SE_PUEDE_ABRIR, 0);
        pendiente_ = true;
        return false;
    }
    muestras.limpia();
    pendiente_ = false;
    fichero_ = nombre;
    return true;
}

// Answers 1 only when the trigger has been armed. Arming clears the two progress flags so that
// guardaMuestra starts by waiting for the pattern; a refusal for lack of conditions changes no
// state.
int Registrador::activaDisparo(int arma) {
    if (arma == 1) {
        if (estado.condicionesDisparo() != 1) {
            pantalla.imprime("No existen condiciones de disparo ", 0);
            pantalla.imprime("Active el Analizador y editelas", 0);
            return 0;
        }
        estado.disparoArmado() = 1;
        estado.disparado() = 0;
        estado.capturaFinalizada() = 0;
        repintaEstado();
        return 1;
    }
    // The fired and finished flags stay as they are; the next arming resets them.
    estado.disparoArmado() = 0;
    repintaEstado();
    return 0;
}
