// The bus network's tables: the wire list, and the transfer and switch-off tables checked against
// each other and against the paths their marker runs use.
#include "grafico/RedBusesDatos.h"
#include "grafico/CaminoTramo.h"
#include "grafico/Caminos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Constant tables are checked against one another: the wires, the transfer rows with their steps
// (arrows and bus runs), and the switch-off rows with the arrows to put out. The helpers turn a
// row into something comparable: a multiset of arrow numbers, the end points of a run, or the
// marks that CaminoTramo yields along it. From counts and look-ups the tests move on to the match
// between lighting and switching off, and then to the geometry of the paths. The tables refer to
// wires by number, so a change in one row often needs a matching change in another table.
const DefinicionCable& definicion(ClaseCable clase, int numero) {
    for (const DefinicionCable& d : definicionesCables)
        if (d.clase == clase && d.numero == numero) return d;
    ADD_FAILURE() << "no hay cable " << numero;
    // ADD_FAILURE records the failure but does not leave the function, so a valid reference still
    // has to be returned.
    return definicionesCables[0];
}

// A multiset ignores the order but keeps repeats, so an arrow lit twice does not match one put out
// once.
std::multiset<int> flechasEncendidas(const FilaTransferencia& f) {
    std::multiset<int> s;
    for (int k = 0; k < f.nPasos; ++k)
        if (f.pasos[k].tipo == PASO_FLECHA) s.insert(f.pasos[k].cable);
    return s;
}

std::multiset<int> flechasApagadas(const FilaApagado* f) {
    std::multiset<int> s;
    // A null row stands for a pair with nothing to put out and gives the empty set, which equals
    // that of a transfer that lights no arrows.
    if (f != nullptr)
        for (int k = 0; k < f->nFlechas; ++k)
            s.insert(f->flechas[k]);
    return s;
}

std::string nombrePar(uint32_t origen, bool cualquiera, int destino) {
    // With cualquiera set the destino is left out: nombrePar(8, true, 0) gives "(8, any)".
    return "(" + std::to_string(origen) + ", " + (cualquiera ? std::string("any") : std::to_string(destino)) +
           ")";
}

const CaminoBus& caminoDelTramo(const FilaTransferencia& f, const PasoRed& p) {
    // The screen comes from the row's origen, not from the step, so all the runs of a row are
    // looked up on the same one.
    return *caminoDeBus(p.cable, pantallaDeTransferencia(f.origen), 3);
}

// The first and last points of a marker run, on the path it walks.
PuntoCamino inicioTramo(const FilaTransferencia& f, const PasoRed& p) {
    // The step's indices count in the direction walked: with inverso at 1 they number the points
    // of the reversed path.
    return CaminoRecorrido(caminoDelTramo(f, p), p.inverso == 1).punto(p.primero);
}
PuntoCamino finTramo(const FilaTransferencia& f, const PasoRed& p) {
    return CaminoRecorrido(caminoDelTramo(f, p), p.inverso == 1).punto(p.ultimo);
}

const CaminoFlecha& caminoDeLaFlecha(const FilaTransferencia& f, const PasoRed& p) {
    return *caminoDeFlecha(p.cable, pantallaDeTransferencia(f.origen));
}

// Two ends meet when they are level with each other across the wire and close along it.
bool seTocan(PuntoCamino a, PuntoCamino b, int distancia) {
    // One coordinate has to be equal, so the sum is just the distance along the other. With a
    // limit of 12, (100, 50) and (110, 50) meet, but (100, 50) and (103, 51) do not, although they
    // are closer.
    return (a.x == b.x || a.y == b.y) && std::abs(a.x - b.x) + std::abs(a.y - b.y) <= distancia;
}

