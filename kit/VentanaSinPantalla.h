// The headless backend (TAVIX_KIT=sinventana): no window and no SDL; the page lives only in memory
// and the keys come from a script that the kit thread plays.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "kit/Guion.h"
#include "kit/Ventana.h"

namespace bgi {

class VentanaSinPantalla : public Ventana, private AccionesGuion {
  public:
    // `cierraAlAcabar`: when the script ends, close the program once it is idle, as the close
    // button does (the real program); tests that drive the kit themselves leave it off.
    explicit VentanaSinPantalla(Guion guion, bool cierraAlAcabar = true);
    ~VentanaSinPantalla() override;

    bool abre() override;
    void cierra() override;

  private:
    void teclea(const std::vector<uint8_t>& bytes) override;
    bool espera(int milisegundos) override;
    Inactividad esperaInactivo(int milisegundos) override;
    Inactividad esperaDetenido(int milisegundos) override;
    Inactividad esperaAviso(bool (*listo)(), int milisegundos);
    bool vuelca(const std::string& fichero) override;
    bool guardaImagen(const std::string& fichero) override;
    bool imprime(double pulgadas, const std::string& fichero) override;
    void conmutaPantallaCompleta() override;
    bool parado() override;
    void cierraPrograma() override;
    void termina(int codigo, const std::string& mensaje) override;

    Guion guion_;
    bool cierraAlAcabar_;
    std::thread hilo_;
    std::mutex mutex_;
    std::condition_variable aviso_;
    bool parar_ = false;
};

} // namespace bgi
