// Heap allocations counted: a replacement of the global operator new that counts while `contando`
// is set (benchmarks set it for their timed loops; tests only around what they check). Include it in one
// source file of a program: it defines the program's operator new and delete.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace reservasContadas {

inline std::atomic<bool> contando{false};
inline std::atomic<long long> reservas{0};

inline void empieza() {
    reservas = 0;
    contando = true;
}

inline long long termina() {
    contando = false;
    return reservas.load();
}

} // namespace reservasContadas

// Out of line, so that the compiler pairs every new with this delete and not with free.
[[gnu::noinline]] void* operator new(std::size_t n) {
    if (reservasContadas::contando.load(std::memory_order_relaxed))
        reservasContadas::reservas.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
