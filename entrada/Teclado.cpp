#include "entrada/Teclado.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"

Teclado teclado;

Teclado::Teclado()
    : cola_(std::make_unique<ColaTeclas>(CAPACIDAD_COLA)), fuente_{leeTeclaVentana, despiertaTeclado} {}

Teclado::~Teclado() {
    detiene();
}

void Teclado::arrancaHilo() {
    if (hilo_ == nullptr && parado_ == 0) hilo_ = std::make_unique<std::thread>([this] { ejecutaHilo(); });
}

int Teclado::leeTecla() {
    ejecutaBuzon();
    arrancaHilo();
    if (parado_ != 0) return TECLA_PARADO;
    return cola_->saca();
}

uint8_t Teclado::hayTecla() {
    ejecutaBuzon();
    arrancaHilo();
    if (parado_ != 0) return 1;
    return cola_->sondea() ? 1 : 0;
}

void Teclado::dejaDeEsperar() {
    cola_->dejaDeEsperar();
}

void Teclado::detiene() {
    if (parado_ != 0) return;
    parado_ = 1;
    if (hilo_ == nullptr) return;
    fuente_.despierta();
    hilo_->join();
    hilo_.reset();
}

void Teclado::ejecutaHilo() {
    // The key that wakes the loop for detiene is handled like any other and never read.
    while (parado_ == 0) {
        const int tecla = fuente_.lee();
        if (teclasDirectas_ == 0) {
            cola_->mete(tecla);
        } else {
            atiendeTeclaDirecta(tecla);
            // The key is acted on: a wait that only a key ends polls again before it counts as
            // held.
            avisaDetenido(false);
        }
    }
}

namespace {

bool actua(CondicionTecla condicion) {
    const bool cronogramas = estado.modoCronogramas() != 0;
    switch (condicion) {
    case CondicionTecla::SIEMPRE:
        return true;
    case CondicionTecla::CON_CRONOGRAMAS:
        return cronogramas;
    case CondicionTecla::SIN_CRONOGRAMAS:
        return !cronogramas;
    case CondicionTecla::SIN_CRONOGRAMAS_BAJO_NIVEL_4:
        return !cronogramas && estado.modoActual() < NIVEL_NINGUNO;
    }
    return false;
}

// A speed one step up or down; false at either end, where nothing changes.
bool cambiaVelocidad(int paso) {
    const int v = estado.velocidad() + paso;
    if (v < 0 || v > 31) return false;
    estado.fijaVelocidad(v);
    return true;
}

// What the keyboard thread does itself; false when the key turns out to do nothing.
bool realizaEfecto(EfectoTecla efecto) {
    switch (efecto) {
    case EfectoTecla::NINGUNO:
        return true;
    case EfectoTecla::SUBE_VELOCIDAD:
        return cambiaVelocidad(1);
    case EfectoTecla::BAJA_VELOCIDAD:
        return cambiaVelocidad(-1);
    case EfectoTecla::ABORTA:
        estado.abortar() = 1;
        return true;
    case EfectoTecla::CONTINUA_INSTRUCCION:
        estado.continuaInstruccion() = 1;
        return true;
    case EfectoTecla::CONTINUA_CICLO:
        estado.continuaCiclo() = 1;
        return true;
    case EfectoTecla::PANTALLA_COMPLETA:
        alternaPantallaCompleta();
        return true;
    case EfectoTecla::CAMBIA_PANTALLA:
        estado.cambioPantalla() = 1;
        return true;
    }
    return false;
}

} // namespace

void Teclado::atiendeTeclaDirecta(int tecla) {
    for (const TeclaDirecta& fila : TABLA_TECLAS_DIRECTAS) {
        if (tecla < fila.primera || tecla > fila.ultima) continue;
        if (!actua(fila.condicion)) return;
        if (realizaEfecto(fila.efecto) && fila.envia) buzonTeclas.envia(fila.accion, tecla - fila.primera);
        return;
    }
}
