// The path records of the machine picture: every wire has a well-formed path on every screen and
// configuration where it shows, the record chosen follows the screen and the configuration only,
// and the points that the bus network names sit where the arrows meet them.
#include "grafico/Caminos.h"
#include "grafico/MordenesDatos.h"
#include "grafico/RedBusesDatos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const CaminoBus& bus(int n, int pantalla, int configuracion = 0) {
    return *caminoDeBus(n, pantalla, configuracion);
}
const CaminoFlecha& flecha(int n, int pantalla) {
    return *caminoDeFlecha(n, pantalla);
}

PuntoCamino ultimo(const CaminoFlecha& c) {
    return c.puntos[c.nPuntos - 1];
}

std::set<const CaminoBus*> todosLosCaminosDeBus() {
    std::set<const CaminoBus*> caminos;
    for (const CaminosDeBus& c : caminosDeBuses) {
        caminos.insert(c.pantalla0);
        caminos.insert(c.pantalla1);
        caminos.insert(c.configuracion3);
    }
    return caminos;
}

std::set<const CaminoFlecha*> todosLosCaminosDeFlecha() {
    std::set<const CaminoFlecha*> caminos;
    for (const CaminosDeFlecha& c : caminosDeFlechas) {
        caminos.insert(c.pantalla0);
        caminos.insert(c.pantalla1);
    }
    return caminos;
}

bool esCableDelTablero(const DefinicionCable& d) {
    return d.bloque == 0;
}

} // namespace

TEST(CaminosDatos, CadaCableTieneSuCaminoEnCadaPantallaYConfiguracionDondeSeMuestra) {
    int mostrados = 0;
    for (const DefinicionCable& d : definicionesCables) {
        SCOPED_TRACE(d.nombre);
        for (int pantalla = 0; pantalla < 2; ++pantalla) {
            if (!(d.pantallas & (1u << pantalla))) continue;
            ++mostrados;
            for (int configuracion = CONFIGURACION_0; configuracion < NUMERO_CONFIGURACIONES;
                 ++configuracion) {
                if (!(d.configuraciones & (1u << configuracion))) continue;
                SCOPED_TRACE(testing::Message()
                             << "pantalla " << pantalla << ", configuración " << configuracion);
                if (d.clase == CABLE_BUS) {
                    const CaminoBus* c = caminoDeBus(d.numero, pantalla, configuracion);
                    ASSERT_NE(c, nullptr);
                    EXPECT_EQ(defectoDeCamino(*c), DefectoCamino::NINGUNO);
                } else {
                    const CaminoFlecha* c = caminoDeFlecha(d.numero, pantalla);
                    ASSERT_NE(c, nullptr);
                    EXPECT_EQ(defectoDeCamino(*c), DefectoCamino::NINGUNO);
                }
            }
        }
    }
    // 70 wires on screen 0 and 87 on screen 1, the 20 board wires on both.
    EXPECT_EQ(mostrados, 70 + 87);
}

TEST(CaminosDatos, LosCablesDelTableroCambianDeCaminoConLaPantalla) {
    int tablero = 0;
    for (const DefinicionCable& d : definicionesCables) {
        SCOPED_TRACE(d.nombre);
        if (esCableDelTablero(d)) {
            ++tablero;
            if (d.clase == CABLE_BUS)
                EXPECT_NE(caminoDeBus(d.numero, 0, 0), caminoDeBus(d.numero, 1, 0));
            else
                EXPECT_NE(caminoDeFlecha(d.numero, 0), caminoDeFlecha(d.numero, 1));
        } else if (d.clase == CABLE_BUS) {
            // Every other wire keeps its one record (bus01 besides its configuration-3 record).
            EXPECT_EQ(caminoDeBus(d.numero, 0, 0), caminoDeBus(d.numero, 1, 0));
        } else {
            EXPECT_EQ(caminoDeFlecha(d.numero, 0), caminoDeFlecha(d.numero, 1));
        }
    }
    EXPECT_EQ(tablero, 20);
}

TEST(CaminosDatos, EnLaConfiguracion3LaPantalla1TomaTresCaminosPropios) {
    for (int n = 0; n < NUMERO_BUSES; ++n) {
        SCOPED_TRACE(n);
        const CaminosDeBus& c = caminosDeBuses[n];
        const bool propio = n == 1 || n == 3 || n == 6;
        EXPECT_EQ(c.configuracion3 != c.pantalla1, propio);
        for (int configuracion = CONFIGURACION_0; configuracion < NUMERO_CONFIGURACIONES; ++configuracion) {
            EXPECT_EQ(caminoDeBus(n, PANTALLA_PERIFERICOS, configuracion),
                      configuracion == CONFIGURACION_3 ? c.configuracion3 : c.pantalla1);
            // Screen 0 has no configuration-3 records.
            EXPECT_EQ(caminoDeBus(n, 0, configuracion), c.pantalla0);
        }
    }
    // In configuration 3 the address bus to memory keeps the DMA address path on top at x 130.
    const CaminoBus& b06 = bus(6, 1, 3);
    EXPECT_EQ(b06.nUniones, 5);
    EXPECT_EQ(b06.uniones[4].x, 130);
    EXPECT_EQ(b06.uniones[4].salva, 1);
}

