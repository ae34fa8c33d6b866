// The analyser's diagram viewer (V and VER): a window of up to 25 cycles and a page of up to 15
// signals of the loaded diagram, moved along the cycles and pages by the cursor keys, with the
// scroll step, the zoom between two guides and its undoing.
#include <algorithm>
#include <cassert>

#include "cronogramas/Analizador.h"
#include "cronogramas/AnalizadorDatos.h"
#include "cronogramas/VistaCronograma.h"
#include "entrada/EntradaTeclado.h"
#include "grafico/Ayuda.h"
#include "grafico/CodigoTecla.h"
#include "grafico/LecturaArgumentos.h"

using argumentos::esSeparador;
using argumentos::soloSeparadores;

// VER arrives as "ER". Each character is read only after the one before it has matched, so a short
// text is not overrun.
int Analizador::visualiza(const char* resto) {
    const bool ver = resto[0] == 'E' && resto[1] == 'R' && (resto[2] == '\0' || esSeparador(resto[2]));
    if (!ver && !soloSeparadores(resto)) return avisaComandoErroneo();
    // Has to come before the window is set: with no samples ultimoCiclo would be 0 and the window
    // empty.
    if (muestras.estaVacio() || numMuestras < 1) {
        muestraMensaje(SIN_CRONOGRAMA);
        return 0;
    }
    primerCiclo = cicloActual = 0;
    // The end is exclusive: 40 samples open on cycles 0 to 24 with ultimoCiclo 25, and 12 samples
    // give 12.
    ultimoCiclo = std::min(numMuestras, static_cast<int>(CICLOS_POR_VENTANA));
    anchoVentana = ultimoCiclo;
    // A step wider than the window would jump over cycles: 20 on a window of 10 would leave ten
    // unseen.
    if (ciclosScroll > anchoVentana) {
        ciclosScroll = anchoVentana;
        vistaCronograma.escribeCiclosScroll(ciclosScroll);
    }
    if (!iniciaPagina()) {
        muestraMensaje(SIN_SENALES);
        return 0;
    }
    dibujaVentana();
    ayuda.muestraVisor();
    for (;;) {
        switch (entradaTeclado.leeTecla()) {
        case TECLA_ESC:
            return 0;
        case '+':
            incrementaCiclosScroll();
            break;
        case '-':
            decrementaCiclosScroll();
            break;
        case TECLA_ALT_G:
            activaGuias();
            // The guides put up their own help, so the viewer's is shown again once they are done.
            ayuda.muestraVisor();
            break;
        case TECLA_F1:
            muestraAyudaVisualizacion();
            break;
        case TECLA_INICIO:
            muestraComienzo();
            break;
        case TECLA_REPAG:
            muestraSenalesAnteriores();
            break;
        case TECLA_IZQUIERDA:
            muestraCiclosAnteriores();
            break;
        case TECLA_DERECHA:
            muestraCiclosSiguientes();
            break;
        case TECLA_FIN:
            muestraFinal();
            break;
        case TECLA_AVPAG:
            muestraSenalesSiguientes();
            break;
        case TECLA_SUPR:
            eliminaAmpliacion();
            break;
        default:
            break;
        }
    }
}

bool Analizador::ventanaValida() const {
    return 0 <= primerCiclo && primerCiclo < ultimoCiclo && ultimoCiclo <= numMuestras;
}

void Analizador::dibujaVentana() {
    // The layout divides by the window's width: an empty window is never laid out.
    assert(ventanaValida());
    // With NDEBUG defined the assert vanishes, and this return is what stops an empty window.
    if (!ventanaValida()) return;
    preparaVentana();
    // The member itself is the counter because calculaCiclo reads it; after the loop it stands at
    // ultimoCiclo, one past the window.
    for (cicloActual = primerCiclo; cicloActual < ultimoCiclo; ++cicloActual) {
        calculaCiclo();
        dibujaCiclo();
    }
}

void Analizador::calculaCiclo() {
    // Cycle 0 has no sample before it and gets an empty set. For a window starting at 30, anterior
    // comes from sample 29, although that one is not on show.
    anterior = cicloActual == 0 ? ConjuntoSenales() : muestras.lee(cicloActual - 1);
    actual = muestras.lee(cicloActual);
    for (const DefinicionBus& b : buses) {
        // A bus whose line is not set in this sample is skipped, so its entries in valoresBus keep
        // the bytes stored earlier.
        if (actual.prueba(b.senal) == 0) continue;
        for (int k = 0; k < b.octetos; ++k)
            valoresBus[b.valor + k] = static_cast<uint8_t>(actual.byte(b.primerOcteto + k).valor());
    }
}

