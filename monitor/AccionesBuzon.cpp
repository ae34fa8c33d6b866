#include "monitor/AccionesBuzon.h"

#include "cronogramas/Registrador.h"
#include "entrada/BuzonTeclas.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/F10.h"
#include "maquina/Imp_paral.h"
#include "maquina/Mswitchs.h"
#include "maquina/Ventana.h"

namespace {

struct FilaAccion {
    AccionBuzon accion;
    BuzonTeclas::Accion funcion;
};

// Every hot-key action the mailbox knows, with what it does.
constexpr FilaAccion FILAS[] = {
    {AccionBuzon::ACTUALIZA_VELOCIDAD, [](int) { ayuda.actualizaVelocidad(); }},
    {AccionBuzon::CONMUTA_MICROSWITCH, [](int n) { mswitchs.conmuta(n); }},
    {AccionBuzon::PULSA_F10, [](int) { botonF10.pulsa(); }},
    {AccionBuzon::PARA_DISPOSITIVOS,
     [](int) {
         impParal.divisor() = 0;
         if (estado.modoCronogramas() == 1) registrador.reiniciaVentana();
     }},
    // The recorder's pages change here, on the main thread, between two samples.
    {AccionBuzon::SENALES_ANTERIORES, [](int) { registrador.muestraSenalesAnteriores(); }},
    {AccionBuzon::SENALES_SIGUIENTES, [](int) { registrador.muestraSenalesSiguientes(); }},
    // F5, during a run and at the command line.
    {AccionBuzon::CONMUTA_PAPEL, [](int) { ventana.conmuta(); }},
};

} // namespace

void AccionesBuzon::instala() {
    for (const FilaAccion& fila : FILAS)
        buzonTeclas.instala(fila.accion, fila.funcion);
}
