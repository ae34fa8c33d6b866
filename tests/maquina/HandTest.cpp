// The handshake port: its request in either withdrawal mode, the status bits as the printer
// drives them, the request's road to the interrupt or DMA controller, RESET, absence, and port
// reads that no repaint changes.
#include <gtest/gtest.h>

#include <string>

#include "apoyo/BancoPerifericos.h"
#include "grafico/RedBuses.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

namespace {

using perifericos::configura;
using perifericos::periodosParalela;

class PuertoHand : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoActual() = NIVEL_NINGUNO;
        estado.ventanaImpresora() = 0;
        configura(CONFIGURACION_2);
        pic.reinicia();
        hand.reinicia();
        impParal.reinicia();
        estado.codigoError() = 0;
    }
    // The INT2 request as the controller sees it, then cleared again.
    static bool int2() {
        const bool pedida = (pic.leePuerto(0x22) & 0x04) != 0;
        pic.escribePuerto(0x22, 0);
        return pedida;
    }
};

// With 80h each data write withdraws the request and the end of its strobe raises it again while
// the printer has room; once the ring is full the request waits for the next print slot.
TEST_F(PuertoHand, PeticionConRetiradaAlEscribir) {
    hand.escribePuerto(0x41, 0x80);
    EXPECT_TRUE(int2());
    EXPECT_EQ(hand.peticion(), 1);
    for (int i = 0; i < 3; ++i) {
        hand.escribePuerto(0x40, static_cast<uint8_t>('a' + i));
        EXPECT_EQ(hand.peticion(), 1) << i;
        EXPECT_TRUE(int2()) << i;
    }
    hand.escribePuerto(0x40, 'd'); // fills the ring
    EXPECT_EQ(hand.peticion(), 0);
    EXPECT_FALSE(int2());
    EXPECT_EQ(hand.leePuerto(0x41) & 0x03, 0x01); // BUSY up, STROBE down
    periodosParalela(4);
    EXPECT_EQ(hand.peticion(), 0);
    periodosParalela(1); // the print slot
    EXPECT_EQ(hand.peticion(), 1);
    EXPECT_TRUE(int2());
    EXPECT_EQ(hand.leePuerto(0x41) & 0x03, 0x00);
    EXPECT_EQ(std::string(ventana.linea(0)), "a");
}

// With C0h the request stays up across writes while the printer has room and drops with the
// write that fills the ring.
TEST_F(PuertoHand, PeticionConRetiradaAlOcuparse) {
    hand.escribePuerto(0x41, 0xC0);
    ASSERT_TRUE(int2());
    for (int i = 0; i < 3; ++i) {
        hand.escribePuerto(0x40, 'x');
        EXPECT_EQ(hand.peticion(), 1);
        EXPECT_FALSE(int2()) << "a request already up is not raised again";
    }
    hand.escribePuerto(0x40, 'y');
    EXPECT_EQ(hand.peticion(), 0);
    EXPECT_EQ(hand.leePuerto(0x41), 0xC1);
}

TEST_F(PuertoHand, LineasDeLaPeticionYDelDato) {
    hand.escribePuerto(0x41, 0x80);
    hand.escribePuerto(0x40, 0x5A);
    lineasControl.quita(LINEA_INT2);
    hand.actualizaLineas();
    EXPECT_NE(lineasControl.prueba(LINEA_INT2), 0);
    EXPECT_EQ(lineasControl.octeto(5).valor(), 0x5A);
}

// RESET frees the request: a later enable raises INT2 again.
TEST_F(PuertoHand, ReinicioLiberaLaPeticion) {
    hand.escribePuerto(0x41, 0x80);
    ASSERT_EQ(hand.peticion(), 1);
    hand.reinicia();
    EXPECT_EQ(hand.peticion(), 0);
    EXPECT_EQ(hand.leePuerto(0x40), 0);
    EXPECT_EQ(hand.leePuerto(0x41), 0);
    EXPECT_EQ(flecha29.activada(), 0);
    int2();
    hand.escribePuerto(0x41, 0x80);
    EXPECT_TRUE(int2());
}

// In configuration 3 the request is the DMA controller's DREQ.
TEST_F(PuertoHand, EnConfiguracion3PideAlDma) {
    configura(CONFIGURACION_3);
    dma.reinicia();
    hand.escribePuerto(0x41, 0x80);
    EXPECT_EQ(dma.dreq(), 1);
    EXPECT_FALSE(int2());
    hand.escribePuerto(0x40, 'q'); // withdrawn by the write, raised again by the strobe's end
    EXPECT_EQ(dma.dreq(), 1);
    hand.escribePuerto(0x41, 0x00);
    hand.escribePuerto(0x40, 'r');
    EXPECT_EQ(dma.dreq(), 1) << "a disabled request is not withdrawn by a write";
}

TEST_F(PuertoHand, AusenteDaErrorDos) {
    for (int c : {0, 1, 4}) {
        SCOPED_TRACE(c);
        configura(c);
        for (uint8_t puerto : {uint8_t{0x40}, uint8_t{0x41}}) {
            estado.codigoError() = 0;
            EXPECT_EQ(hand.leePuerto(puerto), 0);
            EXPECT_EQ(estado.codigoError(), 2);
            estado.codigoError() = 0;
            hand.escribePuerto(puerto, 0x80);
            EXPECT_EQ(estado.codigoError(), 2);
        }
    }
    configura(CONFIGURACION_2);
    EXPECT_EQ(hand.peticion(), 0);
}

// What a program reads does not depend on what the arrows show: an idle repaint of every arrow
// (the run's final repaint, F9, a full repaint) changes no port read.
TEST_F(PuertoHand, UnRepintadoNoCambiaLasLecturas) {
    hand.escribePuerto(0x41, 0xC0);
    for (int i = 0; i < 4; ++i)
        hand.escribePuerto(0x40, '#');
    const uint8_t antes = hand.leePuerto(0x41);
    ASSERT_EQ(antes & 0x01, 0x01);
    for (BusFlecha* f : {&flecha27, &flecha28, &flecha29, &flecha33})
        f->pinta();
    EXPECT_EQ(hand.leePuerto(0x41), antes);
    EXPECT_EQ(impParal.ocupado(), 1);
    // The ring full, a further byte is lost.
    hand.escribePuerto(0x40, '!');
    EXPECT_EQ(impParal.pendientes().cuenta(), 4);
}

} // namespace
