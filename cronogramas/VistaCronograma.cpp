/*
 * Lays out a timing diagram on the screen and draws its clock, names, traces, bus values and
 * measuring guides, as well as the signal selection screen and the status panel. The layout lives
 * in the object's fields: calculaGeometria sets cells and rows, calculaAlturas then derives the
 * clock heights, and calculaFila sets the levels of one row before its traces or values are drawn.
 * To scroll, desplaza copies the picture one cell to the left and leaves the last cell blank for
 * dibujaCicloNuevo. The guides start with iniciaGuias and move by whole cells through mueveGuia.
 */
#include "cronogramas/VistaCronograma.h"

#include <algorithm>
#include <cstdio>

#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/Graficos.h"
#include "grafico/Utilidades.h"

constinit VistaCronograma vistaCronograma;

namespace {

constexpr int SOLIDO = 1;

// Columns of 9 names on the selection screen, 63 pixels apart, rows 21 pixels apart.
constexpr int FILAS_SELECCION = 9;
constexpr int ANCHO_COLUMNA_SELECCION = 63;
// The frame of the ninth row ends at y = 8 * 21 + 21 = 189, above the dividing line that
// dibujaSeleccion draws at 199.
constexpr int ALTO_FILA_SELECCION = 21;
constexpr int POSICIONES_SELECCION = 83;

} // namespace

void VistaCronograma::texto(int x, int y, int color, int tamano, const char* t) {
    escribe.encola(x, y, color, FUENTE, 0, tamano, t);
}

// The measuring call takes no font, so the style is set just before it. The result holds only for
// texts drawn in TAMANO_TEXTO, not for the larger titles and messages.
int VistaCronograma::altoTexto(const char* t) {
    fijaEstiloTexto(FUENTE, 0, TAMANO_TEXTO);
    return mideAltoTexto(t);
}

int VistaCronograma::anchoTexto(const char* t) {
    fijaEstiloTexto(FUENTE, 0, TAMANO_TEXTO);
    return mideAnchoTexto(t);
}

// ---- Layout and traces ------------------------------------------------------------------------

void VistaCronograma::borra() const {
    cuadro.encola(0, 0, X_MAXIMO, Y_MAXIMO, NEGRO, SOLIDO);
}

// The range excludes `fin` and must hold at least one cycle, since the width is divided by their
// number. Ten cycles give cells of 590 / 10 = 59 pixels, from x 50 to 639; four would give 147, so
// they are held at 75 and centred from x 195 to 494.
void VistaCronograma::calculaGeometria(int primero, int fin, int numeroSenales) {
    const int ciclos = fin - primero;
    anchoCelda = 590 / ciclos;
    // One row more than the signals leaves room for the clock above them. Ten signals give 399 /
    // 11 = 36 pixels, with yInicio 35 and yFin 395.
    altoFila = 399 / (numeroSenales + 1);
    if (anchoCelda <= 75) {
        xInicio = 50;
    } else {
        anchoCelda = 75;
        xInicio = (590 - 75 * ciclos) / 2 + 50;
    }
    xFin = anchoCelda * ciclos + xInicio - 1;
    pendiente = anchoCelda / 4;
    int y = altoFila;
    // Few signals would give very tall rows, so the height is held at 48 and the block centred:
    // four signals need 5 * 48 = 240 pixels, and yInicio becomes 79 + 48 - 1 = 126.
    if (altoFila >= 49) {
        altoFila = 48;
        y = (399 - 48 * (numeroSenales + 1)) / 2 + 48;
    }
    yInicio = y - 1;
    yFin = yInicio + altoFila * numeroSenales;
    // Three quarters of the row keep a gap between neighbouring traces; the cell width limits it
    // when cells are narrow.
    amplitud = std::min((3 * altoFila) / 4, anchoCelda);
}

void VistaCronograma::calculaAlturas() {
    mediaFila = altoFila / 2;
    yRelojBajo = yInicio - 1;
    yRelojAlto = yRelojBajo - mediaFila;
    mediaCelda = anchoCelda / 2;
}

// Rows count from 0. With rows of 36 and yInicio 35, row 0 gets yBajo 70, yAlto 43 and yMedio 57.
// dibujaSenal, dibujaBus and escribeValorBus use these levels, so this goes before them for each
// row.
void VistaCronograma::calculaFila(int fila) {
    yBajo = altoFila * (fila + 1) + yInicio - 1;
    yAlto = yBajo - amplitud;
    yMedio = yBajo - amplitud / 2;
}

