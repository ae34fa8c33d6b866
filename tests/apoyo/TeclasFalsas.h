// Test doubles for the keyboard: a key source that stands in for the window, and a clock whose
// sleeps advance scripted calendar time instead of waiting.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "entrada/Teclado.h"
#include "grafico/CodigoTecla.h"
#include "grafico/Reloj.h"

// The keys the reader thread of a Teclado reads when it uses fuente(). One per process: each test
// runs in its own process.
class TeclasFalsas {
  public:
    static FuenteTeclas fuente() { return {lee, despierta}; }

    static void pulsa(int tecla) {
        {
            std::lock_guard<std::mutex> b(mutex());
            teclas().push_back(tecla);
        }
        aviso().notify_all();
    }

    // Waits until the reader has taken every key and waits for the next: every key pulsed before
    // has then been handled. False after two seconds.
    static bool esperaLector() {
        std::unique_lock<std::mutex> b(mutex());
        return aviso().wait_for(b, std::chrono::seconds(2),
                                [] { return teclas().empty() && esperando() > 0; });
    }

    static int despertares() {
        std::lock_guard<std::mutex> b(mutex());
        return despertares_();
    }

  private:
    static int lee() {
        std::unique_lock<std::mutex> b(mutex());
        ++esperando();
        aviso().notify_all();
        aviso().wait(b, [] { return !teclas().empty(); });
        --esperando();
        const int t = teclas().front();
        teclas().pop_front();
        return t;
    }
    static int despierta() {
        {
            std::lock_guard<std::mutex> b(mutex());
            ++despertares_();
        }
        pulsa(TECLA_SUPR);
        return 1;
    }

    // Never destroyed, so that a reader still running at exit finds them.
    static std::mutex& mutex() {
        static auto* m = new std::mutex;
        return *m;
    }
    static std::condition_variable& aviso() {
        static auto* c = new std::condition_variable;
        return *c;
    }
    static std::deque<int>& teclas() {
        static auto* t = new std::deque<int>;
        return *t;
    }
    static int& esperando() {
        static int n = 0;
        return n;
    }
    static int& despertares_() {
        static int n = 0;
        return n;
    }
};

// Calendar time that only moves when the program sleeps; installed while the object lives.
class RelojSondeo final : public Reloj {
  public:
    // Time starts at `milisegundos` past the epoch.
    explicit RelojSondeo(long long milisegundos = 1000000) : ms_(milisegundos) { Reloj::instala(this); }
    ~RelojSondeo() { Reloj::instala(nullptr); }

    void duerme(int ms) override {
        ms_ += ms;
        ++pausas_;
        dormido_ += ms;
    }
    long long segundos() override { return ms_ / 1000; }

    long long pausas() const { return pausas_; }
    long long dormido() const { return dormido_; }

  private:
    long long ms_;
    long long pausas_ = 0;
    long long dormido_ = 0;
};
