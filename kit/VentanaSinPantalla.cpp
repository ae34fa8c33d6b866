// The headless backend: the kit thread plays the script.
#include "kit/VentanaSinPantalla.h"

#include <chrono>
#include <cstdio>

#include "kit/ColaBytes.h"
#include "kit/Kit.h"
#include "kit/MenuSistema.h"

namespace bgi {

namespace {
// How often a wait for the program's idleness looks again.
constexpr auto PAUSA_INACTIVIDAD = std::chrono::milliseconds(1);
} // namespace

VentanaSinPantalla::VentanaSinPantalla(Guion guion, bool cierraAlAcabar)
    : guion_(std::move(guion)), cierraAlAcabar_(cierraAlAcabar) {}

VentanaSinPantalla::~VentanaSinPantalla() {
    if (hilo_.joinable()) cierra();
}

bool VentanaSinPantalla::abre() {
    hilo_ = std::thread([this] { guion_.ejecuta(*this, cierraAlAcabar_); });
    return true;
}

void VentanaSinPantalla::cierra() {
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        parar_ = true;
    }
    aviso_.notify_all();
    if (hilo_.joinable()) hilo_.join();
}

void VentanaSinPantalla::teclea(const std::vector<uint8_t>& bytes) {
    empujaTeclas(bytes.data(), bytes.size());
}

bool VentanaSinPantalla::espera(int milisegundos) {
    std::unique_lock<std::mutex> bloqueo(mutex_);
    return !aviso_.wait_for(bloqueo, std::chrono::milliseconds(milisegundos), [this] { return parar_; });
}

AccionesGuion::Inactividad VentanaSinPantalla::esperaInactivo(int milisegundos) {
    return esperaAviso(&programaInactivo, milisegundos);
}

AccionesGuion::Inactividad VentanaSinPantalla::esperaDetenido(int milisegundos) {
    return esperaAviso(&programaDetenido, milisegundos);
}

AccionesGuion::Inactividad VentanaSinPantalla::esperaAviso(bool (*listo)(), int milisegundos) {
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    for (;;) {
        if (listo()) return Inactividad::INACTIVO;
        if (std::chrono::steady_clock::now() >= limite) return Inactividad::AGOTADO;
        std::unique_lock<std::mutex> bloqueo(mutex_);
        if (aviso_.wait_for(bloqueo, PAUSA_INACTIVIDAD, [this] { return parar_; }))
            return Inactividad::PARADO;
    }
}

bool VentanaSinPantalla::vuelca(const std::string& fichero) {
    return guardaPng(fichero);
}

bool VentanaSinPantalla::guardaImagen(const std::string& fichero) {
    return MenuSistema::guardaEn(fichero);
}

bool VentanaSinPantalla::imprime(double pulgadas, const std::string& fichero) {
    return guardaPostScript(fichero, pulgadas);
}

void VentanaSinPantalla::conmutaPantallaCompleta() {
    pidePantallaCompleta();
}

bool VentanaSinPantalla::parado() {
    std::lock_guard<std::mutex> bloqueo(mutex_);
    return parar_;
}

void VentanaSinPantalla::cierraPrograma() {
    terminaComoBotonCerrar();
}

void VentanaSinPantalla::termina(int codigo, const std::string& mensaje) {
    terminaConError(codigo, mensaje.c_str());
}

} // namespace bgi
