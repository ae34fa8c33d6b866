// The memory viewer and editor (D ALT, E ALT) and the register editor (R ALT): cursor loops over
// the machine picture's memory windows and register boxes.
#include <cstdint>
#include <cstdio>

#include "entrada/EntradaTeclado.h"
#include "grafico/Ayuda.h"
#include "grafico/CodigoTecla.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/RegF.h"
#include "monitor/Monitor.h"

namespace {

// A refused key: the bell on standard output, at once.
void campana() {
    std::putchar(7);
    // The bell carries no line end, so without the flush it could wait in the output buffer.
    std::fflush(stdout);
}

// The value of a hexadecimal digit key, or -1.
int cifraHexadecimal(int tecla) {
    if (tecla >= '0' && tecla <= '9') return tecla - '0';
    if (tecla >= 'A' && tecla <= 'F') return tecla - 'A' + 10;
    if (tecla >= 'a' && tecla <= 'f') return tecla - 'a' + 10;
    return -1;
}

constexpr char CIFRAS[] = "0123456789ABCDEF";

// The memory editor's cursor and the byte being typed.
struct CursorMemoria {
    // 1 edits; with any other value the cursor only walks, since `guarda`, `recarga` and
    // `marcaDigito` then do nothing and digit keys are refused.
    int modo;
    int fila = Memoria::FILA_CENTRO_BLOQUE1;
    int bloque = 1;
    int primera = 0;
    int ultima = 8;
    // The byte under the cursor as typed so far. It reaches memory only through `guarda`, so until
    // then it may differ from what memory holds; `texto` is the same byte as two digits.
    uint8_t valor = 0;
    char texto[3] = {};
    // 0 is the high digit, 1 the low one.
    int digito = 0;

    bool edita() const { return modo == 1; }
    bool enPantalla1() const { return estado.pantalla() == PANTALLA_PERIFERICOS; }
    uint16_t centro() const { return bloque == 1 ? memoria.direccionBloque1() : memoria.direccionBloque2(); }
    uint16_t direccion() const { return memoria.direccionFila(fila, bloque); }

    void fijaFilas() {
        // The rows the cursor may stand on. Past either end the window slides instead, so these
        // limits have to be set again whenever `bloque` changes.
        if (bloque == 2) {
            primera = Memoria::FILA_CENTRO_BLOQUE2 - 4;
            ultima = Memoria::FILA_CENTRO_BLOQUE2 + 4;
        } else if (enPantalla1()) {
            primera = 1;
            ultima = 7;
        } else {
            primera = 0;
            ultima = 8;
        }
    }
    // The typed byte into memory (edit mode); the address is marked, so that a window that also
    // shows it is repainted.
    void guarda() {
        // Must run before the row, the block or the centre changes: the address is worked out from
        // all three, and a later call would put the byte at the new place.
        if (!edita()) return;
        const uint16_t dir = direccion();
        memoria.octeto(dir) = valor;
        memoria.marcaDireccion(dir);
    }
    void recarga() {
        if (!edita()) return;
        // The counterpart of `guarda`, run once the cursor stands on its new address. 3Fh gives
        // "3F". `digito` is left alone, so the caller decides whether typing starts again at the
        // high digit.
        valor = memoria.octeto(direccion());
        texto[0] = CIFRAS[valor >> 4];
        texto[1] = CIFRAS[valor & 0xF];
        texto[2] = '\0';
    }
    void mueveA(int nueva) {
        memoria.desactivaFila(fila, bloque);
        fila = nueva;
        memoria.activaFila(fila, bloque);
    }
    // The block centred on another address, its nine rows repainted at once (the cursor row as it
    // is highlighted).
    void centraEn(uint16_t dir) {
        if (bloque == 1)
            memoria.fijaBloque1(dir);
        else
            memoria.fijaBloque2(dir);
        memoria.pintaBloque(bloque);
    }
    void marcaDigito() {
        // The blank leaves the other digit's place unmarked; the mark goes on after the row has
        // been painted.
        if (edita()) memoria.pintaFila(fila, bloque, digito == 0 ? "_ " : " _");
    }
};

} // namespace

