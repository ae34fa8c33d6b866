/*
 * Passes keys between threads through a mutex-guarded deque, with a condition variable for the
 * blocking read. Idle and busy notices are given while the lock is held, so their order matches
 * that of the queue's changes.
 */
#include "entrada/ColaTeclas.h"

#include "grafico/Graficos.h"

ColaTeclas::ColaTeclas(int capacidad) : capacidad_(capacidad) {}

void ColaTeclas::mete(int tecla) {
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        if (static_cast<int>(teclas_.size()) < capacidad_) teclas_.push_back(tecla);
        avisaOcioso(false);
    }
    hayTecla_.notify_all();
}

int ColaTeclas::saca() {
    std::unique_lock<std::mutex> bloqueo(mutex_);
    // The test is repeated after each wake-up, since another reader may have taken the key first
    // or the wait may have ended spuriously.
    while (teclas_.empty()) {
        avisaOcioso(true);
        hayTecla_.wait(bloqueo);
    }
    const int tecla = teclas_.front();
    teclas_.pop_front();
    avisaOcioso(false);
    return tecla;
}

bool ColaTeclas::hayTeclas() const {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    return !teclas_.empty();
}

bool ColaTeclas::estaLlena() const {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    return static_cast<int>(teclas_.size()) >= capacidad_;
}

bool ColaTeclas::sondea() {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    if (teclas_.empty()) {
        avisaOcioso(true);
        return false;
    }
    return true;
}

void ColaTeclas::dejaDeEsperar() {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    avisaOcioso(false);
}
