// The bounded key queue between the keyboard thread, which appends every key typed outside a run,
// and the main thread, which takes them oldest first. Full at `capacidad` keys: further keys are
// dropped without notice.
//
// The queue also tells the graphics kit when the main thread waits for a key with none pending,
// and when a key is on its way to it, always under its own lock; the headless script's "inactivo"
// relies on these notices.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

class ColaTeclas {
  public:
    explicit ColaTeclas(int capacidad);
    ColaTeclas(const ColaTeclas&) = delete;
    ColaTeclas& operator=(const ColaTeclas&) = delete;

    // Appends the key unless `capacidad` keys are pending (then the key is lost); wakes every
    // waiting reader in both cases.
    void mete(int tecla);
    // Waits until a key is pending, then takes the oldest one out.
    int saca();
    // A key is pending.
    bool hayTeclas() const;
    // The queue holds `capacidad` keys or more.
    bool estaLlena() const;
    // A poll of the main thread: whether a key is pending; when none is, the caller is about to
    // wait for one and the kit is told that the program idles.
    bool sondea();
    // The main thread stops waiting without a key (a timed wait ran out): the kit is told that the
    // program is busy again.
    void dejaDeEsperar();

    int capacidad() const { return capacidad_; }

  private:
    const int capacidad_;
    std::deque<int> teclas_;
    std::condition_variable hayTecla_;
    mutable std::mutex mutex_;
};