// The end moves first and the start follows from the width. With 100 samples, window 60 to 85 and
// step 20, the end stops at 100 instead of 105 and the start becomes 75, so the last move is
// shorter but the window stays full.
void Analizador::muestraCiclosSiguientes() {
    if (ultimoCiclo >= numMuestras) return;
    ultimoCiclo = std::min(ultimoCiclo + ciclosScroll, numMuestras);
    primerCiclo = std::max(ultimoCiclo - anchoVentana, 0);
    anchoVentana = ultimoCiclo - primerCiclo;
    dibujaVentana();
}

// The mirror case fixes the start first: window 10 to 35 with step 20 stops at 0, not -10, and
// ends at 25.
void Analizador::muestraCiclosAnteriores() {
    if (primerCiclo <= 0) return;
    primerCiclo = std::max(primerCiclo - ciclosScroll, 0);
    ultimoCiclo = std::min(primerCiclo + anchoVentana, numMuestras);
    anchoVentana = ultimoCiclo - primerCiclo;
    dibujaVentana();
}

// The width is kept, so a zoom survives the jump: 40 to 45 becomes 0 to 5.
void Analizador::muestraComienzo() {
    if (primerCiclo <= 0) return;
    primerCiclo = 0;
    ultimoCiclo = std::min(anchoVentana, numMuestras);
    anchoVentana = ultimoCiclo - primerCiclo;
    dibujaVentana();
}

void Analizador::muestraFinal() {
    if (ultimoCiclo >= numMuestras) return;
    ultimoCiclo = numMuestras;
    primerCiclo = std::max(ultimoCiclo - anchoVentana, 0);
    anchoVentana = ultimoCiclo - primerCiclo;
    dibujaVentana();
}

// The window's width is the ceiling, so after a zoom to 5 cycles the step cannot be raised past 5.
void Analizador::incrementaCiclosScroll() {
    if (ciclosScroll >= anchoVentana) return;
    vistaCronograma.escribeCiclosScroll(++ciclosScroll);
}

void Analizador::decrementaCiclosScroll() {
    if (ciclosScroll <= 1) return;
    vistaCronograma.escribeCiclosScroll(--ciclosScroll);
}

void Analizador::eliminaAmpliacion() {
    // The width stays a whole window even when the diagram is shorter, so that + can raise the
    // scroll step up to it.
    anchoVentana = CICLOS_POR_VENTANA;
    // The window grows to the right from the zoomed start and is then pulled back if the diagram
    // ends. With 100 samples and a start of 90, the end is 100 and the start 75.
    ultimoCiclo = std::min(primerCiclo + CICLOS_POR_VENTANA, numMuestras);
    primerCiclo = std::max(ultimoCiclo - CICLOS_POR_VENTANA, 0);
    dibujaVentana();
}

// When there is no further page, avanzaPagina answers false and the redraw is spared; the cycles
// shown stay the same either way.
void Analizador::muestraSenalesSiguientes() {
    if (avanzaPagina()) dibujaVentana();
}

void Analizador::muestraSenalesAnteriores() {
    if (retrocedePagina()) dibujaVentana();
}

void Analizador::activaGuias() {
    VistaCronograma& v = vistaCronograma;
    v.iniciaGuias();
    ayuda.muestraGuias();
    for (bool sigue = true; sigue;) {
        switch (entradaTeclado.leeTecla()) {
        case TECLA_IZQUIERDA:
            v.mueveGuia(0);
            break;
        case TECLA_DERECHA:
            v.mueveGuia(1);
            break;
        case TECLA_INICIO:
            v.mueveGuia(2);
            break;
        case TECLA_FIN:
            v.mueveGuia(3);
            break;
        case TECLA_INTRO:
            amplia();
            sigue = false;
            break;
        case TECLA_ESC:
            dibujaVentana();
            sigue = false;
            break;
        default:
            break;
        }
    }
    // Released only here, after the loop, because amplia still asks for the cycles of both guides.
    v.liberaGuias();
}

void Analizador::amplia() {
    const int d1 = vistaCronograma.cicloPrimeraGuia();
    const int d2 = vistaCronograma.cicloSegundaGuia();
    // Both guides count from the old start, so the end must be set before primerCiclo moves.
    // Window 20 to 45 with guides at 3 and 8 gives 23 to 28; in the other order the end would be
    // 31.
    ultimoCiclo = primerCiclo + d2;
    primerCiclo += d1;
    anchoVentana = std::max(ultimoCiclo - primerCiclo, 1);
    // The step is cut to the zoomed width and stays so: eliminaAmpliacion widens the window again
    // but does not restore the former step.
    if (ciclosScroll > anchoVentana) {
        ciclosScroll = anchoVentana;
        vistaCronograma.escribeCiclosScroll(ciclosScroll);
    }
    dibujaVentana();
}

void Analizador::muestraAyudaVisualizacion() {
    muestraCuadroHastaEsc(118, 70, 522, 320, datosAnalizador::AYUDA_VISOR,
                          datosAnalizador::LINEAS_AYUDA_VISOR);
    // The help box lies over the diagram and is not removed by muestraCuadroHastaEsc, so the
    // window is drawn again.
    dibujaVentana();
}