int Monitor::editaMemoria(int modo) {
    if (estado.modoCronogramas() == 1) return 0;
    // Noted before the loop because Tab may open the second block; on the way out the screen goes
    // back to this state.
    const bool abiertoAlEntrar = estado.segundoBloque() == 1;
    CursorMemoria c{modo};
    c.fijaFilas();
    ayuda.muestraEdicion();
    memoria.recuadraBloque(c.bloque);
    memoria.activaFila(c.fila, c.bloque);
    c.recarga();
    c.marcaDigito();
    for (;;) {
        const int tecla = entradaTeclado.leeTecla();
        if (tecla == TECLA_ESC) break;
        const int cifra = cifraHexadecimal(tecla);
        switch (tecla) {
        case TECLA_ABAJO:
        case TECLA_INTRO:
            // On the last row the cursor stays and the window slides by one address, so the
            // address under it still grows by one. The cast wraps the centre from FFFFh to 0000h.
            c.guarda();
            if (c.fila < c.ultima)
                c.mueveA(c.fila + 1);
            else
                c.centraEn(static_cast<uint16_t>(c.centro() + 1));
            c.recarga();
            // Enter starts the next byte at its high digit; the arrows keep the digit column.
            if (tecla == TECLA_INTRO) c.digito = 0;
            break;
        case TECLA_ARRIBA:
            c.guarda();
            if (c.fila > c.primera)
                c.mueveA(c.fila - 1);
            else
                c.centraEn(static_cast<uint16_t>(c.centro() - 1));
            c.recarga();
            break;
        case TECLA_AVPAG:
        case TECLA_REPAG:
            c.guarda();
            // A page is nine addresses, also on the screen where the cursor has only seven rows.
            // It wraps too: centre 0004h less 9 is FFFBh.
            c.centraEn(static_cast<uint16_t>(c.centro() + (tecla == TECLA_AVPAG ? 9 : -9)));
            c.recarga();
            break;
        case TECLA_INICIO:
        case TECLA_FIN: {
            c.guarda();
            const bool inicio = tecla == TECLA_INICIO;
            const bool corta = c.bloque == 1 && c.enPantalla1();
            // The centre that puts 0000h on the first row or FFFFh on the last. With four rows
            // either side, 4 - 4 = 0 and FFFBh + 4 = FFFFh; with three, 3 - 3 = 0 and FFFCh + 3 =
            // FFFFh.
            const uint16_t centro = inicio ? (corta ? 3 : 4) : (corta ? 0xFFFC : 0xFFFB);
            c.centraEn(centro);
            c.mueveA(inicio ? c.primera : c.ultima);
            c.recarga();
            break;
        }
        case TECLA_TAB:
            if (c.enPantalla1()) {
                campana();
                break;
            }
            c.guarda();
            memoria.desactivaFila(c.fila, c.bloque);
            // The first Tab from block 1 opens the second block; once it is open, Tab only changes
            // sides, and the whole picture is repainted.
            if (estado.segundoBloque() != 1 && c.bloque == 1) {
                memoria.fijaSegundoBloque(memoria.direccionBloque2());
                memoria.desactivaDireccion(memoria.direccionBloque1());
            } else {
                // The flag is raised for this one painting and then put back as it was.
                const int antes = estado.repintaTodo();
                estado.repintaTodo() = 1;
                memoria.pinta();
                estado.repintaTodo() = antes;
            }
            // The rows of the two blocks are numbered nine apart, so the cursor keeps its height:
            // row 2 becomes 11 and back. This needs the old `bloque`, which 3 - `bloque` then
            // swaps between 1 and 2.
            c.fila += c.bloque == 1 ? 9 : -9;
            c.bloque = 3 - c.bloque;
            c.fijaFilas();
            memoria.recuadraBloque(c.bloque);
            memoria.activaFila(c.fila, c.bloque);
            c.recarga();
            c.digito = 0;
            break;
        case TECLA_DERECHA:
        case TECLA_IZQUIERDA:
            // Right is accepted only from the high digit and Left only from the low one.
            if (!c.edita() || c.digito != (tecla == TECLA_DERECHA ? 0 : 1)) {
                campana();
                break;
            }
            // Painted from `texto`, not from memory, which does not have the typed digit yet. This
            // also wipes the old mark; the end of the loop draws the new one.
            memoria.repintaFila(c.fila, c.bloque, c.texto);
            c.digito = 1 - c.digito;
            break;
        case TECLA_F1:
            muestraAyudaMemoria(modo);
            memoria.desactivaFila(Memoria::FILA_CENTRO_BLOQUE1, 1);
            memoria.recuadraBloque(c.bloque);
            memoria.activaFila(c.fila, c.bloque);
            break;
        default:
            if (cifra < 0 || !c.edita()) {
                campana();
                break;
            }
            // `recarga` has filled both places, so one typed digit always makes a whole byte: A
            // over "3F" gives "AF", AFh. The cursor then rests on the low digit, and a further 7
            // gives "A7".
            c.texto[c.digito] = CIFRAS[cifra];
            c.valor =
                static_cast<uint8_t>((cifraHexadecimal(c.texto[0]) << 4) | cifraHexadecimal(c.texto[1]));
            memoria.repintaFila(c.fila, c.bloque, c.texto);
            c.digito = 1;
            break;
        }
        // A stored byte shows at once in the other window too.
        memoria.pinta();
        c.marcaDigito();
    }
    // Esc does not discard the byte being typed: it is stored like on any move.
    c.guarda();
    memoria.desactivaFila(c.fila, c.bloque);
    if (abiertoAlEntrar) {
        memoria.fijaSegundoBloque(memoria.direccionBloque2());
        memoria.desactivaFila(Memoria::FILA_CENTRO_BLOQUE2, 2);
    } else {
        // Set even if Tab never opened the block, so that the closing call starts from the same
        // state in both cases.
        estado.segundoBloque() = 1;
        memoria.quitaSegundoBloque();
    }
    memoria.activaFila(Memoria::FILA_CENTRO_BLOQUE1, 1);
    memoria.fijaBloque1(memoria.direccionBloque1());
    memoria.pinta();
    repintaAyudaMonitor();
    return 0;
}

