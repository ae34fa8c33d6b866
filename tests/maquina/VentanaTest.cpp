// The paper window: lines, wrapping, line feeds and the scroll; clearing; showing and hiding;
// and the printed bytes drawn as themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/BancoPerifericos.h"
#include "apoyo/SondasPagina.h"

namespace {

void escribe(const std::string& s) {
    for (char c : s)
        ventana.escribe(static_cast<unsigned char>(c));
}

std::vector<std::string> papel() {
    std::vector<std::string> v;
    for (int i = 0; i < Ventana::NUMERO_LINEAS; ++i)
        v.emplace_back(ventana.linea(i));
    return v;
}

class VentanaPapel : public ::testing::Test {
  protected:
    void SetUp() override {
        perifericos::configura(CONFIGURACION_2);
        estado.ventanaImpresora() = 1;
        ventana.borra();
        estado.modoActual() = NIVEL_NINGUNO;
    }
};

TEST_F(VentanaPapel, LineasSaltosYDesplazamiento) {
    const std::string veinte = "ABCDEFGHIJKLMNOPQRST";
    const struct {
        const char* caso;
        std::string texto;
        std::vector<std::string> lineas;
        int lineaActual, columna;
    } tabla[] = {
        {"veinte llenan una línea", veinte, {veinte, "", "", "", "", "", ""}, 0, 20},
        {"el vigésimo primero pasa a la siguiente", veinte + "U", {veinte, "U", "", "", "", "", ""}, 1, 1},
        {"veinte y LF avanzan una línea, no dos", veinte + "\n", {veinte, "", "", "", "", "", ""}, 1, 0},
        {"LF y CR: el CR se guarda", "A\nB\rC", {"A", "B\rC", "", "", "", "", ""}, 1, 3},
        {"la octava línea desplaza el papel",
         "0\n1\n2\n3\n4\n5\n6\n7",
         {"1", "2", "3", "4", "5", "6", "7"},
         6,
         1},
        {"el desplazamiento deja la línea 6 vacía",
         "0\n1\n2\n3\n4\n5\n6\n",
         {"1", "2", "3", "4", "5", "6", ""},
         6,
         0},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        ventana.borra();
        escribe(t.texto);
        EXPECT_EQ(papel(), t.lineas);
        EXPECT_EQ(ventana.lineaActual(), t.lineaActual);
        EXPECT_EQ(ventana.columna(), t.columna);
    }
}

TEST_F(VentanaPapel, BorrarSoloMientrasSeVe) {
    escribe("HOLA");
    estado.ventanaImpresora() = 0;
    ventana.borra();
    EXPECT_EQ(std::string(ventana.linea(0)), "HOLA");
    // F5 shows it again, text and all; clearing then empties it.
    ventana.conmuta();
    EXPECT_EQ(estado.ventanaImpresora(), 1);
    EXPECT_EQ(std::string(ventana.linea(0)), "HOLA");
    ventana.borra();
    EXPECT_EQ(std::string(ventana.linea(0)), "");
    EXPECT_EQ(ventana.columna(), 0);
}

TEST_F(VentanaPapel, ConmutaSoloSiEstaYSeVe) {
    const struct {
        const char* caso;
        int configuracion, pantalla, antes, despues;
    } tabla[] = {
        {"pantalla 1, se oculta", 1, 1, 1, 0},
        {"pantalla 1, se muestra", 4, 1, 0, 1},
        {"pantalla 0, nada", 2, 0, 0, 0},
        {"configuración 0, nada", 0, 1, 1, 1},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        perifericos::configura(t.configuracion, t.pantalla);
        estado.ventanaImpresora() = t.antes;
        ventana.conmuta();
        EXPECT_EQ(estado.ventanaImpresora(), t.despues);
    }
}

// The paper's bytes from 80h up are printed characters of their own: C3h B1h are two glyphs, not
// one, and a line ending in C3h or F1h keeps its last byte.
TEST_F(VentanaPapel, LosOctetosSeDibujanComoSon) {
    const struct {
        const char* caso;
        std::string bytes;
        const char* glifos; // what the bytes are as characters
    } tabla[] = {
        {"C3h B1h", "A\xC3\xB1Z", "AÃ±Z"},
        {"termina en C3h", "XY\xC3", "XYÃ"},
        {"termina en F1h", "XY\xF1", "XYñ"},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        sondas::limpia();
        ventana.borra();
        estado.modoActual() = NIVEL_REGISTROS;
        estado.ventanaImpresora() = 0; // hidden while printing: nothing drawn yet
        escribe(t.bytes);
        estado.ventanaImpresora() = 1;
        sondas::limpia();
        ventana.pintaLinea(0);
        const auto dibujado = sondas::copia();

        sondas::limpia();
        sondas::textoReferencia(444, 285, 15, 2, 5, t.glifos);
        const auto referencia = sondas::copia();
        EXPECT_GT(sondas::cuenta(dibujado, 444, 285, 620, 299, 15), 0);
        EXPECT_TRUE(sondas::iguales(dibujado, referencia, 430, 280, 630, 300));
    }
}

// A full paint draws holes, stripes and the text; while hidden the window draws nothing.
TEST_F(VentanaPapel, PinturaSoloMostrada) {
    escribe("TAVIX");
    estado.modoActual() = NIVEL_REGISTROS;
    sondas::limpia();
    estado.ventanaImpresora() = 0;
    ventana.pinta();
    EXPECT_EQ(sondas::pintados(), 0);

    estado.ventanaImpresora() = 1;
    ventana.pinta();
    const auto imagen = sondas::copia();
    EXPECT_GT(sondas::cuenta(imagen, 441, 285, 600, 383, 3), 1000);
    EXPECT_GT(sondas::cuenta(imagen, 444, 285, 520, 299, 15), 20);
    EXPECT_EQ(imagen[288 * 640 + 431], 0); // a tractor hole
}

} // namespace
