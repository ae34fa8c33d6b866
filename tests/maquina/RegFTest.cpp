// The flags word: its start value, the flag index table and the whole-word and byte access; the
// flags box: a box per flag drawn by its bit, the letters, the gates and the editor's cursor.
#include <gtest/gtest.h>

#include <vector>

#include "apoyo/SondasPagina.h"
#include "maquina/RegF.h"

namespace {

TEST(RegF, ArrancaConSoloI) {
    EXPECT_EQ(registroF.valor(), 0x0200);
    for (int i = 0; i < RegF::NUMERO_BANDERAS; ++i)
        EXPECT_EQ(registroF.bandera(i), i == BANDERA_I ? 1 : 0) << i;
}

// Each index sets exactly its bit of the 8086 layout and clears it again; any non-zero value sets.
TEST(RegF, IndicesYBits) {
    const struct {
        int indice;
        uint16_t bit;
    } tabla[] = {{BANDERA_C, 0x0001}, {BANDERA_P, 0x0004}, {BANDERA_A, 0x0010}, {BANDERA_Z, 0x0040},
                 {BANDERA_S, 0x0080}, {BANDERA_I, 0x0200}, {BANDERA_O, 0x0800}};
    RegF f;
    f = 0;
    for (const auto& t : tabla) {
        f.fijaBandera(t.indice, 2);
        EXPECT_EQ(f.valor(), t.bit) << t.indice;
        EXPECT_EQ(f.bandera(t.indice), 1);
        f.fijaBandera(t.indice, 2); // already set: no change
        EXPECT_EQ(f.valor(), t.bit);
        f.fijaBandera(t.indice, 0);
        EXPECT_EQ(f.valor(), 0) << t.indice;
        EXPECT_EQ(f.bandera(t.indice), 0);
    }
}

TEST(RegF, IndicesFueraDeRango) {
    RegF f;
    f = 0x5A5A;
    for (int indice : {-1, 7, 9, 100}) {
        f.fijaBandera(indice, 1);
        f.fijaBandera(indice, 0);
        EXPECT_EQ(f.valor(), 0x5A5A) << indice;
        EXPECT_EQ(f.bandera(indice), 0) << indice;
    }
}

// Whole-word and byte stores keep all 16 bits, the nine without a flag included.
TEST(RegF, PalabraYOctetos) {
    RegF f;
    f = 0xFFFF;
    EXPECT_EQ(f.valor(), 0xFFFF);
    for (int i = 0; i < RegF::NUMERO_BANDERAS; ++i)
        EXPECT_EQ(f.bandera(i), 1);
    f.bajo() = 0x34;
    f.alto() = 0x12;
    EXPECT_EQ(f.valor(), 0x1234);
    f = 0x0A00; // I and O in the high byte: bits 1 and 3
    EXPECT_EQ(f.alto(), 0x0A);
    EXPECT_EQ(f.bandera(BANDERA_I), 1);
    EXPECT_EQ(f.bandera(BANDERA_O), 1);
    EXPECT_EQ(f.bajo(), 0x00);
}

} // namespace

// ---- The picture ----------------------------------------------------------------------------------

namespace {

// Each flag's box from the left (the screen order I, Z, S, O, C, A, P), by the flag's index.
const struct {
    int indice;
    int posicion;
    const char* letra;
} cajasBanderas[] = {{BANDERA_C, 4, "C"}, {BANDERA_P, 6, "P"}, {BANDERA_A, 5, "A"}, {BANDERA_Z, 1, "Z"},
                     {BANDERA_S, 2, "S"}, {BANDERA_I, 0, "I"}, {BANDERA_O, 3, "O"}};

constexpr int xCaja(int posicion) {
    return 45 + 14 * posicion;
}

// Whether the white pixels of two pages agree inside the rectangle.
bool mismosBlancos(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x1, int y1, int x2,
                   int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((a[y * 640 + x] == 15) != (b[y * 640 + x] == 15)) return false;
    return true;
}

class RegFPintura : public testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }
};

// Each box is filled red while its flag is set and green while it is clear, whatever the other
// bits of the word; the frame and the box borders are white.
TEST_F(RegFPintura, CadaCajaMuestraSuBandera) {
    std::vector<uint16_t> palabras = {0x0200, 0x0000, 0xFFFF, 0xF72A};
    for (const auto& c : cajasBanderas)
        palabras.push_back(RegF::bit(c.indice));
    for (uint16_t palabra : palabras) {
        sondas::limpia();
        registroF = palabra;
        registroF.pinta();
        for (const auto& c : cajasBanderas) {
            SCOPED_TRACE(testing::Message() << std::hex << "word " << palabra << " flag " << c.letra);
            const int x = xCaja(c.posicion);
            const bool puesta = (palabra & RegF::bit(c.indice)) != 0;
            EXPECT_EQ(bgi::getpixel(x + 2, 151), puesta ? 4 : 2);
            EXPECT_EQ(bgi::getpixel(x + 12, 152), puesta ? 4 : 2);
            EXPECT_EQ(bgi::getpixel(x, 147), 15);
            EXPECT_EQ(bgi::getpixel(x + 13, 147), 15);
            EXPECT_EQ(bgi::getpixel(x + 6, 141), 15);
            EXPECT_EQ(bgi::getpixel(x + 6, 154), 15);
            EXPECT_EQ(registroF.caja(c.indice).activada(), puesta ? 1 : 0);
            EXPECT_EQ(registroF.caja(c.indice).etiqueta().activada(), puesta ? 1 : 0);
        }
        // Nothing outside the frame.
        EXPECT_EQ(sondas::pintados(), sondas::cuenta(45, 141, 142, 154, 15) +
                                          sondas::cuenta(45, 141, 142, 154, 2) +
                                          sondas::cuenta(45, 141, 142, 154, 4));
        EXPECT_EQ(registroF.valor(), palabra) << "painting changes no bit";
    }
}

