// The parallel port's register model in its two wirings: port A reading the micro-switches and
// port B driving the LEDs (configuration 0), port B to the printer with STROBE and BUSY on port A
// (configuration 1); the bus pulses and their lines, the absent port, RESET.
#include <gtest/gtest.h>

#include <vector>

#include "grafico/EstadoSimulacion.h"
#include "maquina/Leds.h"
#include "maquina/LineasControl.h"
#include "maquina/Mswitchs.h"
#include "maquina/Pio.h"

namespace {

// A stand-in for the parallel printer: what it was handed, and the BUSY it answers.
std::vector<uint8_t> recibidos;
int ocupada = 0;
const ImpresoraPio impresoraFalsa{[](uint8_t o) { recibidos.push_back(o); }, [] { return ocupada; }};

class PioModelo : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoActual() = NIVEL_NINGUNO;
        estado.codigoError() = 0;
        en(0);
    }
    // The configuration as the element table leaves it: the port present in 0 and 1, the LEDs
    // and switches in 0.
    static void en(int configuracion) {
        estado.configuracion() = configuracion;
        pio.fijaPresente(configuracion <= CONFIGURACION_1);
        leds.fijaPresente(configuracion == CONFIGURACION_0);
        mswitchs.fijaPresente(configuracion == CONFIGURACION_0);
        pio.reinicia();
        leds.reinicia();
        mswitchs.reinicia();
    }
    static bool linea(unsigned n) {
        pio.actualizaLineas();
        return lineasControl.prueba(n) != 0;
    }
};

TEST_F(PioModelo, TrasReinicioAmbosPuertosSonEntradas) {
    pio.escribePuerto(0x31, 0x5A);
    EXPECT_EQ(pio.leePuerto(0x31), 0x5A);
    EXPECT_EQ(leds.valor(), 0x00);
    EXPECT_FALSE(linea(LINEA_BUS_LEDS));
    EXPECT_EQ(pio.leePuerto(0x32), 0xFF);
    EXPECT_EQ(pio.leePuerto(0x33), 0xFF);
}

// The LEDs get port B's output bits alone.
TEST_F(PioModelo, PuertoBALosLeds) {
    const struct {
        uint8_t cb, pb, leds;
    } tabla[] = {{0xF0, 0xFF, 0x0F}, {0x00, 0x81, 0x81}, {0x0F, 0xA5, 0xA0}, {0xFE, 0xFF, 0x01}};
    for (const auto& t : tabla) {
        SCOPED_TRACE(int{t.cb});
        pio.escribePuerto(0x33, t.cb);
        pio.escribePuerto(0x31, t.pb);
        EXPECT_EQ(leds.valor(), t.leds);
        EXPECT_EQ(pio.leePuerto(0x31), t.pb);
    }
}

TEST_F(PioModelo, PuertoADesdeLosInterruptores) {
    const struct {
        uint8_t ca, latch, interruptores, leido;
    } tabla[] = {
        {0x0F, 0xF0, 0x5A, 0xFA}, // low four from the switches, high four as last written
        {0xFF, 0x00, 0x81, 0x81},
        {0xFF, 0xFF, 0x00, 0x00},
        {0x00, 0x3C, 0xFF, 0x3C}, // all outputs: the latch, no switch-bus pulse
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(int{t.ca});
        pio.escribePuerto(0x32, t.ca);
        pio.escribePuerto(0x30, t.latch);
        mswitchs.fija(t.interruptores);
        EXPECT_EQ(pio.leePuerto(0x30), t.leido);
        EXPECT_EQ(pio.pulsoA(), t.ca != 0 ? 1 : 0);
        for (int i = 0; i < 2; ++i)
            pio.avanza();
    }
}

// Lines 58 and 59 show each bus transfer for two clock periods.
TEST_F(PioModelo, PulsosDeLosBusesDosPeriodos) {
    pio.escribePuerto(0x33, 0x00);
    pio.escribePuerto(0x31, 0x01);
    pio.leePuerto(0x30);
    EXPECT_TRUE(linea(LINEA_BUS_LEDS));
    EXPECT_TRUE(linea(LINEA_BUS_PERIF));
    pio.avanza();
    EXPECT_TRUE(linea(LINEA_BUS_LEDS));
    EXPECT_TRUE(linea(LINEA_BUS_PERIF));
    pio.avanza();
    EXPECT_FALSE(linea(LINEA_BUS_LEDS));
    EXPECT_FALSE(linea(LINEA_BUS_PERIF));
}

TEST_F(PioModelo, ImpresoraEnLaConfiguracion1) {
    en(1);
    recibidos.clear();
    ocupada = 0;
    pio.conectaImpresora(impresoraFalsa);
    pio.escribePuerto(0x33, 0x0F); // high four bits of port B outputs
    pio.escribePuerto(0x32, 0xFD); // bit 1 of port A an output, bit 0 an input
    pio.escribePuerto(0x31, 0x4B);
    EXPECT_TRUE(recibidos.empty()); // the byte goes only at the strobe
    EXPECT_EQ(leds.valor(), 0x00);
    pio.actualizaLineas();
    EXPECT_EQ(lineasControl.octeto(LINEA_OCTETO5 / 8).valor(), 0x40);

    // Every write with bit 1 set strobes again; a write with bit 1 clear hands nothing over.
    pio.escribePuerto(0x30, 0x02);
    pio.escribePuerto(0x30, 0x00);
    pio.escribePuerto(0x30, 0x03);
    pio.escribePuerto(0x30, 0x02);
    EXPECT_EQ(recibidos, (std::vector<uint8_t>{0x40, 0x40, 0x40}));

    // BUSY from the printer into bit 0, the other bits as last written.
    ocupada = 1;
    EXPECT_EQ(pio.leePuerto(0x30), 0x03);
    ocupada = 0;
    EXPECT_EQ(pio.leePuerto(0x30), 0x02);

    // With bit 1 an input there is no strobe; with bit 0 an output BUSY is not read.
    pio.escribePuerto(0x32, 0x02);
    recibidos.clear();
    pio.escribePuerto(0x30, 0x02);
    EXPECT_TRUE(recibidos.empty());
    ocupada = 1;
    EXPECT_EQ(pio.leePuerto(0x30), 0x02);
}

TEST_F(PioModelo, SinImpresoraConectadaElOctetoNoVaANingunSitioYBusyEs0) {
    en(1);
    pio.conectaImpresora(ImpresoraPio{});
    pio.escribePuerto(0x32, 0xFD);
    pio.escribePuerto(0x33, 0x00);
    pio.escribePuerto(0x31, 0x41);
    pio.escribePuerto(0x30, 0x03);
    EXPECT_EQ(pio.leePuerto(0x30), 0x02);
}

TEST_F(PioModelo, AusenteEnLasConfiguraciones2A4) {
    for (int c : {2, 3, 4}) {
        en(c);
        for (uint8_t puerto = 0x30; puerto <= 0x33; ++puerto) {
            SCOPED_TRACE(c * 100 + puerto);
            estado.codigoError() = 0;
            pio.escribePuerto(puerto, 0x00);
            EXPECT_EQ(estado.codigoError(), 2);
            estado.codigoError() = 0;
            EXPECT_EQ(pio.leePuerto(puerto), 0);
            EXPECT_EQ(estado.codigoError(), 2);
        }
    }
    // RESET still resets it, present or not.
    pio.fijaPresente(1);
    pio.escribePuerto(0x32, 0x00);
    pio.fijaPresente(0);
    pio.reinicia();
    pio.fijaPresente(1);
    EXPECT_EQ(pio.leePuerto(0x32), 0xFF);
}

} // namespace
