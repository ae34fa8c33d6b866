#include "monitor/BuzonTeclas.h"

#include "grafico/Ayuda.h"

constinit BuzonTeclas buzonTeclas;

bool BuzonTeclas::envia(AccionBuzon accion, int argumento) {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    if (cuenta_ == CAPACIDAD) return false;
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
        realiza(pedido);
}

void BuzonTeclas::realiza(const PedidoBuzon& pedido) {
    switch (pedido.accion) {
    case AccionBuzon::ACTUALIZA_VELOCIDAD:
        ayuda.actualizaVelocidad();
        break;
    // The devices and the recorder that the remaining actions drive are not part of the program
    // yet; each case gets its call when its object exists:
    //   CONMUTA_MICROSWITCH  mswitchs.conmuta(pedido.argumento)
    //   PARA_DISPOSITIVOS    impParal.divisor() = 0, and in timing-diagram mode
    //                        registrador.reiniciaVentana()
    //   SENALES_ANTERIORES   registrador.muestraSenalesAnteriores()
    //   SENALES_SIGUIENTES   registrador.muestraSenalesSiguientes()
    //   CONMUTA_PAPEL        ventana.conmuta()
    //   PULSA_F10            botonF10.pulsa()
    case AccionBuzon::CONMUTA_MICROSWITCH:
    case AccionBuzon::PARA_DISPOSITIVOS:
    case AccionBuzon::SENALES_ANTERIORES:
    case AccionBuzon::SENALES_SIGUIENTES:
    case AccionBuzon::CONMUTA_PAPEL:
    case AccionBuzon::PULSA_F10:
        break;
    }
}
