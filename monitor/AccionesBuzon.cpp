#include "monitor/AccionesBuzon.h"

#include "entrada/BuzonTeclas.h"
#include "grafico/Ayuda.h"
#include "maquina/F10.h"
#include "maquina/Mswitchs.h"

namespace {

struct FilaAccion {
    AccionBuzon accion;
    BuzonTeclas::Accion funcion;
};

// The devices and the recorder that the other actions drive are not part of the program yet;
// each action gets its row when its object exists:
//   PARA_DISPOSITIVOS    impParal.divisor() = 0, and in timing-diagram mode
//                        registrador.reiniciaVentana()
//   SENALES_ANTERIORES   registrador.muestraSenalesAnteriores()
//   SENALES_SIGUIENTES   registrador.muestraSenalesSiguientes()
//   CONMUTA_PAPEL        ventana.conmuta() (also F5 at the command line)
constexpr FilaAccion FILAS[] = {
    {AccionBuzon::ACTUALIZA_VELOCIDAD, [](int) { ayuda.actualizaVelocidad(); }},
    {AccionBuzon::CONMUTA_MICROSWITCH, [](int n) { mswitchs.conmuta(n); }},
    {AccionBuzon::PULSA_F10, [](int) { botonF10.pulsa(); }},
};

} // namespace

void AccionesBuzon::instala() {
    for (const FilaAccion& fila : FILAS)
        buzonTeclas.instala(fila.accion, fila.funcion);
}
