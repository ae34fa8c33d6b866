/*
 * Turns the bytes of memory into the rows of two nine-row windows and draws them. Writers mark the
 * window that holds an address, and `pinta` then rebuilds and draws the marked windows and clears
 * the marks. Row texts are rebuilt from the stored bytes at each drawing, so a row is only as
 * fresh as its last one. Opening or closing the second window replaces the whole layout, which is
 * why a full repaint follows, forced through the shared `repintaTodo` flag.
 */
#include "maquina/Memoria.h"

#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Utilidades.h"

namespace {

// The rows of a block: 0 to 8 for block 1, 9 to 17 for block 2.
constexpr int primeraFila(int bloque) {
    return bloque == 2 ? 9 : 0;
}

} // namespace

Memoria::Memoria() : Memoria(plantillasMemoria[MEMORIA_UN_BLOQUE]) {}

Memoria& Memoria::operator=(const PlantillaMemoria& p) {
    CajaConEtiqueta::operator=(p.caja);
    // The row boxes are built anew, so their texts are the layout's until a row operation rebuilds
    // them from memory.
    filas_ = construyeFilas(p);
    filaVisible_ = construyeVisibles(p);
    return *this;
}

void Memoria::colocaEnPantalla(int pantalla) {
    if (pantalla == PANTALLA_PERIFERICOS)
        *this = plantillasMemoria[MEMORIA_PANTALLA1];
    else
        *this = plantillasMemoria[estado.segundoBloque() == 1 ? MEMORIA_DOS_BLOQUES : MEMORIA_UN_BLOQUE];
}

void colocaMemoria(int n) {
    memoria.colocaEnPantalla(n);
}

uint16_t Memoria::direccionFila(int fila, int bloque) const {
    switch (bloque) {
    case 1:
        // Centre 2000h gives 1FFCh for row 0 and 2004h for row 8; the cast wraps, so centre 0002h
        // gives FFFEh for row 0.
        return static_cast<uint16_t>(direccionBloque1_ - FILA_CENTRO_BLOQUE1 + fila);
    case 2:
        return static_cast<uint16_t>(direccionBloque2_ - FILA_CENTRO_BLOQUE2 + fila);
    default:
        return 0;
    }
}

void Memoria::fijaSegundoBloque(uint16_t dir) {
    direccionBloque2_ = dir;
    estado.segundoBloque() = 1;
    // The flag is already set here, so `colocaEnPantalla` picks the two-block layout on the later
    // return to screen 0.
    if (estado.pantalla() != PANTALLA_CPU) return;
    *this = plantillasMemoria[MEMORIA_DOS_BLOQUES];
    pintaEntera();
}

void Memoria::quitaSegundoBloque() {
    if (estado.segundoBloque() != 1) return;
    estado.segundoBloque() = 0;
    *this =
        plantillasMemoria[estado.pantalla() == PANTALLA_PERIFERICOS ? MEMORIA_PANTALLA1 : MEMORIA_UN_BLOQUE];
    pintaEntera();
}

void Memoria::pintaEntera() {
    // The flag is given back as it was, so that a caller in the middle of a full repaint keeps it.
    const int antes = estado.repintaTodo();
    // With the flag set, `muestra` draws both blocks whatever their marks.
    estado.repintaTodo() = 1;
    pinta();
    estado.repintaTodo() = antes;
}

void Memoria::marcaDireccion(uint16_t dir) {
    // Both windows may hold the same address, so each is tested on its own.
    if (contiene(direccionBloque1_, dir)) repinta1_ = 1;
    if (estado.segundoBloque() == 1 && contiene(direccionBloque2_, dir)) repinta2_ = 1;
}

void Memoria::textoFila(int fila, int bloque, const char* edicion, char (&texto)[LONGITUD_FILA]) {
    static constexpr char cifras[] = "0123456789ABCDEF";
    const uint16_t dir = direccionFila(fila, bloque);
    const uint8_t byte = octeto(dir);
    texto[0] = cifras[(dir >> 12) & 0xF];
    texto[1] = cifras[(dir >> 8) & 0xF];
    texto[2] = cifras[(dir >> 4) & 0xF];
    texto[3] = cifras[dir & 0xF];
    texto[4] = ' ';
    texto[5] = cifras[byte >> 4];
    texto[6] = cifras[byte & 0xF];
    texto[7] = '\0';
    if (edicion != nullptr && edicion[0] != '\0') {
        texto[5] = edicion[0];
        // Edit text "a" over a stored 3Ch leaves the low digit, and the row ends in "AC".
        if (edicion[1] != '\0') texto[6] = edicion[1];
    }
    pasaAMayusculas(texto);
}

