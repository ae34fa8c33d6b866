// The window's key queue: the bytes that key presses produce, oldest first, read by one reader
// thread. A key without a character is two bytes (0 and a scan code); every append puts one
// key's bytes in under a single lock, so that another append can never fall between them.
//
// The queue also keeps, for the headless backend's idle test, how many bytes the reader has
// taken and whether it is waiting now, and advances a counter of changes when the reader starts
// waiting, so that a wait for idleness wakes at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace bgi {

class ContadorCambios;

class ColaBytes {
  public:
    // `alEsperar`, when given, is advanced each time the reader starts waiting in saca.
    explicit ColaBytes(ContadorCambios* alEsperar = nullptr) : alEsperar_(alEsperar) {}
    ColaBytes(const ColaBytes&) = delete;
    ColaBytes& operator=(const ColaBytes&) = delete;

    // Appends one key's bytes as a whole and wakes the reader. An empty key appends nothing.
    void empuja(const uint8_t* bytes, std::size_t n);
    // Waits, without time-out, until a byte is there, then takes the oldest one out.
    uint8_t saca();
    // Drops every pending byte (a window that opens anew starts with no keys).
    void vacia();
    bool estaVacia() const;
    std::size_t pendientes() const;

    // The number of bytes the reader has taken so far.
    uint64_t entregados() const { return entregados_.load(); }
    // True when no byte is pending and the reader waits inside saca; `entregados` then holds the
    // number of bytes it has taken, read under the same lock.
    bool lectorQuieto(uint64_t& entregados) const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable hayBytes_;
    std::deque<uint8_t> bytes_;
    int esperando_ = 0;
    std::atomic<uint64_t> entregados_{0};
    ContadorCambios* alEsperar_;
};

// The one key queue of the kit, advancing cambiosInactividad(); it lives until the process ends,
// so that no thread can outlive it.
ColaBytes& colaBytes();

} // namespace bgi
