// The demo's steps: the intro, the tour and the news, each in its order, between the pages and
// pauses of DemostracionDatos.cpp. The machine is driven through the monitor's own handlers, given
// the rest of the command line they would have read.
#include "monitor/Demostracion.h"

#include <cstdint>

#include "entrada/EntradaTeclado.h"
#include "grafico/Ayuda.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/Ventana.h"
#include "monitor/Monitor.h"
#include "monitor/Presentacion.h"

namespace d = demostracion;

namespace {
constexpr int SOLIDA = 1;
constexpr int FUENTE = 2;
constexpr int HORIZONTAL = 0;
// The key that ends the tour or the news at a pause, and leaves the demo at the intro.
constexpr int TECLA_SALIR = '2';
constexpr uint16_t INICIO_PROGRAMAS = 0x2000;
constexpr int VELOCIDAD_NORMAL = 15;
constexpr int VELOCIDAD_INSTRUCCION = 25;
constexpr int VELOCIDAD_CRONOGRAMAS = 31;

void escribeTexto(int x, int y, int tamano, const char* texto) {
    escribe.encola(x, y, BLANCO, FUENTE, HORIZONTAL, tamano, texto);
}

void escribePagina(const PaginaDemo& p) {
    if (p.borra) pantalla.borra();
    // An empty line is printed as an empty text rather than skipped: the console keeps a skipped
    // line's old text, which a full repaint of the machine after the page would bring back.
    for (const char* linea : p.lineas) {
        if (linea == nullptr) break;
        pantalla.imprime(linea, 0);
    }
    if (p.ultima != nullptr) pantalla.escribe(p.ultima, 0);
}

// A pause: true when the viewer pressed the key that ends the tour or the news.
bool pausa(int segundos) {
    return entradaTeclado.esperaTecla(segundos) == TECLA_SALIR;
}

bool muestraPagina(const PaginaDemo& p) {
    escribePagina(p);
    return pausa(p.pausa);
}

void fijaVelocidad(int v) {
    estado.fijaVelocidad(v);
    ayuda.actualizaVelocidad();
}

// Configuration c with a full repaint: the stored number is changed first, so that the table sees
// a change even when c is already in force.
void repintaConfiguracion(int c) {
    estado.configuracion() = c == CONFIGURACION_0 ? CONFIGURACION_1 : CONFIGURACION_0;
    tablaElementos.cambiaConfiguracion(c, 1);
}

void pintaIP(uint16_t valor) {
    registroIP = valor;
    registroIP.pinta();
}

// An instruction of two bytes typed into memory, shown in the windows that hold it.
void escribeInstruccion(uint16_t dir, uint8_t primero, uint8_t segundo) {
    memoria.octeto(dir) = primero;
    memoria.octeto(dir + 1) = segundo;
    memoria.marcaDireccion(dir);
    memoria.marcaDireccion(static_cast<uint16_t>(dir + 1));
    memoria.pinta();
}

// The paper window shown (it may already be from an earlier round of the demo).
void muestraPapel() {
    if (estado.ventanaImpresora() == 0) ventana.conmuta();
}

// An example program loaded from the working folder and run from 2000h.
void ejecutaEjemplo(const char* nombre) {
    estado.abortar() = 0;
    muestraPapel();
    monitor.cargaFichero(nombre);
    pintaIP(INICIO_PROGRAMAS);
    monitor.ejecutaPrograma("");
}

void dibujaIntro() {
    cuadro.encola(0, 0, 639, 479, NEGRO, SOLIDA);
    cuadro3D.encola(d::CAJA_INTRO[0], d::CAJA_INTRO[1], d::CAJA_INTRO[2], d::CAJA_INTRO[3], d::COLOR_INTRO,
                    d::COLOR_INTRO, SOLIDA, d::PROFUNDIDAD_INTRO);
    for (const TextoDemo& t : d::TEXTOS_INTRO)
        escribeTexto(t.x, t.y, t.tamano, t.texto);
    for (int k = 0; k < NUMERO_CREDITOS; ++k)
        escribeTexto(d::X_CREDITOS_INTRO, d::Y_CREDITOS_INTRO + d::PASO_CREDITOS_INTRO * k,
                     d::TAMANO_CREDITOS_INTRO, plantillaPresentacion.textos[PRIMER_CREDITO + k].texto);
}

void dibujaListaComandos() {
    cuadro3D.encola(d::CAJA_LISTA[0], d::CAJA_LISTA[1], d::CAJA_LISTA[2], d::CAJA_LISTA[3], AZUL, BLANCO,
                    SOLIDA, 3);
    escribeTexto(d::CABECERA_LISTA.x, d::CABECERA_LISTA.y, d::CABECERA_LISTA.tamano, d::CABECERA_LISTA.texto);
    int y = d::Y_LISTA;
    for (const char* linea : d::LINEAS_LISTA) {
        escribeTexto(d::X_LISTA, y, d::TAMANO_LISTA, linea);
        y += d::PASO_LISTA;
    }
}

// The mode menu: the key from 1 to 6 pressed in time, or 0.
int eligeModo() {
    escribePagina(d::MENU_MODOS);
    const int tecla = entradaTeclado.esperaTeclaEntre(d::MENU_MODOS.pausa, '1', '6');
    return tecla >= '1' && tecla <= '6' ? tecla : 0;
}

// The execution mode of the menu's key; without a key, slow mode or, when `cronogramasSinTecla`,
// the timing-diagram mode as 6 gives it.
void aplicaModoElegido(int tecla, bool cronogramasSinTecla) {
    switch (tecla) {
    case '1':
        monitor.activaModo("");
        break;
    case '2':
        monitor.activaModo("R");
        break;
    case '3':
        monitor.activaModo("L");
        break;
    case '4':
        monitor.activaModo("P");
        break;
    case '5':
        monitor.activaModoLento("");
        break;
    case '6':
        monitor.activaModoLento("");
        monitor.activaModo("C");
        fijaVelocidad(VELOCIDAD_CRONOGRAMAS);
        break;
    default:
        aplicaModoElegido(cronogramasSinTecla ? '6' : '5', false);
        break;
    }
}

void saleDeCronogramas() {
    if (estado.modoCronogramas() != 1) return;
    monitor.activaModoLento("C");
    fijaVelocidad(VELOCIDAD_NORMAL);
}

void reiniciaPerifericos() {
    monitor.modificaRegistro("ESET");
    monitor.borra(" I");
}

// The tour; 0 whether it ran to its end (through the news) or was left at a pause.
int recorrido() {
    const PaginaDemo* pagina = d::PAGINAS_RECORRIDO;
    // The machine in configuration 0 on screen 0 at speed 15, IP at 2000h, slow mode (out of
    // timing-diagram mode first, where none of the tour's pictures would paint).
    cuadro.encola(0, 0, 639, 479, NEGRO, SOLIDA);
    estado.configuracion() = CONFIGURACION_1;
    estado.pantalla() = PANTALLA_CPU;
    fijaVelocidad(VELOCIDAD_NORMAL);
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    pintaIP(INICIO_PROGRAMAS);
    monitor.activaModoLento("C");
    monitor.activaModoLento("");

    for (int i = 0; i < 4; ++i)
        if (muestraPagina(*pagina++)) return 0;

    // MOV DX,AX with AX = 1234h.
    escribePagina(*pagina);
    fijaVelocidad(VELOCIDAD_INSTRUCCION);
    estado.abortar() = 0;
    escribeInstruccion(INICIO_PROGRAMAS, 0x8B, 0xD0);
    pintaIP(INICIO_PROGRAMAS);
    registroAX = 0x1234;
    registroAX.pinta();
    monitor.ejecutaTraza("");
    if (pausa((pagina++)->pausa)) return 0;

    // ADD DX,AX, where IP stands.
    escribePagina(*pagina);
    fijaVelocidad(VELOCIDAD_INSTRUCCION);
    estado.abortar() = 0;
    escribeInstruccion(INICIO_PROGRAMAS + 2, 0x03, 0xD0);
    monitor.ejecutaTraza("");
    fijaVelocidad(VELOCIDAD_NORMAL);
    if (pausa((pagina++)->pausa)) return 0;

    for (int i = 0; i < 2; ++i)
        if (muestraPagina(*pagina++)) return 0;

    // The right window at 1000h, then at 1004h.
    for (const char* resto : {" D 1000", " D 1004"}) {
        pantalla.borra();
        monitor.visualizaMemoria(resto);
        if (muestraPagina(*pagina++)) return 0;
    }

    // ZOMERI in fast mode.
    monitor.activaModo("");
    ejecutaEjemplo(" ZOMERI");
    pantalla.borra();
    if (pausa(d::PAUSA_ZOMERI)) return 0;

    monitor.visualizaMemoria(" D-");
    if (muestraPagina(*pagina++)) return 0;

    pantalla.borra();
    dibujaListaComandos();
    if (pausa(d::PAUSA_LISTA)) return 0;

    repintaConfiguracion(estado.configuracion());
    for (int i = 0; i < 2; ++i)
        if (muestraPagina(*pagina++)) return 0;

    pantalla.borra();
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    for (int i = 0; i < 2; ++i)
        if (muestraPagina(*pagina++)) return 0;

    for (int n = CONFIGURACION_1; n <= CONFIGURACION_4; ++n) {
        escribePagina(*pagina);
        tablaElementos.cambiaConfiguracion(n, 1);
        if (pausa((pagina++)->pausa)) return 0;
    }

    for (int i = 0; i < 2; ++i)
        if (muestraPagina(*pagina++)) return 0;

    return muestraNovedades();
}
} // namespace

