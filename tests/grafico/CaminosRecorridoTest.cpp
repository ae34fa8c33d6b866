// The pure path logic the wires draw with: the outline of a band, the path read backwards, and
// the walks of the fill, of the marker and of an arrow's lit line.
#include "grafico/CaminoContorno.h"
#include "grafico/CaminoNotacion.h"
#include "grafico/CaminoRecorrido.h"
#include "grafico/CaminoRelleno.h"
#include "grafico/CaminoTramo.h"
#include "grafico/CaminoTrazo.h"
#include "grafico/Caminos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

CAMINO_BUS(recto, "370,240 R 450,240", "", PUNTA_FIN)
CAMINO_BUS(rectoPlano, "370,240 R 450,240", "", SIN_PUNTA)
CAMINO_BUS(rectoInicio, "370,240 R 450,240", "", PUNTA_INICIO)
CAMINO_BUS(giro, "369,185 R 425,185 D 425,308 R 516,308", "425,185 UU", PUNTA_AMBAS)
CAMINO_FLECHA(flechaCorta, "139,120 L 123,120", "")

using Vertices = std::vector<std::pair<int, int>>;

Vertices contorno(const CaminoBus& c) {
    const int n = CaminoContorno::cuentaVertices(c);
    std::vector<int32_t> xy(2 * n);
    EXPECT_EQ(CaminoContorno::calcula(c, xy.data(), n), n);
    Vertices v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(xy[2 * i], xy[2 * i + 1]);
    return v;
}

template <typename Recorrido> auto pasos(Recorrido&& r) {
    std::vector<typename std::decay_t<Recorrido>::Paso> v;
    typename std::decay_t<Recorrido>::Paso p{};
    while (r.siguiente(p)) {
        v.push_back(p);
        if (v.size() > 10000) break; // a walk that does not end
    }
    return v;
}

int cuenta(const auto& v, auto tipo) {
    int n = 0;
    for (const auto& p : v)
        n += p.tipo == tipo;
    return n;
}

const CaminoBus& bus(int n, int pantalla, int configuracion = 0) {
    return *caminoDeBus(n, pantalla, configuracion);
}

std::set<const CaminoBus*> todosLosBuses() {
    std::set<const CaminoBus*> s;
    for (const CaminosDeBus& c : caminosDeBuses) {
        s.insert(c.pantalla0);
        s.insert(c.pantalla1);
        s.insert(c.configuracion3);
    }
    return s;
}

} // namespace

TEST(CaminosRecorrido, ContornoDeUnaBandaConYSinPunta) {
    EXPECT_EQ(contorno(recto),
              (Vertices{{370, 245}, {434, 245}, {434, 248}, {450, 240}, {434, 232}, {434, 235}, {370, 235}}));
    EXPECT_EQ(contorno(rectoPlano), (Vertices{{370, 245}, {450, 245}, {450, 235}, {370, 235}}));
    // An arrowhead at the start: the tip first, the outline closes back to it.
    EXPECT_EQ(contorno(rectoInicio),
              (Vertices{{370, 240}, {386, 248}, {386, 245}, {450, 245}, {450, 235}, {386, 235}, {386, 232}}));
}

TEST(CaminosRecorrido, ContornoDeUnGiro) {
    // Right then down at (425, 185): (421, 190) on the right-hand side, (429, 180) on the left.
    const Vertices v = contorno(giro);
    ASSERT_EQ(v.size(), 5u + 2u + 2u + 5u);
    EXPECT_EQ(v[3], std::make_pair(421, 190));
    EXPECT_EQ(v[v.size() - 3], std::make_pair(429, 180));
    // Too little room, or a path that cannot be drawn, writes nothing.
    int32_t xy[8] = {};
    EXPECT_EQ(CaminoContorno::calcula(giro, xy, 4), 0);
    EXPECT_EQ(xy[0], 0);
    const CaminoBus unPunto{recto.puntos, 1, nullptr, 0, SIN_PUNTA};
    EXPECT_EQ(CaminoContorno::cuentaVertices(unPunto), 0);
}

TEST(CaminosRecorrido, ContornosDeTodosLosBuses) {
    for (const CaminoBus* c : todosLosBuses()) {
        const Vertices v = contorno(*c);
        EXPECT_GE(v.size(), 4u);
        EXPECT_LE(v.size(), 18u);
        // Every vertex lies within an arrowhead's half-width of a point of the path's axis lines.
        for (auto [x, y] : v) {
            bool cerca = false;
            for (int i = 0; i + 1 < c->nPuntos && !cerca; ++i) {
                const PuntoCamino a = c->puntos[i], b = c->puntos[i + 1];
                const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
                const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
                cerca = x >= x0 - 8 && x <= x1 + 8 && y >= y0 - 8 && y <= y1 + 8;
            }
            EXPECT_TRUE(cerca) << x << "," << y;
        }
    }
}

