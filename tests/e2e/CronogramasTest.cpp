// Timing diagrams through the real binary: the live diagram of a short program on the CPU screen,
// the stored diagrams of -C and of S+ ... S-, and paging the signals during a run.
//
// PROG (at 2000h): MOV BX,1000h; MOV AL,5Ah; MOV [BX],AL; INC BX; MOV AL,A5h; MOV [BX],AL; INT 0.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "PaginaPng.h"
#include "ProgramaPrueba.h"
#include "PruebaTavix.h"
#include "TextoPagina.h"
#include "apoyo/SondasPagina.h"
#include "kit/Kit.h"

namespace {

using namespace arranque;

using Pagina = std::vector<uint8_t>;

class Cronogramas : public PruebaTavix {
  protected:
    void SetUp() override {
        PruebaTavix::SetUp();
        std::ofstream(carpeta / "PROG.EJE", std::ios::binary) << programaPrueba::PROG_EJE;
    }

    // The title dismissed, then each line typed, entered and waited for; a line that starts
    // with "volcado" is a page dump at that point. `despues` is script run after them.
    Ejecucion ejecuta(const std::vector<std::string>& ordenes, const std::string& despues = "") {
        std::string guion;
        for (const std::string& o : ordenes)
            guion +=
                o.rfind("volcado", 0) == 0 ? o + "\n" : "teclas \"" + o + "\"\ntecla INTRO\ninactivo 60000\n";
        return PruebaTavix::ejecuta(guion + despues);
    }

    static int entero(const std::string& d, std::size_t en) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(d[en + i])) << (8 * i);
        return static_cast<int>(v);
    }

    static bool textoEn(const Pagina& p, int x, int y, const char* texto) {
        return textoPagina::textoEn(p, x, y, texto);
    }
    static int altoTexto(const char* t) { return textoPagina::altoTexto(t); }
    static int anchoTexto(const char* t) { return textoPagina::anchoTexto(t); }
};

