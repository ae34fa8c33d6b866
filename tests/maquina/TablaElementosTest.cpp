// The screen-element table: presence and visibility by configuration and screen, the requests
// that change nothing, the places of the objects that move, and the order of the repaint walks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/Ventana.h"

namespace {

int presentes() {
    int n = 0;
    for (int i = 0; i < tablaElementos.numElementos(); ++i)
        n += tablaElementos.elemento(i).objeto->presente();
    return n;
}

int visibles() {
    int n = 0;
    for (int i = 0; i < tablaElementos.numElementos(); ++i)
        n += tablaElementos.elemento(i).objeto->visible();
    return n;
}

class Tabla : public ::testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }
    RelojFalso reloj;
};

TEST_F(Tabla, ConstruidaNoTocaNingunaBanderaYEmpiezaEnLaConfiguracion1) {
    EXPECT_EQ(estado.pantalla(), PANTALLA_CPU);
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_1);
    EXPECT_EQ(presentes(), tablaElementos.numElementos());
    EXPECT_EQ(visibles(), tablaElementos.numElementos());
}

// Every element: the board, the CPU's boxes, the console, the panel, the 75 pin names and the
// eleven devices' pictures. Blocks 0 to 2 (16, 11 and 25 of them) are in every configuration;
// block 3 (the port and 3 pins) in 0 and 1, block 4 (the handshake port and 4 pins) in 2 and 3,
// block 5 (the parallel printer and 2 pins) in 1 to 3 and its paper window in 1 to 4, block 6 (10)
// in 0, block 8 (1) in 2, block 9 (the DMA controller and 17 pins) in 3, block 10 (the serial
// printer, the serial port and 15 pins) in 4. Screen 0 shows blocks 0 and 1, screen 1 blocks 0
// and 2 to 10.
TEST_F(Tabla, CuentasDePresentesPorConfiguracionYDeVisiblesPorPantalla) {
    const int esperados[5] = {161, 156, 160, 201, 171};
    for (int n : {0, 2, 3, 4, 1}) {
        tablaElementos.cambiaConfiguracion(n, 0);
        EXPECT_EQ(estado.configuracion(), n);
        EXPECT_EQ(presentes(), esperados[n]) << "configuracion " << n;
    }
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    EXPECT_EQ(visibles(), 190);
    tablaElementos.cambiaPantalla(PANTALLA_CPU);
    EXPECT_EQ(visibles(), 101);

    // What each screen draws in each configuration: the elements both present and visible.
    const int dibujados[2][5] = {{92, 92, 92, 97, 92}, {98, 93, 97, 138, 108}};
    for (int p : {0, 1}) {
        tablaElementos.cambiaPantalla(p);
        for (int n : {0, 1, 2, 3, 4}) {
            tablaElementos.cambiaConfiguracion(n, 0);
            int presentesYVisibles = 0;
            for (int i = 0; i < tablaElementos.numElementos(); ++i) {
                const PintarVirtual* o = tablaElementos.elemento(i).objeto;
                presentesYVisibles += o->presente() != 0 && o->visible() != 0;
            }
            EXPECT_EQ(presentesYVisibles, dibujados[p][n]) << "pantalla " << p << ", configuracion " << n;
        }
    }
}

