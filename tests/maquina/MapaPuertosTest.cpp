// The port map: the decode of all 256 ports, where each device is wired, and reads and writes of
// present, absent and unknown ports with their answers and the error code.
#include <gtest/gtest.h>

#include "grafico/EstadoSimulacion.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Pic.h"

namespace {

// A device that answers like every device of the machine: 0 and error code 2 while it is left
// out of the configuration or at a port without a register, else its one byte.
class DispositivoFalso final : public DispositivoPuertos {
  public:
    uint8_t leePuerto(uint8_t puerto) override {
        ultimoPuerto = puerto;
        if (!responde()) return 0;
        return dato;
    }
    void escribePuerto(uint8_t puerto, uint8_t valor) override {
        ultimoPuerto = puerto;
        if (responde()) dato = valor;
    }

    bool presente = true;
    uint8_t puertoSinRegistro = 0xFF;
    uint8_t dato = 0x77;
    int ultimoPuerto = -1;

  private:
    bool responde() {
        if (presente && ultimoPuerto != puertoSinRegistro) return true;
        estado.codigoError() = 2;
        return false;
    }
};

TEST(MapaPuertos, Decodificacion) {
    for (int p = 0; p < 256; ++p) {
        DispositivoMapa esperado = DISPOSITIVO_NINGUNO;
        if (p >= 0x20 && p <= 0x2F) esperado = DISPOSITIVO_PIC;
        if (p >= 0x50 && p <= 0x57) esperado = DISPOSITIVO_DMA;
        if (p >= 0x30 && p <= 0x33) esperado = DISPOSITIVO_PIO;
        if (p >= 0x60 && p <= 0x63) esperado = DISPOSITIVO_USART;
        if (p >= 0x10 && p <= 0x11) esperado = DISPOSITIVO_TIMER;
        if (p >= 0x40 && p <= 0x41) esperado = DISPOSITIVO_HAND;
        EXPECT_EQ(MapaPuertos::dispositivo(static_cast<uint8_t>(p)), esperado) << std::hex << p;
    }
}

TEST(MapaPuertos, Cableado) {
    const struct {
        DispositivoMapa d;
        bool configuraciones[5];
    } tabla[] = {
        {DISPOSITIVO_PIC, {true, true, true, true, true}},
        {DISPOSITIVO_DMA, {false, false, false, true, false}},
        {DISPOSITIVO_PIO, {true, true, false, false, false}},
        {DISPOSITIVO_USART, {false, false, false, false, true}},
        {DISPOSITIVO_TIMER, {true, true, true, true, true}},
        {DISPOSITIVO_HAND, {false, false, true, true, false}},
    };
    for (const auto& t : tabla)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(MapaPuertos::cableado(t.d, c), t.configuraciones[c]) << t.d << " " << c;
    EXPECT_FALSE(MapaPuertos::cableado(DISPOSITIVO_NINGUNO, 0));
    EXPECT_FALSE(MapaPuertos::cableado(DISPOSITIVO_PIC, 5));
}

// The interrupt controller is in the map as the program starts, and answers through it.
TEST(MapaPuertos, ControladorDeInterrupciones) {
    estado.modoActual() = NIVEL_NINGUNO;
    EXPECT_EQ(mapaPuertos.registrado(DISPOSITIVO_PIC), static_cast<DispositivoPuertos*>(&pic));

    for (int anterior : {0, 1, 2}) {
        SCOPED_TRACE(anterior);
        estado.codigoError() = anterior;
        EXPECT_TRUE(mapaPuertos.escribe(0x25, 0x3B));
        const LecturaPuerto vector1 = mapaPuertos.lee(0x25);
        EXPECT_TRUE(vector1.respondido);
        EXPECT_EQ(vector1.valor, 0x3B);
        const LecturaPuerto mascara = mapaPuertos.lee(0x21);
        EXPECT_TRUE(mascara.respondido);
        EXPECT_EQ(mascara.valor, 0xFF);
        // 20h and 28h to 2Bh answer 0; 2Ch to 2Fh are not answered.
        for (uint8_t p : {0x20, 0x28, 0x2B}) {
            const LecturaPuerto l = mapaPuertos.lee(p);
            EXPECT_TRUE(l.respondido) << std::hex << int{p};
            EXPECT_EQ(l.valor, 0) << std::hex << int{p};
            EXPECT_TRUE(mapaPuertos.escribe(p, 0x11)) << std::hex << int{p};
        }
        for (uint8_t p : {0x2C, 0x2F}) {
            const LecturaPuerto l = mapaPuertos.lee(p);
            EXPECT_FALSE(l.respondido) << std::hex << int{p};
            EXPECT_EQ(l.valor, 0) << std::hex << int{p};
            EXPECT_FALSE(mapaPuertos.escribe(p, 0x11)) << std::hex << int{p};
        }
        // The error code is the caller's own afterwards.
        EXPECT_EQ(estado.codigoError(), anterior);
    }
    EXPECT_EQ(pic.leePuerto(0x25), 0x3B);
}

// Ports of no device: nothing answers, nothing changes, no error code.
TEST(MapaPuertos, PuertosDesconocidos) {
    estado.modoActual() = NIVEL_NINGUNO;
    const uint8_t antes[] = {pic.leePuerto(0x21), pic.leePuerto(0x22), pic.leePuerto(0x23)};
    for (int p : {0x00, 0x0F, 0x12, 0x1F, 0x34, 0x3F, 0x42, 0x4F, 0x58, 0x5F, 0x64, 0x70, 0xFF}) {
        estado.codigoError() = 0;
        const LecturaPuerto l = mapaPuertos.lee(static_cast<uint8_t>(p));
        EXPECT_FALSE(l.respondido) << std::hex << p;
        EXPECT_EQ(l.valor, 0) << std::hex << p;
        EXPECT_FALSE(mapaPuertos.escribe(static_cast<uint8_t>(p), 0x5A)) << std::hex << p;
        EXPECT_EQ(estado.codigoError(), 0) << std::hex << p;
    }
    EXPECT_EQ(pic.leePuerto(0x21), antes[0]);
    EXPECT_EQ(pic.leePuerto(0x22), antes[1]);
    EXPECT_EQ(pic.leePuerto(0x23), antes[2]);
}

// A registered device: handed the whole port byte; present it answers, left out of the
// configuration or at a port without a register it does not, and the error code it set is
// taken back. A place where no device has registered answers nothing.
TEST(MapaPuertos, DispositivoPresenteAusenteYSinRegistrar) {
    MapaPuertos mapa;
    for (uint8_t p : {0x10, 0x11, 0x30, 0x40, 0x41, 0x50, 0x57, 0x60, 0x63}) {
        const LecturaPuerto l = mapa.lee(p);
        EXPECT_FALSE(l.respondido) << std::hex << int{p};
        EXPECT_EQ(l.valor, 0) << std::hex << int{p};
        EXPECT_FALSE(mapa.escribe(p, 1)) << std::hex << int{p};
    }

    DispositivoFalso falso;
    mapa.registra(DISPOSITIVO_USART, falso);
    EXPECT_EQ(mapa.registrado(DISPOSITIVO_USART), &falso);
    EXPECT_EQ(mapa.registrado(DISPOSITIVO_NINGUNO), nullptr);
    falso.puertoSinRegistro = 0x63;

    estado.codigoError() = 2; // left by earlier code: a present device still answers
    LecturaPuerto l = mapa.lee(0x62);
    EXPECT_TRUE(l.respondido);
    EXPECT_EQ(l.valor, 0x77);
    EXPECT_EQ(falso.ultimoPuerto, 0x62);
    EXPECT_TRUE(mapa.escribe(0x61, 0x12));
    EXPECT_EQ(falso.ultimoPuerto, 0x61);
    EXPECT_EQ(falso.dato, 0x12);
    EXPECT_EQ(estado.codigoError(), 2);

    estado.codigoError() = 0;
    l = mapa.lee(0x63);
    EXPECT_FALSE(l.respondido);
    EXPECT_EQ(l.valor, 0);
    EXPECT_FALSE(mapa.escribe(0x63, 0x34));
    EXPECT_EQ(falso.dato, 0x12);
    EXPECT_EQ(estado.codigoError(), 0);

    falso.presente = false;
    l = mapa.lee(0x60);
    EXPECT_FALSE(l.respondido);
    EXPECT_EQ(l.valor, 0);
    EXPECT_FALSE(mapa.escribe(0x60, 0x56));
    EXPECT_EQ(falso.dato, 0x12);
    EXPECT_EQ(estado.codigoError(), 0);

    // The other places of this map are still empty.
    EXPECT_EQ(mapa.registrado(DISPOSITIVO_PIC), nullptr);
    EXPECT_FALSE(mapa.lee(0x21).respondido);
}

} // namespace
