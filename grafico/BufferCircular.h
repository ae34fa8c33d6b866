// A fixed ring of N slots holding at most N - 1 elements: empty when fin == inicio, full when
// (fin + 1) mod N == inicio. `maximo` is the largest count reached since the last emptying.
// Putting into a full ring drops the element silently; `saca` does not test for emptiness, so
// callers test estaVacio first.
#pragma once

template <typename T, int N> class BufferCircular {
    static_assert(N >= 2, "a ring needs at least two slots");

  public:
    constexpr BufferCircular() = default;

    bool estaLleno() const { return (fin_ + 1) % N == inicio_; }
    bool estaVacio() const { return fin_ == inicio_; }

    void limpia() {
        inicio_ = 0;
        fin_ = 0;
        maximo_ = 0;
        cuenta_ = 0;
    }

    void mete(const T& x) {
        if (estaLleno()) return;
        elementos_[fin_] = x;
        fin_ = (fin_ + 1) % N;
        ++cuenta_;
        if (cuenta_ > maximo_) maximo_ = cuenta_;
    }

    T saca() {
        T x = elementos_[inicio_];
        inicio_ = (inicio_ + 1) % N;
        --cuenta_;
        return x;
    }

    int inicio() const { return inicio_; }
    int fin() const { return fin_; }
    int maximo() const { return maximo_; }
    int cuenta() const { return cuenta_; }
    static constexpr int capacidad() { return N - 1; }

  protected:
    T elementos_[N] = {};
    int inicio_ = 0;
    int fin_ = 0;
    int maximo_ = 0;
    int cuenta_ = 0;
};
