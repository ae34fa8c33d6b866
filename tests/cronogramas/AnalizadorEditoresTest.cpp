// The trigger and filter editors: the delay, the conditions set by Ins, Alt+Ins and Del, the bus
// values, the cursor's limits on the list, the F1 box, and the filter that replaces the visible set.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EntornoAnalizador.h"
#include "apoyo/SondasPagina.h"
#include "cronogramas/Analizador.h"
#include "cronogramas/AnalizadorDatos.h"
#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"

namespace {

class Editores : public EntornoAnalizador {
  protected:
    static std::string patron(int desde, int n) { return std::string(registrador.disparo + desde, n); }
    static bool todoX() { return std::string(registrador.disparo, 88) == std::string(88, 'X'); }
    // From list position 0 to the position of B_DATOS (column 2, row 7).
    static void aBDatos() {
        pulsa(TECLA_DERECHA, 2);
        pulsa(TECLA_ABAJO, 7);
    }
};

TEST_F(Editores, LaListaEsLasSenalesConNombreEnOrden) {
    int k = 0;
    for (int s = 0; s < ConjuntoSenales::NUMERO_SENALES; ++s) {
        if (Cronograma::senales[s].nombre == nullptr) {
            EXPECT_EQ(datosAnalizador::posicionDeSenal(s), -1) << s;
            continue;
        }
        ASSERT_LT(k, datosAnalizador::POSICIONES_LISTA);
        EXPECT_EQ(datosAnalizador::SENAL_EN_POSICION[k], s) << k;
        EXPECT_EQ(datosAnalizador::posicionDeSenal(s), k) << s;
        ++k;
    }
    EXPECT_EQ(k, datosAnalizador::POSICIONES_LISTA);
}

TEST_F(Editores, RetardoYPatronVacio) {
    std::memset(registrador.disparo, 'X', sizeof registrador.disparo);
    registrador.disparo[26] = '1';
    estado.condicionesDisparo() = 1;
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(" 999"), 0);
    EXPECT_EQ(registrador.retardo, 999);
    // Each D starts from no conditions; Esc at once leaves none, and S+D is then refused.
    EXPECT_TRUE(todoX());
    EXPECT_EQ(estado.condicionesDisparo(), 0);
    EXPECT_EQ(registrador.activaDisparo(1), 0);
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(registrador.retardo, 0);
    // The editor cleared the plot area behind it.
    EXPECT_EQ(sondas::cuenta(0, 0, 639, 398, 15), 0);
}

