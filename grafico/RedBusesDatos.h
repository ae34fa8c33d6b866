#pragma once
// The fixed tables of the bus network: the 137 wires of the machine picture and where they show,
// what each (`origen`, `destino`) pair of a transfer lights, and which arrows its switch-off puts
// out.

#include "grafico/EstadoSimulacion.h"
#include "grafico/UnidadRed.h"

#include <cstdint>

// ---- The wires -------------------------------------------------------------------------------

enum ClaseCable : int32_t { CABLE_BUS, CABLE_FLECHA };

struct DefinicionCable {
    const char* nombre; // "bus03", "flecha00"
    ClaseCable clase;
    int32_t numero;           // the NN of busNN or flechaNN
    int32_t bloque;           // block of the screen-element table; -1 for none
    int32_t lugar;            // place in the screen-element table; -1 for none
    uint32_t configuraciones; // bit c set: the wire exists in configuration c
    uint32_t pantallas;       // bit s set: the wire is shown on screen s
};

constexpr int32_t NUMERO_CABLES = 137;

// In the order of their places in the screen-element table; bus19, which is in no block, last.
extern const DefinicionCable definicionesCables[NUMERO_CABLES];

// ---- Transfers -------------------------------------------------------------------------------

enum TipoPasoRed : int32_t {
    PASO_FLECHA, // light arrow `cable` (`BusFlecha::activa`)
    PASO_TRAMO,  // run the marker along bus `cable` (`Bus::activaTramo`(primero, ultimo, inverso, union0))
};

struct PasoRed {
    TipoPasoRed tipo;
    int32_t cable;
    int32_t primero;
    int32_t ultimo;
    int32_t inverso;
    int32_t union0;
};

constexpr int32_t MAXIMO_PASOS_RED = 5;

// A pair and its steps, in order. A row with `cualquierDestino` holds for every `destino` of its
// `origen` that has no row of its own.
struct FilaTransferencia {
    uint32_t origen;
    bool cualquierDestino;
    int32_t destino;
    int32_t nPasos;
    PasoRed pasos[MAXIMO_PASOS_RED];
};

constexpr int32_t MAXIMO_FLECHAS_APAGADO = 3;

// A pair and the arrows that its switch-off puts out, in order.
struct FilaApagado {
    uint32_t origen;
    bool cualquierDestino;
    int32_t destino;
    int32_t nFlechas;
    int32_t flechas[MAXIMO_FLECHAS_APAGADO];
};

constexpr int32_t NUMERO_FILAS_TRANSFERENCIA = 41;
constexpr int32_t NUMERO_FILAS_APAGADO = 39;

extern const FilaTransferencia filasTransferencia[NUMERO_FILAS_TRANSFERENCIA];
extern const FilaApagado filasApagado[NUMERO_FILAS_APAGADO];

// The screen whose paths a transfer's marker runs fit: the CPU screen for the pairs of the CPU and
// PERIFERICOS ends of the CPU screen's control bus, the peripherals screen for all others.
constexpr int32_t pantallaDeTransferencia(uint32_t origen) {
    return origen <= UR_PERIFERICOS ? PANTALLA_CPU : PANTALLA_PERIFERICOS;
}

// The row for the pair, or null when the pair has none (an `origen` of 21 or more never has).
const FilaTransferencia* buscaTransferencia(uint32_t origen, int32_t destino);
const FilaApagado* buscaApagado(uint32_t origen, int32_t destino);

// The arrows of a pair in order: those its transfer row lights (its arrow steps), or those its
// switch-off row puts out. A pair without a row has none. Display levels 3 and 4 need nothing
// else of a transfer, and a switch-off is nothing else.
struct FlechasPar {
    int8_t n;
    int8_t flechas[MAXIMO_PASOS_RED];
};

// Every pair's entry, found when the program is built, so that a transfer costs one look-up.
// Column NUMERO_UNIDADES_RED holds the origin's row for any other destination.
template <typename Entrada> struct IndicePares {
    Entrada pares[NUMERO_UNIDADES_RED][NUMERO_UNIDADES_RED + 1];
};
extern const IndicePares<FlechasPar> flechasDeTransferencias;
extern const IndicePares<FlechasPar> flechasDeApagados;
inline constexpr FlechasPar SIN_FLECHAS{};

constexpr int32_t columnaDePar(int32_t destino) {
    return destino >= 0 && destino < NUMERO_UNIDADES_RED ? destino : NUMERO_UNIDADES_RED;
}

// Inline, as the handlers name constant pairs.
inline const FlechasPar& flechasTransferencia(uint32_t origen, int32_t destino) {
    if (origen >= static_cast<uint32_t>(NUMERO_UNIDADES_RED)) return SIN_FLECHAS;
    return flechasDeTransferencias.pares[origen][columnaDePar(destino)];
}
inline const FlechasPar& flechasApagado(uint32_t origen, int32_t destino) {
    if (origen >= static_cast<uint32_t>(NUMERO_UNIDADES_RED)) return SIN_FLECHAS;
    return flechasDeApagados.pares[origen][columnaDePar(destino)];
}