void VistaCronograma::dibujaRejilla() const {
    // With a row height of 0 the loop below would never pass yFin.
    if (altoFila <= 0) return;
    for (int y = yInicio; y <= yFin; y += altoFila)
        linea.encola(xInicio, y, xFin, y, GRIS_OSCURO, 0);
}

// One clock period: low for the first half cell, high for the second, falling on the cell's last
// pixel so that the next period joins on.
void VistaCronograma::dibujaReloj(int x, int ciclo) const {
    linea.encola(x, yRelojBajo, x + mediaCelda, yRelojBajo, AMARILLO, 0);
    linea.encola(x + mediaCelda, yRelojBajo, x + mediaCelda, yRelojAlto, AMARILLO, 0);
    linea.encola(x + mediaCelda, yRelojAlto, x + anchoCelda - 1, yRelojAlto, AMARILLO, 0);
    linea.encola(x + anchoCelda - 1, yRelojAlto, x + anchoCelda - 1, yRelojBajo, AMARILLO, 0);
    char etiqueta[16];
    std::snprintf(etiqueta, sizeof etiqueta, "T%d", ciclo);
    texto(x, yRelojAlto - altoTexto(etiqueta) - 1, BLANCO, TAMANO_TEXTO, etiqueta);
}

void VistaCronograma::dibujaCiclos(int primero, int fin) const {
    for (int c = primero; c < fin; ++c)
        dibujaReloj(xInicio + anchoCelda * (c - primero), c);
    texto(xInicio - 49, yRelojBajo - altoTexto("CLK"), BLANCO, TAMANO_TEXTO, "CLK");
}

void VistaCronograma::dibujaCicloNuevo(int ciclo) const {
    // The left edge of the last cell: 639 - 59 + 1 = 581, the same as 50 + 9 * 59.
    dibujaReloj(xFin - anchoCelda + 1, ciclo);
}

void VistaCronograma::escribeNombres(int primera, int ultima, const Senal* tabla,
                                     const ConjuntoSenales& visibles) const {
    int k = 0;
    for (int s = primera; s <= ultima; ++s) {
        if (visibles.prueba(s) == 0) continue;
        // Counted before the name is tested, so a nameless signal in the set keeps its row empty
        // and the names below stay level with their traces.
        ++k;
        // A position without a name is never drawn, whatever a set holds there.
        if (tabla[s].nombre == nullptr) continue;
        texto(xInicio - 49, yInicio + altoFila * k - (3 * altoFila) / 4, BLANCO, TAMANO_TEXTO,
              tabla[s].nombre);
    }
}

int VistaCronograma::columna(int ciclo, int primerCiclo) const {
    // Traces use at most 25 columns; from the 25th cycle on, each new one goes into column 24, so
    // the picture has to be scrolled before it is drawn.
    return std::min(ciclo - primerCiclo, 24);
}

void VistaCronograma::dibujaSenal(int senal, int ciclo, int primerCiclo, const ConjuntoSenales& previa,
                                  const ConjuntoSenales& muestra, const Senal* tabla) const {
    const int x0 = xInicio + anchoCelda * columna(ciclo, primerCiclo);
    const int x1 = x0 + anchoCelda - 1;
    const int xs = x0 + pendiente;
    // Active-low lines are high while inactive.
    const bool altaActiva = tabla[senal].tipo == 'H';
    // Turns "set" into the level drawn. A line of type 'L' that is not set gives false == false,
    // so it is drawn high; any type other than 'H' is treated this way.
    const bool antes = (previa.prueba(senal) != 0) == altaActiva;
    const bool ahora = (muestra.prueba(senal) != 0) == altaActiva;
    if (antes == ahora) {
        const int y = ahora ? yAlto : yBajo;
        linea.encola(x0, y, x1, y, BLANCO, 0);
    } else {
        const int yDe = antes ? yAlto : yBajo;
        const int yA = ahora ? yAlto : yBajo;
        // A change is a slope over the first quarter of the cell and then a flat line: with cells
        // of 59 from x 50, the slope runs from 50 to 64 and the flat part from 65 to 108.
        linea.encola(x0, yDe, xs, yA, BLANCO, 0);
        linea.encola(xs + 1, yA, x1, yA, BLANCO, 0);
    }
}

