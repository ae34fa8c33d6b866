#include <gtest/gtest.h>

#include "montador/RutaObjeto.h"

using vorlen::RutaObjeto;

TEST(RutaObjeto, IgualesSinCaso) {
    const struct {
        const char *a, *b;
        bool iguales;
    } casos[] = {
        {"PROG.O", "prog.o", true},
        {"PROG.O", "Prog.O", true},
        {"PROG.O", "PROG.", false},
        {"PROG.O", "PROG.O ", false},
        {"CAF\xC3\x89.O", "caf\xC3\xA9.o", true}, // É and é
        {"\xC3\x97", "\xC3\xB7", false},          // × and ÷ are not letters
        {"\xC3\x9E", "\xC3\xBE", true},           // Þ and þ
        {"A\xC3", "a\xC3", true},                 // a cut sequence is its byte
        {"[", "{", false},
        {"@", "`", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RutaObjeto::igualesSinCaso(c.a, c.b), c.iguales) << c.a << " / " << c.b;
}
