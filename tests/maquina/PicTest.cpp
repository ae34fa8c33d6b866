// The interrupt controller's register model: priorities, masks, requests, the acknowledge cycles,
// the end of interrupt, its ports, RESET and the INT control line. Nothing here looks at the
// picture (PicPinturaTest.cpp does).
#include <gtest/gtest.h>

#include <initializer_list>

#include "grafico/EstadoSimulacion.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

namespace {

// The controller programmed through its ports, as a program would: mask, in-service register
// and vectors 40h + n, none of which re-evaluates INTR.
void programa(uint8_t imr, uint8_t isr = 0) {
    pic.escribePuerto(0x21, imr);
    pic.escribePuerto(0x23, isr);
    for (int n = 0; n < 4; ++n)
        pic.escribePuerto(static_cast<uint8_t>(0x24 + n), static_cast<uint8_t>(0x40 + n));
}

// At display level 4 nothing is drawn, so these tests run without a page.
class PicModelo : public ::testing::Test {
  protected:
    void SetUp() override { estado.modoActual() = NIVEL_NINGUNO; }
};

TEST(Pic, Prioridad) {
    const struct {
        uint8_t octeto;
        int prioridad;
    } tabla[] = {{0x00, 8}, {0x01, 0}, {0x02, 1}, {0x04, 2}, {0x08, 3}, {0x0C, 2},
                 {0x10, 4}, {0x80, 7}, {0xF0, 4}, {0xFF, 0}, {0xFE, 1}, {0xC0, 6}};
    for (const auto& t : tabla)
        EXPECT_EQ(Pic::prioridad(t.octeto), t.prioridad) << std::hex << int{t.octeto};
}

TEST_F(PicModelo, EstadoInicialYReinicio) {
    EXPECT_EQ(pic.leePuerto(0x21), 0xFF);
    EXPECT_EQ(pic.leePuerto(0x22), 0x00);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(pic.leePuerto(static_cast<uint8_t>(0x24 + n)), 0x00);
    EXPECT_EQ(pic.intr(), 0);

    // A raised INTR outlives RESET; the registers and vectors go back to their start values.
    programa(0x00, 0x0C);
    pic.escribePuerto(0x22, 0x30);
    pic.activaLinea(0);
    ASSERT_EQ(pic.intr(), 1);
    pic.reinicia();
    EXPECT_EQ(pic.leePuerto(0x21), 0xFF);
    EXPECT_EQ(pic.leePuerto(0x22), 0x00);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(pic.leePuerto(static_cast<uint8_t>(0x24 + n)), 0x00);
    EXPECT_EQ(pic.intr(), 1);
}

// Requests against masks and lines in service: the request register and INTR afterwards.
TEST_F(PicModelo, SolicitudesMascarasYPrioridades) {
    const struct {
        const char* caso;
        uint8_t imr, isr;
        std::initializer_list<int> entradas;
        uint8_t irr;
        int intr;
    } tabla[] = {
        {"tras RESET todo enmascarado", 0xFF, 0x00, {0, 1, 2, 3}, 0x0F, 0},
        {"INT0 desenmascarada", 0xFE, 0x00, {0}, 0x01, 1},
        {"INT3 desenmascarada", 0xF7, 0x00, {3}, 0x08, 1},
        {"otra entrada enmascarada", 0xFD, 0x00, {0, 2, 3}, 0x0D, 0},
        {"misma prioridad que la atendida", 0x00, 0x02, {1}, 0x02, 0},
        {"menor prioridad que la atendida", 0x00, 0x02, {2, 3}, 0x0C, 0},
        {"mayor prioridad que la atendida", 0x00, 0x04, {1}, 0x02, 1},
        {"en servicio solo bit 7", 0x00, 0x80, {3}, 0x08, 1},
        {"entrada 5 es la 1", 0x00, 0x00, {5}, 0x02, 1},
        {"entrada -1 es la 3", 0xF7, 0x00, {-1}, 0x08, 1},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        pic.reinicia();
        pic.reconoce(2); // INTR down again
        programa(t.imr, t.isr);
        for (int e : t.entradas)
            pic.activaLinea(e);
        EXPECT_EQ(pic.leePuerto(0x22), t.irr);
        EXPECT_EQ(pic.leePuerto(0x23), t.isr);
        EXPECT_EQ(pic.intr(), t.intr);
    }
}

TEST_F(PicModelo, ReconocimientoYFinDeInterrupcion) {
    programa(0x00);
    pic.activaLinea(2);
    EXPECT_EQ(pic.intr(), 1);
    pic.activaLinea(1);

    // The best unmasked request goes in service; the vector of the line in service is answered.
    EXPECT_EQ(pic.reconoce(1), 0);
    EXPECT_EQ(pic.leePuerto(0x23), 0x02);
    EXPECT_EQ(pic.leePuerto(0x22), 0x04);
    EXPECT_EQ(pic.intr(), 1); // INTR stays up until the second cycle
    EXPECT_EQ(pic.vectorEnServicio(), 0x41);
    EXPECT_EQ(pic.reconoce(2), 0x41);
    EXPECT_EQ(pic.intr(), 0);

    // INT2 waits behind INT1; INT1's end of interrupt raises INTR for it.
    pic.activaLinea(3);
    EXPECT_EQ(pic.intr(), 0);
    pic.escribePuerto(0x20, 0x20);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    EXPECT_EQ(pic.intr(), 1);
    pic.reconoce(1);
    EXPECT_EQ(pic.reconoce(2), 0x42);
    EXPECT_EQ(pic.leePuerto(0x22), 0x08);

    // INT0 nests over INT2; two ends of interrupt clear INT0 first, then INT2, then INT3 rises.
    pic.activaLinea(0);
    EXPECT_EQ(pic.intr(), 1);
    pic.reconoce(1);
    EXPECT_EQ(pic.reconoce(2), 0x40);
    EXPECT_EQ(pic.leePuerto(0x23), 0x05);
    pic.escribePuerto(0x20, 0x20);
    EXPECT_EQ(pic.leePuerto(0x23), 0x04);
    EXPECT_EQ(pic.intr(), 0);
    pic.escribePuerto(0x20, 0x20);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    EXPECT_EQ(pic.intr(), 1);

    // Cycles other than 1 and 2 answer 0 and change nothing.
    EXPECT_EQ(pic.reconoce(0), 0);
    EXPECT_EQ(pic.reconoce(3), 0);
    EXPECT_EQ(pic.leePuerto(0x22), 0x08);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    EXPECT_EQ(pic.intr(), 1);
}

// The end of interrupt clears the in-service bit of highest priority; other command bytes are
// ignored.
TEST_F(PicModelo, FinDeInterrupcion) {
    const struct {
        uint8_t isr, orden, queda;
    } tabla[] = {{0x00, 0x20, 0x00}, {0x01, 0x20, 0x00}, {0x06, 0x20, 0x04}, {0x0C, 0x20, 0x08},
                 {0x80, 0x20, 0x00}, {0xF0, 0x20, 0xE0}, {0x0F, 0x60, 0x0F}, {0x0F, 0x00, 0x0F},
                 {0x0F, 0x21, 0x0F}, {0x0F, 0xA0, 0x0F}};
    for (const auto& t : tabla) {
        pic.escribePuerto(0x23, t.isr);
        pic.escribePuerto(0x20, t.orden);
        EXPECT_EQ(pic.leePuerto(0x23), t.queda) << std::hex << int{t.isr} << " " << int{t.orden};
    }
}

// Writes to the mask, request and in-service registers take effect at the next request or end
// of interrupt, not at once.
TEST_F(PicModelo, EscriturasDeRegistrosNoReevaluan) {
    pic.activaLinea(1);
    pic.escribePuerto(0x21, 0x00);
    EXPECT_EQ(pic.intr(), 0);
    pic.activaLinea(3);
    EXPECT_EQ(pic.intr(), 1);

    pic.reconoce(1);
    pic.reconoce(2);
    pic.escribePuerto(0x23, 0x00);
    pic.escribePuerto(0x22, 0x04);
    EXPECT_EQ(pic.intr(), 0);
    // An end of interrupt with nothing in service changes nothing but looks at the requests.
    pic.escribePuerto(0x20, 0x20);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    EXPECT_EQ(pic.intr(), 1);
}

// Every register by its port: what a write leaves, what a read gives, and the error code.
TEST_F(PicModelo, Puertos) {
    const struct {
        uint8_t puerto, escrito, leido;
        int error;
    } tabla[] = {
        {0x20, 0x5A, 0x00, 0}, {0x21, 0x5A, 0x5A, 0}, {0x22, 0xA5, 0xA5, 0}, {0x23, 0x3C, 0x3C, 0},
        {0x24, 0x08, 0x08, 0}, {0x25, 0x09, 0x09, 0}, {0x26, 0xFF, 0xFF, 0}, {0x27, 0x80, 0x80, 0},
        {0x28, 0x77, 0x00, 0}, {0x29, 0x77, 0x00, 0}, {0x2A, 0x77, 0x00, 0}, {0x2B, 0x77, 0x00, 0},
        {0x2C, 0x77, 0x00, 2}, {0x2D, 0x77, 0x00, 2}, {0x2E, 0x77, 0x00, 2}, {0x2F, 0x77, 0x00, 2},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(testing::Message() << std::hex << int{t.puerto});
        estado.codigoError() = 0;
        pic.escribePuerto(t.puerto, t.escrito);
        EXPECT_EQ(estado.codigoError(), t.error);
        estado.codigoError() = 0;
        EXPECT_EQ(pic.leePuerto(t.puerto), t.leido);
        EXPECT_EQ(estado.codigoError(), t.error);
    }
    // The writes to 28h to 2Fh changed nothing.
    const uint8_t esperados[] = {0x00, 0x5A, 0xA5, 0x3C, 0x08, 0x09, 0xFF, 0x80};
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(pic.leePuerto(static_cast<uint8_t>(0x20 + r)), esperados[r]) << r;
    // The register is the port's low four bits.
    EXPECT_EQ(pic.leePuerto(0x05), 0x09);
    EXPECT_EQ(pic.intr(), 0);
}

// An acknowledge that finds no input 0 to 3 to serve answers the fixed spurious vector, reads no
// vector register, sets no error code and leaves the registers as they were; INTR drops.
TEST_F(PicModelo, ReconocimientoEspurio) {
    const struct {
        const char* caso;
        uint8_t puerto, valor; // the program's write after INTR rose; port 0 for a RESET
        uint8_t isr, irr;      // the registers after the two cycles
    } tabla[] = {
        {"solicitud enmascarada", 0x21, 0xFF, 0x00, 0x02},
        {"solicitud borrada", 0x22, 0x00, 0x00, 0x00},
        {"RESET", 0x00, 0x00, 0x00, 0x00},
        {"solicitud del bit 4", 0x22, 0x10, 0x10, 0x00},
        {"solicitud del bit 7", 0x22, 0x80, 0x80, 0x00},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        pic.reinicia();
        pic.reconoce(2);
        programa(0x00);
        pic.activaLinea(1);
        ASSERT_EQ(pic.intr(), 1);
        if (t.puerto == 0x00)
            pic.reinicia();
        else
            pic.escribePuerto(t.puerto, t.valor);

        estado.codigoError() = 0;
        EXPECT_EQ(pic.reconoce(1), 0);
        EXPECT_EQ(pic.vectorEnServicio(), Pic::VECTOR_ESPURIO);
        EXPECT_EQ(pic.reconoce(2), Pic::VECTOR_ESPURIO);
        EXPECT_EQ(estado.codigoError(), 0);
        EXPECT_EQ(pic.intr(), 0);
        EXPECT_EQ(pic.leePuerto(0x23), t.isr);
        EXPECT_EQ(pic.leePuerto(0x22), t.irr);
        // What the CPU reads to name the line in service costs no error either.
        EXPECT_EQ(estado.codigoError(), 0);
    }
    EXPECT_EQ(Pic::VECTOR_ESPURIO, 0);
}

// The controller writes its INT line only, from INTR.
TEST_F(PicModelo, LineaInt) {
    lineasControl.pone(LINEA_INTA);
    lineasControl.pone(LINEA_INT0);
    pic.actualizaLineas();
    EXPECT_EQ(lineasControl.prueba(LINEA_INT), 0);

    pic.escribePuerto(0x21, 0xFE);
    pic.activaLinea(0);
    pic.actualizaLineas();
    EXPECT_NE(lineasControl.prueba(LINEA_INT), 0);
    pic.reconoce(1);
    pic.actualizaLineas();
    EXPECT_NE(lineasControl.prueba(LINEA_INT), 0);
    pic.reconoce(2);
    pic.actualizaLineas();
    EXPECT_EQ(lineasControl.prueba(LINEA_INT), 0);

    EXPECT_NE(lineasControl.prueba(LINEA_INTA), 0);
    EXPECT_NE(lineasControl.prueba(LINEA_INT0), 0);
    for (unsigned i = 0; i < LineasControl::NUMERO_OCTETOS; ++i) {
        if (i != 3) {
            EXPECT_EQ(lineasControl.octeto(i).valor(), 0) << i;
        }
    }
}

} // namespace