// ---- Painting ----------------------------------------------------------------------------------

bool Memoria::puedePintarFila(int fila) const {
    // The range test comes first because it guards the index into `filaVisible_`.
    return fila >= 0 && fila < NUMERO_FILAS && filaVisible_[fila] != 0 && puedePintar();
}

void Memoria::rehaceTexto(int fila, int bloque, const char* texto) {
    char renglon[LONGITUD_FILA];
    textoFila(fila, bloque, texto, renglon);
    filas_[fila].etiqueta().fijaTexto(renglon);
}

int Memoria::filaDeDireccion(uint16_t dir, int bloque) const {
    const uint16_t centro = bloque == 2 ? direccionBloque2_ : direccionBloque1_;
    if (!contiene(centro, dir)) return -1;
    // The distance from the window's first address is the row within the block: with centre 0002h
    // the window starts at FFFEh, so FFFFh is row 1 of block 1 or row 10 of block 2.
    return primeraFila(bloque) + static_cast<uint16_t>(dir - static_cast<uint16_t>(centro - 4));
}

void Memoria::muestra() {
    CajaConEtiqueta::pinta();
    const bool todo = estado.repintaTodo() != 0;
    if (repinta1_ != 0 || todo) pintaBloque(1);
    if (repinta2_ != 0 || todo) pintaBloque(2);
}

void Memoria::formateaFila(int fila, int bloque, const char* texto) {
    if (puedePintarFila(fila)) rehaceTexto(fila, bloque, texto);
}

void Memoria::pintaFila(int fila, int bloque, const char* texto) {
    // The gate precedes the rebuilding, so a row that can't be drawn keeps its old text.
    if (!puedePintarFila(fila)) return;
    rehaceTexto(fila, bloque, texto);
    filas_[fila].etiqueta().escribe();
}

void Memoria::repintaFila(int fila, int bloque, const char* texto) {
    if (!puedePintarFila(fila)) return;
    rehaceTexto(fila, bloque, texto);
    filas_[fila].pinta();
}

void Memoria::activaFila(int fila, int bloque) {
    if (!puedePintarFila(fila)) return;
    rehaceTexto(fila, bloque, nullptr);
    filas_[fila].activa();
}

void Memoria::desactivaFila(int fila, int bloque) {
    if (!puedePintarFila(fila)) return;
    rehaceTexto(fila, bloque, nullptr);
    filas_[fila].desactiva();
}

void Memoria::desactivaDireccion(uint16_t dir) {
    // The mark outlives the direct drawing below, so the next `pinta` goes over the block again.
    marcaDireccion(dir);
    const int fila1 = filaDeDireccion(dir, 1);
    if (fila1 >= 0) desactivaFila(fila1, 1);
    if (estado.segundoBloque() == 1) {
        const int fila2 = filaDeDireccion(dir, 2);
        if (fila2 >= 0) desactivaFila(fila2, 2);
    }
}

void Memoria::pintaBloque(int bloque) {
    if (bloque != 1 && bloque != 2) return;
    const int marca = bloque == 1 ? repinta1_ : repinta2_;
    if (marca == 0 && estado.repintaTodo() == 0) return;
    // Rows the layout hides are skipped one by one in `repintaFila`.
    for (int fila = primeraFila(bloque); fila < primeraFila(bloque) + 9; ++fila)
        repintaFila(fila, bloque, nullptr);
}

void Memoria::recuadraBloque(int bloque) {
    if (!puedePintar()) return;
    int primera = bloque == 2 ? 9 : 0;
    int ultima = primera + 8;
    if (estado.pantalla() == PANTALLA_PERIFERICOS) {
        primera = 1;
        ultima = 7;
    }
    const Marco& a = filas_[primera].marco();
    const Marco& b = filas_[ultima].marco();
    rectangulo.encola(a.x() - 1, a.y() - 1, b.x() + b.ancho() + 1, b.y() + b.alto() + 1, BLANCO);
}
