/*
 * Checks the byte queue between the threads that push keys and the one that reads them, first
 * directly and then through bgi::getch. A key is one byte, or a 0 followed by a scan code, and
 * such a pair goes in with a single empuja so that no other writer comes between its halves. saca
 * waits while the queue is empty, so the tests read just as many bytes as were pushed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kit/ColaBytes.h"
#include "kit/Kit.h"

namespace {

std::vector<int> leeBytes(bgi::ColaBytes& cola, int n) {
    std::vector<int> leidos;
    for (int i = 0; i < n; ++i)
        leidos.push_back(cola.saca());
    return leidos;
}

} // namespace

TEST(ColaBytes, DevuelveCadaByteUnaVezEnOrden) {
    bgi::ColaBytes cola;
    const uint8_t tecla[] = {0, 0x51};
    const uint8_t a = 'a';
    cola.empuja(&a, 1);
    cola.empuja(tecla, 2);
    cola.empuja(nullptr, 0);
    EXPECT_EQ(cola.pendientes(), 3u);
    EXPECT_EQ(leeBytes(cola, 3), (std::vector<int>{'a', 0, 0x51}));
    EXPECT_TRUE(cola.estaVacia());
    // Bytes are counted, not keys: 'a' gives one and the extended key two.
    EXPECT_EQ(cola.entregados(), 3u);
}

TEST(ColaBytes, GetchDevuelveElByteConSignoYLoEscribe) {
    const uint8_t bytes[] = {0xF1, 'A', 0x7F, 0x80};
    bgi::empujaTeclas(bytes, sizeof bytes);
    // getch also prints what it returns, so the capture must start before the first call.
    testing::internal::CaptureStdout();
    // 0xF1 is 241, and as a signed byte 241 - 256 = -15.
    EXPECT_EQ(bgi::getch(), -15);
    EXPECT_EQ(bgi::getch(), 65);
    EXPECT_EQ(bgi::getch(), 127);
    EXPECT_EQ(bgi::getch(), -128);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "c = -15\nc = 65\nc = 127\nc = -128\n");
}

TEST(ColaBytesHilos, DespiertaLectorLiberaAUnGetchBloqueado) {
    std::vector<int> leidos;
    std::thread lector([&] {
        leidos.push_back(bgi::getch());
        leidos.push_back(bgi::getch());
    });
    // Makes it likely, though not certain, that the reader is already blocked in getch.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bgi::despiertaLector();
    lector.join();
    EXPECT_EQ(leidos, (std::vector<int>{0, 0x53}));
}

// Four threads append two-byte keys while a fifth appends single characters and the wake key; the
// reader must see every 0 followed by the scan code of the same key, and every key exactly once.
TEST(ColaBytesHilos, LosParesNuncaSeParten) {
    bgi::ColaBytes cola;
    constexpr int ESCRITORES = 4;
    constexpr int TECLAS = 2000;
    std::atomic<bool> salida{false};
    std::vector<std::thread> escritores;
    for (int t = 0; t < ESCRITORES; ++t) {
        escritores.emplace_back([&cola, &salida, t] {
            while (!salida.load()) {
            }
            const uint8_t par[] = {0, static_cast<uint8_t>(0x3B + t)};
            for (int i = 0; i < TECLAS; ++i)
                cola.empuja(par, 2);
        });
    }
    escritores.emplace_back([&cola, &salida] {
        while (!salida.load()) {
        }
        const uint8_t despertar[] = {0, 0x53};
        for (int i = 0; i < TECLAS; ++i) {
            uint8_t c = static_cast<uint8_t>('a' + i % 26);
            cola.empuja(&c, 1);
            if (i % 10 == 0) cola.empuja(despertar, 2);
        }
    });
    salida.store(true);

    std::vector<int> cuenta(256, 0);
    int caracteres = 0;
    // Counts keys, not bytes: 8000 pairs, 2000 letters and 200 wake keys make 10200 turns of the
    // loop.
    const int total = ESCRITORES * TECLAS + TECLAS + TECLAS / 10;
    for (int k = 0; k < total; ++k) {
        uint8_t b = cola.saca();
        if (b == 0) {
            uint8_t codigo = cola.saca();
            // A split pair would show up here as a letter or a second 0.
            ASSERT_TRUE((codigo >= 0x3B && codigo < 0x3B + ESCRITORES) || codigo == 0x53)
                << "tras un 0 llegó " << int(codigo);
            ++cuenta[codigo];
        } else {
            ASSERT_TRUE(b >= 'a' && b <= 'z') << "byte suelto " << int(b);
            ++caracteres;
        }
    }
    for (std::thread& h : escritores)
        h.join();
    EXPECT_TRUE(cola.estaVacia());
    for (int t = 0; t < ESCRITORES; ++t)
        EXPECT_EQ(cuenta[0x3B + t], TECLAS);
    EXPECT_EQ(cuenta[0x53], TECLAS / 10);
    EXPECT_EQ(caracteres, TECLAS);
}
