// The logic analyser through the real binary: a stored diagram viewed, zoomed between the guides
// and filtered; a trigger edited and saved, then loaded by a second tavix that records a fast run
// under it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "PaginaPng.h"
#include "ProgramaPrueba.h"
#include "PruebaTavix.h"
#include "TextoPagina.h"
#include "ZonasPagina.h"

namespace {

using namespace arranque;
using textoPagina::altoTexto;
using textoPagina::textoEn;

using Pagina = std::vector<uint8_t>;

class AnalizadorE2e : public PruebaTavix {
  protected:
    void SetUp() override {
        PruebaTavix::SetUp();
        std::ofstream(carpeta / "PROG.EJE", std::ios::binary) << programaPrueba::PROG_EJE;
    }

    // The title dismissed, then each step: a script line as it is when it starts with "tecla ",
    // "teclas " or "volcado ", else a line typed and entered, waited for.
    Ejecucion ejecuta(const std::vector<std::string>& pasos) {
        std::string guion;
        for (const std::string& o : pasos) {
            if (o.rfind("tecla ", 0) == 0 || o.rfind("teclas ", 0) == 0 || o.rfind("volcado ", 0) == 0)
                guion += o + "\ninactivo 60000\n";
            else
                guion += "teclas \"" + o + "\"\ntecla INTRO\ninactivo 60000\n";
        }
        return PruebaTavix::ejecuta(guion);
    }
    static void repite(std::vector<std::string>& pasos, const std::string& tecla, int veces) {
        for (int i = 0; i < veces; ++i)
            pasos.push_back("tecla " + tecla);
    }

    static std::string entero(int v) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
        return s;
    }
};

TEST_F(AnalizadorE2e, VisorGuiasYFiltro) {
    // B_DIRECC and |RD visible; 120 samples, sample k with k in byte 0 (the address), the bus set
    // when k mod 4 is 1 or 2, |RD too when it is 2.
    std::string cro = std::string("\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00", 11) + entero(120);
    for (int k = 0; k < 120; ++k) {
        std::string m(11, '\0');
        m[0] = static_cast<char>(k);
        m[3] = static_cast<char>(k % 4 == 1 ? 0x01 : k % 4 == 2 ? 0x05 : 0x00);
        cro += m;
    }
    ASSERT_EQ(cro.size(), 1335u);
    std::ofstream(carpeta / "DEFAULT.CRO", std::ios::binary) << cro;

    std::vector<std::string> pasos = {"volcado antes.png",   "A",
                                      "volcado entrada.png", "tecla FIN",
                                      "tecla INICIO",        "tecla DERECHA",
                                      "volcado derecha.png", "tecla ALT_G"};
    repite(pasos, "DERECHA", 3);
    pasos.push_back("tecla INICIO");
    repite(pasos, "DERECHA", 2);
    pasos.insert(pasos.end(), {"tecla FIN", "tecla INTRO", "volcado zoom.png", "tecla SUPR",
                               "volcado supr.png", "tecla ESC", "F", "tecla DERECHA", "tecla DERECHA"});
    repite(pasos, "ABAJO", 8);
    pasos.insert(pasos.end(), {"tecla INS", "volcado filtro.png", "tecla ESC", "SF FILT", "V",
                               "volcado v.png", "tecla ESC", "Q", "volcado maquina.png"});
    const Ejecucion e = ejecuta(pasos);
    ASSERT_EQ(e.codigo, 0) << e.errores;

    const int h = altoTexto("T");
    // On entry: DEFAULT and 120 in the panel, cycles 0 to 24 in 23-pixel cells.
    const Pagina entrada = volcado("entrada");
    ASSERT_EQ(entrada.size(), 640u * 480u);
    EXPECT_TRUE(textoEn(entrada, 568, 421, "DEFAULT"));
    EXPECT_TRUE(textoEn(entrada, 592, 451, "120"));
    EXPECT_TRUE(textoEn(entrada, 604, 436, "20"));
    EXPECT_TRUE(textoEn(entrada, 50, 149 - h - 1, "T0"));
    EXPECT_TRUE(textoEn(entrada, 50 + 23 * 24, 149 - h - 1, "T24"));
    EXPECT_TRUE(textoEn(volcado("derecha"), 50, 149 - h - 1, "T20"));
    EXPECT_TRUE(textoEn(volcado("derecha"), 50 + 23 * 24, 149 - h - 1, "T44"));

    // Zoomed to cycles 23 to 25 in 75-pixel cells from x 232: the grid and labels there alone,
    // the step cut to 3, and no value in the bus row (the transfer of cycles 21 and 22 ends at
    // the first column).
    const Pagina zoom = volcado("zoom");
    auto pixel = [](const Pagina& p, int x, int y) { return p[y * 640 + x]; };
    for (int y = 0; y <= 398; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool rejilla = (y == 174 || y == 222 || y == 270) && x >= 232 && x <= 456;
            if (rejilla)
                EXPECT_EQ(pixel(zoom, x, y), 8) << x << "," << y;
            else if (pixel(zoom, x, y) == 8)
                ADD_FAILURE() << "grid at " << x << "," << y;
        }
    EXPECT_TRUE(textoEn(zoom, 232, 149 - h - 1, "T23"));
    EXPECT_TRUE(textoEn(zoom, 307, 149 - h - 1, "T24"));
    EXPECT_TRUE(textoEn(zoom, 382, 149 - h - 1, "T25"));
    EXPECT_TRUE(textoEn(zoom, 604, 436, "3"));
    // Inside the bus row, between its two traces, off its idle line (y 203) and away from the
    // slopes of cycles 23 and 25.
    int valor = 0;
    for (int y = 187; y <= 219; ++y)
        for (int x = 251; x <= 456; ++x)
            if ((x < 382 || x > 400) && y != 203 && pixel(zoom, x, y) == 15) ++valor;
    EXPECT_EQ(valor, 0);

    // Del: cycles 23 to 47 from x 50 to 624.
    const Pagina supr = volcado("supr");
    EXPECT_TRUE(textoEn(supr, 50, 149 - h - 1, "T23"));
    EXPECT_TRUE(textoEn(supr, 50 + 23 * 24, 149 - h - 1, "T47"));
    EXPECT_EQ(pixel(supr, 50, 174), 8);
    EXPECT_EQ(pixel(supr, 624, 174), 8);
    EXPECT_NE(pixel(supr, 625, 174), 8);

    // The filter editor: |RD chosen, written in the lower half; then saved and shown alone.
    EXPECT_TRUE(textoEn(volcado("filtro"), 134, 375, "|RD"));
    EXPECT_EQ(octetosHex(fichero("FILT.FIL"), 0, 11), "00 00 00 04 00 00 00 00 00 00 00");
    const Pagina v = volcado("v");
    EXPECT_EQ(pixel(v, 300, 198), 8);
    EXPECT_EQ(pixel(v, 300, 246), 8);
    EXPECT_NE(pixel(v, 300, 174), 8);

    // Q: the machine, its status panel and the command line's band are back as they were.
    const Pagina antes = volcado("antes");
    const Pagina maquina = volcado("maquina");
    EXPECT_TRUE(iguales(antes, maquina, Zona{0, 0, 639, 398}));
    EXPECT_TRUE(iguales(antes, maquina, Zona{510, 415, 639, 479}));
    EXPECT_TRUE(iguales(antes, maquina, Zona{0, 469, 639, 479}));
}