TEST(CaminosRecorrido, ElCaminoInversoSeLeeSinCopia) {
    const CaminoRecorrido inverso(giro, true);
    ASSERT_EQ(inverso.nPuntos(), 4);
    const PuntoCamino esperado[] = {{516, 308, SENTIDO_IZQUIERDA},
                                    {425, 308, SENTIDO_ARRIBA},
                                    {425, 185, SENTIDO_IZQUIERDA},
                                    {369, 185, SENTIDO_IZQUIERDA}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(inverso.punto(k).x, esperado[k].x) << k;
        EXPECT_EQ(inverso.punto(k).y, esperado[k].y) << k;
        EXPECT_EQ(inverso.punto(k).sentido, esperado[k].sentido) << k;
    }
    // Indices off the path stay on its ends.
    EXPECT_EQ(inverso.punto(-3).x, 516);
    EXPECT_EQ(inverso.punto(99).x, 369);
    EXPECT_EQ(CaminoRecorrido(recto, true).extremos(), PUNTA_INICIO);
    EXPECT_EQ(CaminoRecorrido(rectoInicio, true).extremos(), PUNTA_FIN);
    EXPECT_EQ(CaminoRecorrido(giro, true).extremos(), PUNTA_AMBAS);
    const CaminoBus& control = bus(9, 1);
    const CaminoRecorrido vuelta(control, true);
    EXPECT_EQ(vuelta.unionBus(0).x, control.uniones[8].x);
    EXPECT_EQ(vuelta.unionBus(0).y, control.uniones[8].y);
}

TEST(CaminosRecorrido, ElTramoSoloAceptaIndicesDentroDelCamino) {
    const CaminoBus& control0 = bus(9, 0); // 5 points, no junctions
    const struct {
        int primero, ultimo, union0;
        bool encaja;
    } casos[] = {
        {1, 4, 0, true},  {0, 4, 0, true},   {3, 3, 0, true},
        {4, 4, 0, true},  {1, 10, 0, false}, // a screen-1 stretch on the screen-0 path
        {0, 0, 0, false},                    // a one-point stretch needs the point before it
        {3, 2, 0, false}, {-1, 2, 0, false}, {1, 5, 0, false},
        {1, 2, 1, false}, {1, 2, -1, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.primero << ".." << c.ultimo << " desde " << c.union0);
        EXPECT_EQ(CaminoTramo::encaja(control0, c.primero, c.ultimo, c.union0), c.encaja);
        for (int inverso : {0, 1}) {
            CaminoTramo t(control0, c.primero, c.ultimo, inverso, c.union0);
            EXPECT_EQ(t.valido(), c.encaja);
            if (!c.encaja) {
                EXPECT_TRUE(pasos(t).empty());
            }
        }
    }
    EXPECT_TRUE(CaminoTramo::encaja(bus(9, 1), 13, 22, 9));
    EXPECT_FALSE(CaminoTramo::encaja(bus(9, 1), 13, 22, 10));
}

TEST(CaminosRecorrido, EnLaPantalla0ElTramoEmpiezaEnUnExtremoDelBusDeControl) {
    EXPECT_TRUE(CaminoTramo::empiezaEnExtremo(1, 0));
    EXPECT_TRUE(CaminoTramo::empiezaEnExtremo(1, 1));
    EXPECT_TRUE(CaminoTramo::empiezaEnExtremo(0, 1));
    EXPECT_FALSE(CaminoTramo::empiezaEnExtremo(0, 0));
    EXPECT_FALSE(CaminoTramo::empiezaEnExtremo(3, 0));
    EXPECT_FALSE(CaminoTramo::empiezaEnExtremo(2, 1));
}

TEST(CaminosRecorrido, ElTramoDeUnPuntoSeMuestraYSeBorraALaVez) {
    CaminoTramo t(bus(9, 0), 3, 3, 1, 0);
    const auto v = pasos(t);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, CaminoTramo::PUNTO_UNICO);
    // Point 3 of the reversed path is x 254; the marker points the way the reversed path runs.
    EXPECT_EQ(v[0].marca.x, 254);
    EXPECT_EQ(v[0].marca.sentido, SENTIDO_IZQUIERDA);
}

TEST(CaminosRecorrido, LaMarcaAvanzaTresPixelesPorPaso) {
    // The memory read on screen 0: 72 steps (144 waits) from x 257 to x 470 along y 365.
    CaminoTramo t(bus(9, 0), 1, 2, 0, 0);
    const auto v = pasos(t);
    ASSERT_EQ(cuenta(v, CaminoTramo::MARCA), 72);
    EXPECT_EQ(v.front().marca.x, 257);
    EXPECT_EQ(v.back().marca.x, 470);
    for (const auto& p : v)
        EXPECT_EQ(p.marca.y, 365);
}

