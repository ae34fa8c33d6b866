// The peripheral clock as the sequencer drives it: the level over a period by display level, no
// count during an animation, the devices' period steps in their order with their drawing held
// back, and the serial link's turns per count and per micro-operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "grafico/ColaDibujo.h"
#include "grafico/FuncionesDispatchables.h"
#include "maquina/RelojPerifericos.h"

namespace {

using banco::Banco;

std::string pasos;
int turnosUsart = 0;
int turnosImpresora = 0;
int inmediatoEnPaso = -1;

class RelojDelSecuenciador : public Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        estado.animacionEnCurso() = 0;
        estado.configuracion() = CONFIGURACION_1;
        pasos.clear();
        turnosUsart = turnosImpresora = 0;
        inmediatoEnPaso = -1;
        enganchesMaquina.registra(PUESTO_TIMER, {.avanza = +[] {
                                      pasos += "timer ";
                                      inmediatoEnPaso = colaDibujo.inmediato();
                                  }});
        enganchesMaquina.registra(PUESTO_IMP_PARAL, {.avanza = +[] { pasos += "paralela "; }});
        enganchesMaquina.registra(PUESTO_F10, {.avanza = +[] { pasos += "f10 "; }});
        enganchesMaquina.registra(PUESTO_PIO, {.avanza = +[] { pasos += "pio "; }});
        enganchesMaquina.registra(PUESTO_USART, {.transmiteBit = +[] { return ++turnosUsart & 1; }});
        enganchesMaquina.registra(PUESTO_IMP_SERIE, {.avanza = +[] { pasos += "serie "; },
                                                     .transmiteBit = +[] { return ++turnosImpresora & 1; }});
        // From the start of a period.
        while (relojPerifericos.cuenta() != 0)
            relojPerifericos.avanza();
        pasos.clear();
        turnosUsart = turnosImpresora = 0;
    }
    void TearDown() override {
        for (PuestoDispositivo p :
             {PUESTO_TIMER, PUESTO_IMP_PARAL, PUESTO_F10, PUESTO_PIO, PUESTO_USART, PUESTO_IMP_SERIE})
            enganchesMaquina.registra(p, {});
        Banco::TearDown();
    }

    // Highs of the level over one period of counts.
    static int altosEnUnPeriodo() {
        int altos = 0;
        for (int i = 0; i < RelojPerifericos::CUENTAS_PERIODO; ++i) {
            relojPerifericos.pasoCiclo();
            altos += relojPerifericos.nivel();
        }
        return altos;
    }
};

TEST_F(RelojDelSecuenciador, NivelPorPeriodoSegunElNivelDeVisualizacion) {
    estado.modoActual() = NIVEL_NINGUNO;
    EXPECT_EQ(altosEnUnPeriodo(), 5);
    estado.modoActual() = NIVEL_REGISTROS;
    EXPECT_EQ(altosEnUnPeriodo(), 5);
    estado.modoActual() = NIVEL_COMPLETO;
    EXPECT_EQ(altosEnUnPeriodo(), 3);
    estado.modoActual() = NIVEL_LINEAS;
    EXPECT_EQ(altosEnUnPeriodo(), 3);
}

TEST_F(RelojDelSecuenciador, LaLineaDelRelojSigueAlNivel) {
    // The sample shows the level that the clock has when it is taken.
    static int nivelAlMuestrear = -1;
    banco::alMuestrear() = +[](int) { nivelAlMuestrear = relojPerifericos.nivel(); };
    estado.modoActual() = NIVEL_NINGUNO;
    int altos = 0;
    for (int i = 0; i < RelojPerifericos::CUENTAS_PERIODO; ++i) {
        corre({MO_DMA}, {0});
        const bool alta = banco::muestras().back().prueba(LINEA_CLK) != 0;
        EXPECT_EQ(alta, nivelAlMuestrear == 1) << i;
        altos += alta;
    }
    // One count a micro-operation: each count of the period sampled once, five of them high.
    EXPECT_EQ(altos, 5);
}

TEST_F(RelojDelSecuenciador, CadaPeriodoPasosDeLosDispositivosEnOrden) {
    for (int i = 0; i < RelojPerifericos::CUENTAS_PERIODO - 1; ++i)
        relojPerifericos.pasoCiclo();
    EXPECT_EQ(pasos, "");
    colaDibujo.inmediato() = 1;
    relojPerifericos.pasoCiclo();
    EXPECT_EQ(pasos, "timer paralela f10 pio ");
    // Their drawing waits in the ring; the flag comes back afterwards.
    EXPECT_EQ(inmediatoEnPaso, 0);
    EXPECT_EQ(colaDibujo.inmediato(), 1);
    // In configuration 4 the serial printer steps instead of the parallel one.
    estado.configuracion() = CONFIGURACION_4;
    pasos.clear();
    for (int i = 0; i < RelojPerifericos::CUENTAS_PERIODO; ++i)
        relojPerifericos.pasoCiclo();
    EXPECT_EQ(pasos, "timer serie f10 pio ");
}

