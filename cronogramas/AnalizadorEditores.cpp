// The analyser's trigger editor (D) and filter editor (F, FILTRO) on the selection screen: the 83
// named signals in the upper half with a cursor, the signals chosen so far in the lower half at
// the same places. The trigger editor sets the recorder's pattern ('1' name in white, '0' name in
// red, 'X' no name) and its delay; the filter editor builds the set of signals the viewer shows.
#include <cstring>

#include "cronogramas/Analizador.h"
#include "cronogramas/AnalizadorDatos.h"
#include "cronogramas/Registrador.h"
#include "cronogramas/VistaCronograma.h"
#include "entrada/EntradaTeclado.h"
#include "grafico/Ayuda.h"
#include "grafico/CodigoTecla.h"
#include "grafico/Colores.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/LecturaArgumentos.h"
#include "grafico/Pantalla.h"

using argumentos::esSeparador;
using argumentos::saltaSeparadores;
using argumentos::soloSeparadores;
using datosAnalizador::FILAS_LISTA;
using datosAnalizador::posicionDeSenal;
using datosAnalizador::POSICIONES_LISTA;
using datosAnalizador::SENAL_EN_POSICION;

namespace {

constexpr int RETARDO_MAXIMO = 999;
constexpr unsigned MAXIMO_BUS_DIRECCION = 0xFFFF;
constexpr unsigned MAXIMO_BUS = 0xFF;
constexpr char ACTIVA = '1';
constexpr char INACTIVA = '0';
constexpr char CUALQUIERA = 'X';

// The bus whose compressed line is `senal`, or null for any other signal.
const DefinicionBus* busDe(int senal) {
    for (const DefinicionBus& b : Cronograma::buses)
        if (b.senal == senal) return &b;
    return nullptr;
}

// The name of a signal in the lower half, in a colour (black erases it).
void escribeElegida(int senal, int color) {
    const int k = posicionDeSenal(senal);
    if (k < 0) return;
    vistaCronograma.escribeSenal(Cronograma::senales[senal].nombre, k, color);
}

int colorCondicion(char condicion) {
    return condicion == ACTIVA ? BLANCO : condicion == INACTIVA ? ROJO_CLARO : NEGRO;
}

} // namespace

void Analizador::dibujaPantallaSeleccion(int cursor) const {
    const VistaCronograma& v = vistaCronograma;
    v.borra();
    v.dibujaSeleccion();
    v.escribeListaSenales(senales, SENAL_EN_POSICION, POSICIONES_LISTA);
    v.marcaSenal(cursor, 1);
}

bool Analizador::mueveCursor(int tecla, int& cursor) {
    int nuevo = cursor;
    switch (tecla) {
    case TECLA_ARRIBA:
        if (cursor > 0) nuevo = cursor - 1;
        break;
    case TECLA_IZQUIERDA:
        if (cursor > FILAS_LISTA - 1) nuevo = cursor - FILAS_LISTA;
        break;
    case TECLA_DERECHA:
        if (cursor < POSICIONES_LISTA - FILAS_LISTA) nuevo = cursor + FILAS_LISTA;
        break;
    case TECLA_ABAJO:
        if (cursor < POSICIONES_LISTA - 1) nuevo = cursor + 1;
        break;
    default:
        return false;
    }
    if (nuevo != cursor) {
        vistaCronograma.marcaSenal(cursor, 0);
        cursor = nuevo;
        vistaCronograma.marcaSenal(cursor, 1);
    }
    return true;
}

void Analizador::fijaCondicion(int senal, char condicion) const {
    registrador.disparo[senal] = condicion;
    escribeElegida(senal, colorCondicion(condicion));
}

