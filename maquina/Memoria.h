// The KR16's main memory: 64 KB of bytes, every address taken modulo 10000h, and the memory box
// "MEMORIA" of the machine picture with its two windows of nine rows, each row showing one
// address and its byte. Block 1 (rows 0 to 8, the left window) follows the CPU's accesses;
// block 2 (rows 9 to 17, the right one) is opened by the monitor, on screen 0 only. Every reader
// and writer of simulated memory goes through the one object `memoria`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "grafico/CajaComposicionActiva.h"
#include "grafico/CajaConEtiqueta.h"

// A layout of the memory picture: the box with its label, the eighteen row boxes and which of
// them are shown.
struct PlantillaMemoria {
    PlantillaCajaConEtiqueta caja;
    PlantillaCajaComposicionActiva filas[18];
    int filaVisible[18];
};

// The three layouts.
enum DisposicionMemoria : int {
    MEMORIA_UN_BLOQUE = 0,  // screen 0 while block 2 is closed; the one memory is built from
    MEMORIA_PANTALLA1 = 1,  // screen 1: seven rows of block 1
    MEMORIA_DOS_BLOQUES = 2 // screen 0 while block 2 is open
};
extern const PlantillaMemoria plantillasMemoria[3];

class Memoria : public CajaConEtiqueta {
  public:
    static constexpr std::size_t TAMANO = 0x10000;
    static constexpr int NUMERO_FILAS = 18;
    // The rows of each block: 0 to 8 show block 1, 9 to 17 block 2; rows 4 and 13 are the centres.
    static constexpr int FILA_CENTRO_BLOQUE1 = 4;
    static constexpr int FILA_CENTRO_BLOQUE2 = 13;
    // A row's text: "AAAA DD" and the terminator.
    static constexpr std::size_t LONGITUD_FILA = 8;

    // From a layout: all bytes 0 but the four reserved vectors (0, 3, 6 and 7), each pointing at
    // an IRET just after it; block 1 centred at 2000h, block 2 at 1000h; no block marked.
    constexpr explicit Memoria(const PlantillaMemoria& p)
        : CajaConEtiqueta(p.caja), filas_(construyeFilas(p)), filaVisible_(construyeVisibles(p)), datos_{} {
        for (const Vector& v : vectoresReservados) {
            datos_[v.direccion] = static_cast<uint8_t>(v.destino & 0xFF);
            datos_[v.direccion + 1] = static_cast<uint8_t>(v.destino >> 8);
            datos_[v.destino] = CODIGO_IRET;
        }
    }
    // The same from the screen-0 one-block layout.
    Memoria();
    Memoria(const Memoria&) = delete;
    Memoria& operator=(const Memoria&) = delete;

    // Takes the memory box, the row boxes (with their highlight) and the shown rows from a
    // layout; the centre addresses, the bytes and the repaint marks stay. Nothing is drawn.
    Memoria& operator=(const PlantillaMemoria& p);
    // The screen switch's placing: the screen-1 layout, or on screen 0 the two-block layout while
    // block 2 is open and the one-block layout otherwise.
    void colocaEnPantalla(int pantalla);

    // The byte at dir AND FFFFh: the only way to read or write memory.
    uint8_t& octeto(uint32_t dir) { return datos_[dir & 0xFFFF]; }
    // A word, low byte first; the high byte of FFFFh is at 0000h.
    uint16_t palabra(uint32_t dir) { return static_cast<uint16_t>(octeto(dir) | (octeto(dir + 1) << 8)); }
    void fijaPalabra(uint32_t dir, uint16_t valor) {
        octeto(dir) = static_cast<uint8_t>(valor & 0xFF);
        octeto(dir + 1) = static_cast<uint8_t>(valor >> 8);
    }

    // The address shown by row `fila` of block `bloque` (rows 0 to 8 of block 1, 9 to 17 of block 2),
    // and the byte stored there; any other block shows address 0.
    uint16_t direccionFila(int fila, int bloque) const;
    uint8_t& octetoFila(int fila, int bloque) { return octeto(direccionFila(fila, bloque)); }

    // The centre addresses of the two windows.
    uint16_t& direccionBloque1() { return direccionBloque1_; }
    uint16_t& direccionBloque2() { return direccionBloque2_; }

    // Centres block 1 on dir and marks it for repaint.
    void fijaBloque1(uint16_t dir) {
        direccionBloque1_ = dir;
        repinta1_ = 1;
    }
    // Centres block 2 on dir and marks it for repaint; the window stays open or closed as it is.
    void fijaBloque2(uint16_t dir) {
        direccionBloque2_ = dir;
        repinta2_ = 1;
    }
    // Opens block 2 centred on dir (`segundoBloque` of `estado` = 1). On screen 0 the two-block
    // layout is taken and the whole memory picture repainted; on screen 1 only the address and
    // the flag change, and the switch back to screen 0 shows both blocks.
    void fijaSegundoBloque(uint16_t dir);
    // While block 2 is open: closes it, takes the one-block layout of the current screen and
    // repaints the whole memory picture. Otherwise nothing.
    void quitaSegundoBloque();
    // Marks block 1 for repaint when dir is one of its nine addresses, and block 2 likewise while
    // it is open. Every writer of memory calls it with the address written, then `pinta`.
    void marcaDireccion(uint16_t dir);

