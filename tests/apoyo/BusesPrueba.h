// Helpers of the wire tests: the state an animation needs, a clock that counts the paced waits
// and watches the marker, and the painting of every wire of a screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "apoyo/SondasPagina.h"
#include "grafico/Bus.h"
#include "grafico/BusFlecha.h"
#include "grafico/CaminoBus.h"
#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "grafico/RedBusesDatos.h"
#include "grafico/Reloj.h"
#include "kit/Kit.h"

namespace buses {

// A clean page and the state of an animated run at display level 0 on screen `pantalla`, with
// waits of 32 ms (two halves of 16) so that every paced wait reaches the clock.
inline void preparaAnimacion(int pantalla = PANTALLA_CPU, int configuracion = CONFIGURACION_0) {
    sondas::limpia();
    colaDibujo.inmediato() = 1;
    estado.activaEspera();
    estado.fijaVelocidad(0);
    estado.modoActual() = NIVEL_COMPLETO;
    estado.animaBuses() = 1;
    estado.animacionEnCurso() = 0;
    estado.abortar() = 0;
    estado.pantalla() = pantalla;
    estado.configuracion() = configuracion;
}

// Where a marker's tip lies, and the pixels it may be drawn on.
struct Marca {
    int x, y;
    bool operator==(const Marca&) const = default;
};

// The inside of a band along a path: the pixels within 3 of its centre line.
inline std::vector<int> interiorDeBanda(const CaminoBus& c) {
    std::vector<int> v;
    for (int32_t i = 0; i + 1 < c.nPuntos; ++i) {
        const PuntoCamino p = c.puntos[i], q = c.puntos[i + 1];
        for (int y = std::min(p.y, q.y) - 3; y <= std::max(p.y, q.y) + 3; ++y)
            for (int x = std::min(p.x, q.x) - 3; x <= std::max(p.x, q.x) + 3; ++x)
                v.push_back(y * bgi::ANCHO_PAGINA + x);
    }
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// A clock that sleeps nothing: it counts the half-waits and, at each, looks for the marker (light
// red) inside the watched pixels and notes its tip when it moved. `alDormir` runs after each.
class RelojMarcas final : public Reloj {
  public:
    RelojMarcas() { Reloj::instala(this); }
    ~RelojMarcas() { Reloj::instala(nullptr); }
    RelojMarcas(const RelojMarcas&) = delete;
    RelojMarcas& operator=(const RelojMarcas&) = delete;

    void vigila(const CaminoBus& c) {
        const std::vector<int> v = interiorDeBanda(c);
        vigilados.insert(vigilados.end(), v.begin(), v.end());
    }

    void duerme(int ms) override {
        suenos.push_back(ms);
        // The marker shows through both halves of a wait: the first is enough.
        if (!vigilados.empty() && suenos.size() % 2 == 1) anotaMarca();
        if (alDormir) alDormir(static_cast<int>(suenos.size()));
    }
    long long segundos() override { return 0; }

    // Paced waits of 32 ms: two half-sleeps each.
    int esperas() const { return static_cast<int>(std::count(suenos.begin(), suenos.end(), 16)) / 2; }

    std::vector<int> suenos;
    std::vector<int> vigilados;
    std::vector<Marca> marcas;
    std::function<void(int)> alDormir;

  private:
    void anotaMarca() {
        const auto pagina = sondas::copia();
        int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
        for (int i : vigilados) {
            if (pagina[i] != 12) continue;
            const int x = i % bgi::ANCHO_PAGINA, y = i / bgi::ANCHO_PAGINA;
            x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
        if (x2 < 0) return;
        const auto cuenta = [&](int xa, int ya, int xb, int yb) {
            return sondas::cuenta(pagina, xa, ya, xb, yb, 12);
        };
        Marca m{};
        if (x2 - x1 < y2 - y1) {
            // Running sideways: the tip is the column of one pixel.
            m.y = (y1 + y2) / 2;
            m.x = cuenta(x1, y1, x1, y2) < cuenta(x2, y1, x2, y2) ? x1 : x2;
        } else {
            m.x = (x1 + x2) / 2;
            m.y = cuenta(x1, y1, x2, y1) < cuenta(x1, y2, x2, y2) ? y1 : y2;
        }
        if (marcas.empty() || !(marcas.back() == m)) marcas.push_back(m);
    }
};

// The wires' flags from their definitions, as the screen-element table sets them.
inline void fijaBanderasCables(int pantalla, int configuracion) {
    for (const DefinicionCable& d : definicionesCables) {
        PintarVirtual* w = d.clase == CABLE_BUS ? static_cast<PintarVirtual*>(RedBuses::bus(d.numero))
                                                : static_cast<PintarVirtual*>(RedBuses::flecha(d.numero));
        w->fijaPresente((d.configuraciones >> configuracion) & 1);
        w->fijaVisible((d.pantallas >> pantalla) & 1);
    }
}

// Every wire of the screen at rest, as the full repaint paints them: the arrows, then the first
// 16 buses of each block (the others only show while lit), at display level 0.
inline void pintaCables(int pantalla, int configuracion) {
    fijaBanderasCables(pantalla, configuracion);
    colocaCables(pantalla);
    const int nivel = estado.modoActual();
    estado.modoActual() = NIVEL_COMPLETO;
    for (const DefinicionCable& d : definicionesCables)
        if (d.clase == CABLE_FLECHA) RedBuses::flecha(d.numero)->pinta();
    int bloque = -2, enBloque = 0;
    for (const DefinicionCable& d : definicionesCables) {
        if (d.clase != CABLE_BUS || d.bloque < 0) continue;
        if (d.bloque != bloque) bloque = d.bloque, enBloque = 0;
        if (++enBloque <= 16) RedBuses::bus(d.numero)->pinta();
    }
    estado.modoActual() = nivel;
}

} // namespace buses
