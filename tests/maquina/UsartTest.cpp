// The serial port: status and control, the transmitter's interrupt, the holding register, the
// receiver and its errors, the link to the serial printer at equal and unequal rates, RESET,
// absence, and port reads that no repaint changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/BancoPerifericos.h"
#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "grafico/ColaDibujo.h"
#include "grafico/RedBuses.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"
#include "maquina/RelojPerifericos.h"

namespace {

using perifericos::configura;

class PuertoSerie : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoActual() = NIVEL_NINGUNO;
        estado.ventanaImpresora() = 1;
        configura(CONFIGURACION_4);
        ventana.borra();
        estado.ventanaImpresora() = 0;
        pic.reinicia();
        usart.reinicia();
        impSerie.reinicia();
        estado.codigoError() = 0;
    }
    static bool peticionPic(int entrada) {
        const bool pedida = (pic.leePuerto(0x22) >> entrada & 1) != 0;
        pic.escribePuerto(0x22, 0);
        return pedida;
    }
    // n turns of the transmitter, each in a new micro-operation; the levels it sent.
    static std::vector<int> turnosTx(int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) {
            estado.turnoUsart() = 1;
            v.push_back(usart.transmiteBit());
        }
        return v;
    }
    // A character onto the port's receiver, each bit for `divisor` turns.
    static void enviaAlPuerto(uint8_t octeto, int divisor, int parada = 1) {
        estado.bitImpresora() = 1;
        std::vector<int> bits = {0};
        for (int i = 0; i < 8; ++i)
            bits.push_back((octeto >> i) & 1);
        bits.push_back(parada);
        for (int b : bits)
            for (int k = 0; k < divisor; ++k)
                usart.recibeBit(b);
    }
    // A character onto the printer's receiver at the fast rate, as the port sends it.
    static void enviaAImpresora(uint8_t octeto) {
        estado.bitUsart() = 1;
        impSerie.recibeBit(0);
        for (int i = 0; i < 8; ++i)
            impSerie.recibeBit((octeto >> i) & 1);
        impSerie.recibeBit(1);
    }
    // One clock count, then the devices' lines as after a micro-operation, which gives both
    // transmitters their turn back.
    static void unaCuenta() {
        relojPerifericos.avanza();
        usart.actualizaLineas();
        impSerie.actualizaLineas();
    }
    // n turns of the link each way, as the clock gives them.
    static void enlace(int n) {
        for (int i = 0; i < n; ++i) {
            estado.turnoUsart() = 1;
            estado.turnoImpresora() = 1;
            impSerie.recibeBit(usart.transmiteBit());
            usart.recibeBit(impSerie.transmiteBit());
        }
    }
};

TEST_F(PuertoSerie, EstadoTrasReinicio) {
    EXPECT_EQ(usart.leePuerto(0x62), 0x01);
    impSerie.muestraLineas(); // DTR on at the run's start
    EXPECT_EQ(usart.leePuerto(0x62), 0x81);
    usart.escribePuerto(0x62, 0x20);
    EXPECT_EQ(usart.leePuerto(0x62), 0xA1);
    EXPECT_EQ(usart.divisor(), 3);
    usart.escribePuerto(0x62, 0x22);
    EXPECT_EQ(usart.divisor(), 1);
}

// With 24h a byte moves straight into the shift register and INT3 rises at once; a second byte
// written during the first character raises it again when the first one's stop bit goes out; a
// third replaces the waiting one.
TEST_F(PuertoSerie, InterrupcionDelTransmisorYRegistroDeEspera) {
    usart.escribePuerto(0x62, 0x24);
    // Enabling with an empty holding register asks for a byte.
    EXPECT_TRUE(peticionPic(3));
    usart.escribePuerto(0x61, 'A');
    EXPECT_EQ(usart.peticionTx(), 1);
    EXPECT_TRUE(peticionPic(3));
    usart.escribePuerto(0x61, 'B');
    EXPECT_EQ(usart.peticionTx(), 0);
    EXPECT_EQ(usart.leePuerto(0x62) & 0x01, 0x00);
    usart.escribePuerto(0x61, 'C'); // replaces B
    EXPECT_EQ(usart.leePuerto(0x61), 'C');
    EXPECT_EQ(usart.ocupada(), 1);
    // Ten bit slots of three turns: the stop bit of A loads C and raises INT3 again.
    const auto v = turnosTx(30);
    EXPECT_EQ(v[2], 0); // start bit
    int a = 0;
    for (int b = 0; b < 8; ++b)
        a |= v[5 + 3 * b] << b;
    EXPECT_EQ(a, 'A');
    EXPECT_EQ(usart.peticionTx(), 1);
    EXPECT_TRUE(peticionPic(3));
    EXPECT_EQ(usart.dout().valor(), 'C');
    turnosTx(30);
    EXPECT_EQ(usart.ocupada(), 0);
}

