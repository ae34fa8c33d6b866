// The serial link at rest: the clock takes the idle link's counts alone, and what the link does
// is the same, count by count, as when every count is a full turn of both ends: the same bits on
// both lines at the same counts, the same turn flags, characters and flow-control bytes, through
// rate and protocol changes, a character waiting in the holding register, RESET, and both ends
// leaving the configuration and coming back, at rest and while a character goes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/BancoPerifericos.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/Pic.h"
#include "maquina/RelojPerifericos.h"
#include "maquina/ReposoSerie.h"

namespace {

// What the link shows after one count.
struct Muestra {
    int txdPuerto, txdImpresora, bitUsart, turnoUsart, bitImpresora, turnoImpresora;
    int pendientes, dtr;
    uint8_t estadoPuerto, din, dout;
    bool operator==(const Muestra&) const = default;
};

std::string texto(const Muestra& m) {
    std::ostringstream o;
    o << m.txdPuerto << m.txdImpresora << " flags " << m.bitUsart << m.turnoUsart << m.bitImpresora
      << m.turnoImpresora << " pend " << m.pendientes << " dtr " << m.dtr << " estado " << int{m.estadoPuerto}
      << " din " << int{m.din} << " dout " << int{m.dout};
    return o.str();
}

struct Recorrido {
    std::vector<Muestra> muestras;
    int cuentasEnReposo = 0;
};

// The program's port accesses and the monitor's commands, each before its micro-operation.
struct Suceso {
    int microoperacion;
    void (*accion)();
};
constexpr Suceso sucesos[] = {
    {10, [] { usart.escribePuerto(0x62, Usart::BIT_RTS); }}, // slow rate, RTS
    {40, [] { usart.escribePuerto(0x61, 0x41); }},
    {300, [] { usart.escribePuerto(0x61, 0x5A); }}, // the second of two waits
    {301, [] { usart.escribePuerto(0x61, 0xA5); }},
    {700, [] { usart.escribePuerto(0x62, Usart::BIT_RTS | Usart::BIT_RAPIDO); }},
    {720, [] { usart.escribePuerto(0x61, 0xC3); }},
    {900, [] { (void)impSerie.fijaVelocidad(18); }},
    {950, [] { usart.escribePuerto(0x61, 0x11); }},
    {1000, [] { (void)usart.leePuerto(0x60); }},
    {1050,
     [] {
         impSerie.fijaProtocolo(Imp_serie::PROTOCOLO_XON_XOFF);
         impSerie.divisor() = 1000; // no more printing
     }},
    {1100, [] { usart.escribePuerto(0x61, 0x31); }},
    {1200, [] { usart.escribePuerto(0x61, 0x32); }}, // XOFF back
    {1300, [] { usart.escribePuerto(0x61, 0x33); }},
    {1400, [] { impSerie.divisor() = 0; }}, // printing again: XON back
    {1500,
     [] {
         usart.reinicia();
         impSerie.reinicia();
     }},
    {1600, [] { usart.escribePuerto(0x62, Usart::BIT_RTS); }},
    {1650, [] { usart.escribePuerto(0x61, 0x7E); }},
    {1660, [] { perifericos::configura(CONFIGURACION_0, PANTALLA_CPU); }},
    {1700, [] { perifericos::configura(CONFIGURACION_4, PANTALLA_CPU); }},
    {1850, [] { perifericos::configura(CONFIGURACION_2, PANTALLA_CPU); }},
    {1900, [] { perifericos::configura(CONFIGURACION_4, PANTALLA_CPU); }},
};

// Two thousand micro-operations of 0 to 4 counts each, then the step after each one.
Recorrido recorre() {
    perifericos::configura(CONFIGURACION_4, PANTALLA_CPU);
    // From the start of a clock period, where the printer's print slots fall.
    while (relojPerifericos.cuenta() != 0)
        relojPerifericos.avanza();
    pic.reinicia();
    usart.reinicia();
    impSerie.reinicia();
    impSerie.divisor() = Impresora::DIVISOR_INICIAL;
    estado.turnoUsart() = estado.turnoImpresora() = estado.bitUsart() = estado.bitImpresora() = 1;
    Recorrido r;
    const Suceso* siguiente = sucesos;
    for (int i = 0; i < 2000; ++i) {
        if (siguiente != std::end(sucesos) && siguiente->microoperacion == i) (siguiente++)->accion();
        const int cuentas = (i * 7 + i / 5) % 5;
        for (int k = 0; k < cuentas; ++k) {
            relojPerifericos.avanza();
            if (reposoSerie.enReposo()) ++r.cuentasEnReposo;
            r.muestras.push_back({usart.txd(), impSerie.txd(), estado.bitUsart(), estado.turnoUsart(),
                                  estado.bitImpresora(), estado.turnoImpresora(), impSerie.tienePendientes(),
                                  impSerie.dtr(), usart.registroEstado(), usart.din().valor(),
                                  usart.dout().valor()});
        }
        relojPerifericos.actualizaLinea();
        enganchesMaquina.actualizaLineas();
    }
    return r;
}

class ReposoSerieTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        estado.modoActual() = GetParam();
        estado.animacionEnCurso() = 0;
    }
};