std::vector<CaminoTramo::Paso> pasosDelTramo(const FilaTransferencia& f, const PasoRed& p) {
    CaminoTramo t(caminoDelTramo(f, p), p.primero, p.ultimo, p.inverso, p.union0);
    std::vector<CaminoTramo::Paso> v;
    CaminoTramo::Paso paso{};
    // The limit ends the loop even if a faulty row made the walk go on for ever.
    while (t.siguiente(paso) && v.size() < 10000)
        v.push_back(paso);
    return v;
}

} // namespace

TEST(RedBusesDatos, CadaCableEstaDefinidoUnaVezEnSuLugar) {
    std::set<int> buses, flechas, lugares;
    std::map<int, std::pair<int, int>> porBloque; // arrows and buses of each block
    for (const DefinicionCable& d : definicionesCables) {
        char nombre[16];
        // The name has to follow from the class and the number, with at least two digits: bus 5 is
        // "bus05".
        std::snprintf(nombre, sizeof nombre, d.clase == CABLE_BUS ? "bus%02d" : "flecha%02d", d.numero);
        EXPECT_STREQ(d.nombre, nombre);
        // Numbers are unique within a class only, so a bus and an arrow may share one; insert
        // reports a repeat through second.
        EXPECT_TRUE((d.clase == CABLE_BUS ? buses : flechas).insert(d.numero).second) << d.nombre;
        // A negative block marks a wire without a place in the list, and bus19 alone may have it.
        // It is counted among the buses above but in no block.
        if (d.bloque < 0) {
            EXPECT_STREQ(d.nombre, "bus19");
            EXPECT_EQ(d.lugar, -1);
            continue;
        }
        EXPECT_TRUE(lugares.insert(d.lugar).second) << d.nombre;
        (d.clase == CABLE_BUS ? porBloque[d.bloque].second : porBloque[d.bloque].first) += 1;
    }
    // 73 distinct numbers whose largest is 72: as long as none is negative, they run from 0 to 72
    // without a gap. The arrows are checked in the same way, 0 to 63.
    EXPECT_EQ(buses.size(), 73u);
    EXPECT_EQ(*buses.rbegin(), 72);
    EXPECT_EQ(flechas.size(), 64u);
    EXPECT_EQ(*flechas.rbegin(), 63);

    // Each block's arrows and buses close the block, after its widgets, arrows first.
    const struct {
        // The last two fields are bit masks. In pantallas bit 0 is screen 0 and bit 1 is screen 1,
        // so 3 means both; in configuraciones 0x1F means all five.
        int bloque, flechas, buses, primero, ultimo, configuraciones, pantallas;
    } bloques[] = {
        {0, 2, 18, 18, 37, 0x1F, 3},  {1, 0, 49, 52, 100, 0x1F, 1},  {2, 22, 2, 127, 150, 0x1F, 2},
        {3, 3, 0, 155, 157, 0x03, 2}, {4, 5, 0, 163, 167, 0x0C, 2},  {5, 2, 1, 172, 174, 0x0E, 2},
        {6, 0, 2, 185, 186, 0x01, 2}, {9, 19, 0, 206, 224, 0x08, 2}, {10, 11, 0, 242, 252, 0x10, 2},
    };
    for (const auto& b : bloques) {
        SCOPED_TRACE(b.bloque);
        EXPECT_EQ(porBloque[b.bloque].first, b.flechas);
        EXPECT_EQ(porBloque[b.bloque].second, b.buses);
        // Runs through the block's places as the wires are met, arrows first. Block 0 has arrows
        // at 18 and 19 and buses from 20 to 37, so it ends at 38, one past ultimo.
        int lugar = b.primero;
        for (ClaseCable clase : {CABLE_FLECHA, CABLE_BUS})
            for (const DefinicionCable& d : definicionesCables) {
                if (d.bloque != b.bloque || d.clase != clase) continue;
                // This also demands that the wires of a block and class be listed in the order of
                // their places.
                EXPECT_EQ(d.lugar, lugar++) << d.nombre;
                EXPECT_EQ(d.pantallas, static_cast<uint32_t>(b.pantallas)) << d.nombre;
                // The buses of block 0 do not share one mask; some of them are checked by number
                // after the loop.
                if (b.bloque != 0) {
                    EXPECT_EQ(d.configuraciones, static_cast<uint32_t>(b.configuraciones)) << d.nombre;
                }
            }
        EXPECT_EQ(lugar, b.ultimo + 1);
    }
    // The board's buses that some configurations lack.
    EXPECT_EQ(definicion(CABLE_BUS, 12).configuraciones, 0x03u);
    EXPECT_EQ(definicion(CABLE_BUS, 2).configuraciones, 0x0Cu);
    EXPECT_EQ(definicion(CABLE_BUS, 17).configuraciones, 0x10u);
    EXPECT_EQ(definicion(CABLE_BUS, 16).configuraciones, 0x08u);
    EXPECT_EQ(definicion(CABLE_BUS, 9).configuraciones, 0x1Fu);
}