TEST(CaminosRecorrido, LaMarcaSaltaLosCrucesSalvados) {
    // Down the control bus from the DEMUX's IOR output and along y 250 to the DMA column: the
    // crossings at y 190 and 220 and at x 130 and 160 are jumped, the one at x 220 (not saved) is not.
    CaminoTramo t(bus(9, 1), 3, 13, 0, 0);
    const auto v = pasos(t);
    EXPECT_EQ(cuenta(v, CaminoTramo::SALTO), 4);
    EXPECT_EQ(v.front().marca.x, 115);
    EXPECT_EQ(v.front().marca.y, 64);
    EXPECT_EQ(v.back().marca.y, 250);
    EXPECT_GE(v.back().marca.x, 217);
    for (const auto& p : v) {
        if (p.tipo != CaminoTramo::SALTO) continue;
        // The jump is taken just short of the junction box, and the next step is past it.
        EXPECT_TRUE((p.unionX == 115 && (p.unionY == 190 || p.unionY == 220)) ||
                    (p.unionY == 250 && (p.unionX == 130 || p.unionX == 160)))
            << p.unionX << "," << p.unionY;
    }
}

TEST(CaminosRecorrido, ElRellenoDeUnBusConCruceSalvado) {
    // bus06 on screen 0 crosses the DMA address path at (425, 240), which stays on top.
    const CaminoBus& direcciones = bus(6, 0);
    const auto ida = pasos(CaminoRelleno(direcciones, 0));
    EXPECT_EQ(cuenta(ida, CaminoRelleno::AVANCE), 24);
    const auto vuelta = pasos(CaminoRelleno(direcciones, 1));
    EXPECT_EQ(cuenta(vuelta, CaminoRelleno::AVANCE), 17);
    // Reversed, the arrowhead at the last point is filled first and the band ends flat at the first.
    ASSERT_FALSE(vuelta.empty());
    EXPECT_EQ(vuelta.front().tipo, CaminoRelleno::PUNTA);
    EXPECT_EQ(vuelta.front().desde.x, 450);
    EXPECT_EQ(vuelta.front().desde.sentido, SENTIDO_IZQUIERDA);
    EXPECT_EQ(vuelta.back().tipo, CaminoRelleno::HASTA);
    EXPECT_EQ(vuelta.back().modo, CaminoRelleno::HASTA_EXACTO);
    EXPECT_EQ(vuelta.back().hastaX, 370);
    // Forwards it ends with the band 16 pixels short of the tip and the arrowhead pointing back.
    ASSERT_GE(ida.size(), 2u);
    EXPECT_EQ(ida[ida.size() - 2].modo, CaminoRelleno::HASTA_PUNTA);
    EXPECT_EQ(ida.back().tipo, CaminoRelleno::PUNTA);
    EXPECT_EQ(ida.back().desde.x, 450);
    EXPECT_EQ(ida.back().desde.sentido, SENTIDO_IZQUIERDA);
    // The data bus to memory: 30 waits.
    EXPECT_EQ(cuenta(pasos(CaminoRelleno(bus(3, 0), 0)), CaminoRelleno::AVANCE), 30);
}

TEST(CaminosRecorrido, ElRellenoDobladaLasEsquinas) {
    const auto v = pasos(CaminoRelleno(giro, 0));
    // Two turns: each is reached by a band up to the crossing half-width, then its corner box.
    int esquinas = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].tipo != CaminoRelleno::ESQUINA) continue;
        ++esquinas;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(v[i - 1].tipo, CaminoRelleno::HASTA);
        EXPECT_EQ(v[i - 1].modo, CaminoRelleno::HASTA_ESQUINA);
        EXPECT_EQ(v[i].desde.x, v[i - 1].hastaX);
        EXPECT_EQ(v[i].desde.y, v[i - 1].hastaY);
    }
    EXPECT_EQ(esquinas, 2);
    EXPECT_EQ(v.front().tipo, CaminoRelleno::PUNTA);
}

namespace {
// Whether a fill shape reaches into the box of junction u, measured along the band's axis.
bool invadeCaja(const CaminoRelleno::Paso& p, const UnionBus& u) {
    const PuntoCamino f = p.desde;
    const PuntoCamino j{u.x, u.y, f.sentido};
    if (!mismaLinea(f, j, f.sentido)) return false;
    int alcance = 0;
    switch (p.tipo) {
    case CaminoRelleno::AVANCE:
        alcance = 7;
        break;
    case CaminoRelleno::HASTA:
        alcance = distanciaAlLargo(f, {p.hastaX, p.hastaY, f.sentido}, f.sentido) -
                  CaminoRelleno::margenHasta(p.modo, f.sentido);
        break;
    default:
        return false;
    }
    // The box runs 4 pixels either side across a horizontal band's way, 5 across a vertical one's.
    const int medio = esVertical(f.sentido) ? 5 : 4;
    const int centro = distanciaAlLargo(f, j, f.sentido);
    return alcance > 0 && centro - medio < alcance && centro + medio > 0;
}
} // namespace

