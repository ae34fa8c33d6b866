// A counter of changes that a thread can sleep on with a time limit. The side that changes some
// state advances the counter after the change; the side that waits for that state notes the
// counter, looks at the state and, when it is not there yet, sleeps until the counter moves past
// the noted value. So a change made between the look and the sleep is never missed, and a waiter
// wakes as soon as something it waits for may have happened, without polling.
//
// Advancing takes no lock while nobody sleeps (two atomic operations), so it may be called under
// the caller's own locks and from code that runs often.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace bgi {

class ContadorCambios {
  public:
    ContadorCambios() = default;
    ContadorCambios(const ContadorCambios&) = delete;
    ContadorCambios& operator=(const ContadorCambios&) = delete;

    uint64_t valor() const { return valor_.load(); }
    // One more change: wakes every thread sleeping in esperaCambio.
    void avanza();
    // Sleeps until the counter differs from `visto` or `limite` passes; true when it moved.
    bool esperaCambio(uint64_t visto, std::chrono::steady_clock::time_point limite);

  private:
    // Both sequentially consistent: a waiter counts itself in before it reads the counter under
    // the mutex, and avanza moves the counter before it reads the count, so either the waiter
    // sees the new value or avanza sees the waiter and takes the mutex to wake it.
    std::atomic<uint64_t> valor_{0};
    std::atomic<int> durmientes_{0};
    std::mutex mutex_;
    std::condition_variable cambio_;
};

// The counter that the headless backend's waits for an idle or held program sleep on: advanced
// when the key queue's reader starts waiting, when the program says it idles or is held, and when
// the backend stops.
ContadorCambios& cambiosInactividad();

} // namespace bgi
