// The analyser's diagram viewer: the window along the cycles, the scroll step, the signal pages,
// the zoom between the guides and its undoing, and the notices when there is nothing to show.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EntornoAnalizador.h"
#include "apoyo/SondasPagina.h"
#include "cronogramas/Analizador.h"
#include "cronogramas/VistaCronograma.h"

namespace {

class Visor : public EntornoAnalizador {
  protected:
    // V, the keys, then Esc: the viewer's state afterwards.
    static void ve(std::initializer_list<int> teclas) {
        pulsa(teclas);
        pulsa({TECLA_ESC});
        ASSERT_EQ(analizador.visualiza(""), 0);
    }
    static void ventana(int primero, int ultimo, int ancho, const std::string& donde) {
        EXPECT_EQ(analizador.primerCiclo, primero) << donde;
        EXPECT_EQ(analizador.ultimoCiclo, ultimo) << donde;
        EXPECT_EQ(analizador.anchoVentana, ancho) << donde;
    }
    // The first and the last signal of the page, by their order among the visible ones (1 on).
    static std::pair<int, int> pagina() {
        int orden = 0, primera = 0, ultima = 0;
        for (int s = 0; s < ConjuntoSenales::NUMERO_SENALES; ++s) {
            if (analizador.visibles.prueba(s) == 0) continue;
            ++orden;
            if (s == analizador.primeraPagina) primera = orden;
            if (s == analizador.ultimaPagina) ultima = orden;
        }
        return {primera, ultima};
    }
};

TEST_F(Visor, DiezMuestrasCortanElPasoYSupriEnsanchaHasta25) {
    cargaDiagrama(10);
    analizador.ciclosScroll = 20;
    ve({});
    ventana(0, 10, 10, "V");
    EXPECT_EQ(analizador.ciclosScroll, 10);
    // + stops at the window's width; after Del the width is a whole window again.
    ve({'+', '+'});
    EXPECT_EQ(analizador.ciclosScroll, 10);
    pulsa({TECLA_SUPR});
    pulsa('+', 30);
    ve({});
    ventana(0, 10, 25, "Supr");
    EXPECT_EQ(analizador.ciclosScroll, 25);
    // - stops at 1.
    pulsa('-', 30);
    ve({});
    EXPECT_EQ(analizador.ciclosScroll, 1);
}

TEST_F(Visor, LaVentanaRecorreLosCiclos) {
    cargaDiagrama(1000);
    analizador.ciclosScroll = 20;
    struct Paso {
        int tecla;
        int primero;
        int ultimo;
    };
    // Keys at a limit do nothing.
    const Paso pasos[] = {
        {TECLA_IZQUIERDA, 0, 25},   {TECLA_INICIO, 0, 25},     {TECLA_DERECHA, 20, 45},
        {TECLA_DERECHA, 40, 65},    {TECLA_IZQUIERDA, 20, 45}, {TECLA_FIN, 975, 1000},
        {TECLA_DERECHA, 975, 1000}, {TECLA_FIN, 975, 1000},    {TECLA_IZQUIERDA, 955, 980},
        {TECLA_INICIO, 0, 25},
    };
    ve({});
    ventana(0, 25, 25, "V");
    for (const Paso& p : pasos) {
        switch (p.tecla) {
        case TECLA_IZQUIERDA:
            analizador.muestraCiclosAnteriores();
            break;
        case TECLA_DERECHA:
            analizador.muestraCiclosSiguientes();
            break;
        case TECLA_INICIO:
            analizador.muestraComienzo();
            break;
        default:
            analizador.muestraFinal();
            break;
        }
        ventana(p.primero, p.ultimo, 25, std::to_string(p.tecla));
    }
}

TEST_F(Visor, PaginasDeVeinteYCuarentaSenales) {
    cargaDiagrama(30, 20);
    analizador.ciclosScroll = 20;
    ve({});
    EXPECT_EQ(pagina(), std::make_pair(1, 15));
    ve({TECLA_AVPAG});
    EXPECT_EQ(pagina(), std::make_pair(6, 20));
    ve({TECLA_AVPAG, TECLA_AVPAG, TECLA_REPAG});
    EXPECT_EQ(pagina(), std::make_pair(1, 15));
    // The window of cycles stays.
    ve({TECLA_DERECHA, TECLA_AVPAG});
    ventana(5, 30, 25, "AvPag");

    cargaDiagrama(30, 40);
    ve({TECLA_AVPAG});
    EXPECT_EQ(pagina(), std::make_pair(15, 29));
    ve({TECLA_AVPAG, TECLA_AVPAG});
    EXPECT_EQ(pagina(), std::make_pair(26, 40));
    ve({TECLA_AVPAG, TECLA_AVPAG, TECLA_AVPAG, TECLA_REPAG});
    EXPECT_EQ(pagina(), std::make_pair(12, 26));
    ve({TECLA_REPAG});
    EXPECT_EQ(pagina(), std::make_pair(1, 15));
    EXPECT_EQ(analizador.senalesPagina, 15);
}

TEST_F(Visor, LasGuiasAmplianLaVentana) {
    cargaDiagrama(200);
    analizador.ciclosScroll = 20;
    // Right five times: cycles 100 to 124. The first guide three cells on and fixed, the second
    // two cells past it and fixed: cycles 103 to 105.
    ve({TECLA_DERECHA, TECLA_DERECHA, TECLA_DERECHA, TECLA_DERECHA, TECLA_DERECHA, TECLA_ALT_G, TECLA_DERECHA,
        TECLA_DERECHA, TECLA_DERECHA, TECLA_INICIO, TECLA_DERECHA, TECLA_DERECHA, TECLA_FIN, TECLA_INTRO});
    ventana(103, 106, 3, "guias");
    EXPECT_EQ(analizador.ciclosScroll, 3);
    analizador.ciclosScroll = 20;
    // In the zoomed window the step moves by 3 and + stops at the width.
    ve({TECLA_DERECHA, TECLA_DERECHA, TECLA_DERECHA, TECLA_DERECHA, TECLA_DERECHA, TECLA_ALT_G, TECLA_DERECHA,
        TECLA_DERECHA, TECLA_DERECHA, TECLA_INICIO, TECLA_DERECHA, TECLA_DERECHA, TECLA_FIN, TECLA_INTRO,
        TECLA_DERECHA, '+'});
    ventana(106, 109, 3, "paso");
    EXPECT_EQ(analizador.ciclosScroll, 3);
    // Del then: 25 cycles from where the window starts.
    analizador.ciclosScroll = 20;
    ve({TECLA_DERECHA, TECLA_ALT_G, TECLA_INICIO, TECLA_DERECHA, TECLA_FIN, TECLA_INTRO});
    ventana(20, 22, 2, "dos");
    EXPECT_EQ(analizador.ciclosScroll, 2);
    analizador.ciclosScroll = 20;
    ve({TECLA_DERECHA, TECLA_ALT_G, TECLA_INICIO, TECLA_DERECHA, TECLA_FIN, TECLA_INTRO, TECLA_SUPR});
    ventana(20, 45, 25, "supr");
}

TEST_F(Visor, GuiasSinFijarOConEscDejanLaVentana) {
    cargaDiagrama(200);
    analizador.ciclosScroll = 20;
    ve({TECLA_DERECHA, TECLA_ALT_G, TECLA_INTRO});
    ventana(20, 45, 25, "intro");
    EXPECT_EQ(analizador.ciclosScroll, 20);
    ve({TECLA_DERECHA, TECLA_ALT_G, TECLA_DERECHA, TECLA_INICIO, TECLA_ESC});
    ventana(20, 45, 25, "esc");
    // A refused move beeps: a silent pause of 100 ms. Left at the left edge, then fixing the
    // second guide before the first.
    reloj.suenos.clear();
    ve({TECLA_ALT_G, TECLA_IZQUIERDA, TECLA_FIN, TECLA_ESC});
    EXPECT_EQ(reloj.suenos, (std::vector<int>{100, 100}));
    ventana(0, 25, 25, "pitos");
}

TEST_F(Visor, AvisosSinDiagramaOSinSenales) {
    ASSERT_EQ(analizador.visualiza(""), 0);
    EXPECT_EQ(reloj.suenos, (std::vector<int>{2000}));
    cargaDiagrama(5, 0);
    reloj.suenos.clear();
    ASSERT_EQ(analizador.visualiza("ER X"), 0);
    EXPECT_EQ(reloj.suenos, (std::vector<int>{2000}));
    EXPECT_FALSE(entradaTeclado.consultaTecla());
}

} // namespace
