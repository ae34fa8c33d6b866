// INT n, INT 3 and IRET with the stack they leave; the reserved services of vectors 0, 3, 6 and 7
// and what happens once a program has replaced a vector; the hardware interrupt with its two
// acknowledge cycles, and an acknowledge that finds nothing to serve.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "entrada/Teclado.h"
#include "grafico/Tablero.h"
#include "maquina/LineasControl.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/RegF.h"

namespace {

using banco::consola;
using banco::muestras;

class Interrupciones : public banco::Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        estado.configuracion() = CONFIGURACION_0;
        estado.codigoError() = 0;
        registroIP = 0x2000;
        registroSP = 0x8000;
        registroF = 0x0201;
    }
    void carga(uint16_t d, std::vector<uint8_t> octetos) {
        for (uint8_t o : octetos)
            memoria.octeto(d++) = o;
    }
    long long ejecuta(unsigned n) {
        const long long antes = relojPerifericos.avances();
        procesador.ejecuta(n);
        return relojPerifericos.avances() - antes - 1;
    }
};

TEST_F(Interrupciones, Int7ImprimeYVuelveTrasLaInstruccion) {
    carga(0x2000, {0xCD, 0x07});
    carga(0x3000, {0x48, 0x4F, 0x4C, 0x41, 0x21});
    registroAX = 5;
    registroBX = 0x3000;
    EXPECT_EQ(ejecuta(1), 129);
    EXPECT_EQ(consola().back(), "HOLA!");
    EXPECT_EQ(registroIP.valor(), 0x2002);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(registroF.valor(), 0x0201);
    EXPECT_EQ(estado.codigoError(), 0);
    // The frame the entry left: flags, then the return address.
    EXPECT_EQ(memoria.octeto(0x7FFF), 0x02);
    EXPECT_EQ(memoria.octeto(0x7FFE), 0x01);
    EXPECT_EQ(memoria.octeto(0x7FFD), 0x20);
    EXPECT_EQ(memoria.octeto(0x7FFC), 0x02);
}

TEST_F(Interrupciones, Int7EnLineasDeSesenta) {
    carga(0x2000, {0xCD, 0x07, 0x90});
    for (int i = 0; i < 61; ++i)
        memoria.octeto(static_cast<uint16_t>(0x3000 + i)) = static_cast<uint8_t>('a' + i % 26);
    registroAX = 61;
    registroBX = 0x3000;
    ejecuta(2);
    const std::vector<std::string> lineas = consola();
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_EQ(lineas[lineas.size() - 2].size(), 60u);
    EXPECT_EQ(lineas.back(), "i");
    // The run goes on after the service: the NOP ran.
    EXPECT_EQ(registroIP.valor(), 0x2003);
}

TEST_F(Interrupciones, Int0TerminaLaEjecucion) {
    carga(0x2000, {0xCD, 0x00, 0x90});
    EXPECT_EQ(ejecuta(0), 129);
    EXPECT_EQ(registroIP.valor(), 0x2002);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(estado.abortar().load(), 0);
    // Not stepping: the service's line is not printed.
    EXPECT_TRUE(consola().empty());
}

TEST_F(Interrupciones, Int3ComoPuntoDeRuptura) {
    carga(0x2000, {0x90, 0x90, 0x90, 0x90, 0x90, 0xCC, 0x90});
    estado.pasoInstruccion() = PASO_PRIMERO;
    banco::TeclaEnCadaEspera teclas;
    ejecuta(0);
    EXPECT_EQ(registroIP.valor(), 0x2005);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(registroF.valor(), 0x0201);
    // While stepping, the service announces itself; INT 3's text reaches the control lines.
    const std::vector<std::string> lineas = consola();
    EXPECT_EQ(lineas.back(), "Ejecución de la interrupción software reservada.");
    bool vistoInt = false;
    for (const LineasControl& l : muestras())
        vistoInt = vistoInt || std::string(l.mnemonico()) == "INT";
    EXPECT_TRUE(vistoInt);
}

