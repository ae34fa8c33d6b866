// The executable and memory-image format on its own: what the writer puts out, byte for byte and
// record by record, and that the reader takes a text the same however it is cut into pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "monitor/FicheroEjecutable.h"

namespace {

// The records of a text (each line after the first two), line ends taken off.
std::vector<std::string> registrosDe(const std::string& texto) {
    std::vector<std::string> v;
    std::size_t inicio = 0;
    int linea = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos);
        if (++linea > 2) v.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    return v;
}

TEST(FicheroEjecutable, EscribeCabeceraVaciaYRegistrosDe35Octetos) {
    std::vector<uint8_t> octetos(36);
    for (std::size_t i = 0; i < octetos.size(); ++i)
        octetos[i] = static_cast<uint8_t>(0xA0 + i);
    const std::string texto = FicheroEjecutable::escribe(0x2000, octetos.data(), octetos.size());
    std::string esperado = "\r\n\r\n20002300";
    for (int i = 0; i < 35; ++i) {
        static const char cifras[] = "0123456789abcdef";
        esperado += cifras[(0xA0 + i) >> 4];
        esperado += cifras[(0xA0 + i) & 0xF];
    }
    // Address, count and check byte in upper case, the bytes in lower case.
    esperado += "\r\n20230100c3\r\n";
    EXPECT_EQ(texto, esperado);
}

TEST(FicheroEjecutable, NumeroDeRegistrosPorTamano) {
    const struct {
        std::size_t octetos, registros, ultimo;
    } casos[] = {{1, 1, 1}, {35, 1, 35}, {36, 2, 1}, {70, 2, 35}, {71, 3, 1}, {0x10000, 1873, 16}};
    std::vector<uint8_t> cero(0x10000);
    for (const auto& c : casos) {
        const std::string texto = FicheroEjecutable::escribe(0, cero.data(), c.octetos);
        const auto registros = registrosDe(texto);
        ASSERT_EQ(registros.size(), c.registros) << c.octetos;
        EXPECT_EQ(FicheroEjecutable::numeroRegistros(c.octetos), c.registros);
        EXPECT_EQ(registros.back().size(), 8 + 2 * c.ultimo) << c.octetos;
    }
    // The whole memory: two header line ends, 1872 lines of 80 bytes and one of 42.
    EXPECT_EQ(FicheroEjecutable::escribe(0, cero.data(), 0x10000).size(), 4u + 1872 * 80 + 42);
}

TEST(FicheroEjecutable, LeeLoMismoEnCualquierTrozo) {
    // A long title, LF and CR LF line ends, and a last line cut after its CR.
    const std::string texto = "Un titulo de mas de veinte caracteres\r\n\r\n"
                              "FFFE0400a1B2c3D4\r\n"
                              "10000000\n"
                              "20000300112233\r";
    FicheroEjecutable entero;
    entero.lee(texto.data(), texto.size());
    ASSERT_TRUE(entero.terminaLectura());
    EXPECT_EQ(entero.registros(), 3u);
    // The record at FFFEh goes on at 0000h.
    const std::pair<uint16_t, uint8_t> cargados[] = {{0xFFFE, 0xA1}, {0xFFFF, 0xB2}, {0x0000, 0xC3},
                                                     {0x0001, 0xD4}, {0x2000, 0x11}, {0x2002, 0x33}};
    for (const auto& [dir, octeto] : cargados) {
        EXPECT_TRUE(entero.escrito(dir));
        EXPECT_EQ(entero.octeto(dir), octeto);
    }
    EXPECT_FALSE(entero.escrito(0x2003));
    EXPECT_FALSE(entero.escrito(0x0002));

    for (std::size_t trozo = 1; trozo <= texto.size(); ++trozo) {
        FicheroEjecutable lector;
        for (std::size_t i = 0; i < texto.size(); i += trozo)
            lector.lee(texto.data() + i, std::min(trozo, texto.size() - i));
        ASSERT_TRUE(lector.terminaLectura()) << trozo;
        for (uint32_t d = 0; d < 0x10000; ++d) {
            const auto dir = static_cast<uint16_t>(d);
            ASSERT_EQ(lector.escrito(dir), entero.escrito(dir)) << trozo << " " << d;
            ASSERT_EQ(lector.octeto(dir), entero.octeto(dir)) << trozo << " " << d;
        }
    }
}

TEST(FicheroEjecutable, LeeLoQueEscribe) {
    std::mt19937 azar(1234);
    std::vector<uint8_t> octetos(0x10000);
    for (auto& o : octetos)
        o = static_cast<uint8_t>(azar());
    const struct {
        uint16_t dir1;
        std::size_t n;
    } rangos[] = {{0, 0x10000}, {0xFFFF, 1}, {0x1234, 71}};
    for (const auto& r : rangos) {
        const std::string texto = FicheroEjecutable::escribe(r.dir1, octetos.data() + r.dir1, r.n);
        FicheroEjecutable lector;
        lector.lee(texto.data(), texto.size());
        ASSERT_TRUE(lector.terminaLectura());
        EXPECT_EQ(lector.registros(), FicheroEjecutable::numeroRegistros(r.n));
        for (uint32_t d = 0; d < 0x10000; ++d) {
            const bool dentro = d >= r.dir1 && d < r.dir1 + r.n;
            ASSERT_EQ(lector.escrito(static_cast<uint16_t>(d)), dentro) << d;
            if (dentro) {
                ASSERT_EQ(lector.octeto(static_cast<uint16_t>(d)), octetos[d]) << d;
            }
        }
    }
}

TEST(FicheroEjecutable, UnTituloLarguisimoSeSaltaEntero) {
    // Also a title that holds what looks like a line end of the old fixed-length skip.
    std::string texto(100000, 'x');
    texto += "\r\n\r\n20000100AA\r\n";
    FicheroEjecutable lector;
    lector.lee(texto.data(), texto.size());
    ASSERT_TRUE(lector.terminaLectura());
    EXPECT_EQ(lector.registros(), 1u);
    EXPECT_EQ(lector.octeto(0x2000), 0xAA);
}

TEST(FicheroEjecutable, UnaLineaLargaSeRechazaSinGuardarla) {
    // A record line past the longest there can be is refused as soon as it is seen.
    FicheroEjecutable lector;
    const std::string cabecera = "\r\n\r\n";
    lector.lee(cabecera.data(), cabecera.size());
    const std::string larga(FicheroEjecutable::LONGITUD_MAXIMA_REGISTRO + 2, '0');
    lector.lee(larga.data(), larga.size());
    EXPECT_TRUE(lector.erroneo());
    EXPECT_FALSE(lector.terminaLectura());
    // The longest record there is, 255 bytes, is read.
    FicheroEjecutable otro;
    const std::string maximo = cabecera + "1000FF00" + std::string(2 * 255, 'E') + "\r\n";
    otro.lee(maximo.data(), maximo.size());
    ASSERT_TRUE(otro.terminaLectura());
    EXPECT_TRUE(otro.escrito(0x10FE));
    EXPECT_FALSE(otro.escrito(0x10FF));
}

} // namespace
