// UTF-8 to ISO-8859-1 conversion of drawn texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "kit/Kit.h"

namespace {

struct CasoConversion {
    const char* texto;
    std::optional<std::string> latin1;
};

TEST(ConversorLatin1, TablaDeTextos) {
    const std::vector<CasoConversion> casos = {
        {"¡¡Error!!: Espacio de almacenamiento agotado.", "\xA1\xA1"
                                                          "Error!!: Espacio de almacenamiento agotado."},
        {"año", "a\xF1o"},
        {"1º", "1\xBA"},
        {"Dirección", "Direcci\xF3n"},
        {"ÿ", "\xFF"},
        {"abc", "abc"},
        {"", ""},
        {"a\xC3", "a"},             // incomplete final sequence dropped
        {"a\xE2\x82", "a"},         //
        {"\xF1", ""},               // a lone Latin-1 ñ looks like the start of a sequence
        {"\xFF", std::nullopt},     // never valid in UTF-8
        {"\xC3\x28", std::nullopt}, // bad continuation byte
        {"a\xF1o", std::nullopt},   // Latin-1 typed in, not UTF-8
        {"€", std::nullopt},        // not in Latin-1
        {"→", std::nullopt},        //
    };
    for (const CasoConversion& c : casos) {
        SCOPED_TRACE(c.texto);
        char* r = bgi::convierteALatin1(c.texto);
        if (!c.latin1) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        const std::size_t n = c.latin1->size();
        EXPECT_EQ(std::string(r), *c.latin1);
        // Four zero bytes end the text.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(r[n + i], 0);
        std::free(r);
    }
    EXPECT_EQ(bgi::convierteALatin1(nullptr), nullptr);
}

TEST(ConversorLatin1, TextoLargo) {
    std::string largo;
    std::string esperado;
    for (int i = 0; i < 5000; ++i) {
        largo += "ñA";
        esperado += "\xF1"
                    "A";
    }
    char* r = bgi::convierteALatin1(largo.c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r), esperado);
    std::free(r);
}

} // namespace