TEST(RedBusesDatos, CuentasDeLasTablas) {
    std::set<uint32_t> origenes;
    for (const FilaTransferencia& f : filasTransferencia)
        origenes.insert(f.origen);
    // Numbers 0 to 12 and 18 to 20 can be an origen.
    std::set<uint32_t> esperados{18, 19, 20};
    for (uint32_t o = 0; o <= 12; ++o)
        esperados.insert(o);
    // Equal sets check both directions: each of these numbers has at least one transfer row, and
    // no other number has one. The switch-off rows below only have to stay within the set.
    EXPECT_EQ(origenes, esperados);
    for (const FilaApagado& f : filasApagado)
        EXPECT_TRUE(esperados.count(f.origen)) << f.origen;
    // Two switch-off rows fewer than transfers: the pairs (0, 1) and (1, 0) light no arrows and
    // have none. A row added to either table changes its count here.
    EXPECT_EQ(sizeof filasTransferencia / sizeof filasTransferencia[0], 41u);
    EXPECT_EQ(sizeof filasApagado / sizeof filasApagado[0], 39u);
}

TEST(RedBusesDatos, BusquedaDeLosPares) {
    // Pairs without a row, and origens of 21 or more, find nothing.
    EXPECT_EQ(buscaTransferencia(UR_CS, 19), nullptr);
    EXPECT_EQ(buscaTransferencia(UR_DEMUX, UR_PIC), nullptr);
    EXPECT_EQ(buscaTransferencia(UR_USART, 0), nullptr);
    // The origen is unsigned and may hold any value, so the look-up has to reject one far beyond
    // its index instead of reading there.
    EXPECT_EQ(buscaTransferencia(0xFFFFFFFFu, 0), nullptr);
    EXPECT_EQ(buscaTransferencia(UR_INT, UR_PIO), nullptr);
    EXPECT_EQ(buscaApagado(UR_CPU, UR_PERIFERICOS), nullptr);
    EXPECT_EQ(buscaApagado(UR_PERIFERICOS, UR_CPU), nullptr);
    EXPECT_EQ(buscaApagado(UR_CS, 19), nullptr);
    EXPECT_EQ(buscaApagado(0xFFFFFFFFu, 4), nullptr);

    // An I/O read of a device that has no row of its own lights the DEMUX's IOR output only, and
    // its switch-off puts out that arrow only.
    ASSERT_NE(buscaTransferencia(UR_IOR, 19), nullptr);
    // Device 19 has no row of its own under this origen, so the row for any destination answers.
    EXPECT_EQ(flechasEncendidas(*buscaTransferencia(UR_IOR, 19)), (std::multiset<int>{14}));
    EXPECT_EQ(buscaTransferencia(UR_IOR, 19)->nPasos, 1);
    EXPECT_EQ(flechasApagadas(buscaApagado(UR_IOR, 30)), (std::multiset<int>{14}));
    EXPECT_EQ(flechasEncendidas(*buscaTransferencia(UR_IOR, UR_PIO)), (std::multiset<int>{14, 25}));
    EXPECT_EQ(flechasApagadas(buscaApagado(UR_IOW, UR_USART)), (std::multiset<int>{55, 15}));
    // An origen whose destino is not looked at.
    ASSERT_NE(buscaTransferencia(UR_HRQ, 1234), nullptr);
    // The pointers are compared: both destinos must give the very same row, not two rows with
    // equal contents.
    EXPECT_EQ(buscaTransferencia(UR_HRQ, 1234), buscaTransferencia(UR_HRQ, UR_DMA));
    // A negative destino is accepted as well when the origen has a row for any destination.
    EXPECT_EQ(flechasApagadas(buscaApagado(UR_AEN, -7)), (std::multiset<int>{46, 47, 44}));
}

