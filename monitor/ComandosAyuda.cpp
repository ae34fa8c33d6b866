// H, HELP and F1: the command list and the box each key opens over it; the editors' key-help
// boxes.
#include <cstdio>

#include "cronogramas/Registrador.h"
#include "entrada/EntradaTeclado.h"
#include "grafico/Ayuda.h"
#include "grafico/CodigoTecla.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/LecturaArgumentos.h"
#include "grafico/Pantalla.h"
#include "monitor/Monitor.h"
#include "monitor/PantallasAyuda.h"
#include "monitor/Presentacion.h"

namespace pa = pantallasAyuda;

namespace {
constexpr int SOLIDA = 1;
constexpr int FUENTE = 2;
constexpr int HORIZONTAL = 0;

void cajaAyuda(const int (&c)[4]) {
    cuadro3D.encola(c[0], c[1], c[2], c[3], pa::COLOR_CAJA, BLANCO, SOLIDA, pa::PROFUNDIDAD);
}

void textoAyuda(int x, int y, const char* texto) {
    escribe.encola(x, y, BLANCO, FUENTE, HORIZONTAL, pa::TAMANO_TEXTO, texto);
}
void textoAyuda(const LineaAyuda& t) {
    textoAyuda(t.x, t.y, t.texto);
}

void dibujaLista() {
    cajaAyuda(pa::CAJA_LISTA);
    textoAyuda(pa::CABECERA_LISTA);
    for (int i = 0; i < pa::NUMERO_LINEAS_LISTA; ++i)
        textoAyuda(pa::LINEAS_LISTA[i]);
    textoAyuda(pa::PIE_LISTA);
}

// The first table entry for a key wins. Null means the key opens no box, and the caller then just
// draws the list again.
const CuadroAyuda* cuadroDeTecla(int tecla) {
    for (int i = 0; i < pa::NUMERO_CUADROS; ++i)
        if (pa::CUADROS[i].tecla == tecla) return &pa::CUADROS[i];
    return nullptr;
}

void dibujaCuadro(const CuadroAyuda& c) {
    cajaAyuda(pa::MARCO_FORMATO);
    textoAyuda(pa::SALIDA_FORMATO);
    // A zero third coordinate marks an entry with no box of its own: its texts go straight onto
    // the outer frame.
    if (c.caja[2] != 0) cajaAyuda(c.caja);
    for (int i = 0; i < c.numero; ++i)
        textoAyuda(c.textos[i]);
    // The credits are read from the presentation template, not copied here; credit k sits k steps
    // below the first.
    if (c.creditos)
        for (int k = 0; k < NUMERO_CREDITOS; ++k)
            textoAyuda(pa::X_CREDITOS, pa::Y_CREDITOS + pa::PASO_CREDITOS * k,
                       plantillaPresentacion.textos[PRIMER_CREDITO + k].texto);
}

void esperaEsc() {
    while (entradaTeclado.leeTecla() != TECLA_ESC) {
    }
}

// The word after H: nothing, or ELP, each followed by nothing but blanks and commas.
bool argumentoAyudaValido(const char* resto) {
    // The command letter is already gone, so HELP arrives as "ELP". The comparison stops at the
    // first mismatch, so a short rest such as "E" is not read past its terminator. A rest that
    // starts with a blank skips this test, so "H ELP" is refused below.
    if (*resto != '\0' && !argumentos::esSeparador(*resto)) {
        if (resto[0] != 'E' || resto[1] != 'L' || resto[2] != 'P') return false;
        resto += 3;
    }
    return argumentos::soloSeparadores(resto);
}
} // namespace

int Monitor::muestraAyuda(const char* resto) {
    if (!argumentoAyudaValido(resto)) {
        avisaComandoErroneo();
        return 0;
    }
    // Each pass draws the list again, whether a box was just closed or the key opened none. ESC
    // inside a box returns here; ESC at the list leaves.
    for (;;) {
        dibujaLista();
        int tecla = entradaTeclado.leeTecla();
        // Letters match in either case: 'a' (97) becomes 'A' (65). The range runs to '~', so '{'
        // also turns into '['.
        if (tecla >= 'a' && tecla <= '~') tecla -= 'a' - 'A';
        if (tecla == TECLA_ESC) break;
        if (const CuadroAyuda* c = cuadroDeTecla(tecla)) {
            dibujaCuadro(*c);
            esperaEsc();
        }
    }
    if (estado.modoCronogramas() == 1) {
        registrador.reiniciaVentana();
        cuadro.encola(0, 0, 639, 479, NEGRO, SOLIDA);
        // The flag goes up before the paints and down after them, so the full repaint is limited
        // to this pass.
        estado.repintaTodo() = 1;
        pantalla.pinta();
        ayuda.pinta();
        ayuda.muestraMonitor();
        estado.repintaTodo() = 0;
    } else {
        repintaMaquina();
    }
    return 0;
}

void Monitor::muestraAyudaMemoria(int modo) {
    const int pantalla1 = estado.pantalla() == PANTALLA_PERIFERICOS;
    // Any key but ESC draws the whole box again.
    do {
        cajaAyuda(pa::CAJA_MEMORIA);
        textoAyuda(pa::CABECERA_MEMORIA);
        for (int i = 0; i < pa::NUMERO_FILAS_MEMORIA; ++i) {
            const pa::FilaAyudaMemoria& f = pa::FILAS_MEMORIA[i];
            // A zero y means the row is absent in this mode. It is tested before the shift below,
            // because 0 - 12 would no longer read as absent.
            int y = modo == 1 ? f.yEdicion : f.yVista;
            if (y == 0 || (f.soloPantalla0 != 0 && pantalla1)) continue;
            if (f.subeEnPantalla1 != 0 && pantalla1) y -= 12;
            textoAyuda(pa::X_NOMBRE_MEMORIA, y, f.nombre);
            textoAyuda(pa::X_DESCRIPCION_MEMORIA, y, f.descripcion);
        }
        textoAyuda(pa::SALIDA_MEMORIA);
    } while (entradaTeclado.leeTecla() != TECLA_ESC);
    repintaMaquina();
}

void Monitor::muestraAyudaRegistros() {
    const int pantalla1 = estado.pantalla() == PANTALLA_PERIFERICOS;
    do {
        cajaAyuda(pa::CAJA_REGISTROS);
        textoAyuda(pa::CABECERA_REGISTROS);
        for (int i = 0; i < pa::NUMERO_FILAS_REGISTROS; ++i) {
            const pa::FilaAyudaRegistros& f = pa::FILAS_REGISTROS[i];
            if (f.soloPantalla0 != 0 && pantalla1) continue;
            // Flagged rows move up 12 on the peripherals screen: a y of 100 becomes 88.
            const int y = f.subeEnPantalla1 != 0 && pantalla1 ? f.y - 12 : f.y;
            textoAyuda(pa::X_NOMBRE_REGISTROS, y, f.nombre);
            textoAyuda(pa::X_DESCRIPCION_REGISTROS, y,
                       pantalla1 ? f.descripcionPantalla1 : f.descripcionPantalla0);
        }
        textoAyuda(pa::SALIDA_REGISTROS);
    } while (entradaTeclado.leeTecla() != TECLA_ESC);
    repintaMaquina();
}