TEST_F(PuertoSerie, ReceptorDatoDisponibleYErrores) {
    usart.escribePuerto(0x62, 0x0B); // receiver interrupt, fast rate, stop-bit error reported
    enviaAlPuerto('r', 1);
    EXPECT_EQ(usart.leePuerto(0x62) & 0x0E, 0x02);
    EXPECT_EQ(usart.peticionRx(), 1);
    EXPECT_TRUE(peticionPic(2));
    enviaAlPuerto('s', 1, 0); // before the read: overrun, and a bad stop bit
    EXPECT_EQ(usart.leePuerto(0x62) & 0x0E, 0x0E);
    EXPECT_EQ(usart.leePuerto(0x60), 's') << "a character with a bad stop bit is still stored";
    EXPECT_EQ(usart.peticionRx(), 0);
    EXPECT_EQ(usart.leePuerto(0x62) & 0x02, 0x00);
    // Bit 0 of CTRL decides whether the stop-bit error shows; bit 6 clears both errors.
    usart.escribePuerto(0x62, 0x0A);
    EXPECT_EQ(usart.leePuerto(0x62) & 0x0C, 0x04);
    usart.escribePuerto(0x62, 0x4B);
    EXPECT_EQ(usart.leePuerto(0x62) & 0x0C, 0x00);
    // A write of register 0 sets the received byte and nothing else.
    usart.escribePuerto(0x60, 0x99);
    EXPECT_EQ(usart.leePuerto(0x62) & 0x02, 0x00);
    EXPECT_EQ(usart.leePuerto(0x60), 0x99);
}

// Equal rates: the printer prints what the port sends. Unequal rates: garbage or nothing.
TEST_F(PuertoSerie, EnlaceConLaImpresora) {
    const struct {
        const char* caso;
        uint8_t ctrl;
        int velocidad;
        bool igual;
    } tabla[] = {
        {"lento y 6", 0x20, 6, true},
        {"rápido y 18", 0x22, 18, true},
        {"rápido y 6", 0x22, 6, false},
        {"lento y 18", 0x20, 18, false},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        usart.reinicia();
        impSerie.reinicia();
        estado.ventanaImpresora() = 1;
        ventana.borra();
        estado.ventanaImpresora() = 0;
        usart.escribePuerto(0x62, t.ctrl);
        impSerie.fijaVelocidad(t.velocidad);
        for (char c : std::string("HOLA")) {
            usart.escribePuerto(0x61, static_cast<uint8_t>(c));
            enlace(40);
            for (int i = 0; i < 5; ++i)
                impSerie.avanza();
        }
        if (t.igual)
            EXPECT_EQ(std::string(ventana.linea(0)), "HOLA");
        else
            EXPECT_NE(std::string(ventana.linea(0)), "HOLA");
    }
}

TEST_F(PuertoSerie, LineasDelPuerto) {
    usart.escribePuerto(0x62, 0x2C);
    usart.escribePuerto(0x61, 0x00);
    lineasControl.octeto(4).fija(0);
    usart.actualizaLineas();
    EXPECT_NE(lineasControl.prueba(LINEA_STB), 0);  // RTS
    EXPECT_NE(lineasControl.prueba(LINEA_INT3), 0); // the transmitter's request
    EXPECT_EQ(lineasControl.prueba(LINEA_INT2), 0);
    EXPECT_EQ(estado.turnoUsart(), 1);
}

