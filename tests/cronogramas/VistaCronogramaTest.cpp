// The diagram display: geometry, traces, bus values, the one-cycle scroll and the guides, read
// back from the page.
#include <vector>

#include <gtest/gtest.h>

#include "Apoyo.h"
#include "Entorno.h"
#include "cronogramas/Cronograma.h"
#include "cronogramas/VistaCronograma.h"

namespace {

class Vista : public EntornoCronograma {
  protected:
    VistaCronograma& v = vistaCronograma;

    void ventana(int primero, int fin, int n) {
        v.calculaGeometria(primero, fin, n);
        v.calculaAlturas();
    }
    static int pixel(int x, int y) { return bgi::getpixel(x, y); }
    int pitidos() const {
        int n = 0;
        for (int ms : reloj.suenos)
            if (ms == 100) ++n;
        return n;
    }
};

TEST_F(Vista, Geometria) {
    struct Caso {
        int primero, fin, n;
        int anchoCelda, xInicio, xFin, altoFila, yInicio, yFin, amplitud, pendiente;
    };
    const Caso casos[] = {
        {0, 1, 15, 75, 307, 381, 24, 23, 383, 18, 18}, // one cycle: centred, 75 wide
        {0, 25, 1, 23, 50, 624, 48, 198, 246, 23, 5},  // one signal: centred, 48 high
        {0, 25, 15, 23, 50, 624, 24, 23, 383, 18, 5},  // a full window
        {19, 44, 6, 23, 50, 624, 48, 78, 366, 23, 5},  // 25 cycles, 6 signals
        {0, 10, 20, 59, 50, 639, 19, 18, 398, 14, 14}, // 10 cycles, 20 rows
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fin - c.primero);
        v.calculaGeometria(c.primero, c.fin, c.n);
        EXPECT_EQ(v.anchoCelda, c.anchoCelda);
        EXPECT_EQ(v.xInicio, c.xInicio);
        EXPECT_EQ(v.xFin, c.xFin);
        EXPECT_EQ(v.altoFila, c.altoFila);
        EXPECT_EQ(v.yInicio, c.yInicio);
        EXPECT_EQ(v.yFin, c.yFin);
        EXPECT_EQ(v.amplitud, c.amplitud);
        EXPECT_EQ(v.pendiente, c.pendiente);
    }
}

TEST_F(Vista, TrazosDeLineas) {
    // One row of a full window: cycle 3 spans x 119 to 141, the edge ends at 124; high at y 28,
    // low at 46.
    struct Caso {
        int senal; // 0 is active high, 26 (|RD) active low
        bool antes, ahora;
        bool altoIzquierda, altoDerecha;
    };
    const Caso casos[] = {
        {0, false, false, false, false}, {0, true, true, true, true},    {0, false, true, false, true},
        {0, true, false, true, false},   {26, false, false, true, true}, {26, false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.senal * 100 + c.antes * 10 + c.ahora);
        sondas::limpia();
        ventana(0, 25, 15);
        v.calculaFila(0);
        ConjuntoSenales antes, ahora;
        if (c.antes) antes.pone(c.senal);
        if (c.ahora) ahora.pone(c.senal);
        v.dibujaSenal(c.senal, 3, 0, antes, ahora, Cronograma::senales);
        EXPECT_EQ(pixel(119, c.altoIzquierda ? 28 : 46), 15);
        EXPECT_EQ(pixel(119, c.altoIzquierda ? 46 : 28), 0);
        EXPECT_EQ(pixel(141, c.altoDerecha ? 28 : 46), 15);
        EXPECT_EQ(pixel(141, c.altoDerecha ? 46 : 28), 0);
        EXPECT_EQ(pixel(142, 28) + pixel(142, 46) + pixel(118, 28) + pixel(118, 46), 0);
    }
}