int ejecutaDemo() {
    dibujaIntro();
    const int tecla = entradaTeclado.esperaTeclaEntre(d::ESPERA_INTRO, '1', '3');
    if (tecla == TECLA_SALIR) return 1;
    estado.abortar() = 0;
    if (tecla == '3') return muestraNovedades();
    return recorrido();
}

int muestraNovedades() {
    const PaginaDemo* pagina = d::PAGINAS_NOVEDADES;
    monitor.activaModoLento("");
    monitor.activaModo("C");
    repintaConfiguracion(CONFIGURACION_0);
    tablaElementos.cambiaPantalla(PANTALLA_CPU);

    // ADD DX,AX in timing-diagram mode.
    escribePagina(*pagina);
    fijaVelocidad(VELOCIDAD_INSTRUCCION);
    estado.abortar() = 0;
    escribeInstruccion(INICIO_PROGRAMAS + 2, 0x03, 0xD0);
    registroIP = INICIO_PROGRAMAS + 2;
    monitor.ejecutaTraza("");
    fijaVelocidad(VELOCIDAD_NORMAL);
    if (pausa((pagina++)->pausa)) return 0;

    // The first example: ZOPIRA in the mode the viewer picks, until Esc.
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    monitor.activaModoLento("C");
    pantalla.borra();
    pantalla.borra();
    if (muestraPagina(*pagina++)) return 0;
    int modo = eligeModo();
    escribePagina(*pagina++);
    repintaConfiguracion(CONFIGURACION_0);
    aplicaModoElegido(modo, false);
    ejecutaEjemplo(" ZOPIRA");

    repintaConfiguracion(CONFIGURACION_3);
    saleDeCronogramas();
    reiniciaPerifericos();

    // The second example: ZOLFAN prints through the DMA controller.
    if (muestraPagina(*pagina++)) return 0;
    modo = eligeModo();
    escribePagina(*pagina);
    aplicaModoElegido(modo, true);
    ejecutaEjemplo(" ZOLFAN");
    if (pausa(pagina->pausa)) return 0;

    saleDeCronogramas();
    pantalla.borra();
    reiniciaPerifericos();
    return 0;
}

void Monitor::ejecutaDemostracion() {
    while (ejecutaDemo() == 0) {
    }
    restableceTrasDemostracion();
}
