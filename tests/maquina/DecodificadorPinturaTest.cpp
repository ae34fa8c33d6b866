// The decoder's picture on the headless page: the box "DECODIFICADOR" with the mnemonic's box on
// both screens, the repaint of the mnemonic alone when the text changes, and the gates of the
// display level, the full repaint, presence, visibility and timing-diagram mode. The pictures
// are dumped as PNGs into the test's temporary folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "maquina/Decodificador.h"

namespace {

constexpr int ANCHO = bgi::ANCHO_PAGINA;

void vuelca(const char* nombre) {
    const std::string fichero = (std::filesystem::path(::testing::TempDir()) / nombre).string();
    EXPECT_TRUE(bgi::guardaPng(fichero));
    std::printf("volcado: %s\n", fichero.c_str());
}

// The whole picture, as a full repaint draws it.
void pintaEntero() {
    estado.repintaTodo() = 1;
    estado.modoActual() = NIVEL_COMPLETO;
    decodificador.pinta();
    estado.repintaTodo() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
}

// The mnemonic's box drawn alone from a copy with the given text, on a clean page.
std::vector<uint8_t> referenciaTexto(const char* texto) {
    CajaComposicion referencia = decodificador.cajaTexto();
    referencia.etiqueta().fijaTexto(texto);
    sondas::limpia();
    referencia.pinta();
    return sondas::copia();
}

class DecodificadorPintura : public ::testing::Test {
  protected:
    void SetUp() override { sondas::limpia(); }
};

TEST_F(DecodificadorPintura, PantallaCero) {
    decodificador.fijaTexto("PUSHF");
    sondas::limpia();
    pintaEntero();
    vuelca("decodificador0.png");
    const auto imagen = sondas::copia();

    // The outer box: border 9 on (20, 280)-(185, 320), fill 4 inside.
    EXPECT_EQ(imagen[300 * ANCHO + 20], 9);
    EXPECT_EQ(imagen[300 * ANCHO + 185], 9);
    EXPECT_EQ(imagen[280 * ANCHO + 100], 9);
    EXPECT_EQ(imagen[320 * ANCHO + 100], 9);
    EXPECT_EQ(imagen[310 * ANCHO + 30], 4);
    EXPECT_EQ(imagen[310 * ANCHO + 170], 4);
    EXPECT_EQ(sondas::cuenta(imagen, 0, 0, 639, 279, 0), 640 * 280);
    EXPECT_EQ(sondas::cuenta(imagen, 0, 321, 639, 479, 0), 640 * 159);
    // The label's bar (39, 284)-(166, 300), colour 2 interleaved with black, "DECODIFICADOR" on it.
    EXPECT_GT(sondas::cuenta(imagen, 39, 284, 166, 300, 2), 500);
    EXPECT_GT(sondas::cuenta(imagen, 39, 284, 166, 300, 0), 500);
    EXPECT_GT(sondas::cuenta(imagen, 42, 284, 166, 300, 15), 100);
    // The mnemonic on its blue bar (77, 302)-(129, 316), white text.
    EXPECT_GT(sondas::cuenta(imagen, 77, 302, 129, 316, 1), 300);
    EXPECT_GT(sondas::cuenta(imagen, 77, 302, 129, 316, 15), 40);
    EXPECT_TRUE(sondas::iguales(imagen, referenciaTexto("PUSHF"), 77, 302, 129, 316));
}

TEST_F(DecodificadorPintura, PantallaUno) {
    decodificador.fijaTexto("JNZ");
    colocaDecodificador(1);
    sondas::limpia();
    pintaEntero();
    vuelca("decodificador1.png");
    const auto imagen = sondas::copia();

    // The outer box (237, 124)-(332, 150), border 9, fill 4; the label bar (244, 125)-(321, 134)
    // in solid colour 2; the mnemonic on (270, 138)-(300, 146) in colour 1.
    EXPECT_EQ(imagen[140 * ANCHO + 237], 9);
    EXPECT_EQ(imagen[140 * ANCHO + 332], 9);
    EXPECT_EQ(imagen[150 * ANCHO + 250], 9);
    EXPECT_EQ(imagen[145 * ANCHO + 245], 4);
    EXPECT_EQ(imagen[128 * ANCHO + 244], 2);
    EXPECT_GT(sondas::cuenta(imagen, 244, 125, 321, 134, 15), 50);
    EXPECT_EQ(imagen[139 * ANCHO + 271], 1);
    EXPECT_GT(sondas::cuenta(imagen, 270, 137, 300, 146, 15), 15);
    EXPECT_EQ(sondas::cuenta(imagen, 0, 0, 639, 122, 0), 640 * 123);
    EXPECT_EQ(sondas::cuenta(imagen, 0, 151, 639, 479, 0), 640 * 329);
    EXPECT_TRUE(sondas::iguales(imagen, referenciaTexto("JNZ"), 265, 136, 305, 148));
}

// A new text repaints the mnemonic's box alone at display levels 0 to 3, without a full
// repaint; the rest of the box stays as it was.
TEST_F(DecodificadorPintura, ElTextoNuevoRepintaSuCaja) {
    decodificador.fijaTexto("MOV");
    sondas::limpia();
    pintaEntero();
    const auto antes = sondas::copia();
    for (int nivel : {0, 3}) {
        estado.modoActual() = nivel;
        decodificador.fijaTexto(nivel == 0 ? "ADD" : "CMP");
    }
    const auto despues = sondas::copia();
    EXPECT_TRUE(sondas::iguales(despues, referenciaTexto("CMP"), 77, 302, 129, 316));
    EXPECT_FALSE(sondas::iguales(antes, despues, 77, 302, 129, 316));
    EXPECT_TRUE(sondas::iguales(antes, despues, 0, 0, 639, 298));
    EXPECT_TRUE(sondas::iguales(antes, despues, 0, 317, 639, 479));
    EXPECT_TRUE(sondas::iguales(antes, despues, 0, 0, 76, 479));
    EXPECT_TRUE(sondas::iguales(antes, despues, 130, 0, 639, 479));
}

// Nothing at display level 4 or in timing-diagram mode, full repaint or not. Below level 4 the
// outer box needs the full repaint, presence and visibility; the mnemonic's box is drawn
// whenever the decoder paints.
TEST_F(DecodificadorPintura, Compuertas) {
    const struct {
        int nivel, repinta, cronogramas, presente, visible;
        bool exterior, texto;
    } casos[] = {
        {4, 1, 0, 1, 1, false, false}, {4, 0, 0, 1, 1, false, false}, {0, 1, 1, 1, 1, false, false},
        {3, 0, 1, 1, 1, false, false}, {3, 0, 0, 1, 1, false, true},  {0, 1, 0, 1, 1, true, true},
        {3, 1, 0, 1, 1, true, true},   {0, 1, 0, 0, 1, false, true},  {0, 1, 0, 1, 0, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "nivel " << c.nivel << " repinta " << c.repinta << " cronogramas " << c.cronogramas
                     << " presente " << c.presente << " visible " << c.visible);
        sondas::limpia();
        decodificador.fijaPresente(c.presente);
        decodificador.fijaVisible(c.visible);
        estado.modoActual() = c.nivel;
        estado.repintaTodo() = c.repinta;
        estado.modoCronogramas() = c.cronogramas;
        decodificador.fijaTexto("HLT");
        estado.modoCronogramas() = 0;
        estado.repintaTodo() = 0;
        const auto imagen = sondas::copia();
        EXPECT_EQ(imagen[310 * ANCHO + 30] == 4, c.exterior);
        EXPECT_EQ(sondas::cuenta(imagen, 77, 302, 129, 316, 1) > 0, c.texto);
        if (!c.exterior) {
            EXPECT_EQ(sondas::pintados(), sondas::cuenta(imagen, 77, 299, 129, 316, 1) +
                                              sondas::cuenta(imagen, 77, 299, 129, 316, 15));
        }
    }
    decodificador.fijaPresente(1);
    decodificador.fijaVisible(1);
}

} // namespace
