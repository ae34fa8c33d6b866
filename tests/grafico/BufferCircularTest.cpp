// The fixed ring: N slots, N - 1 usable, high-water mark and count.
#include <gtest/gtest.h>

#include "grafico/BufferCircular.h"

namespace {

// Checks a ring of five int slots through filling, taking, wrapping round and clearing. The count
// follows from the distance between inicio and fin, so one slot stays unused: five elements would
// look like none. Each test builds its own ring.
TEST(BufferCircular, LlenoConNMenosUnoYMeteEnLlenoSeDescarta) {
    BufferCircular<int, 5> anillo;
    EXPECT_TRUE(anillo.estaVacio());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(anillo.estaLleno());
        anillo.mete(i);
    }
    EXPECT_TRUE(anillo.estaLleno());
    EXPECT_EQ(anillo.cuenta(), 4);
    anillo.mete(99); // dropped silently
    EXPECT_EQ(anillo.cuenta(), 4);
    EXPECT_EQ(anillo.maximo(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(anillo.saca(), i);
    EXPECT_TRUE(anillo.estaVacio());
    EXPECT_EQ(anillo.cuenta(), 0);
    EXPECT_EQ(anillo.maximo(), 4); // taking does not lower the mark
}

TEST(BufferCircular, DaLaVueltaEnOrden) {
    BufferCircular<int, 5> anillo;
    int siguiente = 0, esperado = 0;
    // Three in, two out, many times: the indices wrap round the five slots.
    for (int vuelta = 0; vuelta < 7; ++vuelta) {
        // The first round puts in 4 and each later one 2, so every round ends with 2 elements
        // left.
        while (!anillo.estaLleno())
            anillo.mete(siguiente++);
        for (int k = 0; k < 2; ++k)
            ASSERT_EQ(anillo.saca(), esperado++);
        ASSERT_GE(anillo.inicio(), 0);
        ASSERT_LT(anillo.inicio(), 5);
        ASSERT_LT(anillo.fin(), 5);
        // After a wrap fin can be lower than inicio, and % keeps the minus sign. In the second
        // round fin is 1 and inicio 4: -3 % 5 is -3, and adding 5 gives 2.
        ASSERT_EQ(anillo.cuenta(), ((anillo.fin() - anillo.inicio()) % 5 + 5) % 5);
    }
    while (!anillo.estaVacio())
        ASSERT_EQ(anillo.saca(), esperado++);
    EXPECT_EQ(esperado, siguiente);
}

TEST(BufferCircular, LimpiaVaciaYPoneElMaximoACero) {
    BufferCircular<int, 5> anillo;
    anillo.mete(1);
    anillo.mete(2);
    anillo.mete(3);
    (void)anillo.saca();
    anillo.limpia();
    EXPECT_TRUE(anillo.estaVacio());
    EXPECT_EQ(anillo.cuenta(), 0);
    EXPECT_EQ(anillo.maximo(), 0);
    EXPECT_EQ(anillo.inicio(), 0);
    EXPECT_EQ(anillo.fin(), 0);
    anillo.mete(7);
    EXPECT_EQ(anillo.saca(), 7);
}

} // namespace
