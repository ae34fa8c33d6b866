/*
 * Keeps one clock pointer for the whole program, set to the system clock from the start, so
 * `actual` has a clock to return even before `instala` is called.
 */
#include "grafico/Reloj.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

class RelojSistema final : public Reloj {
  public:
    constexpr RelojSistema() = default;
    void duerme(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    long long segundos() override { return static_cast<long long>(std::time(nullptr)); }
};

constinit RelojSistema relojSistema;
constinit std::atomic<Reloj*> relojInstalado{&relojSistema};

} // namespace

Reloj& Reloj::actual() {
    return *relojInstalado.load(std::memory_order_acquire);
}

// The release store pairs with the acquire load in `actual`: a thread that gets the new clock also
// sees it fully built.
void Reloj::instala(Reloj* reloj) {
    relojInstalado.store(reloj != nullptr ? reloj : &relojSistema, std::memory_order_release);
}
