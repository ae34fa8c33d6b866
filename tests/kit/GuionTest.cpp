/*
 * Checks how a bgi::Guion script is read and then carried out. analiza turns the text into a list
 * of orders that remember their line, or fails with a message and an empty list. ejecuta then
 * walks the orders and calls an AccionesGuion for the work itself. AccionesAnotadas takes that
 * place here: it notes the requests as short texts and gives back answers the test sets
 * beforehand, and those answers decide whether the script goes on, stops quietly or ends through
 * termina with code 2 or 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Guion.h"

using bgi::AccionesGuion;
using bgi::Guion;
using bgi::OrdenGuion;

namespace {

using Bytes = std::vector<uint8_t>;

// The name given to the constructor is the one that error messages carry, as in "guion prueba.txt,
// línea 2".
Guion analizado(const std::string& texto) {
    Guion guion("prueba.txt");
    std::string error;
    EXPECT_TRUE(guion.analiza(texto, error)) << error;
    return guion;
}

// Also requires that a failed parse leaves no orders, even when earlier lines were good, as with
// "teclas \"a\"" before "salta 3".
std::string errorDe(const std::string& texto) {
    Guion guion("prueba.txt");
    std::string error;
    EXPECT_FALSE(guion.analiza(texto, error)) << texto;
    EXPECT_TRUE(guion.ordenes().empty());
    return error;
}

// Records what the script asks for, in order, as short texts.
class AccionesAnotadas : public AccionesGuion {
  public:
    std::vector<std::string> hechas;
    // Answers both esperaInactivo and esperaDetenido. AGOTADO plays a wait that ran out of time,
    // PARADO a kit that was closed meanwhile.
    Inactividad respuestaInactivo = Inactividad::INACTIVO;
    // Shared result of vuelca, guardaImagen and imprime; false plays a file that could not be
    // written.
    bool escrituraBien = true;
    // Seen by the script in two ways: parado() returns true and espera() returns false.
    bool parar = false;

    void teclea(const Bytes& b) override {
        // Bytes are noted in decimal, so ALT_G, which is 0 and 0x22, reads "tecla 0 34".
        std::string s = "tecla";
        for (uint8_t x : b)
            s += " " + std::to_string(x);
        hechas.push_back(s);
    }
    bool espera(int ms) override {
        hechas.push_back("espera " + std::to_string(ms));
        return !parar;
    }
    Inactividad esperaInactivo(int ms) override {
        hechas.push_back("inactivo " + std::to_string(ms));
        return respuestaInactivo;
    }
    Inactividad esperaDetenido(int ms) override {
        hechas.push_back("detenido " + std::to_string(ms));
        return respuestaInactivo;
    }
    bool vuelca(const std::string& f) override {
        hechas.push_back("volcado " + f);
        return escrituraBien;
    }
    bool guardaImagen(const std::string& f) override {
        hechas.push_back("guardar " + f);
        return escrituraBien;
    }
    bool imprime(double p, const std::string& f) override {
        // std::to_string gives a double six decimals, which is why a width of 7 is expected as
        // "7.000000".
        hechas.push_back("imprimir " + std::to_string(p) + " " + f);
        return escrituraBien;
    }
    void conmutaPantallaCompleta() override { hechas.push_back("pantallacompleta"); }
    bool parado() override { return parar; }
    void cierraPrograma() override { hechas.push_back("cerrar"); }
    void termina(int codigo, const std::string& mensaje) override {
        // Only notes the call and returns, so a test can also see whether the script wrongly goes
        // on after ending.
        hechas.push_back("termina " + std::to_string(codigo) + " " + mensaje);
    }
};

} // namespace

TEST(Guion, NombresDeTeclas) {
    struct Caso {
        const char* nombre;
        Bytes bytes;
    };
    // Function keys run on from 0x3B, so F8 is 0x3B + 7 = 0x42. CTRL_ takes exactly one letter and
    // gives its place in the alphabet, from 1 to 26. Names are case sensitive, and an unknown one
    // gives no bytes, which is how the parser's callers can tell it from a real key.
    const Caso casos[] = {
        {"INTRO", {13}},       {"ESC", {27}},          {"RETROCESO", {8}},   {"TAB", {9}},
        {"F1", {0, 0x3B}},     {"F8", {0, 0x42}},      {"F9", {0, 0x43}},    {"F10", {0, 0x44}},
        {"INICIO", {0, 0x47}}, {"ARRIBA", {0, 0x48}},  {"REPAG", {0, 0x49}}, {"IZQUIERDA", {0, 0x4B}},
        {"CENTRO", {0, 0x4C}}, {"DERECHA", {0, 0x4D}}, {"FIN", {0, 0x4F}},   {"ABAJO", {0, 0x50}},
        {"AVPAG", {0, 0x51}},  {"INS", {0, 0x52}},     {"SUPR", {0, 0x53}},  {"ALT_E", {0, 0x12}},
        {"ALT_R", {0, 0x13}},  {"ALT_D", {0, 0x20}},   {"ALT_G", {0, 0x22}}, {"ALT_INS", {0, 0xA2}},
        {"CTRL_A", {1}},       {"CTRL_Z", {26}},       {"F11", {}},          {"intro", {}},
        {"CTRL_", {}},         {"CTRL_1", {}},         {"CTRL_AB", {}},      {"", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(bgi::bytesDeTecla(c.nombre), c.bytes) << c.nombre;
}

TEST(Guion, AnalizaCadaOrden) {
    // After the C++ escapes are resolved, the quoted text holds \" and \\, which the script reads
    // as one quote and one backslash. The # inside the quotes is text, while the one after them
    // starts a comment. One line ends in \r\n and the last has no line end at all.
    Guion guion = analizado("# prueba\n"
                            "teclas \"añ #\\\"\\\\\"   # comentario\n"
                            "\n"
                            "  tecla AVPAG\r\n"
                            "espera 250\n"
                            "inactivo\n"
                            "inactivo 500\n"
                            "volcado pagina.png\n"
                            "volcado \"con blanco.png\"\n"
                            "menu guardar f.bmp\n"
                            "menu imprimir 4.5 f.ps\n"
                            "pantallacompleta\n"
                            "cerrar\n"
                            "detenido\n"
                            "detenido 300");
    const auto& o = guion.ordenes();
    ASSERT_EQ(o.size(), 13u);
    EXPECT_EQ(o[0].tipo, OrdenGuion::TECLAS);
    EXPECT_EQ(o[0].linea, 2);
    // Each character is a key of its own. The ñ takes two bytes in the UTF-8 script but becomes
    // the single Latin-1 byte 0xF1.
    EXPECT_EQ(o[0].teclas, (std::vector<Bytes>{{'a'}, {0xF1}, {' '}, {'#'}, {'"'}, {'\\'}}));
    EXPECT_EQ(o[1].linea, 4);
    EXPECT_EQ(o[1].teclas, (std::vector<Bytes>{{0, 0x51}}));
    EXPECT_EQ(o[2].tipo, OrdenGuion::ESPERA);
    EXPECT_EQ(o[2].milisegundos, 250);
    EXPECT_EQ(o[3].tipo, OrdenGuion::INACTIVO);
    // The limit used when the order gives no number; detenido has the same one.
    EXPECT_EQ(o[3].milisegundos, 10000);
    EXPECT_EQ(o[4].milisegundos, 500);
    EXPECT_EQ(o[5].tipo, OrdenGuion::VOLCADO);
    EXPECT_EQ(o[5].fichero, "pagina.png");
    EXPECT_EQ(o[6].fichero, "con blanco.png");
    EXPECT_EQ(o[7].tipo, OrdenGuion::MENU_GUARDAR);
    EXPECT_EQ(o[7].fichero, "f.bmp");
    EXPECT_EQ(o[8].tipo, OrdenGuion::MENU_IMPRIMIR);
    EXPECT_DOUBLE_EQ(o[8].pulgadas, 4.5);
    EXPECT_EQ(o[8].fichero, "f.ps");
    EXPECT_EQ(o[9].tipo, OrdenGuion::PANTALLA_COMPLETA);
    EXPECT_EQ(o[10].tipo, OrdenGuion::CERRAR);
    EXPECT_EQ(o[10].linea, 13);
    EXPECT_EQ(o[11].tipo, OrdenGuion::DETENIDO);
    EXPECT_EQ(o[11].milisegundos, 10000);
    EXPECT_EQ(o[12].milisegundos, 300);

    EXPECT_TRUE(analizado("").ordenes().empty());
    // Empty quotes are a valid order that types nothing, whereas volcado rejects an empty name.
    EXPECT_TRUE(analizado("teclas \"\"\n").ordenes()[0].teclas.empty());
}

TEST(Guion, ErroresNombranLaLinea) {
    struct Caso {
        const char* guion;
        const char* error;
    };
    // espera accepts 0 but inactivo and detenido need at least 1, and all three stop at 3600000.
    // The rejected word ends most messages, so a bare "espera" leaves nothing after the colon.
    const Caso casos[] = {
        {"teclas \"a\"\nsalta 3\n", "guion prueba.txt, línea 2: orden desconocida: salta"},
        {"tecla F11", "guion prueba.txt, línea 1: tecla desconocida: F11"},
        {"tecla", "guion prueba.txt, línea 1: falta el nombre de la tecla"},
        {"tecla INTRO ESC", "guion prueba.txt, línea 1: sobra: ESC"},
        {"teclas abc", "guion prueba.txt, línea 1: el texto va entre comillas"},
        {"teclas \"abc", "guion prueba.txt, línea 1: faltan las comillas de cierre"},
        {"teclas \"\xF1\"", "guion prueba.txt, línea 1: el texto no es UTF-8 válido"},
        {"teclas \"a€\"", "guion prueba.txt, línea 1: «€» no es una tecla de carácter"},
        {"teclas \"a\tb\"", "guion prueba.txt, línea 1: «\t» no es una tecla de carácter"},
        {"espera", "guion prueba.txt, línea 1: se esperaban los milisegundos (0 a 3600000): "},
        {"espera -5", "guion prueba.txt, línea 1: se esperaban los milisegundos (0 a 3600000): -5"},
        {"inactivo 0", "guion prueba.txt, línea 1: se esperaban los milisegundos (1 a 3600000): 0"},
        {"inactivo 3600001",
         "guion prueba.txt, línea 1: se esperaban los milisegundos (1 a 3600000): 3600001"},
        {"detenido 0", "guion prueba.txt, línea 1: se esperaban los milisegundos (1 a 3600000): 0"},
        {"volcado", "guion prueba.txt, línea 1: falta el nombre del fichero"},
        {"volcado \"\"", "guion prueba.txt, línea 1: falta el nombre del fichero"},
        {"menu imprimir 3 f.ps", "guion prueba.txt, línea 1: anchura de impresión no válida (2, 4.5 o 7): 3"},
        {"menu borrar f",
         "guion prueba.txt, línea 1: entrada de menú desconocida (guardar o imprimir): borrar"},
        {"cerrar ya", "guion prueba.txt, línea 1: sobra: ya"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(errorDe(c.guion), c.error);
}

TEST(Guion, FicheroQueNoExisteEsUnError) {
    // Built without a name, so the one in the message comes from the path passed to lee.
    Guion guion;
    std::string error;
    EXPECT_FALSE(guion.lee("/no/existe/guion.txt", error));
    EXPECT_EQ(error, "guion /no/existe/guion.txt: no se puede leer el fichero");
}

TEST(Guion, EjecutaEnOrdenYCierraAlAcabarCuandoElProgramaEstaInactivo) {
    Guion guion = analizado("teclas \"ab\"\ntecla ALT_G\nespera 5\ninactivo 700\nvolcado p.png\n"
                            "menu guardar g.bmp\nmenu imprimir 7 i.ps\npantallacompleta\n");
    AccionesAnotadas acciones;
    // With true, the end of the script adds two steps: a wait for inactivity with the 10000 ms
    // limit, then cerrar. With false, as below, the last order is the last request.
    guion.ejecuta(acciones, true);
    EXPECT_EQ(acciones.hechas,
              (std::vector<std::string>{"tecla 97", "tecla 98", "tecla 0 34", "espera 5", "inactivo 700",
                                        "volcado p.png", "guardar g.bmp", "imprimir 7.000000 i.ps",
                                        "pantallacompleta", "inactivo 10000", "cerrar"}));

    AccionesAnotadas sinCierre;
    guion.ejecuta(sinCierre, false);
    EXPECT_EQ(sinCierre.hechas.back(), "pantallacompleta");
}

TEST(Guion, CerrarAcabaElGuion) {
    AccionesAnotadas acciones;
    // cerrar ends the run at once: INTRO is not typed, and the closing steps that true asks for
    // are not added, so the program is closed once.
    analizado("cerrar\ntecla INTRO\n").ejecuta(acciones, true);
    EXPECT_EQ(acciones.hechas, (std::vector<std::string>{"cerrar"}));
}

TEST(Guion, SinInactividadTerminaConTres) {
    AccionesAnotadas acciones;
    // A wait that runs out ends the script with code 3 and names the order's line; the INTRO after
    // it must not be sent.
    acciones.respuestaInactivo = AccionesGuion::Inactividad::AGOTADO;
    analizado("espera 1\ninactivo 200\ntecla INTRO\n").ejecuta(acciones, true);
    EXPECT_EQ(acciones.hechas,
              (std::vector<std::string>{"espera 1", "inactivo 200",
                                        "termina 3 guion prueba.txt, línea 2: el programa no "
                                        "quedó inactivo en 200 ms"}));

    AccionesAnotadas sinDetenerse;
    sinDetenerse.respuestaInactivo = AccionesGuion::Inactividad::AGOTADO;
    analizado("detenido 150\ntecla F10\n").ejecuta(sinDetenerse, true);
    EXPECT_EQ(sinDetenerse.hechas,
              (std::vector<std::string>{"detenido 150", "termina 3 guion prueba.txt, línea 1: el programa "
                                                        "no quedó detenido en 150 ms"}));

    AccionesAnotadas alAcabar;
    alAcabar.respuestaInactivo = AccionesGuion::Inactividad::AGOTADO;
    // An empty script leaves just the closing wait. No order stands behind it, so the message says
    // "al acabar" in place of a line, and cerrar does not follow.
    analizado("").ejecuta(alAcabar, true);
    EXPECT_EQ(alAcabar.hechas,
              (std::vector<std::string>{
                  "inactivo 10000",
                  "termina 3 guion prueba.txt, al acabar: el programa no quedó inactivo en 10000 ms"}));
}

TEST(Guion, UnFicheroQueNoSeEscribeTerminaConDos) {
    AccionesAnotadas acciones;
    acciones.escrituraBien = false;
    analizado("\nvolcado /no/hay/p.png\ncerrar\n").ejecuta(acciones, true);
    EXPECT_EQ(acciones.hechas, (std::vector<std::string>{"volcado /no/hay/p.png",
                                                         "termina 2 guion prueba.txt, línea 2: no se pudo "
                                                         "escribir /no/hay/p.png"}));
}

TEST(Guion, ElKitCerradoDetieneElGuion) {
    AccionesAnotadas acciones;
    // The stop is noticed before the first key, so nothing is typed, and termina is not called
    // either.
    acciones.parar = true;
    analizado("teclas \"a\"\n").ejecuta(acciones, true);
    EXPECT_TRUE(acciones.hechas.empty());

    AccionesAnotadas enEspera;
    // Unlike AGOTADO, this answer ends the script without termina: a closed kit is not reported as
    // an error.
    enEspera.respuestaInactivo = AccionesGuion::Inactividad::PARADO;
    analizado("inactivo\ntecla ESC\n").ejecuta(enEspera, true);
    EXPECT_EQ(enEspera.hechas, (std::vector<std::string>{"inactivo 10000"}));
}