TEST(CaminosDatos, ElCaminoDependeSoloDeLaPantallaYLaConfiguracion) {
    // A wire that a configuration lacks still answers with the shown screen's record, so that it
    // comes back with the right path after a change of configuration without a repaint: bus14 and
    // bus02 (handshake port, configurations 2 and 3) on screen 0 in configuration 0.
    EXPECT_EQ(caminoDeBus(14, 0, 0)->puntos[0].x, 369);
    EXPECT_EQ(caminoDeBus(2, 0, 0)->puntos[0].x, 370);
    EXPECT_EQ(caminoDeBus(14, 1, 0)->puntos[0].y, 156);
    // Out-of-range numbers have no record; any screen number other than 1 is screen 0.
    EXPECT_EQ(caminoDeBus(-1, 0, 0), nullptr);
    EXPECT_EQ(caminoDeBus(73, 0, 0), nullptr);
    EXPECT_EQ(caminoDeFlecha(64, 1), nullptr);
    EXPECT_EQ(caminoDeFlecha(-1, 1), nullptr);
    EXPECT_EQ(caminoDeBus(3, 7, 0), caminoDeBus(3, 0, 0));
}

TEST(CaminosDatos, TotalesDeLosRegistros) {
    const auto buses = todosLosCaminosDeBus();
    const auto flechas = todosLosCaminosDeFlecha();
    EXPECT_EQ(buses.size(), 94u);
    EXPECT_EQ(flechas.size(), 66u);

    int puntos = 0, uniones = 0, salvadas = 0, cruces = 0;
    int ambas = 0, fin = 0, sin = 0, inicio = 0;
    for (const CaminoBus* c : buses) {
        puntos += c->nPuntos;
        uniones += c->nUniones;
        for (int j = 0; j < c->nUniones; ++j)
            salvadas += c->uniones[j].salva;
        ambas += c->extremos == PUNTA_AMBAS;
        fin += c->extremos == PUNTA_FIN;
        sin += c->extremos == SIN_PUNTA;
        inicio += c->extremos == PUNTA_INICIO;
    }
    for (const CaminoFlecha* c : flechas) {
        puntos += c->nPuntos;
        cruces += c->nCruces;
    }
    EXPECT_EQ(puntos, 553);
    EXPECT_EQ(uniones, 264);
    EXPECT_EQ(salvadas, 30);
    EXPECT_EQ(cruces, 8);
    EXPECT_EQ(ambas, 57);
    EXPECT_EQ(fin, 34);
    EXPECT_EQ(sin, 3);
    EXPECT_EQ(inicio, 0);
}

TEST(CaminosDatos, SoloElBusDeControlYLaColumnaDmaTienenPuntosSinGiro) {
    for (const CaminoBus* c : todosLosCaminosDeBus()) {
        bool recto = false;
        for (int i = 1; i + 1 < c->nPuntos; ++i)
            recto |= c->puntos[i - 1].sentido == c->puntos[i].sentido;
        const bool esperado = c == &bus(9, 0) || c == &bus(9, 1) || c == &bus(69, 1);
        EXPECT_EQ(recto, esperado) << c->puntos[0].x << "," << c->puntos[0].y;
    }
}

TEST(CaminosDatos, LosPuntosDelBusDeControlEstanDondeLleganLasFlechas) {
    // Screen 1: 24 points; each named point is level with the arrow that meets the bus there.
    const CaminoBus& control = bus(9, 1);
    ASSERT_EQ(control.nPuntos, 24);
    const struct {
        int punto;
        int flecha;
        bool alFinal; // the arrow ends at the bus (else it starts there)
    } filas[] = {
        {1, 0, true},    {2, 1, true},    {3, 14, true},   {4, 15, true},   {5, 46, false},  {5, 47, false},
        {6, 11, true},   {7, 12, true},   {8, 13, true},   {9, 38, true},   {10, 22, false}, {11, 23, false},
        {17, 18, false}, {17, 21, false}, {18, 17, false}, {18, 20, false}, {19, 16, false}, {19, 19, false},
        {20, 63, false}, {21, 62, false}, {22, 33, false},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << "punto " << f.punto << ", flecha " << f.flecha);
        const CaminoFlecha& a = flecha(f.flecha, 1);
        const PuntoCamino extremo = f.alFinal ? ultimo(a) : a.puntos[0];
        EXPECT_EQ(control.puntos[f.punto].y, extremo.y);
    }
    EXPECT_EQ(control.puntos[12].x, 115);
    EXPECT_EQ(control.puntos[12].y, 250);
    EXPECT_EQ(control.puntos[13].x, bus(69, 1).puntos[0].x);
    EXPECT_EQ(control.puntos[14].x, ultimo(flecha(49, 1)).x);   // HLDA
    EXPECT_EQ(control.puntos[15].x, flecha(48, 1).puntos[0].x); // HOLD
    EXPECT_EQ(control.puntos[16].x, 515);
    EXPECT_EQ(control.puntos[16].y, 250);

    // Screen 0: 5 points, the memory strobes at points 2 and 3, the PERIFERICOS box after point 4.
    const CaminoBus& control0 = bus(9, 0);
    ASSERT_EQ(control0.nPuntos, 5);
    EXPECT_EQ(control0.puntos[2].x, flecha(0, 0).puntos[0].x);
    EXPECT_EQ(control0.puntos[3].x, flecha(1, 0).puntos[0].x);
    EXPECT_EQ(control0.puntos[4].x, 516);
}

