// The window's key queue.
#include "kit/ColaBytes.h"

#include "kit/ContadorCambios.h"

namespace bgi {

// Hands key bytes from appending threads to a reader that blocks until one arrives. One mutex
// guards the deque and the count of waiting readers, so a caller of lectorQuieto sees both at the
// same moment.
void ColaBytes::empuja(const uint8_t* bytes, std::size_t n) {
    if (n == 0) return;
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        bytes_.insert(bytes_.end(), bytes, bytes + n);
    }
    hayBytes_.notify_all();
}

uint8_t ColaBytes::saca() {
    std::unique_lock<std::mutex> bloqueo(mutex_);
    if (bytes_.empty()) {
        ++esperando_;
        // The counter moves while mutex_ is still held, so a thread it wakes that calls
        // lectorQuieto blocks until wait releases the mutex, and then finds esperando_ already
        // raised.
        if (alEsperar_ != nullptr) alEsperar_->avanza();
        hayBytes_.wait(bloqueo, [this] { return !bytes_.empty(); });
        --esperando_;
    }
    uint8_t b = bytes_.front();
    bytes_.pop_front();
    entregados_.fetch_add(1);
    return b;
}

void ColaBytes::vacia() {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    bytes_.clear();
}

bool ColaBytes::estaVacia() const {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    return bytes_.empty();
}

std::size_t ColaBytes::pendientes() const {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    return bytes_.size();
}

bool ColaBytes::lectorQuieto(uint64_t& entregados) const {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    entregados = entregados_.load();
    return bytes_.empty() && esperando_ > 0;
}

ColaBytes& colaBytes() {
    static ColaBytes* cola = new ColaBytes(&cambiosInactividad());
    return *cola;
}

} // namespace bgi