// A free bus is one line at mid height and a bus with a value two rails, which open or close over
// the slope. Only the presence of a value counts: going from one value to another draws plain
// rails.
void VistaCronograma::dibujaBus(int senal, int ciclo, int primerCiclo, const ConjuntoSenales& previa,
                                const ConjuntoSenales& muestra) const {
    const int x0 = xInicio + anchoCelda * columna(ciclo, primerCiclo);
    const int x1 = x0 + anchoCelda - 1;
    const int xs = x0 + pendiente;
    const bool antes = previa.prueba(senal) != 0;
    const bool ahora = muestra.prueba(senal) != 0;
    if (!antes && !ahora) {
        linea.encola(x0, yMedio, x1, yMedio, BLANCO, 0);
    } else if (antes && !ahora) {
        linea.encola(x0, yAlto, xs, yMedio, BLANCO, 0);
        linea.encola(x0, yBajo, xs, yMedio, BLANCO, 0);
        linea.encola(xs + 1, yMedio, x1, yMedio, BLANCO, 0);
    } else if (!antes && ahora) {
        linea.encola(x0, yMedio, xs, yAlto, BLANCO, 0);
        linea.encola(x0, yMedio, xs, yBajo, BLANCO, 0);
        linea.encola(xs + 1, yAlto, x1, yAlto, BLANCO, 0);
        linea.encola(xs + 1, yBajo, x1, yBajo, BLANCO, 0);
    } else {
        linea.encola(x0, yAlto, x1, yAlto, BLANCO, 0);
        linea.encola(x0, yBajo, x1, yBajo, BLANCO, 0);
    }
}

void VistaCronograma::escribeValorBus(int ciclo, int primerCiclo, int valor) const {
    const int c = columna(ciclo, primerCiclo);
    char t[16];
    escribeHex(static_cast<uint32_t>(valor), t);
    const int w = anchoCelda - pendiente;
    const int h = yBajo - yAlto;
    const int tw = anchoTexto(t);
    const int th = altoTexto(t);
    // The value goes in the cell before the cycle's own, so the cycle must come after the first
    // one. It is centred past the slope if it fits there, and otherwise starts at the cell's edge.
    int x = xInicio + anchoCelda * (c - 1);
    if (tw < w) x += pendiente + (w - tw) / 2;
    // A text as tall as the trace or taller is put just above it, so that the rails do not cross
    // it.
    const int y = th < h ? yAlto + (h - th) / 2 : yAlto - th - 1;
    texto(x, y, BLANCO, TAMANO_TEXTO, t);
}

void VistaCronograma::dibujaMarca(int ciclo, int primerCiclo, int color) const {
    // The mark stands on the last pixel of the cell before the cycle. Unlike the traces, its
    // column is not limited to 24.
    const int x = ciclo == primerCiclo ? xInicio : xInicio + anchoCelda * (ciclo - primerCiclo) - 1;
    linea.encola(x, yInicio, x, yFin, color, 1);
}

void VistaCronograma::guardaImagen() {
    // Leaves out the first cell, the one that scrolls off. The strip runs from the top of the
    // screen, so the clock and its labels move too.
    salvaPantalla.encola(xInicio + anchoCelda, 0, xFin, Y_MAXIMO, imagenDesplazada_);
}

void VistaCronograma::restauraDesplazada() {
    // The copy pasted at xInicio ends one cell short of xFin, so the old last cell must be blanked
    // here. That also wipes its part of the grid, which is why the grid is drawn again at the end.
    cuadro.encola(xFin - anchoCelda + 1, yInicio - altoFila + 1, xFin + 1, yFin, NEGRO, SOLIDO);
    restauraPantalla.encola(xInicio, 0, imagenDesplazada_, 0);
    dibujaRejilla();
}

void VistaCronograma::desplaza() {
    guardaImagen();
    restauraDesplazada();
}

// ---- Message boxes and sounds -----------------------------------------------------------------

void VistaCronograma::dibujaCuadro(int x1, int y1, int x2, int y2) const {
    cuadro3D.encola(x1, y1, x2, y2, AZUL, BLANCO, SOLIDO, 3);
}

void VistaCronograma::escribeMensaje(int x, int y, const char* t) const {
    texto(x, y, BLANCO, 5, t);
}

void VistaCronograma::pita() const {
    iniciaSonido();
    retarda(100);
    detieneSonido();
}

