// The bounded key queue.
#include <gtest/gtest.h>

#include <thread>

#include "entrada/ColaTeclas.h"

TEST(ColaTeclas, GuardaLasPrimeras256EnOrdenYPierdeLaSiguiente) {
    ColaTeclas cola(256);
    EXPECT_FALSE(cola.hayTeclas());
    EXPECT_FALSE(cola.sondea());
    for (int t = 1; t <= 255; ++t)
        cola.mete(t);
    EXPECT_FALSE(cola.estaLlena());
    cola.mete(256);
    EXPECT_TRUE(cola.estaLlena());
    // Key 257 meets a full queue and is dropped without displacing key 1, so the loop reads back 1
    // to 256 and then finds nothing.
    cola.mete(257);
    for (int t = 1; t <= 256; ++t)
        ASSERT_EQ(cola.saca(), t);
    EXPECT_FALSE(cola.hayTeclas());
    // Once there is room again a new key is kept.
    cola.mete(0x13B);
    EXPECT_TRUE(cola.sondea());
    EXPECT_EQ(cola.saca(), 0x13B);
}

TEST(ColaTeclasHilos, SacaEsperaLaTeclaDeOtroHilo) {
    ColaTeclas cola(256);
    std::thread escritor([&] {
        // The delay lets the main thread reach saca while the queue is still empty, so that it has
        // to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cola.mete('a');
        cola.mete('b');
    });
    EXPECT_EQ(cola.saca(), 'a');
    EXPECT_EQ(cola.saca(), 'b');
    // The thread holds cola by reference, so it must end before cola is destroyed.
    escritor.join();
}