TEST_F(Vista, TrazosDeBuses) {
    // Middle level at y 37.
    struct Caso {
        bool antes, ahora;
        bool medioIzquierda, medioDerecha;
    };
    const Caso casos[] = {{false, false, true, true},
                          {true, false, false, true},
                          {false, true, true, false},
                          {true, true, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes * 10 + c.ahora);
        sondas::limpia();
        ventana(0, 25, 15);
        v.calculaFila(0);
        ConjuntoSenales antes, ahora;
        if (c.antes) antes.pone(SENAL_B_DATOS);
        if (c.ahora) ahora.pone(SENAL_B_DATOS);
        v.dibujaBus(SENAL_B_DATOS, 3, 0, antes, ahora);
        EXPECT_EQ(pixel(119, 37), c.medioIzquierda ? 15 : 0);
        EXPECT_EQ(pixel(119, 28) == 15 && pixel(119, 46) == 15, !c.medioIzquierda);
        EXPECT_EQ(pixel(141, 37), c.medioDerecha ? 15 : 0);
        EXPECT_EQ(pixel(141, 28) == 15 && pixel(141, 46) == 15, !c.medioDerecha);
    }
}

// A one-signal window of the data bus; the bus busy in the given cycles, drawn from 0 to `hasta`.
class ValorBus : public Vista {
  protected:
    Cronograma c;
    void dibuja(int primero, std::vector<int> ocupado, int hasta) {
        c.visibles.pone(SENAL_B_DATOS);
        c.primeraPagina = c.ultimaPagina = SENAL_B_DATOS;
        c.senalesPagina = 1;
        c.primerCiclo = primero;
        c.ultimoCiclo = primero + 25;
        c.valoresBus[Cronograma::VALOR_DATOS] = 0xA7;
        c.preparaVentana();
        for (int ciclo = primero; ciclo <= hasta; ++ciclo) {
            c.cicloActual = ciclo;
            c.actual.vacia();
            for (int o : ocupado)
                if (o == ciclo) c.actual.pone(SENAL_B_DATOS);
            c.dibujaCiclo();
            c.anterior = c.actual;
        }
    }
    // White pixels strictly inside the trace of a cycle's cell: a bus value's text.
    int texto(int ciclo) const {
        const int x0 = v.xInicio + v.anchoCelda * (ciclo - c.primerCiclo);
        // The idle trace runs along the middle row: leave it out.
        return sondas::cuenta(x0 + v.pendiente + 1, v.yAlto + 1, x0 + v.anchoCelda - 1, v.yMedio - 1, 15) +
               sondas::cuenta(x0 + v.pendiente + 1, v.yMedio + 1, x0 + v.anchoCelda - 1, v.yBajo - 1, 15);
    }
};

TEST_F(ValorBus, SeEscribeEnLaUltimaCeldaDeLaTransferencia) {
    dibuja(0, {3, 4, 5}, 6);
    EXPECT_GT(texto(5), 0);
    EXPECT_EQ(texto(3) + texto(4) + texto(6), 0);
}

TEST_F(ValorBus, SinValorSiSigueAlFinalOTerminaEnLaPrimeraColumna) {
    dibuja(0, {20, 21, 22, 23, 24}, 24);
    for (int ciclo = 0; ciclo <= 24; ++ciclo)
        EXPECT_EQ(texto(ciclo), 0) << ciclo;
    sondas::limpia();
    c = Cronograma();
    // Busy before the window; the transfer ends as the window's first cycle is drawn.
    c.anterior.pone(SENAL_B_DATOS);
    dibuja(10, {}, 11);
    EXPECT_EQ(texto(10) + texto(11), 0);
}

TEST_F(Vista, ElDesplazamientoMueveElDibujoUnaCelda) {
    ventana(0, 25, 15);
    v.dibujaRejilla();
    // A mark inside cycle column 10 (x 280 to 302).
    bgi::setfillstyle(1, 12);
    bgi::bar(285, 100, 290, 110);
    bgi::bar(610, 200, 620, 210); // inside the last column
    v.desplaza();
    EXPECT_EQ(sondas::cuenta(262, 100, 267, 110, 12), 6 * 11);
    EXPECT_EQ(sondas::cuenta(285, 100, 290, 110, 12), 0);
    // The last column holds the grid and nothing else; the mark it held moved left.
    EXPECT_EQ(sondas::cuenta(602, 0, 624, 383, 12), 0);
    EXPECT_EQ(sondas::cuenta(587, 200, 597, 210, 12), 11 * 11);
    EXPECT_EQ(pixel(610, 23), 8);
    EXPECT_EQ(pixel(610, 383), 8);
    EXPECT_EQ(pixel(610, 30), 0);
}

