// The recorder's tables: which signals each control line sets in each configuration, and which
// signals each screen and configuration and each execution mode hide.
#pragma once

#include <cstdint>

#include "cronogramas/ConjuntoSenales.h"
#include "grafico/EstadoSimulacion.h"

namespace datosRegistrador {

constexpr int NUMERO_LINEAS = 64;
constexpr int NINGUNA = -1;

// The bus value a set line copies from the line set into `valoresBus`.
enum CopiaValor : int8_t { SIN_COPIA, COPIA_DIRECCION, COPIA_DATOS, COPIA_MSWS, COPIA_IMPRESORA, COPIA_LEDS };

// What the lines of one row feed in one configuration: line `desde` + k sets signal `senal` + k
// (or the k-th signal of `orden` when the order is irregular), and every line also `comun`; a set
// line copies the bus value `copia`.
struct CeldaMapa {
    int senal = NINGUNA;
    int comun = NINGUNA;
    CopiaValor copia = SIN_COPIA;
    const int* orden = nullptr;
};

struct FilaMapa {
    int desde;
    int hasta;
    CeldaMapa celdas[NUMERO_CONFIGURACIONES];
};

// The table flattened: the signals each line sets and the value it copies, per configuration.
struct MapaLineas {
    ConjuntoSenales destino[NUMERO_CONFIGURACIONES][NUMERO_LINEAS];
    CopiaValor copia[NUMERO_CONFIGURACIONES][NUMERO_LINEAS] = {};
};

template <int N> constexpr MapaLineas aplana(const FilaMapa (&filas)[N]) {
    MapaLineas m{};
    for (const FilaMapa& f : filas)
        for (int c = 0; c < NUMERO_CONFIGURACIONES; ++c) {
            const CeldaMapa& celda = f.celdas[c];
            for (int l = f.desde; l <= f.hasta; ++l) {
                const int k = l - f.desde;
                if (celda.orden != nullptr)
                    m.destino[c][l].pone(celda.orden[k]);
                else if (celda.senal != NINGUNA)
                    m.destino[c][l].pone(celda.senal + k);
                if (celda.comun != NINGUNA) m.destino[c][l].pone(celda.comun);
                m.copia[c][l] = celda.copia;
            }
        }
    return m;
}

extern const MapaLineas mapaLineas;

// The same once more by whole bytes of lines: for each configuration, byte of the line set and
// value of that byte, the signals its set lines give, as the two words of a set. A sample is
// then eight look-ups.
struct MascaraOcteto {
    uint64_t bajo = 0;
    uint32_t alto = 0;
};
struct MapaOctetos {
    MascaraOcteto mascara[NUMERO_CONFIGURACIONES][8][256];
};

constexpr MapaOctetos porOctetos(const MapaLineas& mapa) {
    MapaOctetos m{};
    for (int c = 0; c < NUMERO_CONFIGURACIONES; ++c)
        for (int o = 0; o < 8; ++o)
            for (int v = 1; v < 256; ++v) {
                // A value is its lowest set line added to the value without it.
                int b = 0;
                while (((v >> b) & 1) == 0)
                    ++b;
                const MascaraOcteto& resto = m.mascara[c][o][v & (v - 1)];
                const ConjuntoSenales& linea = mapa.destino[c][o * 8 + b];
                m.mascara[c][o][v] = {resto.bajo | linea.palabraBaja(), resto.alto | linea.palabraAlta()};
            }
    return m;
}

extern const MapaOctetos mapaOctetos;

// Lines 0 to 23 (the address and data buses, bytes 0 to 2) are signals 0 to 23 in every
// configuration: a sample takes those three bytes as they are.
constexpr int OCTETOS_IGUALES = 3;
template <int N> constexpr bool primerosIguales(const FilaMapa (&filas)[N]) {
    const MapaLineas m = aplana(filas);
    for (int c = 0; c < NUMERO_CONFIGURACIONES; ++c)
        for (int l = 0; l < 8 * OCTETOS_IGUALES; ++l) {
            ConjuntoSenales s;
            s.pone(l);
            if (m.destino[c][l] != s) return false;
        }
    return true;
}

// A run of signals that a mask clears.
struct Tramo {
    int desde;
    int hasta;
};
constexpr int MAXIMO_TRAMOS = 6;
constexpr Tramo FIN_TRAMOS{NINGUNA, NINGUNA};

// Screen and configuration (NINGUNA: any configuration) and the signals cleared there.
struct FilaMascaraConfiguracion {
    int pantalla;
    int configuracion;
    Tramo quitadas[MAXIMO_TRAMOS];
};
extern const FilaMascaraConfiguracion mascarasConfiguracion[6];

// Execution mode and the signals cleared in it.
struct FilaMascaraModo {
    int modo;
    Tramo quitadas[MAXIMO_TRAMOS];
};
extern const FilaMascaraModo mascarasModo[5];

} // namespace datosRegistrador
