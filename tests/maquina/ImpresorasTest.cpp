// The two printers: the ring, BUSY with either port, the print pace, the serial printer's
// receiver, its flow control in both protocols, its speed, and RESET.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/BancoPerifericos.h"
#include "grafico/RedBuses.h"
#include "maquina/LineasControl.h"
#include "maquina/Pio.h"

namespace {

using perifericos::configura;
using perifericos::periodosParalela;

class Impresoras : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoActual() = NIVEL_NINGUNO;
        estado.ventanaImpresora() = 0;
        configura(CONFIGURACION_1);
        impParal.reinicia();
        configura(CONFIGURACION_4);
        impSerie.reinicia();
        estado.ventanaImpresora() = 1;
        ventana.borra();
        estado.ventanaImpresora() = 0;
        estado.turnoUsart() = estado.turnoImpresora() = estado.bitUsart() = estado.bitImpresora() = 1;
    }
};

// The parallel port gives only the strobe's start: four bytes fill the ring, a fifth is lost, and
// BUSY stays up until the next print slot.
TEST_F(Impresoras, ParalelaConPuertoParaleloLlenaElAnilloYPierdeElQuinto) {
    configura(CONFIGURACION_1);
    for (char c : std::string("ABCDE"))
        impParal.recibe(static_cast<uint8_t>(c));
    EXPECT_EQ(impParal.pendientes().cuenta(), 4);
    EXPECT_EQ(impParal.ocupado(), 1);
    periodosParalela(4);
    EXPECT_EQ(impParal.ocupado(), 1);
    EXPECT_EQ(std::string(ventana.linea(0)), "");
    periodosParalela(1); // the fifth period is a print slot
    EXPECT_EQ(impParal.ocupado(), 0);
    EXPECT_EQ(std::string(ventana.linea(0)), "A");
    periodosParalela(15);
    EXPECT_EQ(std::string(ventana.linea(0)), "ABCD");
    EXPECT_EQ(impParal.tienePendientes(), 0);
}

// The handshake port gives both edges: BUSY drops at the strobe's end while the ring has room,
// and stays up once the strobe filled it.
TEST_F(Impresoras, ParalelaConPuertoHandSoloOcupadaDentroDelStrobe) {
    configura(CONFIGURACION_2);
    for (int i = 0; i < 3; ++i) {
        impParal.recibe('X', 1);
        EXPECT_EQ(impParal.ocupado(), 1);
        impParal.recibe('X', 0);
        EXPECT_EQ(impParal.ocupado(), 0);
    }
    impParal.recibe('Y', 1);
    impParal.recibe('Y', 0);
    EXPECT_EQ(impParal.ocupado(), 1); // the fourth byte filled the ring
    EXPECT_TRUE(impParal.pendientes().estaLleno());
}

TEST_F(Impresoras, DivisorCeroImprimeEnCadaPeriodo) {
    configura(CONFIGURACION_1);
    impParal.recibe('1');
    impParal.recibe('2');
    impParal.divisor() = 0;
    periodosParalela(2);
    EXPECT_EQ(std::string(ventana.linea(0)), "12");
    impParal.divisor() = Impresora::DIVISOR_INICIAL;
}

TEST_F(Impresoras, LineasDeLosPulsos) {
    configura(CONFIGURACION_1);
    impParal.recibe('Q');
    lineasControl.octeto(4).fija(0);
    impParal.actualizaLineas();
    EXPECT_NE(lineasControl.prueba(LINEA_STB), 0);
    EXPECT_NE(lineasControl.prueba(LINEA_BUSY), 0);
    EXPECT_NE(lineasControl.prueba(LINEA_BUS_PERIF), 0);
    // STROBE lasts two periods, the printer bus three; BUSY shows once its period is counted.
    periodosParalela(1);
    impParal.actualizaLineas();
    EXPECT_NE(lineasControl.prueba(LINEA_BUSY), 0);
    impParal.actualizaLineas();
    EXPECT_EQ(lineasControl.prueba(LINEA_BUSY), 0);
    periodosParalela(1);
    impParal.actualizaLineas();
    EXPECT_EQ(lineasControl.prueba(LINEA_STB), 0);
    EXPECT_NE(lineasControl.prueba(LINEA_BUS_PERIF), 0);
    periodosParalela(1);
    impParal.actualizaLineas();
    EXPECT_EQ(lineasControl.prueba(LINEA_BUS_PERIF), 0);
}