TEST_P(ReposoSerieTest, ElEnlaceEnReposoHaceLoMismoQueCadaTurnoCompleto) {
    const Recorrido conReposo = recorre();
    // The same rows in the table: the registry's direct calls, and with them the rest, are gone.
    enganchesMaquina.registra(PUESTO_USART, enganchesMaquina.dispositivo(PUESTO_USART));
    const Recorrido sinReposo = recorre();

    EXPECT_GT(conReposo.cuentasEnReposo, 1000);
    EXPECT_EQ(sinReposo.cuentasEnReposo, 0);
    ASSERT_EQ(conReposo.muestras.size(), sinReposo.muestras.size());
    for (std::size_t i = 0; i < conReposo.muestras.size(); ++i)
        ASSERT_TRUE(conReposo.muestras[i] == sinReposo.muestras[i])
            << "cuenta " << i << ": " << texto(conReposo.muestras[i]) << " / "
            << texto(sinReposo.muestras[i]);
    // The link did carry characters both ways: the printer filled up and sent XOFF, then XON.
    const auto recibido = [&](uint8_t octeto) {
        return std::any_of(conReposo.muestras.begin(), conReposo.muestras.end(),
                           [&](const Muestra& m) { return m.din == octeto; });
    };
    EXPECT_TRUE(recibido(Imp_serie::XOFF));
    EXPECT_TRUE(recibido(Imp_serie::XON));
}

// Fast mode, and a display level whose step after every micro-operation gives another turn.
INSTANTIATE_TEST_SUITE_P(Niveles, ReposoSerieTest, ::testing::Values(NIVEL_NINGUNO, NIVEL_LINEAS));

} // namespace

namespace {

// The clock asks the link about a count only when it needs one: without a serial device never,
// and it sees the devices leave and come back whatever the link was doing, a character going out
// included.
TEST(ReposoSerie, ElRelojVeSalirYVolverLosDispositivosSerie) {
    estado.modoActual() = NIVEL_NINGUNO;
    estado.animacionEnCurso() = 0;
    perifericos::configura(CONFIGURACION_4, PANTALLA_CPU);
    usart.reinicia();
    impSerie.reinicia();
    usart.escribePuerto(0x62, Usart::BIT_RTS);
    usart.escribePuerto(0x61, 0x41);
    relojPerifericos.avanza();
    ASSERT_EQ(reposoSerie.libres(), 0); // a full turn every count
    perifericos::configura(CONFIGURACION_0, PANTALLA_CPU);
    relojPerifericos.avanza();
    EXPECT_EQ(reposoSerie.libres(), ReposoSerie::SIN_LIMITE);
    perifericos::configura(CONFIGURACION_4, PANTALLA_CPU);
    relojPerifericos.avanza();
    EXPECT_EQ(reposoSerie.libres(), 0);
}

} // namespace
