// The signal set, the sample ring and the signal table.
#include <gtest/gtest.h>

#include "Apoyo.h"
#include "cronogramas/BufferMuestras.h"
#include "cronogramas/Cronograma.h"

namespace {

// Indices wrap modulo 88, the bits of 11 bytes, so 88 lands on signal 0 and 95 on signal 7. Signal
// 0 is the lowest bit of byte 0: signals 0 and 7 give 81h there, and signal 87 is the top bit of
// byte 10, 80h.
TEST(ConjuntoSenales, LosIndicesDanLaVueltaPorLosDosLados) {
    ConjuntoSenales c;
    c.pone(0);
    EXPECT_NE(c.prueba(88), 0);
    EXPECT_EQ(c.prueba(88), c.prueba(0));
    c.pone(95);
    EXPECT_NE(c.prueba(7), 0);
    // Negative signal numbers stay inside the 11 bytes too: -1 is signal 87.
    c.pone(-1);
    EXPECT_NE(c.prueba(87), 0);
    EXPECT_EQ(apoyo::hex(c), "81 00 00 00 00 00 00 00 00 00 80");
    c.quita(-88);
    EXPECT_EQ(c.prueba(0), 0);
    // Byte indices wrap modulo 11 in the same way, and comparing addresses proves that the very
    // same byte is returned, not a copy.
    EXPECT_EQ(&c.byte(11), &c.byte(0));
    EXPECT_EQ(&c.byte(-1), &c.byte(10));
}

// Bytes 0, 1 and 10 carry the cases: F0h and 3Ch give 30h with & and FCh with |. The != operator
// returns an int, 1 or 0, hence the comparison with numbers.
TEST(ConjuntoSenales, OperadoresBytePorByte) {
    const ConjuntoSenales a = apoyo::conjunto({0xF0, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0x81});
    const ConjuntoSenales b = apoyo::conjunto({0x3C, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x01});
    EXPECT_EQ(apoyo::hex(a & b), "30 0F 00 00 00 00 00 00 00 00 01");
    EXPECT_EQ(apoyo::hex(a | b), "FC FF 00 00 00 00 00 00 00 00 81");
    EXPECT_EQ(a != b, 1);
    ConjuntoSenales c;
    c = a;
    EXPECT_EQ(c != a, 0);
    c.vacia();
    EXPECT_EQ(c != ConjuntoSenales(), 0);
}

// One sample more than the ring holds, so sample 0 is lost and the count stays at 1000.
TEST(BufferMuestras, Lleno_SobrescribeLaMasAntigua) {
    BufferMuestras m;
    for (int i = 0; i < 1001; ++i) {
        ConjuntoSenales s;
        // The sample number needs two bytes because it passes 255: 1000 is stored as E8h and 03h,
        // that is 232 + 256 * 3.
        s.byte(0).fija(static_cast<unsigned>(i & 0xFF));
        s.byte(1).fija(static_cast<unsigned>(i >> 8));
        m.mete(s);
    }
    EXPECT_EQ(m.cuenta(), 1000);
    EXPECT_EQ(m.maximo(), 1000);
    EXPECT_TRUE(m.estaLleno());
    // lee(0) is the second sample given, lee(999) the last.
    EXPECT_EQ(m.lee(0).byte(0).valor() + 256 * m.lee(0).byte(1).valor(), 1);
    EXPECT_EQ(m.lee(999).byte(0).valor() + 256 * m.lee(999).byte(1).valor(), 1000);
    // Reading just outside 0 to 999 gives an empty set; the index does not wrap as it does in
    // ConjuntoSenales.
    EXPECT_EQ(m.lee(1000) != ConjuntoSenales(), 0);
    EXPECT_EQ(m.lee(-1) != ConjuntoSenales(), 0);
    // saca goes on oldest first.
    EXPECT_EQ(m.saca().byte(0).valor(), 1);
    EXPECT_EQ(m.cuenta(), 999);
}

TEST(BufferMuestras, LeerMasAllaDeLaCuentaDaUnConjuntoVacio) {
    BufferMuestras m;
    EXPECT_EQ(m.lee(0) != ConjuntoSenales(), 0);
    m.mete(apoyo::conjunto({1}));
    EXPECT_EQ(m.lee(0).byte(0).valor(), 1);
    EXPECT_EQ(m.lee(1) != ConjuntoSenales(), 0);
}

TEST(Cronograma, LasDefinidasSonLas83ConNombre) {
    ConjuntoSenales c;
    c.pone(63); // cleared by the selection
    Cronograma::seleccionaDefinidas(c);
    // The 88 positions less five unnamed ones leave 83: 63 and 71 clear the top bits of bytes 7
    // and 8, and 85 to 87 leave 1Fh in byte 10.
    EXPECT_EQ(apoyo::hex(c), "FF FF FF FF FF FF FF 7F 7F FF 1F");
    EXPECT_EQ(c.cuenta(), 83);
    for (int vacia : {63, 71, 85, 86, 87}) {
        EXPECT_EQ(c.prueba(vacia), 0) << vacia;
        EXPECT_EQ(Cronograma::senales[vacia].tipo, 0) << vacia;
    }
}

TEST(Cronograma, TablaDeSenales) {
    struct Caso {
        int senal;
        const char* nombre;
        char tipo;
    };
    // In these rows type B marks a bus shown as one value, and each name with a | has type L.
    const Caso casos[] = {
        {0, "B_DIR0", 'H'},     {15, "B_DIR15", 'H'},  {16, "B_DAT0", 'H'},   {24, "B_DIRECC", 'B'},
        {25, "B_DATOS", 'B'},   {26, "|RD", 'L'},      {28, "M/|IO", 'L'},    {33, "|CS3", 'L'},
        {36, "|DSR-|DTR", 'L'}, {39, "RxD", 'H'},      {47, "B_MSW7", 'H'},   {55, "B_LED7", 'H'},
        {56, "B_MSWS", 'B'},    {57, "B_LEDS", 'B'},   {59, "HRQ-HOLD", 'H'}, {61, "|DACK", 'L'},
        {62, "AEN", 'H'},       {67, "|IOW", 'L'},     {69, "BUSY", 'H'},     {70, "B_IMPRS", 'B'},
        {79, "BUS_IMP7", 'H'},  {80, "F10-INT0", 'H'}, {84, "CLK2", 'H'},
    };
    for (const Caso& c : casos) {
        EXPECT_STREQ(Cronograma::senales[c.senal].nombre, c.nombre) << c.senal;
        EXPECT_EQ(Cronograma::senales[c.senal].tipo, c.tipo) << c.senal;
    }
}

} // namespace