TEST_F(Impresoras, ReinicioDeLaParalela) {
    configura(CONFIGURACION_1);
    impParal.recibe('A');
    impParal.recibe('B');
    impParal.reinicia();
    EXPECT_EQ(impParal.tienePendientes(), 0);
    EXPECT_EQ(impParal.ocupado(), 0);
    EXPECT_EQ(impParal.pulsoStb(), 0);
    EXPECT_EQ(flecha28.activada(), 0);
    periodosParalela(10);
    EXPECT_EQ(std::string(ventana.linea(0)), "");
}

// ---- The serial printer -------------------------------------------------------------------

// One character onto the printer's receiver as the port sends it: start bit, eight data bits,
// stop bit; each bit held for `divisor` turns of the link.
void enviaAImpresora(uint8_t octeto, int divisor, int parada = 1) {
    std::vector<int> bits = {0};
    for (int i = 0; i < 8; ++i)
        bits.push_back((octeto >> i) & 1);
    bits.push_back(parada);
    for (int b : bits)
        for (int k = 0; k < divisor; ++k)
            impSerie.recibeBit(b);
}

// What the printer sends in n turns of the link, one level per turn, each turn a new
// micro-operation.
std::vector<int> niveles(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
        estado.turnoImpresora() = 1;
        v.push_back(impSerie.transmiteBit());
    }
    return v;
}

// The byte in a run of levels: the first start bit, then eight data bits; -1 when none.
int primerOcteto(const std::vector<int>& v) {
    for (std::size_t i = 0; i + 9 < v.size(); ++i) {
        if (v[i] != 0) continue;
        int o = 0;
        for (int b = 0; b < 8; ++b)
            o |= v[i + 1 + b] << b;
        return v[i + 9] == 1 ? o : -1;
    }
    return -1;
}

TEST_F(Impresoras, SerieRecibeYDescartaParadaErronea) {
    configura(CONFIGURACION_4);
    ASSERT_EQ(impSerie.fijaVelocidad(18), 0);
    enviaAImpresora('K', 1);
    enviaAImpresora('L', 1, 0); // bad stop bit: dropped
    enviaAImpresora('M', 1);
    EXPECT_EQ(impSerie.pendientes().cuenta(), 2);
    for (int i = 0; i < 10; ++i)
        impSerie.avanza();
    EXPECT_EQ(std::string(ventana.linea(0)), "KM");
}

TEST_F(Impresoras, FijaVelocidadYProtocolo) {
    const struct {
        int configuracion, velocidad, respuesta, divisor;
    } tabla[] = {
        {4, 18, 0, 1},
        {4, 6, 0, 3},
        {4, 7, 1, 3},
        {4, 9, 1, 3},
        {4, 0, 1, 3},
        // settings are kept whatever the configuration
        {0, 18, 0, 1},
        {2, 6, 0, 3},
        {1, 19, 1, 3},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.velocidad);
        configura(t.configuracion);
        EXPECT_EQ(impSerie.fijaVelocidad(t.velocidad), t.respuesta);
        EXPECT_EQ(impSerie.divisorBit(), t.divisor);
    }
    configura(CONFIGURACION_0);
    impSerie.fijaProtocolo(1);
    EXPECT_EQ(impSerie.protocolo(), Imp_serie::PROTOCOLO_XON_XOFF);
    impSerie.fijaProtocolo(0);
    EXPECT_EQ(impSerie.protocolo(), Imp_serie::PROTOCOLO_DTR);
}

// XOFF once exactly two characters wait, XON once fewer do; nothing while the count stays on one
// side.
TEST_F(Impresoras, XonXoffEnDosEnEspera) {
    configura(CONFIGURACION_4);
    impSerie.fijaProtocolo(1);
    impSerie.fijaVelocidad(18);
    enviaAImpresora('a', 1);
    EXPECT_EQ(primerOcteto(niveles(30)), -1); // one waits: nothing sent
    enviaAImpresora('b', 1);
    const auto xoff = niveles(12);
    EXPECT_EQ(primerOcteto(xoff), Imp_serie::XOFF);
    EXPECT_EQ(impSerie.transmitiendo(), 0);
    enviaAImpresora('c', 1);
    EXPECT_EQ(primerOcteto(niveles(30)), -1); // three wait: still XOFF
    for (int i = 0; i < 10; ++i)
        impSerie.avanza(); // two printed: one waits
    EXPECT_EQ(primerOcteto(niveles(12)), Imp_serie::XON);
}