// ---- Guides -----------------------------------------------------------------------------------

void VistaCronograma::conmutaGuia(int x) const {
    // The same call takes a guide away and puts it in place, so calls for one position must come
    // in pairs to leave the picture as it was.
    if (imagenGuia != nullptr) restauraPantalla.encola(x, yInicio, imagenGuia, 1);
}

void VistaCronograma::iniciaGuias() {
    xGuia1 = xGuia1Fija = xInicio - 1;
    xGuia2Fija = xFin;
    // The line is drawn first and then saved as the image used for both guides. It stands one
    // pixel left of the grid, so no grid line gets into the image. The second guide is not shown
    // yet; its fixed place, xFin, serves as the first one's right limit.
    linea.encola(xGuia1, yInicio, xGuia1, yFin, AZUL_CLARO, 1);
    tamanoGuia = static_cast<int>(calculaTamanoImagen(xGuia1, yInicio, xGuia1, yFin));
    imagenGuia = imagenColumna_;
    salvaPantalla.encola(xGuia1, yInicio, xGuia1, yFin, imagenGuia);
    guiaActiva = 1;
    guia1Fijada = guia2Fijada = 0;
}

// 0 moves the active guide one cell left and 1 one cell right; 2 fixes the first guide and passes
// to the second, and 3 fixes the second and returns to the first. A refused move only beeps.
void VistaCronograma::mueveGuia(int operacion) {
    const bool primera = guiaActiva == 1;
    int& x = primera ? xGuia1 : xGuia2;
    int destino = x;
    switch (operacion) {
    case 0:
        // The first guide stops at the left edge and the second one cell after the first. With
        // cells of 59 and the first fixed at 226, the second is refused below 344, so it never
        // goes under 285.
        if (primera ? xGuia1 < xInicio - 1 + anchoCelda : xGuia2 < xGuia1Fija + 2 * anchoCelda) {
            pita();
            return;
        }
        destino = x - anchoCelda;
        break;
    case 1:
        if (primera ? xGuia1 > xGuia2Fija - 2 * anchoCelda : xGuia2 > xFin - anchoCelda) {
            pita();
            return;
        }
        destino = x + anchoCelda;
        break;
    case 2:
        if (!primera) {
            pita();
            return;
        }
        xGuia1Fija = xGuia1;
        guia1Fijada = 1;
        guiaActiva = 2;
        // Once fixed, the second guide is still on the screen, so only its position is taken up
        // again; drawing it would remove it. The first time it is placed one cell after the first
        // guide and drawn.
        if (guia2Fijada == 1) {
            xGuia2 = xGuia2Fija;
        } else {
            xGuia2 = xGuia1Fija + anchoCelda;
            conmutaGuia(xGuia2);
        }
        return;
    case 3:
        if (primera) {
            pita();
            return;
        }
        xGuia2Fija = xGuia2;
        guia2Fijada = 1;
        guiaActiva = 1;
        xGuia1 = xGuia1Fija;
        return;
    default:
        return;
    }
    // The old place is toggled before `x` changes, since `x` refers to the active guide's own
    // field.
    conmutaGuia(x);
    conmutaGuia(destino);
    x = destino;
}

void VistaCronograma::liberaGuias() {
    // A null image turns conmutaGuia into a no-op; the lines already drawn stay on the screen.
    imagenGuia = nullptr;
    tamanoGuia = 0;
}

int VistaCronograma::cicloPrimeraGuia() const {
    // Guides stand on the last pixel of a cell, hence the + 1: at 226 the result is (227 - 50) /
    // 59 = 3, counted from the first cycle drawn. The fixed position is used, not one still being
    // moved.
    return (xGuia1Fija + 1 - xInicio) / anchoCelda;
}

int VistaCronograma::cicloSegundaGuia() const {
    return (xGuia2Fija + 1 - xInicio) / anchoCelda;
}

// ---- Selection screen -------------------------------------------------------------------------

void VistaCronograma::dibujaSeleccion() const {
    rectangulo.encola(0, 0, X_MAXIMO, Y_MAXIMO, GRIS_CLARO);
    linea.encola(0, 199, 230, 199, GRIS_CLARO, 0);
    linea.encola(410, 199, X_MAXIMO, 199, GRIS_CLARO, 0);
    texto(238, 191, GRIS_CLARO, 5, "SEÑALES SELECCIONADAS");
}