TEST_F(RegFPintura, AlArrancarSoloIResaltada) {
    registroF.pinta();
    for (const auto& c : cajasBanderas)
        EXPECT_EQ(bgi::getpixel(xCaja(c.posicion) + 2, 151), c.indice == BANDERA_I ? 4 : 2) << c.letra;
}

// The letters at (box x + 5, 142), as the kit writes them in font 2, size 4.
TEST_F(RegFPintura, LetrasDeLasBanderas) {
    registroF = 0x0000;
    registroF.pinta();
    const auto dibujado = sondas::copia();
    sondas::limpia();
    for (const auto& c : cajasBanderas)
        sondas::textoReferencia(xCaja(c.posicion) + 5, 142, 15, 2, 4, c.letra);
    const auto referencia = sondas::copia();
    for (const auto& c : cajasBanderas) {
        const int x = xCaja(c.posicion);
        EXPECT_TRUE(mismosBlancos(dibujado, referencia, x + 1, 142, x + 12, 153)) << c.letra;
        EXPECT_GT(sondas::cuenta(referencia, x + 1, 142, x + 12, 153, 15), 0) << c.letra;
    }
}

// The box paints while present and visible, below display level 4 and outside timing-diagram
// mode; the full-repaint flag neither opens nor closes the gate.
TEST_F(RegFPintura, PuertasDelDibujo) {
    struct Caso {
        int presente, visible, nivel, cronogramas, repintaTodo;
        bool dibuja;
    };
    const Caso casos[] = {
        {1, 1, 0, 0, 0, true},  {1, 1, 1, 0, 0, true},  {1, 1, 2, 0, 0, true},  {1, 1, 3, 0, 0, true},
        {1, 1, 3, 0, 1, true},  {1, 1, 4, 0, 0, false}, {1, 1, 4, 0, 1, false}, {1, 1, 0, 1, 1, false},
        {0, 1, 0, 0, 1, false}, {1, 0, 0, 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.presente << c.visible << " level " << c.nivel << " diagrams "
                                        << c.cronogramas << " full " << c.repintaTodo);
        sondas::limpia();
        registroF = 0x0200;
        registroF.fijaPresente(c.presente);
        registroF.fijaVisible(c.visible);
        estado.modoActual() = c.nivel;
        estado.modoCronogramas() = c.cronogramas;
        estado.repintaTodo() = c.repintaTodo;
        registroF.pinta();
        EXPECT_EQ(sondas::pintados() > 0, c.dibuja);
        // A closed gate leaves the boxes' highlight as it was.
        EXPECT_EQ(registroF.caja(BANDERA_I).activada(), c.dibuja ? 1 : 0);
        registroF = 0x0000;
        estado.modoCronogramas() = 0;
        estado.modoActual() = NIVEL_REGISTROS;
        registroF.fijaPresente(1);
        registroF.fijaVisible(1);
        registroF.pinta(); // back to all normal for the next case
    }
}

// The editor's cursor writes "_" over the flag's letter, nothing else; the letter comes back with
// the next paint, and the label keeps its text.
TEST_F(RegFPintura, CursorDelEditor) {
    registroF = 0x0200;
    registroF.pinta();
    const auto antes = sondas::copia();
    registroF.muestraCursor(BANDERA_Z);
    const auto conCursor = sondas::copia();
    const int x = xCaja(1);
    EXPECT_TRUE(sondas::iguales(antes, conCursor, 0, 0, x, 479));
    EXPECT_TRUE(sondas::iguales(antes, conCursor, x + 13, 0, 639, 479));
    EXPECT_FALSE(sondas::iguales(antes, conCursor, x, 141, x + 13, 154));
    // The Z and the "_" over it, as the kit writes them.
    sondas::limpia();
    sondas::textoReferencia(x + 5, 142, 15, 2, 4, "Z");
    sondas::textoReferencia(x + 5, 142, 15, 2, 4, "_");
    EXPECT_TRUE(mismosBlancos(conCursor, sondas::copia(), x + 1, 142, x + 12, 153));
    EXPECT_STREQ(registroF.caja(BANDERA_Z).etiqueta().texto(), "Z");
    sondas::limpia();
    registroF.pinta();
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 479));

    // Another index writes nothing.
    for (int indice : {7, -1, 100}) {
        registroF.muestraCursor(indice);
        EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 479)) << indice;
    }
}

// The cursor does not look at the display level; it needs the box present and visible, outside
// timing-diagram mode.
TEST_F(RegFPintura, PuertasDelCursor) {
    struct Caso {
        int presente, visible, nivel, cronogramas;
        bool escribe;
    };
    const Caso casos[] = {{1, 1, 3, 0, true},  {1, 1, 4, 0, true},  {1, 1, 0, 0, true},
                          {1, 1, 3, 1, false}, {0, 1, 3, 0, false}, {1, 0, 3, 0, false}};
    for (const Caso& c : casos) {
        sondas::limpia();
        registroF.fijaPresente(c.presente);
        registroF.fijaVisible(c.visible);
        estado.modoActual() = c.nivel;
        estado.modoCronogramas() = c.cronogramas;
        registroF.muestraCursor(BANDERA_C);
        EXPECT_EQ(sondas::pintados() > 0, c.escribe) << c.presente << c.visible << c.nivel << c.cronogramas;
        EXPECT_EQ(sondas::pintados(), sondas::cuenta(xCaja(4), 141, xCaja(4) + 13, 154, 15));
    }
}

} // namespace
