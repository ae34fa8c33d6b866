// The DMA controller: its registers, the start and stop commands, the three transfers run through
// the sequencer with their control lines and step texts, single and block mode against the
// handshake port and the printer, the terminal count, RESET and absence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/BancoPerifericos.h"
#include "apoyo/BancoProcesador.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"

namespace {

using banco::muestras;
using perifericos::configura;
using perifericos::periodosParalela;

constexpr unsigned HRQ = 48, HLDA = 49, AEN = 50, DACK = 51, MRD = 52, MWR = 53, IOR = 54, IOW = 55;

class ControladorDma : public banco::Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        estado.ventanaImpresora() = 0;
        configura(CONFIGURACION_3);
        pic.reinicia();
        dma.reinicia();
        hand.reinicia();
        impParal.reinicia();
        estado.codigoError() = 0;
    }
    // RF, CONT and RD through the ports, then CTRL.
    static void programa(uint16_t rf, uint16_t cont, uint16_t rd, uint8_t ctrl) {
        const uint8_t valores[] = {static_cast<uint8_t>(rf),   static_cast<uint8_t>(rf >> 8),
                                   static_cast<uint8_t>(cont), static_cast<uint8_t>(cont >> 8),
                                   static_cast<uint8_t>(rd),   static_cast<uint8_t>(rd >> 8)};
        for (int r = 0; r < 6; ++r)
            dma.escribePuerto(static_cast<uint8_t>(0x50 + r), valores[r]);
        dma.escribePuerto(0x56, ctrl);
    }
    static void arranca() { dma.escribePuerto(0x57, 0); }
    static bool int3() { return (pic.leePuerto(0x22) & 0x08) != 0; }
};

// One grant moves the whole count, raises INT3 once and leaves the controller stopped.
TEST_F(ControladorDma, MemoriaAMemoriaTresOctetos) {
    for (int i = 0; i < 3; ++i)
        memoria.octeto(0x2200 + i) = static_cast<uint8_t>(0x11 * (i + 1));
    programa(0x2200, 3, 0x2300, 0x02);
    arranca();
    EXPECT_EQ(dma.peticionBus(), 1);
    EXPECT_EQ(dma.habilitado(), 1);
    dma.transfiere();
    EXPECT_EQ(memoria.octeto(0x2300), 0x11);
    EXPECT_EQ(memoria.octeto(0x2301), 0x22);
    EXPECT_EQ(memoria.octeto(0x2302), 0x33);
    EXPECT_EQ(dma.leePuerto(0x56), 0x82);
    EXPECT_TRUE(int3());
    EXPECT_EQ(dma.rf().valor(), 0x2203);
    EXPECT_EQ(dma.rd().valor(), 0x2303);
    EXPECT_EQ(dma.cont().valor(), 0);
    EXPECT_EQ(dma.peticionBus(), 0);
    EXPECT_EQ(dma.pasoTransferencia(), 16);
    dma.actualizaLineas();
    EXPECT_EQ(dma.pasoTransferencia(), 0);
}

// Each step is one clock count and each step but the count step one bus cycle.
TEST_F(ControladorDma, CuentasDelReloj) {
    memoria.octeto(0x2200) = 0x77;
    programa(0x2200, 1, 0x2300, 0x02);
    arranca();
    const long long antes = relojPerifericos.avances();
    dma.transfiere();
    // Steps 2 to 15: 14 counts; bus cycles: one before step 3, one after each of steps 3 to 12,
    // one before and one after step 14: 13, each one count.
    EXPECT_EQ(relojPerifericos.avances() - antes, 14 + 13);
    EXPECT_EQ(static_cast<int>(muestras().size()), 13);
}

// With F7 and the texts on: "Señal 'aen'" once, steps 3 to 13 for each byte, "Señal tc" once.
TEST_F(ControladorDma, TextosPasoAPaso) {
    banco::TeclaEnCadaEspera teclas;
    programa(0x2200, 3, 0x2300, 0x02);
    arranca();
    std::vector<std::string> textos;
    static std::vector<std::string>* destino;
    destino = &textos;
    banco::alMuestrear() = [](int) {
        const int n = pantalla.lineaActual();
        const std::string ultimo = n > 0 ? pantalla.linea(n - 1) : "";
        if (destino->empty() || destino->back() != ultimo) destino->push_back(ultimo);
    };
    estado.pasoCiclo() = PASO_PRIMERO;
    dma.transfiere();
    estado.pasoCiclo() = PASO_APAGADO;
    banco::alMuestrear() = nullptr;

    std::vector<std::string> esperados = {"Señal 'aen'"};
    const std::vector<std::string> porOcteto = {"(RF) -> Bus direcciones",
                                                "Señal de lectura de memoria 'mrd'",
                                                "(Mem) -> Bus datos",
                                                "(Bus datos) -> DATO",
                                                "(RD) -> Bus direcciones",
                                                "(DATO) -> Bus datos",
                                                "Señal de escritura de memoria 'mwr'",
                                                "(Bus datos) -> DATO",
                                                "(rf) + 1 -> rf",
                                                "(rd) + 1 -> rd",
                                                "(cont) - 1 -> cont"};
    for (int i = 0; i < 3; ++i)
        esperados.insert(esperados.end(), porOcteto.begin(), porOcteto.end());
    esperados.push_back("Señal tc");
    EXPECT_EQ(textos, esperados);
}