TEST_F(Cronogramas, DiagramaDeLaCpuYSuFichero) {
    const Ejecucion e = ejecuta({"V 31", "+C", "L PROG", "T 3", "volcado diagrama.png", "-C"});
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina p = volcado("diagrama");
    ASSERT_EQ(p.size(), 640u * 480u);
    auto pixel = [&](int x, int y) { return p[y * 640 + x]; };
    // Six signals in 23-pixel cells from x 50 to 624; grid rows every 48 pixels from 78 to 366.
    for (int y = 78; y <= 366; y += 48) {
        EXPECT_EQ(pixel(50, y), 8) << y;
        EXPECT_EQ(pixel(624, y), 8) << y;
        EXPECT_NE(pixel(625, y), 8) << y;
    }
    // |RD (row 2, high at 198, low at 221): active in cycle 35, inactive again in cycle 36.
    EXPECT_EQ(pixel(430, 221), 15);
    EXPECT_EQ(pixel(430, 198), 0);
    EXPECT_EQ(pixel(455, 198), 15);
    EXPECT_EQ(pixel(455, 221), 0);
    EXPECT_EQ(pixel(420, 77), 14);
    EXPECT_EQ(pixel(435, 53), 14);
    // The names, the labels of cycles 19 to 43 and the bus values where the layout puts them.
    const int h = altoTexto("T");
    const char* nombres[] = {"B_DIRECC", "B_DATOS", "|RD", "|WR", "M/|IO", "|CS"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(textoEn(p, 1, 78 + 48 * k - 36, nombres[k - 1])) << nombres[k - 1];
    EXPECT_TRUE(textoEn(p, 1, 77 - h, "CLK"));
    for (int c = 19; c <= 43; ++c) {
        const std::string t = "T" + std::to_string(c);
        EXPECT_TRUE(textoEn(p, 50 + 23 * (c - 19), 53 - h - 1, t.c_str())) << t;
    }
    struct Valor {
        int ciclo, fila;
        const char* texto;
    };
    for (const Valor& v :
         {Valor{35, 0, "2006"}, Valor{35, 1, "7"}, Valor{42, 0, "1000"}, Valor{42, 1, "5A"}}) {
        const int yAlto = 48 * (v.fila + 1) + 78 - 1 - 23;
        const int tw = anchoTexto(v.texto);
        const int x0 = 50 + 23 * (v.ciclo - 19);
        const int x = tw >= 18 ? x0 : x0 + 5 + (18 - tw) / 2;
        EXPECT_TRUE(textoEn(p, x, yAlto + (23 - h) / 2, v.texto)) << v.texto;
    }
    EXPECT_TRUE(textoEn(p, 588, 157, "5A"));
    // The instruction box shows the last instruction.
    EXPECT_EQ(pixel(620, 409), 8);
    EXPECT_TRUE(textoEn(p, 540, 403, "MOV [BX],AL"));

    // -C stored the 44 samples.
    const std::string cro = fichero("DEFAULT.CRO");
    ASSERT_EQ(cro.size(), 499u);
    EXPECT_EQ(octetosHex(cro, 0, 11), "00 00 00 3F 00 00 00 00 00 00 00");
    EXPECT_EQ(entero(cro, 11), 44);
    EXPECT_EQ(octetosHex(cro, 15, 11), "00 20 00 01 00 00 00 00 00 00 10");
    EXPECT_EQ(octetosHex(cro, 15 + 22, 11), "00 20 BB 07 00 00 00 00 00 00 00");
}

TEST_F(Cronogramas, SinLaOpcionLaCajaInstNoSePinta) {
    std::ofstream(carpeta / "TAVIX.CNF", std::ios::binary) << '\x14';
    const Ejecucion e = ejecuta({"V 31", "+C", "L PROG", "T 3", "volcado diagrama.png"});
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina p = volcado("diagrama");
    ASSERT_EQ(p.size(), 640u * 480u);
    int pintados = 0;
    for (int y = 404; y <= 414; ++y)
        for (int x = 507; x <= 633; ++x)
            if (p[y * 640 + x] != 0) ++pintados;
    EXPECT_EQ(pintados, 0);
}

TEST_F(Cronogramas, GrabacionEnModoRapido) {
    const Ejecucion e = ejecuta({"+", "L PROG", "S+", "G", "S-", "S- OTRA"});
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const std::string cro = fichero("DEFAULT.CRO");
    ASSERT_EQ(cro.size(), 1599u);
    EXPECT_EQ(octetosHex(cro, 0, 11), "00 00 00 FF FF 00 00 7F 7F 00 1F");
    EXPECT_EQ(entero(cro, 11), 144);
    // Reads (|RD and both buses) and writes (|WR and both buses): address and data of each.
    std::vector<std::string> lecturas, escrituras;
    for (int i = 0; i < 144; ++i) {
        const std::size_t m = 15 + 11 * static_cast<std::size_t>(i);
        char t[16];
        std::snprintf(t, sizeof t, "%02X%02X:%02X", static_cast<unsigned char>(cro[m + 1]),
                      static_cast<unsigned char>(cro[m]), static_cast<unsigned char>(cro[m + 2]));
        if (cro[m + 3] == 0x07) lecturas.emplace_back(t);
        if (cro[m + 3] == 0x0B) escrituras.emplace_back(t);
    }
    EXPECT_EQ(lecturas, (std::vector<std::string>{"2000:BB", "2001:00", "2002:10", "2003:B0", "2004:5A",
                                                  "2005:88", "2006:07", "2007:FF", "2008:C3", "2009:B0",
                                                  "200A:A5", "200B:88", "200C:07", "200D:CD", "200E:00",
                                                  "0000:02", "0001:00", "7FFC:0F", "7FFD:20", "7FFE:00"}));
    EXPECT_EQ(escrituras,
              (std::vector<std::string>{"1000:5A", "1001:A5", "7FFF:02", "7FFE:00", "7FFD:20", "7FFC:0F"}));
    // A second S- has nothing to store: no file.
    EXPECT_FALSE(fs::exists(carpeta / "OTRA.CRO"));
}

TEST_F(Cronogramas, AvPagDuranteLaEjecucion) {
    const Ejecucion e = ejecuta({"P 1", "C 3", "V 25", "+C", "L PROG"},
                                "teclas \"T 3\"\ntecla INTRO\nespera 2000\nvolcado antes.png\ntecla AVPAG\n"
                                "espera 1000\nvolcado despues.png\ninactivo 60000\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    for (const char* nombre : {"antes", "despues"}) {
        const Pagina p = volcado(nombre);
        ASSERT_EQ(p.size(), 640u * 480u) << nombre;
        // Fifteen rows: grid lines every 24 pixels from 23 to 383.
        for (int y = 23; y <= 383; y += 24)
            EXPECT_EQ(p[y * 640 + 300], 8) << nombre << " " << y;
        EXPECT_EQ(p[407 * 640 + 300], 0) << nombre;
        const char* primera = std::string(nombre) == "antes" ? "B_DIRECC" : "HRQ-HOLD";
        EXPECT_TRUE(textoEn(p, 1, 29, primera)) << nombre;
    }
}

} // namespace
