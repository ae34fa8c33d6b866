/*
 * Keeps posted actions in a mutex-guarded ring and mirrors its count in an atomic, so an empty
 * mailbox is recognised without locking.
 */
#include "entrada/BuzonTeclas.h"

constinit BuzonTeclas buzonTeclas;

bool BuzonTeclas::envia(AccionBuzon accion, int argumento) {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    if (cuenta_ == CAPACIDAD) return false;
    // With primero_ 62 and cuenta_ 3, the new action wraps to slot 1 (65 % 64).
    anillo_[(primero_ + cuenta_) % CAPACIDAD] = PedidoBuzon{accion, argumento};
    ++cuenta_;
    pendientes_.store(cuenta_, std::memory_order_release);
    return true;
}

bool BuzonTeclas::saca(PedidoBuzon& pedido) {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    if (cuenta_ == 0) return false;
    pedido = anillo_[primero_];
    primero_ = (primero_ + 1) % CAPACIDAD;
    --cuenta_;
    pendientes_.store(cuenta_, std::memory_order_release);
    return true;
}

void BuzonTeclas::ejecuta() {
    PedidoBuzon pedido;
    while (saca(pedido))
        realiza(pedido.accion, pedido.argumento);
}
