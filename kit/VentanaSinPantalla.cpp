// The headless backend: the kit thread plays the script.
#include "kit/VentanaSinPantalla.h"

#include <chrono>
#include <cstdio>

#include "kit/ColaBytes.h"
#include "kit/ContadorCambios.h"
#include "kit/Kit.h"
#include "kit/MenuSistema.h"

namespace bgi {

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
    cambiosInactividad().avanza();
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

// Sleeps between looks until something that can make the program idle or held has happened (its
// notice, the key reader starting to wait) or the backend stops; the counter is noted before each
// look, so a change right after the look still wakes the sleep.
AccionesGuion::Inactividad VentanaSinPantalla::esperaAviso(bool (*listo)(), int milisegundos) {
    ContadorCambios& cambios = cambiosInactividad();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    for (;;) {
        const uint64_t visto = cambios.valor();
        if (listo()) return Inactividad::INACTIVO;
        if (std::chrono::steady_clock::now() >= limite) return Inactividad::AGOTADO;
        if (parado()) return Inactividad::PARADO;
        cambios.esperaCambio(visto, limite);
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
