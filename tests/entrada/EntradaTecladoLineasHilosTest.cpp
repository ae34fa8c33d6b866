// The three line editors on the global keyboard with fake keys: the echo on the console, the
// editing keys, the 58-character limit, the recall of the last line, the trim and upper-casing on
// Enter, the function keys that end the monitor's editor, and the keys that type nothing.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/SondasPagina.h"
#include "apoyo/TeclasFalsas.h"
#include "entrada/EntradaTeclado.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/Pantalla.h"

namespace {

class LineasHilos : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        teclado.usaFuente(TeclasFalsas::fuente());
        EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
        pantalla.borra();
    }
    void TearDown() override { teclado.detiene(); }

    // The keys are queued before the editor reads them.
    static void pulsa(std::initializer_list<int> teclas) {
        for (int k : teclas)
            TeclasFalsas::pulsa(k);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    static void escribe(const std::string& texto) {
        for (char c : texto)
            TeclasFalsas::pulsa(static_cast<signed char>(c));
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    static std::string consola(int i) { return pantalla.linea(i); }
    static std::string ultima() { return teclado.ultimaLinea(); }

    char linea[60] = {};
    RelojSondeo reloj;
};

TEST_F(LineasHilos, IntroRecortaBlancosYComasFinalesYPasaAMayusculas) {
    escribe("d 2000,, \r");
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "D 2000");
    EXPECT_EQ(ultima(), "d 2000,, ");
    // The echo without the cursor stays; the console has moved to the next line.
    EXPECT_EQ(consola(0), ">d 2000,, ");
    EXPECT_EQ(pantalla.lineaActual(), 1);

    // F3 brings the line back as typed, and it can be edited before Enter.
    pulsa({TECLA_F3});
    escribe("x\r");
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "D 2000,, X");
    EXPECT_EQ(ultima(), "d 2000,, x");

    // Only blanks and commas: empty.
    escribe(" ,, ,\r");
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "");
    EXPECT_EQ(ultima(), " ,, ,");

    escribe("\r");
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "");
    EXPECT_EQ(ultima(), "");
    EXPECT_EQ(consola(3), ">");
}

TEST_F(LineasHilos, ElEcoMuestraLaLineaConElCursorTrasCadaTecla) {
    // The editor is stopped by F4 at the point to look at; the echo of the last key stays.
    escribe("v 1");
    pulsa({TECLA_F4});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 4);
    EXPECT_EQ(consola(0), ">v 1_");
    EXPECT_EQ(pantalla.lineaActual(), 0);
    // A new prompt rewrites the same console line.
    pulsa({TECLA_F4});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 4);
    EXPECT_EQ(consola(0), ">_");
    EXPECT_EQ(bgi::getpixel(11, 406), 0);
    EXPECT_GT(sondas::cuenta(11, 405, 30, 414, 15), 5);
}

TEST_F(LineasHilos, SoloCabenCincuentaYOchoCaracteres) {
    const std::string sesenta = "0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ";
    escribe(sesenta);
    pulsa({TECLA_F4});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 4);
    EXPECT_EQ(consola(0), ">" + sesenta.substr(0, 58) + "_");

    escribe(sesenta + "\r");
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_EQ(std::string(linea), sesenta.substr(0, 58));
    // Room again after a Backspace, and F3 recalls all 58.
    pulsa({TECLA_F3, TECLA_RETROCESO, 'z', 'y', TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_EQ(std::string(linea), sesenta.substr(0, 57) + "Z");
}

TEST_F(LineasHilos, RetrocesoYEsc) {
    // Backspace on the empty line does nothing; Esc empties the line.
    pulsa({TECLA_RETROCESO, 'a', 'b', TECLA_RETROCESO, 'c', TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "AC");
    pulsa({'a', 'b', TECLA_ESC, 'x', TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "X");
    EXPECT_EQ(ultima(), "x");
    pulsa({'a', 'b', TECLA_ESC, TECLA_F4});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 4);
    EXPECT_EQ(consola(2), ">_");
}

TEST_F(LineasHilos, LasTeclasDeFuncionAcabanEnSeguidaSinLinea) {
    struct Caso {
        int tecla;
        int respuesta;
    };
    for (const Caso& c : {Caso{TECLA_F1, 1}, Caso{TECLA_F2, 2}, Caso{TECLA_F4, 4}, Caso{TECLA_F6, 6},
                          Caso{TECLA_F7, 7}, Caso{TECLA_F9, 9}}) {
        pulsa({'a', 'b', c.tecla});
        EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), c.respuesta) << c.tecla;
        EXPECT_STREQ(linea, "ab") << c.tecla;
        EXPECT_EQ(pantalla.lineaActual(), 0) << c.tecla;
    }
    EXPECT_EQ(ultima(), "");
}