TEST_F(Interrupciones, VectorSustituidoNoEsReservado) {
    // The program has pointed vector 7 at 3000h.
    carga(0x001C, {0x00, 0x30});
    carga(0x2000, {0xCD, 0x07});
    EXPECT_EQ(ejecuta(1), 85);
    EXPECT_EQ(registroIP.valor(), 0x3000);
    EXPECT_EQ(registroSP.valor(), 0x7FFC);
    EXPECT_EQ(registroF.valor(), 0x0001);
    // INT 3 likewise, with the address of the INT 3 byte as the return address.
    SetUp();
    carga(0x000C, {0x00, 0x31});
    carga(0x2000, {0xCC});
    EXPECT_EQ(ejecuta(1), 71);
    EXPECT_EQ(registroIP.valor(), 0x3100);
    EXPECT_EQ(memoria.octeto(0x7FFC), 0x00);
    EXPECT_EQ(memoria.octeto(0x7FFD), 0x20);
    // Vector 0 replaced: the run does not stop there.
    SetUp();
    carga(0x0000, {0x00, 0x32});
    carga(0x3200, {0x90});
    carga(0x2000, {0xCD, 0x00});
    ejecuta(2);
    EXPECT_EQ(registroIP.valor(), 0x3201);
}

TEST_F(Interrupciones, IretDevuelveElMarco) {
    // INT to a handler that is one IRET.
    carga(0x0040, {0x00, 0x30});
    carga(0x3000, {0xCF});
    carga(0x2000, {0xCD, 0x10, 0x90});
    ejecuta(3);
    EXPECT_EQ(registroIP.valor(), 0x2003);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(registroF.valor(), 0x0201);
}

TEST_F(Interrupciones, InterrupcionHardwareConDosCiclosInta) {
    carga(0x2000, {0x90, 0x90});
    pic.escribePuerto(0x21, 0xFE);
    pic.escribePuerto(0x24, 0x06); // INT0's vector: 6, whose IRET is at 001Ah
    pic.activaLinea(0);
    ASSERT_EQ(pic.intr(), 1);
    EXPECT_EQ(ejecuta(1), 12 + 77);
    // No reserved service for a hardware interrupt: the CPU is at the vector's IRET.
    EXPECT_EQ(registroIP.valor(), 0x001A);
    EXPECT_EQ(registroSP.valor(), 0x7FFC);
    EXPECT_EQ(registroF.valor(), 0x0001);
    EXPECT_EQ(memoria.octeto(0x7FFC), 0x01);
    EXPECT_EQ(memoria.octeto(0x7FFD), 0x20);
    EXPECT_EQ(memoria.octeto(0x7FFE), 0x01);
    EXPECT_EQ(memoria.octeto(0x7FFF), 0x02);
    // The second acknowledge cycle carries the vector on the data lines.
    EXPECT_EQ(muestras()[6 + 4 + 1].octeto(2).valor(), 0x06);
    EXPECT_EQ(pic.intr(), 0);
    ejecuta(1);
    EXPECT_EQ(registroIP.valor(), 0x2001);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(registroF.valor(), 0x0201);
}

TEST_F(Interrupciones, ReconocimientoEspurio) {
    carga(0x2000, {0x90, 0x90, 0x90});
    pic.escribePuerto(0x21, 0xFE);
    pic.activaLinea(0);
    // The request masked after INTR rose: the acknowledge finds nothing to serve.
    pic.escribePuerto(0x21, 0xFF);
    ASSERT_EQ(pic.intr(), 1);
    ejecuta(1);
    EXPECT_EQ(estado.codigoError(), 0);
    EXPECT_EQ(muestras()[6 + 4 + 1].octeto(2).valor(), Pic::VECTOR_ESPURIO);
    // Vector 0 as memory starts: its IRET, and the run goes on.
    EXPECT_EQ(registroIP.valor(), 0x0002);
    ejecuta(2);
    EXPECT_EQ(estado.codigoError(), 0);
    EXPECT_EQ(registroIP.valor(), 0x2002);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(registroF.valor(), 0x0201);
}

// INT 6 reads a key from the key queue, fed by the keyboard thread while hot keys are off.
std::atomic<int> teclasDadas{0};
std::atomic<bool> despierto{false};

TEST_F(Interrupciones, Int6GuardaLaTeclaEnBxHilos) {
    teclado.usaFuente({+[] {
                           if (teclasDadas++ == 0) return int{'a'};
                           while (!despierto.load())
                               std::this_thread::sleep_for(std::chrono::milliseconds(1));
                           return 0;
                       },
                       +[] {
                           despierto = true;
                           return 0;
                       }});
    carga(0x2000, {0xCD, 0x06, 0xCD, 0x06});
    registroBX = 0xFFFF;
    ejecuta(1);
    EXPECT_EQ(memoria.octeto(0xFFFF), 0x61);
    EXPECT_EQ(registroIP.valor(), 0x2002);
    EXPECT_EQ(registroSP.valor(), 0x8000);
    EXPECT_EQ(teclado.teclasDirectas(), 0);
    teclado.detiene();
}

} // namespace
