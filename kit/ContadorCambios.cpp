// A counter of changes that a thread can sleep on.
#include "kit/ContadorCambios.h"

namespace bgi {

void ContadorCambios::avanza() {
    valor_.fetch_add(1);
    if (durmientes_.load() == 0) return;
    // Taking the mutex once orders this change after a waiter's look at the counter: the waiter
    // either saw the new value or is already asleep and gets the notice.
    { std::lock_guard<std::mutex> bloqueo(mutex_); }
    cambio_.notify_all();
}

bool ContadorCambios::esperaCambio(uint64_t visto, std::chrono::steady_clock::time_point limite) {
    durmientes_.fetch_add(1);
    bool cambiado;
    {
        std::unique_lock<std::mutex> bloqueo(mutex_);
        cambiado = cambio_.wait_until(bloqueo, limite, [&] { return valor_.load() != visto; });
    }
    durmientes_.fetch_sub(1);
    return cambiado;
}

ContadorCambios& cambiosInactividad() {
    // Never destroyed, like the key queue: threads still waiting at the process's end keep it.
    static ContadorCambios* cambios = new ContadorCambios;
    return *cambios;
}

} // namespace bgi
