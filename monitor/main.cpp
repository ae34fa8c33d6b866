// tavix: reads the configuration, opens the window, shows the title, hands the keyboard to the
// monitor until the user quits, then takes the keyboard thread and the window down. Nothing is
// saved: settings and memory live only while the program runs.
#include <cstdio>

#include "cronogramas/Registrador.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"
#include "grafico/TablaElementos.h"
#include "monitor/AccionesBuzon.h"
#include "monitor/FicheroConfiguracion.h"
#include "monitor/Monitor.h"
#include "monitor/Presentacion.h"

int main() {
    AccionesBuzon::instala();
    Registrador::instala();
    if (leeConfiguracion() == 0) {
        for (const char* aviso : FicheroConfiguracion::AVISOS_SIN_FICHERO)
            std::printf("%s\n", aviso);
    }

    if (iniciaGraficos() == 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "tavix: no se puede abrir la ventana gráfica (¿hay pantalla?); con "
                             "TAVIX_KIT=sinventana funciona sin ella.\n");
        return 1;
    }
    estado.activaEspera();
    teclado.desactivaTeclasDirectas();

    muestraPresentacion();
    // The state starts in configuration 1: asking for 0 with a repaint draws the whole machine.
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    ayuda.muestraMonitor();

    while (monitor.procesaComando() == 0) {
    }

    teclado.detiene();
    cierraGraficos();
    return 0;
}