// The lines written after a micro-operation always show the state they come from, whatever
// changed it: the port's RTS, its two requests and TxD, the printer's DTR and TxD, through a
// character each way bit by bit, a read of the received byte, flow control, a full printer and
// RESET; the other lines of bytes 4 and 5 stay as they were.
TEST_F(PuertoSerie, LasLineasMuestranSiempreElEstado) {
    auto comprueba = [](const std::string& paso) {
        for (unsigned antes : {0x00u, 0xFFu}) {
            lineasControl.octeto(4).fija(antes);
            lineasControl.octeto(5).fija(antes);
            usart.actualizaLineas();
            impSerie.actualizaLineas();
            const struct {
                unsigned linea;
                int nivel;
            } lineas[] = {
                {LINEA_STB, usart.rts()},         {LINEA_INT3, usart.peticionTx()},
                {LINEA_INT2, usart.peticionRx()}, {LINEA_OCTETO5, usart.txd()},
                {LINEA_CS3, impSerie.dtr()},      {LINEA_OCTETO5 + 1, impSerie.txd()},
            };
            unsigned propias = 0;
            for (const auto& l : lineas) {
                EXPECT_EQ(lineasControl.prueba(l.linea) != 0, l.nivel != 0) << paso << ", línea " << l.linea;
                propias |= 1u << (l.linea - 32);
            }
            const unsigned ambos = lineasControl.octeto(4).valor() | lineasControl.octeto(5).valor() << 8;
            EXPECT_EQ(ambos & ~propias, (antes | antes << 8) & ~propias) << paso;
        }
    };
    comprueba("reinicio");
    usart.escribePuerto(0x62, Usart::BIT_RTS | Usart::BIT_INT_TX | Usart::BIT_INT_RX);
    comprueba("control");
    impSerie.muestraLineas();
    comprueba("DTR");
    usart.escribePuerto(0x61, 'A');
    for (int i = 0; i < 40; ++i) {
        enlace(1);
        comprueba("carácter al impresor, turno " + std::to_string(i));
    }
    enviaAlPuerto('r', 1);
    comprueba("carácter recibido");
    (void)usart.leePuerto(0x60);
    comprueba("lectura");
    impSerie.fijaProtocolo(Imp_serie::PROTOCOLO_XON_XOFF);
    ASSERT_EQ(impSerie.fijaVelocidad(18), 0);
    impSerie.divisor() = 1000; // nothing printed: the ring fills and XOFF goes out
    for (char c : std::string("LLENO")) {
        enviaAImpresora(static_cast<uint8_t>(c));
        for (int i = 0; i < 12; ++i) {
            enlace(1);
            comprueba(std::string("control de flujo tras ") + c);
        }
    }
    usart.reinicia();
    impSerie.reinicia();
    comprueba("RESET");
}

// An absent port is never busy, whatever it was doing when its configuration was left.
TEST_F(PuertoSerie, AusenteNuncaOcupadoYErrorDos) {
    usart.escribePuerto(0x61, 'A');
    ASSERT_EQ(usart.ocupada(), 1);
    for (int c : {0, 1, 2, 3}) {
        SCOPED_TRACE(c);
        configura(c);
        EXPECT_EQ(usart.ocupada(), 0);
        for (uint8_t p = 0x60; p <= 0x63; ++p) {
            estado.codigoError() = 0;
            EXPECT_EQ(usart.leePuerto(p), 0);
            EXPECT_EQ(estado.codigoError(), 2);
            estado.codigoError() = 0;
            usart.escribePuerto(p, 0x20);
            EXPECT_EQ(estado.codigoError(), 2);
        }
        EXPECT_EQ(usart.transmiteBit(), 1);
    }
    configura(CONFIGURACION_4);
    estado.codigoError() = 0;
    EXPECT_EQ(usart.leePuerto(0x63), 0);
    EXPECT_EQ(estado.codigoError(), 2);
}