TEST_F(Vista, LasGuiasSeMuevenPorCeldasYRespetanLaOtraFija) {
    ventana(100, 125, 15);
    v.iniciaGuias();
    EXPECT_EQ(v.xGuia1, 49);
    EXPECT_EQ(v.xGuia2Fija, 624);
    struct Paso {
        int operacion;
        bool rechazada;
        int xGuia1, xGuia2, activa;
    };
    const Paso pasos[] = {
        {0, true, 49, 0, 1}, // no cell to the left of the window
        {1, false, 72, 0, 1},
        {1, false, 95, 0, 1},
        {1, false, 118, 0, 1},
        {3, true, 118, 0, 1},    // the second guide is not moving
        {2, false, 118, 141, 2}, // first fixed; the second appears one cell to its right
        {0, true, 118, 141, 2},  // no closer to the first
        {2, true, 118, 141, 2},  // fixing the first twice is refused
        {1, false, 118, 164, 2},
        {1, false, 118, 187, 2},
        {3, false, 118, 187, 1}, // second fixed at 187
        {1, false, 141, 187, 1},
        {1, false, 164, 187, 1}, // one cell left of the fixed second is as far as it
                                 // goes
        {1, true, 164, 187, 1},
    };
    for (const Paso& p : pasos) {
        const int antes = pitidos();
        v.mueveGuia(p.operacion);
        SCOPED_TRACE(&p - pasos);
        EXPECT_EQ(pitidos() - antes, p.rechazada ? 1 : 0);
        EXPECT_EQ(v.xGuia1, p.xGuia1);
        if (p.xGuia2 != 0) {
            EXPECT_EQ(v.xGuia2, p.xGuia2);
        }
        EXPECT_EQ(v.guiaActiva, p.activa);
    }
    EXPECT_EQ(v.cicloPrimeraGuia(), 3);
    EXPECT_EQ(v.cicloSegundaGuia(), 6);
    // The guides are drawn where they stand, and nowhere else.
    EXPECT_GT(sondas::cuenta(164, 23, 164, 383, 9), 0);
    EXPECT_GT(sondas::cuenta(187, 23, 187, 383, 9), 0);
    for (int x : {49, 72, 95, 118, 141})
        EXPECT_EQ(sondas::cuenta(x, 23, x, 383, 9), 0) << x;
}

TEST_F(Vista, MoverUnaGuiaYVolverDejaLaPaginaIgual) {
    ventana(0, 25, 15);
    v.dibujaRejilla();
    bgi::setfillstyle(1, 15);
    bgi::bar(60, 100, 200, 101); // a trace under the guide's path
    v.iniciaGuias();
    const std::vector<uint8_t> conGuia = sondas::copia();
    v.mueveGuia(1);
    v.mueveGuia(1);
    EXPECT_FALSE(sondas::iguales(conGuia, sondas::copia(), 0, 0, 639, 398));
    v.mueveGuia(0);
    v.mueveGuia(0);
    EXPECT_TRUE(sondas::iguales(conGuia, sondas::copia(), 0, 0, 639, 398));
    v.liberaGuias();
    EXPECT_EQ(v.imagenGuia, nullptr);
}

TEST_F(Vista, MarcaDiscontinua) {
    ventana(0, 25, 15);
    v.dibujaMarca(0, 0, 3);
    v.dibujaMarca(4, 0, 4);
    const int cian = sondas::cuenta(50, 23, 50, 383, 3);
    const int rojo = sondas::cuenta(141, 23, 141, 383, 4);
    EXPECT_GT(cian, 0);
    EXPECT_LT(cian, 361);
    EXPECT_GT(rojo, 0);
    EXPECT_LT(rojo, 361);
}

} // namespace