int Analizador::editaDisparo(const char* resto) {
    const char* p = saltaSeparadores(resto);
    int retardo = 0;
    if (*p != '\0') {
        if (!argumentos::leeDecimal(p, retardo)) return avisaComandoErroneo();
        if (retardo > RETARDO_MAXIMO) {
            pantalla.imprime(RETARDO_FUERA_DE_RANGO, 0);
            return 0;
        }
    }
    registrador.retardo = retardo;
    // Every D starts from a pattern without conditions.
    std::memset(registrador.disparo, CUALQUIERA, sizeof registrador.disparo);
    estado.condicionesDisparo() = 0;
    int cursor = 0;
    dibujaPantallaSeleccion(cursor);
    ayuda.muestraDisparo();
    for (;;) {
        const int tecla = entradaTeclado.leeTecla();
        if (tecla == TECLA_ESC) break;
        if (mueveCursor(tecla, cursor)) continue;
        const int s = SENAL_EN_POSICION[cursor];
        const char condicion = registrador.disparo[s];
        const bool esBus = busDe(s) != nullptr;
        switch (tecla) {
        case TECLA_F1:
            muestraAyudaDisparo();
            dibujaPantallaSeleccion(cursor);
            for (int i = 0; i <= SENAL_CLK2; ++i)
                if (registrador.disparo[i] != CUALQUIERA)
                    escribeElegida(i, colorCondicion(registrador.disparo[i]));
            break;
        case TECLA_INS:
            // A bus line always asks for a new value; a single line takes a condition only once.
            if (esBus ? editaBus(s) == 1 : condicion == CUALQUIERA) fijaCondicion(s, ACTIVA);
            break;
        case TECLA_ALT_INS:
            if (esBus) {
                pantalla.borra();
                pantalla.imprime(BUS_NO_DESACTIVABLE, 0);
            } else if (condicion == CUALQUIERA) {
                fijaCondicion(s, INACTIVA);
            }
            break;
        case TECLA_SUPR:
            if (esBus ? condicion == ACTIVA : condicion != CUALQUIERA) {
                if (esBus) borraBus(s);
                // The name is erased in the colour it was written in.
                escribeElegida(s, NEGRO);
                registrador.disparo[s] = CUALQUIERA;
            }
            break;
        default:
            break;
        }
    }
    for (char c : registrador.disparo)
        if (c != CUALQUIERA) estado.condicionesDisparo() = 1;
    vistaCronograma.borra();
    return 0;
}

int Analizador::editaBus(int senal) {
    const DefinicionBus* bus = busDe(senal);
    if (bus == nullptr) return 0;
    pantalla.borra();
    pantalla.imprime(PIDE_BUS, 0);
    char linea[EntradaTeclado::LONGITUD_MAXIMA + 2] = {};
    entradaTeclado.leeLinea(linea);
    unsigned v = 0;
    if (!argumentos::leeHexadecimal(linea, v)) {
        pantalla.imprime(BUS_NO_HEXADECIMAL, 0);
        return 0;
    }
    const bool direccion = senal == SENAL_B_DIRECC;
    if (v > (direccion ? MAXIMO_BUS_DIRECCION : MAXIMO_BUS)) {
        pantalla.imprime(direccion ? BUS_DIRECCION_FUERA_DE_RANGO : BUS_FUERA_DE_RANGO, 0);
        return 0;
    }
    const int primera = bus->primerOcteto * 8;
    for (int k = 0; k < bus->octetos * 8; ++k)
        fijaCondicion(primera + k, ((v >> k) & 1U) != 0 ? ACTIVA : INACTIVA);
    return 1;
}

int Analizador::borraBus(int senal) {
    pantalla.borra();
    const DefinicionBus* bus = busDe(senal);
    if (bus == nullptr) return 1;
    const int primera = bus->primerOcteto * 8;
    for (int k = 0; k < bus->octetos * 8; ++k) {
        escribeElegida(primera + k, NEGRO);
        registrador.disparo[primera + k] = CUALQUIERA;
    }
    return 1;
}

void Analizador::muestraAyudaDisparo() {
    muestraCuadroHastaEsc(105, 90, 540, 320, datosAnalizador::AYUDA_DISPARO,
                          datosAnalizador::LINEAS_AYUDA_DISPARO);
}

int Analizador::editaFiltro(const char* resto) {
    const bool filtro = std::strncmp(resto, "ILTRO", 5) == 0 && (resto[5] == '\0' || esSeparador(resto[5]));
    if (!filtro && !soloSeparadores(resto)) return avisaComandoErroneo();
    ConjuntoSenales nuevo;
    int cuenta = 0;
    int cursor = 0;
    dibujaPantallaSeleccion(cursor);
    ayuda.muestraFiltro();
    for (;;) {
        const int tecla = entradaTeclado.leeTecla();
        if (tecla == TECLA_ESC) break;
        if (mueveCursor(tecla, cursor)) continue;
        const int s = SENAL_EN_POSICION[cursor];
        if (tecla == TECLA_INS && nuevo.prueba(s) == 0) {
            nuevo.pone(s);
            ++cuenta;
            escribeElegida(s, BLANCO);
        } else if (tecla == TECLA_SUPR && nuevo.prueba(s) != 0) {
            nuevo.quita(s);
            --cuenta;
            escribeElegida(s, NEGRO);
        }
    }
    vistaCronograma.borra();
    // An empty choice keeps the filter in force.
    if (cuenta > 0) visibles = nuevo;
    return 0;
}