namespace {

// The register editor's boxes by index: AX, BX, CX, DX, IP, SP, then the flags.
constexpr int INDICE_AX = 0;
// One past the last entry of `registros`, so the flags must be told apart before that table is
// indexed.
constexpr int INDICE_FLAGS = 6;
constexpr int NUMERO_CAJAS = 7;
RegX* const registros[6] = {&registroAX, &registroBX, &registroCX, &registroDX, &registroIP, &registroSP};

// The next and the previous box of each, on either screen; -1: none (Up on AX).
constexpr int SIGUIENTE[2][NUMERO_CAJAS] = {{1, 2, 3, 6, 5, 0, 4}, {1, 2, 3, 4, 0, 0, 4}};
// Down goes round from the last box to AX, but Up stops there. In the second row of both tables
// the walk from AX meets neither SP nor the flags.
constexpr int ANTERIOR[2][NUMERO_CAJAS] = {{-1, 0, 1, 2, 6, 4, 3}, {-1, 0, 1, 2, 3, 4, 3}};
// The flags from left to right as the cursor walks them.
constexpr int ORDEN_BANDERAS[RegF::NUMERO_BANDERAS] = {BANDERA_I, BANDERA_Z, BANDERA_S, BANDERA_O,
                                                       BANDERA_C, BANDERA_A, BANDERA_P};
constexpr int ULTIMA_BANDERA = RegF::NUMERO_BANDERAS - 1;
constexpr int ULTIMA_CIFRA = 3;

Caja& cajaRegistro(int indice) {
    if (indice == INDICE_FLAGS) return registroF;
    return *registros[indice];
}

uint16_t valorRegistro(int indice) {
    return indice == INDICE_FLAGS ? registroF.valor() : registros[indice]->valor();
}

// The box framed in colour 4 with the cursor: "_" under the digit, or in place of the flag's letter.
void muestraCursorRegistro(int indice, int digito, int bandera) {
    cajaRegistro(indice).marco().recuadra();
    if (indice == INDICE_FLAGS) {
        registroF.muestraCursor(ORDEN_BANDERAS[bandera]);
        return;
    }
    char marca[6] = "     ";
    // Five columns with a gap after the second digit: digits 0 and 1 fall in columns 0 and 1,
    // digits 2 and 3 in columns 3 and 4.
    marca[digito < 2 ? digito : digito + 1] = '_';
    registros[indice]->muestraTexto(marca);
}

} // namespace