// The samples of one byte in each mode: the strobe's sample carries the address and the byte.
TEST_F(ControladorDma, LineasDeCadaModo) {
    memoria.octeto(0x2100) = 0xA5;
    const struct {
        const char* caso;
        uint8_t ctrl;
        unsigned estrobo;
        uint16_t direccion;
        uint8_t dato;
        std::vector<unsigned> tambien;
    } tabla[] = {
        {"memoria a periférico", 0x04, IOW, 0x2100, 0xA5, {HRQ, AEN, DACK, MRD}},
        {"memoria a memoria", 0x02, MWR, 0x2300, 0xA5, {HRQ, AEN}},
        {"periférico a memoria", 0x00, MWR, 0x2100, 0x3C, {HRQ, AEN, DACK, IOR}},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        hand.escribePuerto(0x40, 0x3C); // the port's data register, for peripheral to memory
        muestras().clear();
        programa(0x2100, 1, 0x2300, t.ctrl);
        arranca();
        dma.pideTransferencia();
        ASSERT_EQ(dma.peticionBus(), 1);
        corre({MO_DMA}, {0}); // the grant's own bus cycle
        dma.transfiere();
        int estrobos = 0;
        for (const LineasControl& m : muestras()) {
            if (m.prueba(t.estrobo) == 0) continue;
            ++estrobos;
            const uint16_t d = static_cast<uint16_t>(m.octeto(0).valor() | (m.octeto(1).valor() << 8));
            EXPECT_EQ(d, t.direccion);
            EXPECT_EQ(m.octeto(2).valor(), t.dato);
            for (unsigned l : t.tambien)
                EXPECT_NE(m.prueba(l), 0) << l;
        }
        EXPECT_EQ(estrobos, 1);
        // INT3 shows in exactly one sample.
        int tc = 0;
        for (const LineasControl& m : muestras())
            tc += m.prueba(LINEA_INT3) != 0;
        EXPECT_EQ(tc, 1);
        // The first micro-operation after the transfer closes it: every DMA line down.
        muestras().clear();
        corre({MO_DMA}, {0});
        const LineasControl& fin = muestra(0);
        for (unsigned l : {HRQ, HLDA, AEN, DACK, MRD, MWR, IOR, IOW, unsigned{LINEA_INT3}})
            EXPECT_EQ(fin.prueba(l), 0) << l;
        EXPECT_EQ(dma.pasoTransferencia(), 0);
        pic.escribePuerto(0x22, 0);
    }
}

// Single mode: each printer-ready request of the handshake port moves one byte; the second
// byte raises INT3.
TEST_F(ControladorDma, ModoSimpleUnOctetoPorPeticion) {
    memoria.octeto(0x2100) = 'O';
    memoria.octeto(0x2101) = 'K';
    programa(0x2100, 2, 0, 0x04);
    arranca();
    EXPECT_EQ(dma.peticionBus(), 0) << "started without a request: no bus request";
    hand.escribePuerto(0x41, 0x80);
    ASSERT_EQ(dma.peticionBus(), 1);
    dma.transfiere();
    EXPECT_EQ(dma.cont().valor(), 1);
    EXPECT_EQ(dma.peticionBus(), 0);
    EXPECT_EQ(dma.habilitado(), 1);
    EXPECT_FALSE(int3());
    periodosParalela(5); // the print slot: the port asks again
    ASSERT_EQ(dma.peticionBus(), 1);
    dma.transfiere();
    EXPECT_EQ(dma.cont().valor(), 0);
    EXPECT_TRUE(int3());
    EXPECT_EQ(dma.leePuerto(0x56), 0x84);
    periodosParalela(10);
    EXPECT_EQ(std::string(ventana.linea(0)), "OK");
}