TEST_F(Editores, ValorDeBusYSuBorrado) {
    aBDatos();
    pulsa({TECLA_INS});
    linea("5a");
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(" 5"), 0);
    EXPECT_EQ(patron(16, 8), "01011010");
    EXPECT_EQ(registrador.disparo[SENAL_B_DATOS], '1');
    EXPECT_EQ(estado.condicionesDisparo(), 1);
    EXPECT_EQ(registrador.retardo, 5);
    EXPECT_EQ(std::count(registrador.disparo, registrador.disparo + 88, 'X'), 88 - 9);

    // Del on it returns all nine to X; Ins asks again each time.
    aBDatos();
    pulsa({TECLA_INS});
    linea("FF");
    pulsa({TECLA_SUPR, TECLA_INS});
    linea("1");
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(patron(16, 8), "10000000");
    aBDatos();
    pulsa({TECLA_INS});
    linea("5A");
    pulsa({TECLA_SUPR, TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_TRUE(todoX());
    EXPECT_EQ(estado.condicionesDisparo(), 0);
}

TEST_F(Editores, ValoresDeBusRechazados) {
    struct Caso {
        int derecha;
        int abajo;
        const char* valor;
        const char* mensaje;
    };
    // B_DIRECC is at position 24 (column 2, row 6), B_LEDS at 57 (column 6, row 3).
    const Caso casos[] = {
        {2, 6, "12345", "El contenido del bus debe estar entre 0 y FFFFh"},
        {2, 6, "100000000", "El contenido del bus debe estar entre 0 y FFFFh"},
        {2, 6, "FFFFFFFFFFFFFFFFFFFF", "El contenido del bus debe estar entre 0 y FFFFh"},
        {6, 3, "100", "El contenido del bus debe estar entre 0 y FFh"},
        {6, 3, "", "El contenido del bus no ha sido escrito en hexadecimal"},
        {6, 3, "1G", "El contenido del bus no ha sido escrito en hexadecimal"},
        {6, 3, " 1", "El contenido del bus no ha sido escrito en hexadecimal"},
    };
    for (const Caso& c : casos) {
        pulsa(TECLA_DERECHA, c.derecha);
        pulsa(TECLA_ABAJO, c.abajo);
        pulsa({TECLA_INS});
        linea(c.valor);
        pulsa({TECLA_ESC});
        EXPECT_EQ(analizador.editaDisparo(""), 0);
        EXPECT_EQ(ultima(), c.mensaje) << c.valor;
        EXPECT_TRUE(todoX()) << c.valor;
        EXPECT_EQ(estado.condicionesDisparo(), 0) << c.valor;
    }
    // A good value on B_DIRECC sets its sixteen lines, line 0 first.
    pulsa(TECLA_DERECHA, 2);
    pulsa(TECLA_ABAJO, 6);
    pulsa({TECLA_INS});
    linea("8001");
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(patron(0, 16), "1000000000000001");
    EXPECT_EQ(registrador.disparo[SENAL_B_DIRECC], '1');
}

TEST_F(Editores, InsAltInsYSuprSobreUnaLinea) {
    // |RD at position 26 (column 2, row 8).
    pulsa(TECLA_DERECHA, 2);
    pulsa(TECLA_ABAJO, 8);
    // Alt+Ins sets 0; Ins on a line that holds a condition does nothing; Del then Ins sets 1.
    pulsa({TECLA_ALT_INS, TECLA_INS});
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(registrador.disparo[SENAL_RD], '0');
    EXPECT_EQ(estado.condicionesDisparo(), 1);
    pulsa(TECLA_DERECHA, 2);
    pulsa(TECLA_ABAJO, 8);
    pulsa({TECLA_INS, TECLA_ALT_INS, TECLA_SUPR, TECLA_SUPR, TECLA_INS, TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(registrador.disparo[SENAL_RD], '1');

    // Alt+Ins on a bus line: the console cleared, one message, nothing set.
    pantalla.imprime("antes", 0);
    aBDatos();
    pulsa({TECLA_ALT_INS, TECLA_SUPR, TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(apoyo::consola(),
              (std::vector<std::string>{"Las señales comprimidas de bus no se pueden desactivar"}));
    EXPECT_TRUE(todoX());
}

TEST_F(Editores, LimitesDelCursor) {
    const std::vector<int> derecha12(12, TECLA_DERECHA);
    auto con = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Caso {
        std::vector<int> teclas;
        int senal; // the signal Ins sets at the cursor's last place
    };
    const Caso casos[] = {
        // From 73 Right goes to 82 (CLK2), where Right and Down do nothing.
        {con(con({TECLA_ABAJO}, derecha12), {TECLA_ABAJO, TECLA_ABAJO}), 84},
        // From 74 (BUS_IMP2) Right does nothing.
        {con({TECLA_ABAJO, TECLA_ABAJO}, derecha12), 76},
        // Up and Left at position 0 do nothing.
        {{TECLA_ARRIBA, TECLA_IZQUIERDA}, 0},
        // Position 63 holds |MRD (64), the first signal past the empty position.
        {std::vector<int>(7, TECLA_DERECHA), 64},
        {con(std::vector<int>(7, TECLA_DERECHA), {TECLA_ARRIBA}), 62},
    };
    for (const Caso& c : casos) {
        for (int k : c.teclas)
            TeclasFalsas::pulsa(k);
        pulsa({TECLA_INS, TECLA_ESC});
        EXPECT_EQ(analizador.editaDisparo(""), 0);
        for (int s = 0; s < 88; ++s)
            EXPECT_EQ(registrador.disparo[s], s == c.senal ? '1' : 'X') << c.senal << " " << s;
    }
}

TEST_F(Editores, AyudaDelDisparoYRedibujo) {
    pulsa(TECLA_DERECHA, 2);
    pulsa(TECLA_ABAJO, 8);
    // The help box stays through other keys until Esc; the editor goes on after it.
    pulsa({TECLA_ALT_INS, TECLA_ABAJO, TECLA_INS, TECLA_F1, 'x', TECLA_INS, TECLA_ESC});
    pulsa({TECLA_ABAJO, TECLA_ALT_INS, TECLA_ESC});
    EXPECT_EQ(analizador.editaDisparo(""), 0);
    EXPECT_EQ(patron(SENAL_RD, 3), "010");
    EXPECT_FALSE(entradaTeclado.consultaTecla());
}

TEST_F(Editores, FiltroNuevoOElAnterior) {
    cargaDiagrama(5, 3);
    const ConjuntoSenales antes = analizador.visibles;
    // F then Esc, or a choice undone: the filter stays.
    pulsa({TECLA_ESC});
    EXPECT_EQ(analizador.editaFiltro(""), 0);
    pulsa({TECLA_INS, TECLA_SUPR, TECLA_ESC});
    EXPECT_EQ(analizador.editaFiltro(""), 0);
    EXPECT_TRUE(analizador.visibles == antes);
    // FILTRO with anything after a blank opens the editor; bus lines are chosen like any other.
    aBDatos();
    pulsa({TECLA_INS, TECLA_INS, TECLA_ABAJO, TECLA_INS, TECLA_ESC});
    EXPECT_EQ(analizador.editaFiltro("ILTRO X"), 0);
    EXPECT_EQ(apoyo::hex(analizador.visibles), "00 00 00 06 00 00 00 00 00 00 00");
    for (const char* mal : {"X", "ILTROX", "ILTR"}) {
        pantalla.borra();
        EXPECT_EQ(analizador.editaFiltro(mal), 0);
        EXPECT_EQ(ultima(), "Comando erroneo") << mal;
    }
    EXPECT_EQ(apoyo::hex(analizador.visibles), "00 00 00 06 00 00 00 00 00 00 00");
}

} // namespace
