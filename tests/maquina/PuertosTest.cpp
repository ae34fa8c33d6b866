// IN and OUT through the port map: the interrupt controller answers, a device the configuration
// leaves out (or not in the program) answers 0 and the run goes on, a port of no device is
// ignored, a port in DX above 00FFh reaches nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "grafico/Tablero.h"
#include "maquina/CablesProcesador.h"
#include "maquina/LineasControl.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/RegF.h"

namespace {

class Puertos : public banco::Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        estado.configuracion() = CONFIGURACION_0;
        estado.codigoError() = 0;
        pic.escribePuerto(0x21, 0xA5); // the mask register
    }
    // One instruction at 2000h; its own clock counts.
    long long ejecuta(std::vector<uint8_t> codigo, uint16_t ax, uint16_t dx) {
        for (std::size_t i = 0; i < codigo.size(); ++i)
            memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = codigo[i];
        registroIP = 0x2000;
        registroAX = ax;
        registroDX = dx;
        const long long antes = relojPerifericos.avances();
        procesador.ejecuta(1);
        EXPECT_EQ(estado.codigoError(), 0);
        EXPECT_EQ(registroIP.valor(), 0x2000 + codigo.size());
        return relojPerifericos.avances() - antes - 1;
    }
};

TEST_F(Puertos, Entrada) {
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> codigo;
        uint16_t dx;
        uint16_t ax;
        long long cuentas;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {"IN AL,21h: the mask", {0xE4, 0x21}, 0, 0x77A5, 34, "IN AL,21H"},
        {"IN AL,20h reads 0", {0xE4, 0x20}, 0, 0x7700, 34, "IN AL,20H"},
        {"IN AL,2Ch: no register, 0", {0xE4, 0x2C}, 0, 0x7700, 34, "IN AL,2CH"},
        {"IN AL,50h: DMA absent, 0", {0xE4, 0x50}, 0, 0x7700, 34, "IN AL,50H"},
        {"IN AL,40h: handshake absent in 0", {0xE4, 0x40}, 0, 0x7700, 34, "IN AL,40H"},
        {"IN AL,70h: no device", {0xE4, 0x70}, 0, 0x7777, 34, "IN AL,70H"},
        {"IN AX,20h: ports 20h and 21h", {0xE5, 0x20}, 0, 0xA500, 48, "IN AX,20H"},
        {"IN AL,DX", {0xEC}, 0x0021, 0x77A5, 26, "IN AL,DX"},
        {"IN AL,DX above FFh", {0xEC}, 0x0121, 0x7777, 26, "IN AL,DX"},
        {"IN AX,DX", {0xED}, 0x0020, 0xA500, 40, "IN AX,DX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        EXPECT_EQ(ejecuta(c.codigo, 0x7777, c.dx), c.cuentas);
        EXPECT_EQ(registroAX.valor(), c.ax);
        std::string texto;
        for (const LineasControl& l : banco::muestras())
            if (std::string(l.mnemonico()) != "????") texto = l.mnemonico();
        EXPECT_EQ(texto, c.texto);
    }
}

TEST_F(Puertos, Salida) {
    EXPECT_EQ(ejecuta({0xE6, 0x21}, 0x0033, 0), 34);
    EXPECT_EQ(pic.imr().valor(), 0x33);
    EXPECT_EQ(ejecuta({0xEE}, 0x0044, 0x0021), 26);
    EXPECT_EQ(pic.imr().valor(), 0x44);
    // AL to port 20h (no command), AH to 21h.
    EXPECT_EQ(ejecuta({0xE7, 0x20}, 0x5500, 0), 48);
    EXPECT_EQ(pic.imr().valor(), 0x55);
    EXPECT_EQ(ejecuta({0xEF}, 0x6600, 0x0020), 40);
    EXPECT_EQ(pic.imr().valor(), 0x66);
    // Ignored: no device, a device left out, DX above FFh.
    ejecuta({0xE6, 0x70}, 0x0011, 0);
    ejecuta({0xE6, 0x50}, 0x0011, 0);
    ejecuta({0xEE}, 0x0011, 0x0121);
    EXPECT_EQ(pic.imr().valor(), 0x66);
}

// A port cycle leaves none of its wires lit and carries the byte on the data lines.
TEST_F(Puertos, ElCicloNoDejaCablesEncendidos) {
    ejecuta({0xE4, 0x21}, 0, 0);
    for (int bus : {1, 4, 7, 21, 28})
        EXPECT_FALSE(cablesProcesador.busEncendido(bus)) << bus;
    for (int flecha : {7, 8, 9, 10})
        EXPECT_FALSE(cablesProcesador.flechaEncendida(flecha)) << flecha;
    // MO_LEE_PUERTO's sample: the fifth micro-operation of the port cycle.
    const std::size_t n = banco::muestras().size();
    EXPECT_EQ(banco::muestras()[n - 2].octeto(2).valor(), 0xA5);
}

} // namespace