// With C0h in the port, single mode goes on while the printer has room and stops when the port
// withdraws its request at a full ring; block mode does not wait, and bytes strobed into the full
// ring are lost.
TEST_F(ControladorDma, ModoSimpleConC0YModoBloque) {
    // Twenty bytes at about 22 counts each outrun a printer that prints one every 40.
    const std::string texto = "ABCDEFGHIJKLMNOPQRST";
    for (std::size_t i = 0; i < texto.size(); ++i)
        memoria.octeto(0x2100 + i) = static_cast<uint8_t>(texto[i]);
    const struct {
        const char* caso;
        uint8_t ctrl, est;
        bool todos, perdidos;
    } tabla[] = {
        {"simple con C0h", 0x04, 0xC0, false, false},
        {"bloque", 0x0C, 0x80, true, true},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        hand.reinicia();
        impParal.reinicia();
        estado.ventanaImpresora() = 1;
        ventana.borra();
        estado.ventanaImpresora() = 0;
        programa(0x2100, 20, 0, t.ctrl);
        arranca();
        hand.escribePuerto(0x41, t.est);
        dma.transfiere();
        const int movidos = 20 - dma.cont().valor();
        EXPECT_EQ(movidos == 20, t.todos) << movidos;
        EXPECT_TRUE(impParal.pendientes().estaLleno());
        const int llegados =
            static_cast<int>(std::string(ventana.linea(0)).size()) + impParal.pendientes().cuenta();
        EXPECT_EQ(llegados < movidos, t.perdidos) << llegados << " of " << movidos;
    }
}

TEST_F(ControladorDma, ArranqueParadaYEstado) {
    programa(0x1234, 0x5678, 0x9ABC, 0x0A);
    EXPECT_EQ(dma.leePuerto(0x50), 0x34);
    EXPECT_EQ(dma.leePuerto(0x51), 0x12);
    EXPECT_EQ(dma.leePuerto(0x52), 0x78);
    EXPECT_EQ(dma.leePuerto(0x53), 0x56);
    EXPECT_EQ(dma.leePuerto(0x54), 0xBC);
    EXPECT_EQ(dma.leePuerto(0x55), 0x9A);
    EXPECT_EQ(dma.leePuerto(0x56), 0x8A);
    // Reading 57h starts the controller and answers 0; memory to memory asks at once.
    EXPECT_EQ(dma.leePuerto(0x57), 0);
    EXPECT_EQ(dma.habilitado(), 1);
    EXPECT_EQ(dma.peticionBus(), 1);
    EXPECT_EQ(dma.leePuerto(0x56), 0x0A);
    // The stop bit stops it before its grant; the status shows bit 7.
    dma.escribePuerto(0x56, 0x0B);
    EXPECT_EQ(dma.habilitado(), 0);
    EXPECT_EQ(dma.leePuerto(0x56), 0x8B);
    // A start clears the stop bit.
    arranca();
    EXPECT_EQ(dma.leePuerto(0x56), 0x0A);
}

TEST_F(ControladorDma, Reinicio) {
    programa(0x1234, 0x0005, 0x9ABC, 0x06);
    arranca();
    dma.reinicia();
    for (uint8_t p = 0x50; p <= 0x55; ++p)
        EXPECT_EQ(dma.leePuerto(p), 0);
    EXPECT_EQ(dma.leePuerto(0x56), 0x80);
    EXPECT_EQ(dma.peticionBus(), 0);
    EXPECT_EQ(dma.habilitado(), 0);
    EXPECT_EQ(dma.dreq(), 0);
}

TEST_F(ControladorDma, AusenteDaErrorDos) {
    for (int c : {0, 1, 2, 4}) {
        SCOPED_TRACE(c);
        configura(c);
        for (uint8_t p = 0x50; p <= 0x57; ++p) {
            estado.codigoError() = 0;
            EXPECT_EQ(dma.leePuerto(p), 0);
            EXPECT_EQ(estado.codigoError(), 2);
            estado.codigoError() = 0;
            dma.escribePuerto(p, 0x02);
            EXPECT_EQ(estado.codigoError(), 2);
        }
        EXPECT_EQ(dma.habilitado(), 0);
    }
}

// A count of 0 moves 65536 bytes: it wraps to FFFFh at the first byte and ends back at 0.
TEST_F(ControladorDma, CuentaCeroMueve65536) {
    programa(0x0000, 0, 0x0000, 0x02);
    arranca();
    const long long antes = relojPerifericos.avances();
    dma.transfiere();
    EXPECT_EQ(dma.cont().valor(), 0);
    EXPECT_EQ(dma.rf().valor(), 0);
    EXPECT_EQ(dma.rd().valor(), 0);
    EXPECT_TRUE(int3());
    // Step 2 once; steps 3 to 13 and their 11 bus cycles for every byte; the terminal count's two
    // steps and two bus cycles once.
    EXPECT_EQ(relojPerifericos.avances() - antes, 1 + 65536LL * 22 + 4);
}

} // namespace
