/*
 * Checks how a command line is taken in, judged and cut into fields. Text enters from a stream or
 * from joined program arguments; the analysis then removes blanks in place and answers with a
 * code, and the fields are read one after another from the compacted text. The field tests
 * therefore run the analysis first. Fixed limits on line and field length are tested with text
 * that overruns them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "montador/LineaOrden.h"

using vorlen::LineaOrden;

namespace {

// Puts a line into the checker as if it had been typed at a prompt.
void asigna(LineaOrden& linea, const std::string& texto) {
    // The line feed keeps the buffer non-empty even for the empty text, so that case is read as a
    // blank line and not as an end of file.
    std::string tecleado = texto + "\n";
    // The stream reads from the string's own storage, so the string must outlive it.
    std::FILE* f = ::fmemopen(tecleado.data(), tecleado.size(), "r");
    linea.leeLineaConsola(f);
    std::fclose(f);
}

// The answer is 1 for an empty line, otherwise 2 plus the number of separators; 0 refuses the line
// and leaves its text empty.
struct CasoAnalisis {
    const char* linea;
    int respuesta;
    const char* compactada;
};

} // namespace

// Every line of the checker's result table, and the blank rules around names.
TEST(LineaOrden, AnalizaLineaRespondeYCompacta) {
    // Blanks go at the ends and beside a separator, but one between two names refuses the line: "A
    // ,B" becomes "A,B", "A B" gives 0. A control character such as 01h is no blank and stays.
    const CasoAnalisis casos[] = {
        {"", 1, ""},
        {"A", 2, "A"},
        {"A,", 3, "A,"},
        {"A;", 3, "A;"},
        {"A,B", 3, "A,B"},
        {",B", 3, ",B"},
        {",", 3, ","},
        {";", 3, ";"},
        {"A,B,C", 4, "A,B,C"},
        {"A,B;", 4, "A,B;"},
        {"A,,", 4, "A,,"},
        {"A B", 0, ""},
        {"A;B", 0, ""},
        {";;", 0, ""},
        {"A, B", 3, "A,B"},
        {"A ,B", 3, "A,B"},
        {" \tPROG\t ; ", 3, "PROG;"},
        {"PROG,OUT;", 4, "PROG,OUT;"},
        {"A B,", 0, ""},
        {"A\x01"
         "B",
         2,
         "A\x01"
         "B"},
        {"PROG,OUT.BIN", 3, "PROG,OUT.BIN"},
    };
    for (const auto& c : casos) {
        LineaOrden linea;
        asigna(linea, c.linea);
        EXPECT_EQ(linea.analizaLinea(), c.respuesta) << '"' << c.linea << '"';
        EXPECT_STREQ(linea.texto(), c.compactada) << '"' << c.linea << '"';
    }
}

TEST(LineaOrden, LeeCampoPorCampo) {
    struct Caso {
        const char* linea;
        std::vector<std::pair<int, std::string>> campos;
    };
    // 2 is a field with text, 1 an empty field and 0 the end. In "A,," the second comma closes the
    // empty field, and nothing follows it.
    const Caso casos[] = {
        {"A,B", {{2, "A"}, {2, "B"}, {0, ""}}},
        // The ';' is not consumed: it reads as an empty field again and again.
        {"A;", {{2, "A"}, {1, ""}, {1, ""}}},
        {",B", {{1, ""}, {2, "B"}, {0, ""}}},
        {"A,,", {{2, "A"}, {1, ""}, {0, ""}}},
        {"", {{0, ""}}},
    };
    for (const auto& c : casos) {
        LineaOrden linea;
        asigna(linea, c.linea);
        linea.analizaLinea();
        for (const auto& [respuesta, texto] : c.campos) {
            char campo[LineaOrden::LONGITUD_CAMPO + 1];
            EXPECT_EQ(linea.leeCampo(campo), respuesta) << c.linea;
            EXPECT_EQ(std::string(campo), texto) << c.linea;
        }
    }
}

TEST(LineaOrden, CampoLargoGuardaOchentaYCincoYSaltaElResto) {
    LineaOrden linea;
    // The analysis does not limit the field. Reading it keeps 85 of the 100 letters and skips 15
    // and the comma, so the next call starts at Y.
    asigna(linea, std::string(100, 'X') + ",Y");
    ASSERT_EQ(linea.analizaLinea(), 3);
    char campo[LineaOrden::LONGITUD_CAMPO + 1];
    EXPECT_EQ(linea.leeCampo(campo), 2);
    EXPECT_EQ(std::string(campo), std::string(85, 'X'));
    EXPECT_EQ(linea.leeCampo(campo), 2);
    EXPECT_STREQ(campo, "Y");
}

TEST(LineaOrden, UneArgumentosConUnBlancoYCortaEnCiento20) {
    LineaOrden linea;
    const char* argv[] = {"vorlen", "PROG", ",", "OUT"};
    // The program's own name is left out, and a blank follows each argument, the last one too.
    linea.uneArgumentos(4, argv);
    EXPECT_STREQ(linea.texto(), "PROG , OUT ");

    const std::string largo(130, 'L');
    const char* argvLargo[] = {"vorlen", largo.c_str(), "X"};
    linea.uneArgumentos(3, argvLargo);
    EXPECT_EQ(std::string(linea.texto()), std::string(120, 'L'));
}

TEST(LineaOrden, LeeLineaConsola) {
    std::string entrada = "PROG;\r\n" + std::string(130, 'Z') + "\nA\rB\nULTIMA";
    std::FILE* f = ::fmemopen(entrada.data(), entrada.size(), "r");
    LineaOrden linea;
    ASSERT_TRUE(linea.leeLineaConsola(f));
    EXPECT_STREQ(linea.texto(), "PROG;");
    // The 10 characters past the limit are thrown away with their line feed; otherwise they would
    // come back as the next line.
    ASSERT_TRUE(linea.leeLineaConsola(f));
    EXPECT_EQ(std::string(linea.texto()), std::string(120, 'Z'));
    ASSERT_TRUE(linea.leeLineaConsola(f));
    EXPECT_STREQ(linea.texto(), "A\rB"); // only a CR just before the line feed is dropped
    ASSERT_TRUE(linea.leeLineaConsola(f));
    EXPECT_STREQ(linea.texto(), "ULTIMA"); // a last line without its line feed
    EXPECT_FALSE(linea.leeLineaConsola(f));
    EXPECT_STREQ(linea.texto(), "");
    std::fclose(f);
}
