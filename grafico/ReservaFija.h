// A fixed store of N records of one type for a drawing command's parameters, so that a command
// submitted in the simulation's hot loop costs no heap allocation. `toma` hands out a free slot
// (first those given back, then those never used); `devuelve` gives it back. Should all N be
// taken at once, the store falls back to the heap, and `devuelve` recognises such a record and
// frees it there.
//
// Like the drawing queue whose records it holds, the store belongs to the main thread; it has no
// lock. It is constant-initialised: the slots are chained only as they are given back.
#pragma once

#include <cstddef>
#include <functional>
#include <new>

template <typename T, int N> class ReservaFija {
    static_assert(N >= 1, "a store needs at least one slot");

  public:
    constexpr ReservaFija() = default;
    ReservaFija(const ReservaFija&) = delete;
    ReservaFija& operator=(const ReservaFija&) = delete;

    void* toma() {
        if (libre_ != nullptr) {
            Plaza* p = libre_;
            libre_ = p->siguiente;
            return p->datos;
        }
        if (estrenadas_ < N) return plazas_[estrenadas_++].datos;
        return ::operator new(sizeof(T));
    }

    void devuelve(void* p) noexcept {
        if (p == nullptr) return;
        if (!esPropia(p)) {
            ::operator delete(p);
            return;
        }
        Plaza* plaza = reinterpret_cast<Plaza*>(p);
        plaza->siguiente = libre_;
        libre_ = plaza;
    }

    // Slots ever handed out from the store itself (at most N).
    int estrenadas() const { return estrenadas_; }

  private:
    union Plaza {
        Plaza* siguiente;
        alignas(T) unsigned char datos[sizeof(T)];
    };

    bool esPropia(const void* p) const {
        const std::less<const void*> antes;
        return !antes(p, static_cast<const void*>(plazas_)) &&
               antes(p, static_cast<const void*>(plazas_ + N));
    }

    Plaza plazas_[N] = {};
    Plaza* libre_ = nullptr;
    int estrenadas_ = 0;
};