TEST(CaminosDatos, LosPuntosDeLaColumnaDmaEstanDondeLlegaCadaSenal) {
    const CaminoBus& columna = bus(69, 1);
    ASSERT_EQ(columna.nPuntos, 14);
    EXPECT_EQ(columna.puntos[1].y, 253); // just below the control bus
    // Point, and the arrows level with it: CS, IOR, IOW, MRD (and the handshake port's request and
    // the serial port's RxRDY), MWR (and DACK into the handshake port, and TxRDY), HRQ, HLDA, AEN,
    // end of count, DREQ, DACK.
    const struct {
        int punto;
        int flechas[3];
    } filas[] = {
        {2, {39, 24, 53}},  {3, {41, 25, 50}},  {4, {40, 26, 51}},  {5, {42, 29, 57}},
        {6, {43, 52, 56}},  {7, {36, 36, 36}},  {8, {37, 37, 37}},  {9, {44, 44, 44}},
        {10, {45, 45, 45}}, {11, {34, 34, 34}}, {12, {35, 35, 35}},
    };
    for (const auto& f : filas)
        for (int n : f.flechas)
            EXPECT_EQ(columna.puntos[f.punto].y, flecha(n, 1).puntos[0].y) << "flecha" << n;
}

TEST(CaminosDatos, LosBusesDelTableroEmpiezanYAcabanEnLosBordesDeLasCajas) {
    // Screen 0: the data and address buffers (x 369, 370), the memory (450), the PERIFERICOS box
    // (516), the sequencer (251). Screen 1: the CPU box's bottom (y 156), the memory's right edge
    // (x 90, 91) and the device boxes' top (y 279).
    for (const DefinicionCable& d : definicionesCables) {
        if (!esCableDelTablero(d) || d.clase != CABLE_BUS) continue;
        SCOPED_TRACE(d.nombre);
        const CaminoBus& c0 = bus(d.numero, 0);
        for (const PuntoCamino& p : {c0.puntos[0], c0.puntos[c0.nPuntos - 1]})
            EXPECT_TRUE(p.x == 251 || p.x == 369 || p.x == 370 || p.x == 450 || p.x == 516) << p.x;
        if (d.numero == 9) continue; // the screen-1 control bus runs between the decoders and the devices
        for (int configuracion : {0, 3}) {
            const CaminoBus& c1 = bus(d.numero, 1, configuracion);
            for (const PuntoCamino& p : {c1.puntos[0], c1.puntos[c1.nPuntos - 1]})
                EXPECT_TRUE(p.y == 156 || p.y == 279 || p.x == 90 || p.x == 91) << p.x << "," << p.y;
        }
    }
}

TEST(CaminosDatos, ElBusDeControlSePintaSobreLosCrucesDelDmaFueraDeLaConfiguracion3) {
    const CaminoBus& control = bus(9, 1);
    for (int configuracion = CONFIGURACION_0; configuracion < NUMERO_CONFIGURACIONES; ++configuracion) {
        SCOPED_TRACE(configuracion);
        for (int j = 0; j < control.nUniones; ++j) {
            const int esperado =
                (j == 2 || j == 3) && configuracion != CONFIGURACION_3 ? 0 : control.uniones[j].salva;
            EXPECT_EQ(salvaAlPintar(control, j, configuracion), esperado) << j;
        }
    }
    EXPECT_EQ(salvaAlPintar(control, 2, 3), 1);
    EXPECT_EQ(salvaAlPintar(control, 3, 3), 1);
    // Other buses keep their entries; an index off the list saves nothing.
    const CaminoBus& direcciones = bus(6, 1);
    EXPECT_EQ(salvaAlPintar(direcciones, 2, 0), 1);
    EXPECT_EQ(salvaAlPintar(direcciones, 9, 3), 0);
    EXPECT_EQ(salvaAlPintar(direcciones, -1, 3), 0);
}

TEST(CaminosDatos, LasFlechasDeLasMicroordenesSubenDelSecuenciador) {
    for (int k = 0; k < NUMERO_FLECHAS_MORDENES; ++k) {
        SCOPED_TRACE(k);
        const CaminoFlecha& c = caminosFlechasMordenes[k];
        EXPECT_EQ(defectoDeCamino(c), DefectoCamino::NINGUNO);
        ASSERT_EQ(c.nPuntos, 2);
        EXPECT_EQ(c.nCruces, 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.puntos[i].x, 200 + 8 * k);
            EXPECT_EQ(c.puntos[i].sentido, SENTIDO_ARRIBA);
        }
        EXPECT_EQ(c.puntos[0].y, 349);
        EXPECT_EQ(c.puntos[1].y, 309);
    }
}