TEST_F(AnalizadorE2e, DisparoEditadoGuardadoYUsado) {
    std::vector<std::string> pasos = {"A", "volcado vacio.png", "D 5", "tecla DERECHA", "tecla DERECHA"};
    repite(pasos, "ABAJO", 7);
    pasos.insert(pasos.end(), {"tecla INS", "5A", "volcado disparo.png", "tecla ESC", "SD TRIG", "Q"});
    const Ejecucion e = ejecuta(pasos);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    // No file: an empty name and 0 cycles in the panel.
    const Pagina vacio = volcado("vacio");
    ASSERT_EQ(vacio.size(), 640u * 480u);
    EXPECT_TRUE(textoEn(vacio, 592, 451, "0"));
    int nombre = 0;
    for (int y = 422; y <= 432; ++y)
        for (int x = 565; x <= 618; ++x)
            if (vacio[y * 640 + x] == 15) ++nombre;
    EXPECT_EQ(nombre, 0);
    // 5Ah on the data bus: B_DAT0 inactive (red), B_DAT1 active (white), the bus line white.
    const Pagina disparo = volcado("disparo");
    EXPECT_TRUE(textoEn(disparo, 71, 354, "B_DAT0", 12));
    EXPECT_TRUE(textoEn(disparo, 71, 375, "B_DAT1", 15));
    EXPECT_TRUE(textoEn(disparo, 134, 354, "B_DATOS", 15));
    const std::string dsp = fichero("TRIG.DSP");
    EXPECT_EQ(dsp, std::string(16, 'X') + "01011010" + "X1" + std::string(62, 'X') + entero(5));

    // A second tavix in the folder loads the trigger and records a fast run under it.
    const Ejecucion otra = ejecuta({"A", "LD TRIG", "Q", "+", "L PROG", "S+D", "volcado armado.png", "G",
                                    "volcado disparado.png", "S-", "volcado fin.png"});
    ASSERT_EQ(otra.codigo, 0) << otra.errores;
    const Pagina armado = volcado("armado");
    EXPECT_EQ(armado[426 * 640 + 540], 8);
    EXPECT_NE(armado[429 * 640 + 543], 10);
    const Pagina disparado = volcado("disparado");
    EXPECT_EQ(disparado[429 * 640 + 543], 10);
    EXPECT_EQ(disparado[429 * 640 + 597], 10);
    const Pagina fin = volcado("fin");
    EXPECT_EQ(fin[429 * 640 + 543], 1);
    EXPECT_EQ(fin[429 * 640 + 597], 1);
    const std::string cro = fichero("DEFAULT.CRO");
    ASSERT_EQ(cro.size(), 345u);
    EXPECT_EQ(octetosHex(cro, 11, 4), "1E 00 00 00");
    // The trigger matched at sample 24, the first with 5Ah on the data bus and the bus set, and
    // five samples follow it.
    EXPECT_EQ(octetosHex(cro, 15 + 11 * 24, 11), "04 20 5A 07 00 00 00 00 00 00 10");
    for (int i = 0; i < 24; ++i) {
        const std::size_t m = 15 + 11 * static_cast<std::size_t>(i);
        EXPECT_FALSE(cro[m + 2] == 0x5A && (cro[m + 3] & 0x02) != 0) << i;
    }

    // The same run recorded without a trigger begins with those 30 samples.
    fs::remove(carpeta / "DEFAULT.CRO");
    const Ejecucion libre = ejecuta({"+", "L PROG", "S+", "G", "S-"});
    ASSERT_EQ(libre.codigo, 0) << libre.errores;
    const std::string todo = fichero("DEFAULT.CRO");
    ASSERT_GT(todo.size(), 345u);
    EXPECT_EQ(todo.substr(15, 330), cro.substr(15, 330));
}

} // namespace