// The pair's own row, else its origin's row for any destination, for every pair in and around
// the ends' numbers: what the look-up answers is what a walk of the table finds.
template <typename Fila, std::size_t N>
const Fila* recorre(const Fila (&filas)[N], uint32_t origen, int destino) {
    // Kept aside rather than returned at once, because the pair's own row wins even if it comes
    // later in the table.
    const Fila* general = nullptr;
    for (const Fila& f : filas) {
        if (f.origen != origen) continue;
        if (!f.cualquierDestino && f.destino == destino) return &f;
        if (f.cualquierDestino) general = &f;
    }
    return general;
}

TEST(RedBusesDatos, LaBusquedaIndexadaEncuentraLaFilaDelRecorrido) {
    // Both loops go beyond the valid numbers, three past the last and, for destino, two below 0,
    // so that the bounds of the index are exercised too.
    for (uint32_t origen = 0; origen < NUMERO_UNIDADES_RED + 3; ++origen)
        for (int destino = -2; destino < NUMERO_UNIDADES_RED + 3; ++destino) {
            ASSERT_EQ(buscaTransferencia(origen, destino), recorre(filasTransferencia, origen, destino))
                << origen << "," << destino;
            ASSERT_EQ(buscaApagado(origen, destino), recorre(filasApagado, origen, destino))
                << origen << "," << destino;
        }
}

// The short arrow lists hold the arrows of the pair's rows, in their order.
TEST(RedBusesDatos, LasFlechasDeCadaParSonLasDeSusFilas) {
    // Copies the n arrows into a vector, so that the comparison covers their number, order and
    // values.
    const auto lista = [](const FlechasPar& l) { return std::vector<int>(l.flechas, l.flechas + l.n); };
    for (uint32_t origen = 0; origen < NUMERO_UNIDADES_RED + 3; ++origen)
        for (int destino = -2; destino < NUMERO_UNIDADES_RED + 3; ++destino) {
            SCOPED_TRACE(testing::Message() << origen << "," << destino);
            // Both stay empty when the pair has no row, so the short lists are expected to have
            // length 0 there.
            std::vector<int> enciende, apaga;
            if (const FilaTransferencia* f = buscaTransferencia(origen, destino))
                for (int32_t k = 0; k < f->nPasos; ++k)
                    if (f->pasos[k].tipo == PASO_FLECHA) enciende.push_back(f->pasos[k].cable);
            if (const FilaApagado* f = buscaApagado(origen, destino))
                apaga.assign(f->flechas, f->flechas + f->nFlechas);
            ASSERT_EQ(lista(flechasTransferencia(origen, destino)), enciende);
            ASSERT_EQ(lista(flechasApagado(origen, destino)), apaga);
        }
}