TEST_F(Tabla, CadaBloqueEstaEnSusConfiguracionesYEnSusPantallas) {
    // Configurations 0 to 4 and screens 0 and 1 of each block.
    const char* configuraciones[11] = {"11111", "11111", "11111", "11000", "00110", "01110",
                                       "10000", "",      "00100", "00010", "00001"};
    const char* pantallas[11] = {"11", "10", "01", "01", "01", "01", "01", "", "01", "01", "01"};
    for (int n : {0, 2, 3, 4, 1}) {
        tablaElementos.cambiaConfiguracion(n, 0);
        for (int i = 0; i < tablaElementos.numElementos(); ++i) {
            const Elemento& e = tablaElementos.elemento(i);
            // A wire may exist in fewer configurations than its block, never in more; the one
            // exception is block 5's paper window, which serves the serial printer of
            // configuration 4 too.
            const bool enSuBloque = configuraciones[e.bloque][n] == '1' || (e.objeto == &ventana && n == 4);
            const bool propia = (e.configuraciones >> n) & 1;
            EXPECT_TRUE(enSuBloque || !propia) << "elemento " << i << ", bloque " << e.bloque;
            EXPECT_EQ(e.objeto->presente(), propia && enSuBloque)
                << "elemento " << i << ", bloque " << e.bloque << ", configuracion " << n;
        }
    }
    for (int p : {1, 0}) {
        tablaElementos.cambiaPantalla(p);
        for (int i = 0; i < tablaElementos.numElementos(); ++i) {
            const Elemento& e = tablaElementos.elemento(i);
            EXPECT_EQ(e.objeto->visible(), pantallas[e.bloque][p] == '1')
                << "elemento " << i << ", bloque " << e.bloque << ", pantalla " << p;
        }
    }
}

TEST_F(Tabla, TrasElArranqueElPuertoParaleloYLosSwitchesExistenPeroNoSeVen) {
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_0);
    EXPECT_EQ(estado.pantalla(), PANTALLA_CPU);
    EXPECT_EQ(estado.repintaTodo(), 0);
    EXPECT_EQ(estado.modoActual(), NIVEL_REGISTROS);
    for (int pin : {33, 25, 32}) {
        EXPECT_EQ(pines[pin].presente(), 1) << pin;
        EXPECT_EQ(pines[pin].visible(), 0) << pin;
    }
    EXPECT_EQ(pines[43].presente(), 0) << "DMA";
    EXPECT_EQ(fondoCpu1.visible(), 1);
    EXPECT_EQ(cajaDemux.visible(), 0);
    EXPECT_GT(sondas::pintados(), 40000) << "the whole picture is drawn";
}

TEST_F(Tabla, LasPeticionesFueraDeRangoOSinCambioNoHacenNada) {
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    sondas::limpia();
    tablaElementos.cambiaPantalla(PANTALLA_CPU);
    tablaElementos.cambiaPantalla(2);
    tablaElementos.cambiaPantalla(-1);
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    tablaElementos.cambiaConfiguracion(5, 1);
    tablaElementos.cambiaConfiguracion(-1, 1);
    EXPECT_EQ(sondas::pintados(), 0);
    EXPECT_EQ(estado.pantalla(), PANTALLA_CPU);
    EXPECT_EQ(estado.configuracion(), CONFIGURACION_0);

    // A change without repaint only sets the flags.
    tablaElementos.cambiaConfiguracion(CONFIGURACION_3, 0);
    EXPECT_EQ(sondas::pintados(), 0);
    EXPECT_EQ(pines[43].presente(), 1);
}