TEST_F(Impresoras, DtrCaeConElAnilloLlenoYSubeEnLaRanura) {
    configura(CONFIGURACION_4);
    impSerie.fijaVelocidad(18);
    impSerie.muestraLineas();
    ASSERT_EQ(impSerie.dtr(), 1);
    for (char c : std::string("1234"))
        enviaAImpresora(static_cast<uint8_t>(c), 1);
    EXPECT_EQ(impSerie.dtr(), 0);
    EXPECT_EQ(flecha61.activada(), 0);
    // In DTR mode the printer never drives its line.
    for (int v : niveles(40))
        EXPECT_EQ(v, 1);
    for (int i = 0; i < 4; ++i)
        impSerie.avanza();
    EXPECT_EQ(impSerie.dtr(), 0);
    impSerie.avanza();
    EXPECT_EQ(impSerie.dtr(), 1);
    EXPECT_EQ(std::string(ventana.linea(0)), "1");
}

// On screen 0 the printer is not seen, yet DTR rises at the run's start all the same: a program
// that waits for DSR goes on.
TEST_F(Impresoras, DtrSubeAlEmpezarEnCualquierPantalla) {
    for (int p : {0, 1}) {
        SCOPED_TRACE(p);
        configura(CONFIGURACION_4, p);
        impSerie.reinicia();
        impSerie.muestraLineas();
        EXPECT_EQ(impSerie.dtr(), 1);
        lineasControl.quita(LINEA_CS3);
        impSerie.actualizaLineas();
        EXPECT_NE(lineasControl.prueba(LINEA_CS3), 0);
    }
    // In XON/XOFF mode DTR is not raised.
    impSerie.reinicia();
    impSerie.fijaProtocolo(1);
    impSerie.muestraLineas();
    EXPECT_EQ(impSerie.dtr(), 0);
}

TEST_F(Impresoras, ReinicioDeLaSerie) {
    configura(CONFIGURACION_4);
    impSerie.fijaProtocolo(1);
    impSerie.fijaVelocidad(18);
    enviaAImpresora('Z', 1);
    impSerie.reinicia();
    EXPECT_EQ(impSerie.tienePendientes(), 0);
    EXPECT_EQ(impSerie.protocolo(), Imp_serie::PROTOCOLO_DTR);
    EXPECT_EQ(impSerie.divisorBit(), 3);
    EXPECT_EQ(impSerie.dtr(), 0);
    EXPECT_EQ(impSerie.transmitiendo(), 0);
    // Absent, RESET changes nothing.
    impSerie.fijaVelocidad(18);
    configura(CONFIGURACION_2);
    impSerie.reinicia();
    EXPECT_EQ(impSerie.divisorBit(), 1);
}

} // namespace

namespace {

// In configuration 1 the parallel port drives the printer: port B's outputs go at each strobe of
// bit 1 of port A, and bit 0 of port A reads BUSY, which stays up until the print slot.
TEST_F(Impresoras, LaParalelaConElPuertoPio) {
    configura(1);
    pio.fijaPresente(1);
    pio.escribePuerto(0x32, 0x01); // A: bit 0 an input, bit 1 an output
    pio.escribePuerto(0x33, 0x00); // B: outputs
    pio.escribePuerto(0x31, 'P');
    pio.escribePuerto(0x30, 0x02); // strobe
    pio.escribePuerto(0x30, 0x00);
    EXPECT_EQ(impParal.pendientes().cuenta(), 1);
    EXPECT_EQ(pio.leePuerto(0x30) & 0x01, 0x01);
    periodosParalela(5);
    EXPECT_EQ(pio.leePuerto(0x30) & 0x01, 0x00);
    EXPECT_EQ(std::string(ventana.linea(0)), "P");
}

} // namespace