int Monitor::editaRegistros() {
    if (estado.modoCronogramas() == 1) return 0;
    const int pantalla = estado.pantalla() == PANTALLA_PERIFERICOS ? 1 : 0;
    int actual = INDICE_AX;
    // Where Tab returns to from the flags. Only Tab sets it, so after reaching the flags with the
    // arrows it still names the register of the last Tab, or AX.
    int registroRecordado = INDICE_AX;
    int bandera = 0;
    int digito = 0;
    uint16_t valor = registroAX.valor();
    ayuda.muestraEdicion();
    muestraCursorRegistro(actual, digito, bandera);
    for (;;) {
        const int tecla = entradaTeclado.leeTecla();
        if (tecla == TECLA_ESC) break;
        const bool enBanderas = actual == INDICE_FLAGS;
        int nueva = -1; // the box to move to
        // Set when the current box has to be written and painted again, which a mere cursor move
        // needs as well. With no `nueva` and no `cambio` the screen stays as it is.
        bool cambio = false;
        switch (tecla) {
        case TECLA_INTRO:
        case TECLA_ABAJO:
            nueva = SIGUIENTE[pantalla][actual];
            // Enter begins at the first flag; the other ways in find the flag cursor where it was
            // left.
            if (tecla == TECLA_INTRO && nueva == INDICE_FLAGS) bandera = 0;
            break;
        case TECLA_ARRIBA:
            nueva = ANTERIOR[pantalla][actual];
            if (nueva < 0) campana();
            break;
        case TECLA_TAB:
            if (pantalla == 1) {
                campana();
                break;
            }
            if (enBanderas) {
                nueva = registroRecordado;
            } else {
                registroRecordado = actual;
                nueva = INDICE_FLAGS;
            }
            break;
        case TECLA_IZQUIERDA:
        case TECLA_DERECHA:
        case TECLA_INICIO:
        case TECLA_FIN: {
            // A reference, so the same steps move either the flag cursor or the digit cursor.
            int& posicion = enBanderas ? bandera : digito;
            const int ultima = enBanderas ? ULTIMA_BANDERA : ULTIMA_CIFRA;
            int destino = posicion;
            if (tecla == TECLA_IZQUIERDA) destino = posicion - 1;
            if (tecla == TECLA_DERECHA) destino = posicion + 1;
            // Home when already at the start gives -1 on purpose, so that the range test below
            // refuses it with the bell; End does the same at the last place.
            if (tecla == TECLA_INICIO) destino = posicion == 0 ? -1 : 0;
            if (tecla == TECLA_FIN) destino = posicion == ultima ? -1 : ultima;
            if (destino < 0 || destino > ultima) {
                campana();
                break;
            }
            posicion = destino;
            cambio = true;
            break;
        }
        case TECLA_F1:
            muestraAyudaRegistros();
            cajaRegistro(actual).pinta();
            muestraCursorRegistro(actual, digito, bandera);
            break;
        default: {
            const int cifra = cifraHexadecimal(tecla);
            // A flag takes only 0 or 1.
            if (cifra < 0 || (enBanderas && cifra > 1)) {
                campana();
                break;
            }
            if (enBanderas) {
                registroF.fijaBandera(ORDEN_BANDERAS[bandera], cifra);
                // Read back because `valor` is assigned to the whole register below; an old copy
                // would undo the flag just set.
                valor = registroF.valor();
                if (bandera < ULTIMA_BANDERA) ++bandera;
            } else {
                // Digit 0 is the highest four bits. With 1234h, digit 1 and key A the shift is 8:
                // 1034h is left after the mask, and 0A00h makes it 1A34h.
                const int desplazamiento = 4 * (ULTIMA_CIFRA - digito);
                valor = static_cast<uint16_t>((valor & ~(0xF << desplazamiento)) | (cifra << desplazamiento));
                if (digito < ULTIMA_CIFRA) ++digito;
            }
            cambio = true;
            break;
        }
        }
        if (nueva >= 0) {
            // The arrows keep the digit column from box to box; Enter and Tab go back to the first
            // digit.
            if (tecla != TECLA_ARRIBA && tecla != TECLA_ABAJO) digito = 0;
            const int previa = actual;
            actual = nueva;
            // Painting the box left behind takes its cursor away. `valor` must then be loaded from
            // the new box, or the next digit would be merged into the previous register's value.
            cajaRegistro(previa).pinta();
            valor = valorRegistro(actual);
            muestraCursorRegistro(actual, digito, bandera);
        } else if (cambio) {
            // Every accepted digit goes into the register at once, so Esc has nothing left to
            // store and takes nothing back.
            if (actual == INDICE_FLAGS)
                registroF = valor;
            else
                *registros[actual] = valor;
            cajaRegistro(actual).pinta();
            muestraCursorRegistro(actual, digito, bandera);
        }
    }
    // The prompt that follows has the command line's band, not the editor's.
    repintaMaquinaYLinea();
    return 0;
}