TEST(RedBusesDatos, LosParesQuePidenLosLlamadoresTienenSuFila) {
    std::vector<std::pair<uint32_t, int>> pares = {
        {0, 1},  {0, 2},  {0, 3},  {2, 13},  {3, 13},  {9, 18},  {1, 0},
        {1, 2},  {1, 3},  {8, 18}, {10, 18}, {12, 18}, {2, 18},  {3, 18},
        {18, 4}, {18, 5}, {7, 18}, {7, 17},  {11, 18}, {19, 21}, {20, 21},
    };
    // Each of these three origens is asked for the same six destinos, which adds 18 pairs.
    for (uint32_t origen : {4u, 5u, 6u})
        for (int u : {14, 15, 16, 17, 18, 21})
            pares.emplace_back(origen, u);
    for (auto [origen, destino] : pares) {
        SCOPED_TRACE(nombrePar(origen, false, destino));
        const FilaTransferencia* f = buscaTransferencia(origen, destino);
        ASSERT_NE(f, nullptr);
        // A pair that reaches a device lights more than the strobe that leaves the decoder.
        EXPECT_GE(f->nPasos, origen <= 1 ? 1 : 3);
        // The two pairs that run along a bus without lighting any arrow. The comparison below
        // works both ways: these must lack a switch-off row and the others must have one.
        const bool sinFlechas = (origen == 0 && destino == 1) || (origen == 1 && destino == 0);
        EXPECT_EQ(buscaApagado(origen, destino) == nullptr, sinFlechas);
    }
}

TEST(RedBusesDatos, ElApagadoPoneFueraLoQueLaTransferenciaEncendio) {
    for (const FilaTransferencia& f : filasTransferencia) {
        SCOPED_TRACE(nombrePar(f.origen, f.cualquierDestino, f.destino));
        const FilaApagado* a = nullptr;
        // Searches for a row with the same key instead of calling buscaApagado, which would fall
        // back on the row for any destination and hide that the pair's own row is absent.
        for (const FilaApagado& g : filasApagado)
            if (g.origen == f.origen && g.cualquierDestino == f.cualquierDestino &&
                (g.cualquierDestino || g.destino == f.destino))
                a = &g;
        // With no row found, a is still null and counts as the empty set, so this passes only if
        // the transfer lights no arrows.
        EXPECT_EQ(flechasApagadas(a), flechasEncendidas(f));
    }
    // And every switch-off row has its transfer.
    for (const FilaApagado& g : filasApagado) {
        SCOPED_TRACE(nombrePar(g.origen, g.cualquierDestino, g.destino));
        const FilaTransferencia* f = buscaTransferencia(g.origen, g.destino);
        ASSERT_NE(f, nullptr);
        // The look-up may answer with a row of the other kind, so it is also checked that both
        // rows are specific or both general.
        EXPECT_EQ(f->cualquierDestino, g.cualquierDestino);
    }
}

TEST(RedBusesDatos, LosCablesDeCadaFilaSeMuestranJuntos) {
    // The wires a row lights exist together in some configuration, on the screen its runs use.
    for (const FilaTransferencia& f : filasTransferencia) {
        SCOPED_TRACE(nombrePar(f.origen, f.cualquierDestino, f.destino));
        const uint32_t pantalla = 1u << pantallaDeTransferencia(f.origen);
        // Starts with all five configurations and keeps those in which each wire exists. For
        // instance 0x1F, 0x0C and 0x08 leave 0x08: one configuration has them all. A result of 0
        // would mean that the row lights wires never present together.
        uint32_t configuraciones = 0x1F;
        for (int k = 0; k < f.nPasos; ++k) {
            const PasoRed& p = f.pasos[k];
            const DefinicionCable& d = definicion(p.tipo == PASO_FLECHA ? CABLE_FLECHA : CABLE_BUS, p.cable);
            configuraciones &= d.configuraciones;
            EXPECT_TRUE(d.pantallas & pantalla) << d.nombre;
        }
        EXPECT_NE(configuraciones, 0u);
    }
}

