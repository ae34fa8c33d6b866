// The key read of the keyboard thread: one byte, or a 0 and a scan code made into 100h + code, with
// its diagnostic lines on standard output.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "grafico/CodigoTecla.h"
#include "grafico/Graficos.h"
#include "kit/Kit.h"

namespace {

// Raw key bytes are pushed into the kit, and the tests check the number that leeTeclaVentana makes
// of them and, in the first test, the lines it prints. The push comes before the read so that the
// read finds its bytes waiting. Standard output is captured around each read, and leeCon hands
// that text back through salida.
int leeCon(std::initializer_list<uint8_t> bytes, std::string& salida) {
    const std::vector<uint8_t> v(bytes);
    bgi::empujaTeclas(v.data(), v.size());
    testing::internal::CaptureStdout();
    const int tecla = leeTeclaVentana();
    std::fflush(stdout);
    salida = testing::internal::GetCapturedStdout();
    return tecla;
}

TEST(LeeTeclaVentana, CaracterYParConSusLineas) {
    std::string salida;
    EXPECT_EQ(leeCon({'a'}, salida), 'a');
    EXPECT_EQ(salida, "c = 97\ngetch = 97\n");

    // 100h + 3Bh is 256 + 59 = 315, the number on the last line.
    EXPECT_EQ(leeCon({0, 0x3B}, salida), TECLA_F1);
    EXPECT_EQ(salida, "c = 0\ngetch = 0\nesperando mas...\nc = 59\ngetch = 315");
}

TEST(LeeTeclaVentana, CodigosDeParesYCaracteresLatinos) {
    struct Caso {
        std::vector<uint8_t> bytes;
        int tecla;
    };
    const Caso CASOS[] = {
        {{0, 0x51}, TECLA_AVPAG},
        {{0, 0x22}, TECLA_ALT_G},
        {{0, 0xA2}, TECLA_ALT_INS},
        {{0, 0x44}, TECLA_F10},
        {{1}, 1},
        {{0xF1}, -15}, // ñ in Latin-1
    };
    // A lone byte is taken as signed: 0xF1 is 241, and 241 - 256 = -15.
    for (const Caso& c : CASOS) {
        bgi::empujaTeclas(c.bytes.data(), c.bytes.size());
        testing::internal::CaptureStdout();
        const int tecla = leeTeclaVentana();
        (void)testing::internal::GetCapturedStdout();
        EXPECT_EQ(tecla, c.tecla);
    }
}

TEST(LeeTeclaVentana, ElDespertadorDaSupr) {
    // No byte is pushed here: the wake-up alone makes the read return.
    EXPECT_EQ(despiertaTeclado(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(leeTeclaVentana(), TECLA_SUPR);
    (void)testing::internal::GetCapturedStdout();
}

} // namespace