    // Whether a block with centre `centro` shows dir: dir within centro - 4 .. centro + 4, modulo
    // 10000h.
    static constexpr bool contiene(uint16_t centro, uint16_t dir) {
        return static_cast<uint16_t>(dir - static_cast<uint16_t>(centro - 4)) <= 8;
    }

    // The repaint marks; only `pinta` clears them.
    int repinta1() const { return repinta1_; }
    int repinta2() const { return repinta2_; }

    // A row's text: the address in four upper-case hexadecimal digits, a blank and the byte in two.
    // An edit text of one character shows it followed by the byte's low digit; of two, both in place
    // of the byte (further characters are ignored). The whole text is upper-cased.
    void textoFila(int fila, int bloque, const char* edicion, char (&texto)[LONGITUD_FILA]);

    // Painting. Nothing is drawn while the memory is absent or hidden, at display level 4 or in
    // timing-diagram mode; the row operations also skip a row that the layout does not show (and
    // a row number outside 0 to 17). `texto` is an edit text (empty or null: the stored byte).

    // The box and its label (during a full repaint only), then the rows of each block that is
    // marked, or all during a full repaint, each rebuilt from memory and drawn as it is
    // highlighted. Both marks are cleared afterwards, also when nothing was drawn. The gate is
    // inline: every memory access of a fast run calls this and draws nothing.
    void pinta() override {
        if (puedePintar()) muestra();
        repinta1_ = 0;
        repinta2_ = 0;
    }
    // Rebuilds the row's text.
    void formateaFila(int fila, int bloque, const char* texto);
    // Rebuilds the text and writes it alone, over the row (no box, no bar).
    void pintaFila(int fila, int bloque, const char* texto);
    // Rebuilds the text and draws the row, box and label, as it is highlighted.
    void repintaFila(int fila, int bloque, const char* texto);
    // Rebuilds the text from memory and draws the row highlighted, or normally.
    void activaFila(int fila, int bloque);
    void desactivaFila(int fila, int bloque);
    // Marks dir, then draws normally the row that shows it in each block whose nine addresses
    // hold it (block 2 only while open).
    void desactivaDireccion(uint16_t dir);
    // When the block is marked or during a full repaint: its nine rows redrawn from memory.
    void pintaBloque(int bloque);
    // A white rectangle one pixel outside the block's rows: rows 0 to 8 or 9 to 17 on screen 0,
    // rows 1 to 7 on screen 1 whatever the block.
    void recuadraBloque(int bloque);

    // Row n (0 to 17) and whether the layout shows it.
    const CajaComposicionActiva& fila(int n) const { return filas_[n]; }
    int filaVisible(int n) const { return filaVisible_[n]; }

  private:
    static constexpr uint8_t CODIGO_IRET = 0xCF;
    struct Vector {
        uint16_t direccion; // of the vector, 4 times its number
        uint16_t destino;   // where its IRET is
    };
    static constexpr Vector vectoresReservados[4] = {{0, 0x0002}, {12, 0x000E}, {24, 0x001A}, {28, 0x001E}};

    static constexpr std::array<CajaComposicionActiva, NUMERO_FILAS>
    construyeFilas(const PlantillaMemoria& p) {
        std::array<CajaComposicionActiva, NUMERO_FILAS> filas{};
        for (int i = 0; i < NUMERO_FILAS; ++i)
            filas[i] = CajaComposicionActiva(p.filas[i]);
        return filas;
    }
    static constexpr std::array<int, NUMERO_FILAS> construyeVisibles(const PlantillaMemoria& p) {
        std::array<int, NUMERO_FILAS> visibles{};
        for (int i = 0; i < NUMERO_FILAS; ++i)
            visibles[i] = p.filaVisible[i];
        return visibles;
    }

    bool puedePintar() const {
        return presente_ != 0 && visible_ != 0 && estado.nivelActual() != NIVEL_NINGUNO &&
               estado.modoCronogramas() == 0;
    }
    // The box and the marked blocks, once the gate lets them.
    void muestra();
    // The gate of the row operations: the memory's gate, a row number 0 to 17 that is shown.
    bool puedePintarFila(int fila) const;
    // The row that shows dir in the block, or -1 when none of its nine rows does.
    int filaDeDireccion(uint16_t dir, int bloque) const;
    // Puts the rebuilt text in the row's label.
    void rehaceTexto(int fila, int bloque, const char* texto);
    // The whole memory picture with the full-repaint flag held set.
    void pintaEntera();

    std::array<CajaComposicionActiva, NUMERO_FILAS> filas_;
    std::array<int, NUMERO_FILAS> filaVisible_;
    uint16_t direccionBloque1_ = 0x2000;
    uint16_t direccionBloque2_ = 0x1000;
    std::array<uint8_t, TAMANO> datos_;
    int repinta1_ = 0;
    int repinta2_ = 0;
};

extern Memoria memoria;

// Gives the memory its place on screen n (0 or 1) without drawing: the screen-element table's
// placing, called after the CPU registers and before the decoder.
void colocaMemoria(int n);