TEST(CaminosRecorrido, ElRellenoNuncaPisaUnCruceSalvado) {
    int saltos = 0;
    for (const CaminoBus* c : todosLosBuses()) {
        for (int inverso : {0, 1}) {
            const auto v = pasos(CaminoRelleno(*c, inverso));
            ASSERT_LT(v.size(), 10000u);
            // The fill ends on the path's last point (reversed: its first), in its arrowhead or flat.
            const CaminoRecorrido r(*c, inverso == 1);
            const PuntoCamino fin = r.punto(r.nPuntos() - 1);
            if (puntaAlFinal(r.extremos())) {
                EXPECT_EQ(v.back().tipo, CaminoRelleno::PUNTA);
                EXPECT_EQ(v.back().desde.x, fin.x);
                EXPECT_EQ(v.back().desde.y, fin.y);
            } else {
                EXPECT_EQ(v.back().tipo, CaminoRelleno::HASTA);
                EXPECT_EQ(v.back().hastaX, fin.x);
                EXPECT_EQ(v.back().hastaY, fin.y);
            }
            for (const auto& p : v) {
                saltos += p.tipo == CaminoRelleno::HASTA && p.modo == CaminoRelleno::HASTA_SALTO;
                for (int j = 0; j < c->nUniones; ++j)
                    if (c->uniones[j].salva == 1) {
                        EXPECT_FALSE(invadeCaja(p, c->uniones[j]))
                            << c->puntos[0].x << "," << c->puntos[0].y << " unión " << c->uniones[j].x << ","
                            << c->uniones[j].y << (inverso ? " al revés" : "");
                    }
            }
        }
    }
    // Every saved crossing of every record is jumped, both ways: 30 crossings.
    EXPECT_EQ(saltos, 2 * 30);
}

TEST(CaminosRecorrido, LaFlechaEncendidaAvanzaDosPixelesPorEspera) {
    const auto v = pasos(CaminoTrazo(flechaCorta));
    ASSERT_EQ(v.size(), 7u + 2u);
    EXPECT_EQ(cuenta(v, CaminoTrazo::TRAZO), 7);
    EXPECT_EQ(v[0].desde.x, 139);
    EXPECT_EQ(v[6].desde.x, 127);
    EXPECT_EQ(v[7].tipo, CaminoTrazo::RESTO);
    EXPECT_EQ(v[7].desde.x, 125);
    EXPECT_EQ(v[7].hastaX, 123);
    EXPECT_EQ(v[8].tipo, CaminoTrazo::PUNTA);
    EXPECT_EQ(v[8].desde.x, 123);
    EXPECT_EQ(v[8].desde.sentido, SENTIDO_IZQUIERDA);
    const CaminoFlecha sinPuntos{nullptr, 0, nullptr, 0};
    EXPECT_TRUE(pasos(CaminoTrazo(sinPuntos)).empty());
}

TEST(CaminosRecorrido, LaFlechaEncendidaPasaBajoLosBusesQueCruza) {
    // The memory-read arrow on screen 0 passes under the address bus at y 328 and the data bus at
    // y 308: the lit strokes stop 6 pixels before each crossing and resume 6 pixels after it.
    for (int n : {0, 1}) {
        const CaminoFlecha& f = *caminoDeFlecha(n, 0);
        const auto v = pasos(CaminoTrazo(f));
        EXPECT_EQ(cuenta(v, CaminoTrazo::CRUCE), 2);
        for (const auto& p : v) {
            if (p.tipo == CaminoTrazo::PUNTA) continue;
            const int y0 = std::min(p.desde.y, p.hastaY), y1 = std::max(p.desde.y, p.hastaY);
            for (int yc : {328, 308})
                EXPECT_FALSE(y0 < yc + 6 && y1 > yc - 6) << y0 << ".." << y1;
            if (p.tipo == CaminoTrazo::CRUCE) {
                EXPECT_TRUE(p.hastaY == 334 || p.hastaY == 314) << p.hastaY;
            }
        }
    }
    // HOLD and HLDA on screen 1 each pass under the data and the address bus.
    EXPECT_EQ(cuenta(pasos(CaminoTrazo(*caminoDeFlecha(48, 1))), CaminoTrazo::CRUCE), 2);
    EXPECT_EQ(cuenta(pasos(CaminoTrazo(*caminoDeFlecha(49, 1))), CaminoTrazo::CRUCE), 2);
}
