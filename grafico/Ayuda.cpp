/*
 * Draws the status panel and the help band by queueing drawing commands from the values held in
 * `estado`. A call of pinta redraws the panel's fixed parts only during a full repaint and a value
 * box only when its value changed, while the lamps, or the cleared area in their place, are queued
 * on every call. The public help methods just pick a row of textosAyuda; muestra does the drawing
 * and remembers the row's id so that a line already shown is not drawn again.
 */
#include "grafico/Ayuda.h"

#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"

namespace {

constexpr int SOLIDA = 1;
// Font 2, horizontal, size 4, white: the panel's words and the help texts.
constexpr int FUENTE = 2;
constexpr int TAMANO = 4;

// The mode field inside the panel and the letters of each mode.
constexpr int CAMPO_MODO[4] = {578, 439, 609, 448};
constexpr int COLOR_CAMPO_MODO = GRIS_OSCURO;
constexpr int X_MODO = 591;
constexpr int Y_MODO = 437;

// The trigger lamps: word, its position, the outline and the inside of the lamp, the area cleared
// while no trigger is armed.
struct Lampara {
    const char* palabra;
    int x, y;
    int contorno[4];
    int interior[4];
    int area[4];
};
constexpr Lampara LAMPARA_DISPARO = {
    "dis", 520, 422, {540, 426, 547, 433}, {541, 427, 546, 432}, {517, 421, 551, 434}};
constexpr Lampara LAMPARA_FIN = {
    "fin", 605, 422, {594, 426, 601, 433}, {595, 427, 600, 432}, {590, 421, 623, 434}};
constexpr int COLOR_CONTORNO_LAMPARA = GRIS_OSCURO;
constexpr int LAMPARA_ENCENDIDA = 10;
constexpr int LAMPARA_APAGADA = 1;
constexpr int FONDO_PANEL = AZUL;

// The help band and where its texts start.
constexpr int BANDA[4] = {5, 470, 635, 479};
constexpr int COLOR_BANDA = AZUL;
constexpr int X_AYUDA = 8;
constexpr int X_AYUDA_DERECHA = 500;
constexpr int Y_AYUDA = 469;

// A mode outside the listed ones gives an empty text, so the field that pinta has just cleared
// stays blank. In slow mode the letters also depend on instruccionCompleta.
const char* letrasModo() {
    switch (estado.modoEjecucion()) {
    case MODO_LENTO:
        return estado.instruccionCompleta() != 0 ? "-" : "+F";
    case MODO_PERIFERICOS:
        return "+P";
    case MODO_LINEAS:
        return "+L";
    case MODO_REGISTROS:
        return "+R";
    case MODO_RAPIDO:
        return "+";
    default:
        return "";
    }
}

// The inside lies one pixel within the outline (for "dis" 541 to 546 against 540 to 547), so
// switching the lamp never touches its outline.
void pintaLampara(const Lampara& l, bool encendida) {
    escribe.encola(l.x, l.y, BLANCO, FUENTE, 0, TAMANO, l.palabra);
    rectangulo.encola(l.contorno[0], l.contorno[1], l.contorno[2], l.contorno[3], COLOR_CONTORNO_LAMPARA);
    cuadro.encola(l.interior[0], l.interior[1], l.interior[2], l.interior[3],
                  encendida ? LAMPARA_ENCENDIDA : LAMPARA_APAGADA, SOLIDA);
}

} // namespace

// The box itself keeps the value last drawn, which is what the new one is compared with. `siempre`
// forces the drawing when the picture must be renewed although the value is the same. The value is
// cut to 8 bits when stored, so it has to lie within 0 to 255.
void Ayuda::actualizaCaja(RegBComposicion& caja, int valor, bool siempre) {
    if (siempre || caja.valor() != valor) {
        caja = static_cast<uint8_t>(valor);
        caja.pinta();
    }
}

void Ayuda::pinta() {
    // Read once, so all parts of this call follow the same answer. The panel goes first because
    // its fill covers the places of the mode field, the boxes and the lamps.
    const bool repintaTodo = estado.repintaTodo() != 0;
    if (repintaTodo) {
        // The panel is drawn in timing-diagram mode too: the labelled box's test without the
        // timing-diagram mode, rather than switching that mode off for a moment.
        if (presente_ != 0 && visible_ != 0) dibuja();
        cuadro.encola(CAMPO_MODO[0], CAMPO_MODO[1], CAMPO_MODO[2], CAMPO_MODO[3], COLOR_CAMPO_MODO, SOLIDA);
        escribe.encola(X_MODO, Y_MODO, BLANCO, FUENTE, 0, TAMANO, letrasModo());
    }
    actualizaCaja(cajaPantalla_, estado.pantalla(), repintaTodo);
    actualizaCaja(cajaConfiguracion_, estado.configuracion(), repintaTodo);
    actualizaCaja(cajaVelocidad_, estado.velocidad(), repintaTodo);
    if (estado.disparoArmado() != 0) {
        pintaLampara(LAMPARA_DISPARO, estado.disparado() != 0);
        pintaLampara(LAMPARA_FIN, estado.capturaFinalizada() != 0);
    } else {
        for (const Lampara* l : {&LAMPARA_DISPARO, &LAMPARA_FIN})
            cuadro.encola(l->area[0], l->area[1], l->area[2], l->area[3], FONDO_PANEL, SOLIDA);
    }
}

void Ayuda::actualizaVelocidad() {
    actualizaCaja(cajaVelocidad_, estado.velocidad(), false);
}

void Ayuda::muestra(const TextoAyuda& mostrada) {
    // lineaAyuda_ starts at 0, an id no row has, so the first line is drawn. Both run lines have
    // id 1: a change of timing-diagram mode alone does not swap them, a full repaint does.
    if (lineaAyuda_ == mostrada.id && !(mostrada.conRepintaTodo && estado.repintaTodo() != 0)) return;
    cuadro.encola(BANDA[0], BANDA[1], BANDA[2], BANDA[3], COLOR_BANDA, SOLIDA);
    escribe.encola(X_AYUDA, Y_AYUDA, BLANCO, FUENTE, 0, TAMANO, mostrada.texto);
    if (mostrada.textoDerecha != nullptr)
        escribe.encola(X_AYUDA_DERECHA, Y_AYUDA, BLANCO, FUENTE, 0, TAMANO, mostrada.textoDerecha);
    lineaAyuda_ = mostrada.id;
}

void Ayuda::muestraEjecucion() {
    muestra(textosAyuda[estado.modoCronogramas() != 0 ? AYUDA_EJECUCION_CRONOGRAMAS : AYUDA_EJECUCION]);
}
void Ayuda::muestraMonitor() {
    muestra(textosAyuda[AYUDA_MONITOR]);
}
void Ayuda::muestraEdicion() {
    muestra(textosAyuda[AYUDA_EDICION]);
}
void Ayuda::muestraAnalizador() {
    muestra(textosAyuda[AYUDA_ANALIZADOR]);
}
void Ayuda::muestraVisor() {
    muestra(textosAyuda[AYUDA_VISOR]);
}
void Ayuda::muestraGuias() {
    muestra(textosAyuda[AYUDA_GUIAS]);
}
void Ayuda::muestraFiltro() {
    muestra(textosAyuda[AYUDA_FILTRO]);
}
void Ayuda::muestraDisparo() {
    muestra(textosAyuda[AYUDA_DISPARO]);
}