void VistaCronograma::escribeListaSenales(const Senal* tabla, const int* lista, int numero) const {
    for (int k = 0; k < numero && k < POSICIONES_SELECCION; ++k) {
        // The remainder keeps the index inside the table. A nameless entry leaves its place empty,
        // so positions still match those of marcaSenal.
        const char* nombre = tabla[lista[k] % ConjuntoSenales::NUMERO_SENALES].nombre;
        if (nombre == nullptr) continue;
        texto((k / FILAS_SELECCION) * ANCHO_COLUMNA_SELECCION + 8,
              (k % FILAS_SELECCION) * ALTO_FILA_SELECCION + 8, BLANCO, TAMANO_TEXTO, nombre);
    }
}

void VistaCronograma::marcaSenal(int posicion, int encendida) const {
    const int x = (posicion / FILAS_SELECCION) * ANCHO_COLUMNA_SELECCION;
    const int y = (posicion % FILAS_SELECCION) * ALTO_FILA_SELECCION;
    rectangulo.encola(x + 4, y + 7, x + 59, y + 21, encendida != 0 ? VERDE : NEGRO);
}

void VistaCronograma::escribeSenal(const char* nombre, int posicion, int color) const {
    // The same grid as the list above, moved down 199 pixels below the dividing line: position 10
    // is column 1, row 1, at x 71 and y 228.
    texto((posicion / FILAS_SELECCION) * ANCHO_COLUMNA_SELECCION + 8,
          (posicion % FILAS_SELECCION) * ALTO_FILA_SELECCION + 207, color, TAMANO_TEXTO, nombre);
}

// ---- Status panel and the "INST" box ----------------------------------------------------------

void VistaCronograma::dibujaEstado() const {
    // Blanks the whole panel, values included, so the three values have to be written after it.
    cuadro.encola(501, 400, 638, 468, NEGRO, SOLIDO);
    cuadro3D.encola(503, 400, 632, 467, AZUL, AZUL_CLARO, SOLIDO, 0);
    cuadro.encola(517, 403, 618, 416, NEGRO, SOLIDO);
    cuadro.encola(517, 422, 564, 432, NEGRO, SOLIDO);
    cuadro.encola(517, 437, 600, 447, NEGRO, SOLIDO);
    cuadro.encola(517, 452, 588, 462, NEGRO, SOLIDO);
    texto(519, 399, BLANCO, 6, "ANALIZADOR");
    texto(520, 421, BLANCO, TAMANO_TEXTO, "FICHERO");
    texto(520, 436, BLANCO, TAMANO_TEXTO, "CICLOS SCROLL");
    texto(521, 451, BLANCO, TAMANO_TEXTO, "NUM. CICLOS");
}

void VistaCronograma::escribeFichero(const char* t) const {
    // The box is painted again before each value, so that a shorter text leaves nothing of the one
    // before.
    cuadro.encola(565, 422, 618, 432, GRIS_OSCURO, SOLIDO);
    texto(568, 421, BLANCO, TAMANO_TEXTO, t);
}

void VistaCronograma::escribeCiclosScroll(int n) const {
    char t[16];
    std::snprintf(t, sizeof t, "%d", n);
    cuadro.encola(601, 437, 618, 447, GRIS_OSCURO, SOLIDO);
    texto(604, 436, BLANCO, TAMANO_TEXTO, t);
}

void VistaCronograma::escribeNumCiclos(int n) const {
    char t[16];
    std::snprintf(t, sizeof t, "%d", n);
    cuadro.encola(589, 452, 618, 462, GRIS_OSCURO, SOLIDO);
    texto(592, 451, BLANCO, TAMANO_TEXTO, t);
}

void VistaCronograma::borraEstado() const {
    cuadro.encola(501, 400, 638, 468, NEGRO, SOLIDO);
}

void VistaCronograma::escribeInstruccion(const char* t) const {
    // This box covers the place of the panel's title, so the two cannot be shown together.
    cuadro3D.encola(506, 403, 536, 415, NEGRO, GRIS_CLARO, SOLIDO, 0);
    cuadro3D.encola(536, 403, 634, 415, GRIS_OSCURO, GRIS_CLARO, SOLIDO, 0);
    texto(510, 403, BLANCO, TAMANO_TEXTO, "INST");
    texto(540, 403, BLANCO, TAMANO_TEXTO, t);
}