TEST_F(LineasHilos, LasTeclasAltDanSuOrdenSinGuardarla) {
    escribe("v 9\r");
    ASSERT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    struct Caso {
        int tecla;
        const char* orden;
    };
    for (const Caso& c :
         {Caso{TECLA_ALT_D, "D ALT"}, Caso{TECLA_ALT_E, "E ALT"}, Caso{TECLA_ALT_R, "R ALT"}}) {
        escribe("abc");
        pulsa({c.tecla});
        EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
        EXPECT_STREQ(linea, c.orden);
        EXPECT_EQ(ultima(), "v 9");
        EXPECT_EQ(pantalla.lineaActual(), 1);
    }
}

TEST_F(LineasHilos, LasTeclasSinCaracterNoEscribenNada) {
    // Keys without a character (100h plus a scan code) that the editor does not know type
    // nothing: F10 is not a "D", nor a cursor key a letter. Latin-1 letters (negative codes)
    // and control characters are typed; the echo shows the letter itself.
    pulsa({'a',
           TECLA_F10,
           TECLA_INICIO,
           TECLA_ARRIBA,
           TECLA_REPAG,
           TECLA_IZQUIERDA,
           TECLA_CENTRO,
           TECLA_DERECHA,
           TECLA_FIN,
           TECLA_ABAJO,
           TECLA_AVPAG,
           TECLA_INS,
           TECLA_SUPR,
           TECLA_ALT_G,
           TECLA_ALT_INS,
           0x1FF,
           static_cast<signed char>('\xF1'),
           TECLA_TAB,
           'b',
           TECLA_F4});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 4);
    EXPECT_STREQ(linea, "a\xF1\tb");
    EXPECT_EQ(consola(0), ">añ\tb_");
    // Upper-casing changes a to z only.
    pulsa({static_cast<signed char>('\xF1'), 'n', TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "\xF1N");
}

TEST_F(LineasHilos, F8NoCambiaLaLineaYCadaTeclaMuestraLaAyudaDelMonitor) {
    ayuda.muestraAnalizador();
    ASSERT_EQ(ayuda.lineaAyuda(), 8);
    pulsa({'a', TECLA_F8, TECLA_F5, 'b', TECLA_F8, TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLineaComandos(linea), 0);
    EXPECT_STREQ(linea, "AB");
    EXPECT_EQ(ayuda.lineaAyuda(), 2);
}

// Types its keys when the program first sleeps: the editor has then polled and found none.
class RelojQueTeclea final : public Reloj {
  public:
    explicit RelojQueTeclea(std::initializer_list<int> teclas) : teclas_(teclas) { Reloj::instala(this); }
    ~RelojQueTeclea() { Reloj::instala(nullptr); }
    void duerme(int) override {
        if (++pausas == 1) {
            lineaAyudaAlEsperar = ayuda.lineaAyuda();
            for (int k : teclas_)
                TeclasFalsas::pulsa(k);
            EXPECT_TRUE(TeclasFalsas::esperaLector());
        }
    }
    long long segundos() override { return 0; }
    int pausas = 0;
    int lineaAyudaAlEsperar = -1;

  private:
    std::vector<int> teclas_;
};

TEST_F(LineasHilos, EditorDelAnalizador) {
    {
        ayuda.muestraMonitor();
        RelojQueTeclea tecleo(
            {'c', 'x', TECLA_F2, TECLA_F10, TECLA_ALT_D, TECLA_RETROCESO, ' ', '1', ',', TECLA_INTRO});
        EXPECT_EQ(entradaTeclado.leeLineaAnalizador(linea), 0);
        // While it waits it shows the analyser's help band.
        EXPECT_EQ(tecleo.lineaAyudaAlEsperar, 8);
    }
    // The other function and Alt keys type nothing.
    EXPECT_STREQ(linea, "C 1");
    EXPECT_EQ(ultima(), "c 1,");
    EXPECT_EQ(consola(0), ">c 1,");

    pulsa({'v', TECLA_F1});
    EXPECT_EQ(entradaTeclado.leeLineaAnalizador(linea), 1);
    pulsa({'q', TECLA_ESC, TECLA_F3, 'd', TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLineaAnalizador(linea), 0);
    EXPECT_STREQ(linea, "C 1,D");
}

TEST_F(LineasHilos, EditorSencillo) {
    // Esc, Backspace and Enter only; the line entered is kept for F3 too.
    pulsa({'f', '0', TECLA_F1, TECLA_F3, TECLA_ESC, 'a', '1', TECLA_RETROCESO, '2', ' ', TECLA_INTRO});
    EXPECT_EQ(entradaTeclado.leeLinea(linea), linea);
    EXPECT_STREQ(linea, "A2");
    EXPECT_EQ(ultima(), "a2 ");
    EXPECT_EQ(consola(0), ">a2 ");
}

} // namespace