TEST(RedBusesDatos, CadaTramoEmpiezaDondeAcabaLaFlechaAnterior) {
    for (const FilaTransferencia& f : filasTransferencia) {
        SCOPED_TRACE(nombrePar(f.origen, f.cualquierDestino, f.destino));
        // Looks at neighbouring steps in pairs, so a row of one step has nothing to check. Two
        // arrows in a row are not compared either.
        for (int k = 0; k + 1 < f.nPasos; ++k) {
            const PasoRed& a = f.pasos[k];
            const PasoRed& b = f.pasos[k + 1];
            SCOPED_TRACE(k);
            if (a.tipo == PASO_FLECHA && b.tipo == PASO_TRAMO) {
                const CaminoFlecha& c = caminoDeLaFlecha(f, a);
                // An arrow's last point is its tip, where the run has to begin; in the opposite
                // case below the run ends at the arrow's first point. Both allow a gap of up to 12
                // pixels.
                EXPECT_TRUE(seTocan(c.puntos[c.nPuntos - 1], inicioTramo(f, b), 12));
            } else if (a.tipo == PASO_TRAMO && b.tipo == PASO_FLECHA) {
                EXPECT_TRUE(seTocan(finTramo(f, a), caminoDeLaFlecha(f, b).puntos[0], 12));
            } else if (a.tipo == PASO_TRAMO && b.tipo == PASO_TRAMO) {
                // From the column to the control bus, or back: 3 pixels apart.
                EXPECT_TRUE(seTocan(finTramo(f, a), inicioTramo(f, b), 3));
            }
        }
    }
}

TEST(RedBusesDatos, ElDmaComoMaestroCorreEntreLosExtremosQueNombra) {
    const auto tramo = [](uint32_t origen, int destino) {
        const FilaTransferencia* f = buscaTransferencia(origen, destino);
        EXPECT_NE(f, nullptr);
        // Returns the marks of the first run in the row; arrows before it are passed over.
        for (int k = 0; k < f->nPasos; ++k)
            if (f->pasos[k].tipo == PASO_TRAMO) return pasosDelTramo(*f, f->pasos[k]);
        return std::vector<CaminoTramo::Paso>{};
    };
    // Screen 0, from the PERIFERICOS end (x 516) to the MRD strobe (470), the MWR strobe (480) and
    // the end of the band at the sequencer (x 251).
    for (auto [destino, hasta] : {std::pair{UR_MRD, 470}, {UR_MWR, 480}, {UR_CPU, 251}}) {
        const auto v = tramo(UR_PERIFERICOS, destino);
        ASSERT_FALSE(v.empty());
        // The first mark is already 3 pixels in from the end: 516 - 3 = 513.
        EXPECT_EQ(v.front().marca.x, 513);
        // The marks move left, so the last one may stop up to 2 pixels short of the target but not
        // go past it: for 470 it has to be at 470, 471 or 472.
        EXPECT_GE(v.back().marca.x, hasta);
        EXPECT_LT(v.back().marca.x, hasta + 3);
    }
    // Screen 1, the DMA controller's own strobes cross the column at y 305 (IOR) and 313 (IOW).
    for (auto [destino, y] : {std::pair{UR_IOR, 305}, {UR_IOW, 313}}) {
        const auto v = tramo(UR_DMA, destino);
        // The strobe meets the column at a single point, so there is no stretch to walk and the
        // run gives one mark.
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].tipo, CaminoTramo::PUNTO_UNICO);
        EXPECT_EQ(v[0].marca.x, 220);
        EXPECT_EQ(v[0].marca.y, y);
    }
}