// A drawing command that records the order in which its records are performed.
struct Contador final : FuncionesDispatchables {
    void ejecuta(void* p) const override {
        orden.push_back(*static_cast<int*>(p));
        delete static_cast<int*>(p);
    }
    void libera(void* p) const override { delete static_cast<int*>(p); }
    static inline std::vector<int> orden;
};
const Contador contador;

// A device that queues more drawing in one period step than the ring holds: everything is drawn,
// in order, and the run goes on with no overflow message.
TEST_F(RelojDelSecuenciador, UnPasoQueEncolaMasQueElAnilloNoParaLaEjecucion) {
    static int avisos = 0;
    colaDibujo.instalaAvisoDesbordamiento(+[] { ++avisos; });
    enganchesMaquina.registra(PUESTO_TIMER, {.avanza = +[] {
                                  for (int i = 0; i < 1500; ++i)
                                      colaDibujo.despacha(&contador, new int(i));
                              }});
    colaDibujo.inmediato() = 1;
    for (int i = 0; i < RelojPerifericos::CUENTAS_PERIODO; ++i)
        relojPerifericos.pasoCiclo();
    // What is left waits for the main thread's next drawing, which performs it.
    EXPECT_FALSE(colaDibujo.anillo().estaVacio());
    colaDibujo.despacha(&contador, new int(1500));
    ASSERT_EQ(Contador::orden.size(), 1501u);
    for (int i = 0; i <= 1500; ++i)
        ASSERT_EQ(Contador::orden[i], i);
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(estado.abortar(), 0);
    colaDibujo.instalaAvisoDesbordamiento(nullptr);
}

TEST_F(RelojDelSecuenciador, DuranteUnaAnimacionNoSeCuenta) {
    estado.animacionEnCurso() = 1;
    const long long antes = relojPerifericos.avances();
    for (int i = 0; i < 3 * RelojPerifericos::CUENTAS_PERIODO; ++i)
        relojPerifericos.pasoCiclo();
    EXPECT_EQ(relojPerifericos.avances() - antes, 3 * RelojPerifericos::CUENTAS_PERIODO);
    EXPECT_EQ(relojPerifericos.cuenta(), 0);
    EXPECT_EQ(pasos, "");
    EXPECT_EQ(turnosUsart, 0);
    // A micro-operation at display level 0 to 2 still turns the serial link once.
    estado.modoActual() = NIVEL_PERIFERICOS;
    relojPerifericos.actualizaLinea();
    EXPECT_EQ(turnosUsart, 1);
    EXPECT_EQ(turnosImpresora, 1);
    estado.animacionEnCurso() = 0;
}

TEST_F(RelojDelSecuenciador, ElEnlaceSerieDaUnaVueltaPorCuentaYOtraPorMicrooperacionAnimada) {
    static int recibidoImpresora = -1, recibidoUsart = -1;
    enganchesMaquina.registra(PUESTO_USART, {.transmiteBit = +[] { return ++turnosUsart & 1; },
                                             .recibeBit = +[](int n) { recibidoUsart = n; }});
    enganchesMaquina.registra(PUESTO_IMP_SERIE, {.transmiteBit = +[] { return ++turnosImpresora & 1; },
                                                 .recibeBit = +[](int n) { recibidoImpresora = n; }});
    estado.modoActual() = NIVEL_NINGUNO;
    // A memory read at level 4: four micro-operations of two counts each, no extra turn.
    cicloLectura(OPD_IP, OPD_AL);
    EXPECT_EQ(turnosUsart, 8);
    EXPECT_EQ(turnosImpresora, 8);
    // What one side sends the other receives.
    EXPECT_EQ(recibidoImpresora, turnosUsart & 1);
    EXPECT_EQ(recibidoUsart, turnosImpresora & 1);
    // At level 0 each micro-operation adds one turn.
    estado.modoActual() = NIVEL_COMPLETO;
    turnosUsart = turnosImpresora = 0;
    cicloLectura(OPD_IP, OPD_AL);
    EXPECT_EQ(turnosUsart, 8 + 4);
    EXPECT_EQ(turnosImpresora, 8 + 4);
}

} // namespace