TEST_F(Tabla, UnCambioDePantallaMueveLosObjetosYConservaLosValores) {
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    registroAX = 0x1234;
    registroIP = 0x2100;
    estado.modoActual() = NIVEL_LINEAS;
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    EXPECT_EQ(estado.modoActual(), NIVEL_LINEAS);
    EXPECT_EQ(estado.repintaTodo(), 0);
    EXPECT_EQ(cajaCpu.x(), 225);
    EXPECT_EQ(cajaCpu.y(), 10);
    EXPECT_EQ(cajaCpu.ancho(), 120);
    EXPECT_EQ(registroIP.x(), 255);
    EXPECT_EQ(registroIP.y(), 102);
    const int yRegistros[4] = {36, 52, 68, 84};
    RegX* registros[4] = {&registroAX, &registroBX, &registroCX, &registroDX};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(registros[i]->x(), 255);
        EXPECT_EQ(registros[i]->y(), yRegistros[i]);
        EXPECT_EQ(registros[i]->ancho(), 54);
    }
    EXPECT_EQ(indicadorInt.etiqueta().x(), 317);
    EXPECT_EQ(indicadorHold.etiqueta().y(), 19);
    EXPECT_EQ(pines[0].x(), 70);
    EXPECT_EQ(pines[0].y(), 227);
    EXPECT_EQ(pines[0].direccion(), 0);
    EXPECT_EQ(pines[1].y(), 235);
    EXPECT_EQ(pines[4].x(), 468);
    EXPECT_EQ(pines[4].y(), 232);

    tablaElementos.cambiaPantalla(PANTALLA_CPU);
    EXPECT_EQ(cajaCpu.x(), 1);
    EXPECT_EQ(cajaCpu.ancho(), 389);
    EXPECT_EQ(registroIP.x(), 210);
    EXPECT_EQ(registroIP.y(), 231);
    EXPECT_EQ(registroDX.y(), 101);
    EXPECT_EQ(registroDX.ancho(), 90);
    EXPECT_EQ(indicadorInt.etiqueta().x(), 352);
    EXPECT_EQ(pines[0].x(), 458);
    EXPECT_EQ(pines[0].direccion(), 1);
    EXPECT_EQ(registroAX.valor(), 0x1234);
    EXPECT_EQ(registroIP.valor(), 0x2100);
    EXPECT_STREQ(registroAX.etiqueta().texto(), "AX");
}

// An element that writes its name into a shared list when painted.
class Grabador : public PintarVirtual {
  public:
    Grabador(std::vector<std::string>& lista, const char* nombre) : lista_(lista), nombre_(nombre) {}
    void pinta() override { lista_.push_back(nombre_); }

  private:
    std::vector<std::string>& lista_;
    const char* nombre_;
};

std::vector<int> colocadas;
void coloca(int n) {
    colocadas.push_back(n);
}

TEST_F(Tabla, LosRepintadosRecorrenCajasFlechasYBusesEnOrdenDeBloques) {
    std::vector<std::string> pintados;
    Grabador a(pintados, "a"), b(pintados, "b"), c(pintados, "c"), d(pintados, "d"), e(pintados, "e"),
        f(pintados, "f"), g(pintados, "g"), h(pintados, "h");
    const Elemento elementos[] = {
        {&a, 0, TipoElemento::caja, 31, 3, true},   {&b, 0, TipoElemento::caja, 31, 3, false},
        {&c, 0, TipoElemento::flecha, 31, 3, true}, {&d, 0, TipoElemento::bus, 31, 3, true},
        {&e, 0, TipoElemento::bus, 31, 3, false},   {&f, 1, TipoElemento::caja, 1, 2, true},
        {&g, 1, TipoElemento::flecha, 1, 2, true},  {&h, 1, TipoElemento::bus, 1, 2, true},
    };
    const ColocaPantalla colocaciones[] = {coloca, coloca};
    TablaElementos tabla(elementos, 8, colocaciones, 2);

    tabla.cambiaPantalla(PANTALLA_PERIFERICOS);
    EXPECT_EQ(pintados, (std::vector<std::string>{"a", "f", "c", "g", "d", "h"}));
    EXPECT_EQ(colocadas, (std::vector<int>{1, 1}));
    EXPECT_EQ(f.visible(), 1);
    EXPECT_EQ(a.visible(), 1);

    pintados.clear();
    tabla.cambiaConfiguracion(CONFIGURACION_2, 1);
    EXPECT_EQ(f.presente(), 0);
    EXPECT_EQ(a.presente(), 1);
    EXPECT_EQ(estado.pantalla(), PANTALLA_PERIFERICOS) << "the screen shown is painted again";
    EXPECT_EQ(pintados.size(), 6u);
    EXPECT_EQ(colocadas, (std::vector<int>{1, 1, 1, 1}));
}

} // namespace