TEST(RedBusesDatos, LaMarcaDeCadaTramoSeQuedaEnSuCaminoYSaltaLosCruces) {
    for (const FilaTransferencia& f : filasTransferencia) {
        for (int k = 0; k < f.nPasos; ++k) {
            const PasoRed& p = f.pasos[k];
            if (p.tipo != PASO_TRAMO) continue;
            SCOPED_TRACE(nombrePar(f.origen, f.cualquierDestino, f.destino) + " paso " + std::to_string(k));
            const CaminoBus& camino = caminoDelTramo(f, p);
            const CaminoRecorrido r(camino, p.inverso == 1);
            // The stretch walked, as the part of the path between its two points.
            const auto enTramo = [&](int x, int y) {
                // Each segment is tested as the box between its two points, which for a horizontal
                // or vertical segment is the segment itself, ends included.
                for (int i = p.primero; i < p.ultimo; ++i) {
                    const PuntoCamino a = r.punto(i), b = r.punto(i + 1);
                    if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && y >= std::min(a.y, b.y) &&
                        y <= std::max(a.y, b.y))
                        return true;
                }
                return false;
            };
            int cruces = 0;
            for (int j = 0; j < camino.nUniones; ++j) {
                const UnionBus& u = camino.uniones[j];
                const PuntoCamino ini = r.punto(p.primero), fin = r.punto(p.ultimo);
                // Counts the crossings to be jumped, those with salva at 1 that lie on the
                // stretch. One that coincides with either end is not counted, as the marker does
                // not pass over it.
                if (u.salva == 1 && enTramo(u.x, u.y) && !(u.x == ini.x && u.y == ini.y) &&
                    !(u.x == fin.x && u.y == fin.y))
                    ++cruces;
            }
            const auto v = pasosDelTramo(f, p);
            ASSERT_FALSE(v.empty());
            int saltos = 0;
            for (const auto& paso : v) {
                // A single-point step does not move along the path, so neither the position nor
                // the crossing boxes are checked for it.
                if (paso.tipo == CaminoTramo::PUNTO_UNICO) continue;
                saltos += paso.tipo == CaminoTramo::SALTO;
                EXPECT_TRUE(enTramo(paso.marca.x, paso.marca.y)) << paso.marca.x << "," << paso.marca.y;
                for (int j = 0; j < camino.nUniones; ++j) {
                    const UnionBus& u = camino.uniones[j];
                    if (u.salva == 1) {
                        // Around each of these crossings a box of 4 pixels to the sides and 5 up
                        // and down has to stay free of marks. For one at (220, 305) that is x 216
                        // to 224 and y 300 to 310.
                        EXPECT_FALSE(std::abs(paso.marca.x - u.x) <= 4 && std::abs(paso.marca.y - u.y) <= 5)
                            << paso.marca.x << "," << paso.marca.y << " en la caja de " << u.x << "," << u.y;
                    }
                }
            }
            // One jump for each crossing counted above: a missing jump or an extra one both fail.
            EXPECT_EQ(saltos, cruces);
        }
    }
}

TEST(RedBusesDatos, RecorridosDeLasInterrupcionesSerie) {
    // TxRDY: from the line at y 329 up the column, along the control bus and up to INT3 at y 124;
    // RxRDY: from y 321 to INT2 at y 116.
    for (auto [origen, desde, hasta] : {std::tuple{UR_TXRDY, 329, 124}, {UR_RXRDY, 321, 116}}) {
        const FilaTransferencia* f = buscaTransferencia(origen, UR_USART);
        ASSERT_NE(f, nullptr);
        // Has to stop the test on failure, because steps 1 and 2 are read by index just below.
        ASSERT_EQ(f->nPasos, 4);
        const auto columna = pasosDelTramo(*f, f->pasos[1]);
        const auto control = pasosDelTramo(*f, f->pasos[2]);
        ASSERT_FALSE(columna.empty());
        ASSERT_FALSE(control.empty());
        // The marker climbs, so its first mark is 3 above the start: 326 for the line at y 329 and
        // 318 for the one at 321.
        EXPECT_EQ(columna.front().marca.y, desde - 3);
        EXPECT_EQ(control.back().marca.x, 515);
        // Going up, y falls towards hasta, so the last mark may stop up to 2 pixels below it: 124
        // to 126 for INT3.
        EXPECT_LE(control.back().marca.y, hasta + 2);
        EXPECT_GE(control.back().marca.y, hasta);
    }
}