// CTS and DSR are the port's and the printer's own state: an idle repaint of the arrows (the run's
// final repaint, F9) changes no status bit, and a request shown by no arrow is not raised twice.
TEST_F(PuertoSerie, UnRepintadoNoCambiaLasLecturas) {
    impSerie.muestraLineas();
    usart.escribePuerto(0x62, 0x24);
    usart.escribePuerto(0x61, 'A');
    ASSERT_TRUE(peticionPic(3));
    const uint8_t antes = usart.leePuerto(0x62);
    ASSERT_EQ(antes & 0xA0, 0xA0);
    for (BusFlecha* f : {&flecha56, &flecha57, &flecha60, &flecha61, &flecha62, &flecha63})
        f->pinta();
    EXPECT_EQ(usart.leePuerto(0x62), antes);
    // The request is still up: the next byte withdraws it, and only the stop bit raises it again.
    usart.escribePuerto(0x61, 'B');
    EXPECT_EQ(usart.peticionTx(), 0);
    EXPECT_FALSE(peticionPic(3));
    turnosTx(30);
    EXPECT_TRUE(peticionPic(3));
}

TEST_F(PuertoSerie, Reinicio) {
    usart.escribePuerto(0x62, 0x2E);
    usart.escribePuerto(0x61, 'x');
    enviaAlPuerto('y', 1);
    usart.reinicia();
    EXPECT_EQ(usart.leePuerto(0x62), 0x01);
    EXPECT_EQ(usart.leePuerto(0x61), 0);
    EXPECT_EQ(usart.leePuerto(0x60), 0);
    EXPECT_EQ(usart.peticionTx(), 0);
    EXPECT_EQ(usart.peticionRx(), 0);
    EXPECT_EQ(usart.rts(), 0);
    EXPECT_EQ(usart.divisor(), 3);
    EXPECT_EQ(usart.ocupada(), 0);
    EXPECT_EQ(flecha60.activada(), 0);
}

} // namespace

namespace {

// Configuration 4 on screen 1 at display level 0: the transmitter's and the receiver's
// interrupts rise in the same clock count, while the clock holds the drawing back. Both request
// paths are drawn in full (well over the drawing ring's room), with no storage message and no
// stop.
TEST_F(PuertoSerie, LasDosInterrupcionesEnUnaCuentaNoParanLaEjecucion) {
    RelojFalso reloj;
    static int avisos = 0;
    colaDibujo.instalaAvisoDesbordamiento(+[] { ++avisos; });
    sondas::limpia();
    estado.abortar() = 0;
    impSerie.fijaProtocolo(1);
    impSerie.fijaVelocidad(18);
    usart.escribePuerto(0x62, 0x2E); // RTS, fast, both interrupts
    for (uint8_t c : {uint8_t{'a'}, uint8_t{'b'}})
        enviaAImpresora(c);
    ASSERT_EQ(impSerie.pendientes().cuenta(), 2);

    // One turn for the printer's flow decision, then A into the port's shift register and B
    // waiting: A's stop bit and the printer's XOFF stop bit go in the same turn.
    estado.modoActual() = NIVEL_COMPLETO;
    unaCuenta();
    usart.escribePuerto(0x61, 'A');
    usart.escribePuerto(0x61, 'B');
    ASSERT_EQ(usart.peticionTx(), 0);
    for (int i = 0; i < 9; ++i)
        unaCuenta();
    ASSERT_EQ(usart.peticionTx(), 0);
    ASSERT_EQ(usart.peticionRx(), 0);
    unaCuenta();
    EXPECT_EQ(usart.peticionTx(), 1);
    EXPECT_EQ(usart.peticionRx(), 1);
    EXPECT_EQ(flecha56.activada(), 1);
    EXPECT_EQ(flecha57.activada(), 1);
    // The ring filled while the clock held the drawing back, and was drawn instead of dropped.
    EXPECT_EQ(colaDibujo.anillo().maximo(), ColaDibujo::Anillo::capacidad());
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(estado.abortar(), 0);
    estado.modoActual() = NIVEL_NINGUNO;
    colaDibujo.instalaAvisoDesbordamiento(nullptr);
}

} // namespace
