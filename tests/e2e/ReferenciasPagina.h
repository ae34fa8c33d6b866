// Pictures drawn in the test process from the program's own templates, to compare with the pages
// the real tavix dumps: the status panel, the console holding some lines, and pictures drawn alone as a full
// repaint draws them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ZonasPagina.h"
#include "apoyo/SondasPagina.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"

namespace arranque {

using Pagina = std::vector<uint8_t>;

// The console with its frame, and the status panel's boxes P, C and V with their values.
constexpr Zona CONSOLA = {5, 400, 500, 468};
constexpr Zona CAJA_P = {531, 439, 562, 448};
constexpr Zona CAJA_C = {531, 453, 562, 462};
constexpr Zona CAJA_V = {578, 453, 609, 462};

// The colour of one pixel, -1 for a missing page.
inline int pixel(const Pagina& p, int x, int y) {
    return p.empty() ? -1 : p[y * bgi::ANCHO_PAGINA + x];
}

// The status panel as it looks with these values, drawn in this process.
inline Pagina panel(int pantalla, int configuracion, int velocidad) {
    sondas::limpia();
    estado.pantalla() = pantalla;
    estado.configuracion() = configuracion;
    estado.fijaVelocidad(velocidad);
    estado.repintaTodo() = 1;
    ayuda.pinta();
    estado.repintaTodo() = 0;
    return sondas::copia();
}

// The console frame holding these lines, the last one written without advancing.
inline Pagina consola(std::initializer_list<const char*> lineas) {
    sondas::limpia();
    Pantalla c(plantillaPantalla);
    estado.repintaTodo() = 1;
    c.pinta();
    estado.repintaTodo() = 0;
    int i = 0;
    for (const char* l : lineas) {
        if (++i < static_cast<int>(lineas.size()))
            c.imprime(l, 0);
        else
            c.escribe(l, 0);
    }
    return sondas::copia();
}

// What a full repaint draws of these pictures and of the pin names that lie on them.
inline Pagina referencia(std::initializer_list<PintarVirtual*> dibujos,
                         std::initializer_list<int> pinesEncima = {}) {
    sondas::limpia();
    estado.modoActual() = NIVEL_COMPLETO;
    estado.repintaTodo() = 1;
    for (PintarVirtual* d : dibujos)
        d->pinta();
    for (int n : pinesEncima)
        pines[static_cast<std::size_t>(n)].pinta();
    estado.repintaTodo() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
    return sondas::copia();
}

} // namespace arranque
