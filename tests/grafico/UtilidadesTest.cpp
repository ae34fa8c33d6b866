// The byte and text helpers and the sleep that goes through the clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apoyo/RelojFalso.h"
#include "grafico/Octeto.h"
#include "grafico/Utilidades.h"

namespace {

TEST(Octeto, Bits) {
    Octeto o;
    o = 0x80;
    EXPECT_EQ(o.compruebaBit(7), 0x80); // the bit's weight, not 1
    EXPECT_EQ(o.compruebaBit(0), 0);
    o.poneBit(7); // already set
    EXPECT_EQ(o.valor(), 0x80);
    o.borraBit(3); // already clear
    EXPECT_EQ(o.valor(), 0x80);
    o.poneBit(0);
    o.borraBit(7);
    EXPECT_EQ(o.valor(), 0x01);
    // Starting from zero each time shows that poneBit touches one bit only: n = 3 must read 8 both
    // from compruebaBit and from the whole value.
    for (int n = 0; n < 8; ++n) {
        o.fija(0);
        o.poneBit(n);
        EXPECT_EQ(o.compruebaBit(n), 1 << n) << n;
        EXPECT_EQ(o.valor(), 1 << n) << n;
    }
    // Bit numbers outside 0 to 7 name no bit.
    o.fija(0xFF);
    EXPECT_EQ(o.compruebaBit(8), 0);
    EXPECT_EQ(o.compruebaBit(-1), 0);
    // With all bits set, a bit number that wrapped from 8 round to 0 would leave 0xFE here.
    o.borraBit(8);
    EXPECT_EQ(o.valor(), 0xFF);
}

TEST(Octeto, CuartetosYValor) {
    Octeto o;
    EXPECT_EQ(o.valor(), 0);
    o.fija(0xA5);
    EXPECT_EQ(o.cuartetoBajo(), 0x5);
    EXPECT_EQ(o.cuartetoAlto(), 0xA);
    o = 0x1FF; // keeps the low eight bits
    EXPECT_EQ(o.valor(), 0xFF);
    EXPECT_EQ(sizeof(Octeto), 1u);
}

TEST(Utilidades, EscribeHex) {
    struct Caso {
        uint32_t valor;
        const char* texto;
    };
    for (const Caso c : {Caso{0, "0"}, Caso{0xFF, "FF"}, Caso{0x2000, "2000"}, Caso{0xABCDEF01u, "ABCDEF01"},
                         Caso{0xFFFFFFFFu, "FFFFFFFF"}}) {
        char destino[16];
        // The buffer holds no zero byte beforehand, so the comparison succeeds only if escribeHex
        // writes its own terminator.
        std::memset(destino, '#', sizeof destino);
        EXPECT_EQ(escribeHex(c.valor, destino), destino);
        EXPECT_STREQ(destino, c.texto);
    }
}

TEST(Utilidades, PasaAMayusculasSoloCambiaDeAaZ) {
    // In ASCII ` comes just before a and { just after z, so a range off by one would change them.
    // Bytes from 0x80 up are negative where char is signed and must come back as they were.
    char texto[] = "az09 ,.{`}\x80\xE1\xF1\xFF"
                   "Mz";
    EXPECT_EQ(pasaAMayusculas(texto), texto);
    EXPECT_EQ(std::string(texto), std::string("AZ09 ,.{`}\x80\xE1\xF1\xFF"
                                              "MZ"));
    char vacio[] = "";
    EXPECT_STREQ(pasaAMayusculas(vacio), "");
}

TEST(Utilidades, RetardaPasaPorElRelojYNoDuermeConCeroONegativo) {
    // While it exists, the fake is the clock that Reloj::actual() returns, so the pauses retarda
    // asks for land in suenos.
    RelojFalso reloj;
    retarda(0);
    retarda(-5);
    EXPECT_TRUE(reloj.suenos.empty());
    retarda(7);
    EXPECT_EQ(reloj.suenos, std::vector<int>{7});
}

TEST(Utilidades, TonoEsUnaPausaSilenciosa) {
    RelojFalso reloj;
    iniciaSonido();
    retarda(100);
    detieneSonido();
    EXPECT_EQ(reloj.suenos, std::vector<int>{100});
}

TEST(Reloj, SegundosDelGuionYDelTiempoDormido) {
    RelojFalso reloj;
    reloj.guion = {50};
    EXPECT_EQ(Reloj::actual().segundos(), 50);
    Reloj::actual().duerme(2500);
    // The 2500 ms slept count as whole seconds on top of the scripted 50: 50 + 2 = 52.
    EXPECT_EQ(Reloj::actual().segundos(), 52);
}

TEST(Reloj, ElRealVuelveAlQuitarElFalso) {
    Reloj* falso = nullptr;
    {
        RelojFalso reloj;
        // The pointer outlives the fake, so after the block it may be compared but not
        // dereferenced.
        falso = &Reloj::actual();
        EXPECT_EQ(falso, static_cast<Reloj*>(&reloj));
    }
    EXPECT_NE(&Reloj::actual(), falso);
    const long long ahora = Reloj::actual().segundos();
    EXPECT_GT(ahora, 1600000000LL); // a calendar date, not a counter
}

} // namespace
