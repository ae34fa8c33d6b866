/*
 * Checks how file names are examined and how an object file is converted into an executable one.
 * The object is hexadecimal text whose records hold address, check byte, count and bytes; the
 * output is a title, an empty line and one line per record. Streams over memory, a failing source
 * and a full device drive the conversion to its different results. The random test builds each
 * object together with its expected output, so the two must follow the same records.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "montador/Montador.h"

using vorlen::Montador;

// Any dot counts, even a final one or one in a folder's name.
TEST(Montador, TieneExtension) {
    EXPECT_EQ(Montador::tieneExtension("PROG"), 0);
    EXPECT_EQ(Montador::tieneExtension("PROG.O"), 1);
    EXPECT_EQ(Montador::tieneExtension("PROG."), 1);
    EXPECT_EQ(Montador::tieneExtension("UNA.CARPETA/PROG"), 1);
}

TEST(Montador, ExtraeNombreBase) {
    // The base stops at the first dot and keeps 8 characters, so PROGRAMA1 loses its 1. A colon or
    // a backslash starts it again but a slash does not, which is why "./PROG.O" gives an empty
    // base.
    const std::pair<const char*, const char*> casos[] = {
        {"PROG.O", "PROG"}, {"PROGRAMA1.O", "PROGRAMA"}, {"C:\\SRC\\PROGRAMA1.O", "PROGRAMA"},
        {"A:B.O", "B"},     {"SUB/PROG.O", "SUB/PROG"},  {"./PROG.O", ""},
        {"X\\.O", ""},      {"ABCDEFGHIJKL:MN.O", "MN"}, // a separator after the cut still restarts the base
        {"prog.o", "prog"},
    };
    for (const auto& [nombre, base] : casos) {
        Montador montador(stdin, stdout, stderr);
        montador.extraeNombreBase(nombre);
        EXPECT_STREQ(montador.base(), base) << nombre;
    }
}

namespace {

// A stream whose reads give some bytes and then fail.
struct FuenteQueFalla {
    std::string datos;
    std::size_t posicion = 0;
};

std::FILE* abreFuenteQueFalla(FuenteQueFalla& fuente) {
    // No close function is set, so closing the stream leaves the source to its owner, which must
    // outlive the stream.
    cookie_io_functions_t funciones = {};
    funciones.read = [](void* c, char* buf, std::size_t n) -> ssize_t {
        auto* f = static_cast<FuenteQueFalla*>(c);
        // For a stream of this kind -1 is a read error; 0 would mean end of file.
        if (f->posicion >= f->datos.size()) return -1;
        const std::size_t k = std::min(n, f->datos.size() - f->posicion);
        std::memcpy(buf, f->datos.data() + f->posicion, k);
        f->posicion += k;
        return static_cast<ssize_t>(k);
    };
    return ::fopencookie(&fuente, "r", funciones);
}

std::string convierte(const std::string& objeto, Montador::Conversion& resultado) {
    std::string copia = objeto;
    std::FILE* entrada = ::fmemopen(copia.data(), copia.size(), "rb");
    // fmemopen may refuse a size of zero, while /dev/null gives end of file at once.
    if (copia.empty()) entrada = ::fopen("/dev/null", "rb");
    char* buffer = nullptr;
    std::size_t longitud = 0;
    std::FILE* salida = ::open_memstream(&buffer, &longitud);
    resultado = Montador::convierteObjeto(salida, entrada);
    // The buffer and its length are only dependable once the memory stream is closed or flushed,
    // so this comes before the string is built.
    std::fclose(salida);
    std::fclose(entrada);
    std::string s(buffer, longitud);
    std::free(buffer);
    return s;
}

} // namespace

// A read error is a failure, not an end of file: neither at the start nor after
// a sound record.
TEST(Montador, ErrorDeLecturaNoEsFinDeFichero) {
    // The sound record has check byte 5A = 12 xor 34 xor 7C. In the last text the failure comes
    // inside a record and must still be reported as a read error.
    for (const char* datos : {"", "0100 5A 03 12 34 7C\n", "0100 5A 03"}) {
        FuenteQueFalla fuente{datos};
        std::FILE* objeto = abreFuenteQueFalla(fuente);
        std::FILE* ejecutable = ::fopen("/dev/null", "wb");
        EXPECT_EQ(Montador::convierteObjeto(ejecutable, objeto), Montador::ERROR_LECTURA) << datos;
        std::fclose(ejecutable);
        std::fclose(objeto);
    }
}

TEST(Montador, ErrorDeEscritura) {
    // This device opens normally and refuses the data. So short an output fits in the stream's
    // buffer, so the error is seen only if the conversion flushes before it returns.
    std::FILE* lleno = ::fopen("/dev/full", "wb");
    ASSERT_NE(lleno, nullptr);
    std::string objeto = "0100 5A 03 12 34 7C";
    std::FILE* entrada = ::fmemopen(objeto.data(), objeto.size(), "rb");
    EXPECT_EQ(Montador::convierteObjeto(lleno, entrada), Montador::ERROR_ESCRITURA);
    std::fclose(entrada);
    std::fclose(lleno);
}

// Random sound objects in every spelling the grammar allows: upper and lower
// case, short fields before a separator, full-width fields abutting, any white
// space, a final 1Ah with junk after it. Each must give exactly the lines of its
// records.
TEST(Montador, ObjetosAleatoriosDanSusRegistros) {
    // The fixed seed gives the same objects on every run, so a failure can be repeated.
    std::mt19937 azar(20240517);
    auto uno = [&](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
    const char* blancos[] = {" ", "\t", "\n", "\r\n", "\r", "  \t\n "};
    for (int prueba = 0; prueba < 300; ++prueba) {
        std::string objeto, esperado = "Fichero Ejecutable!!\r\n\r\n";
        auto campo = [&](unsigned valor, int ancho) {
            char texto[8];
            std::snprintf(texto, sizeof texto, uno(2) ? "%0*X" : "%0*x", ancho, valor);
            const bool separado = uno(2);
            std::string t = texto;
            if (separado) {
                // Leading zeros may go only when a blank ends the field: 0Ah can be "A " but must
                // be "0A" when the next field abuts. One digit always stays.
                while (t.size() > 1 && t[0] == '0' && uno(2))
                    t.erase(0, 1);
                t += blancos[uno(6)];
            }
            objeto += t;
        };
        if (uno(2)) objeto += blancos[uno(6)];
        const int registros = uno(6);
        for (int r = 0; r < registros; ++r) {
            // Addresses 0 and FFFFh and counts 0 and 255 are drawn more often than chance would
            // give, to reach the limits.
            const unsigned direccion =
                uno(3) == 0 ? (uno(2) ? 0u : 0xFFFFu) : static_cast<unsigned>(uno(0x10000));
            const unsigned cuenta = uno(4) == 0 ? (uno(2) ? 0u : 255u) : static_cast<unsigned>(uno(20));
            std::vector<unsigned> octetos(cuenta);
            unsigned suma = 0;
            // The check byte is the exclusive or of the data bytes alone, so a record without
            // bytes has 00.
            for (auto& o : octetos)
                suma ^= (o = static_cast<unsigned>(uno(256)));
            campo(direccion, 4);
            campo(suma, 2);
            campo(cuenta, 2);
            for (unsigned o : octetos)
                campo(o, 2);
            char linea[16];
            // The output puts the count before the check byte, the reverse of the object, and in
            // upper case whatever the object used.
            std::snprintf(linea, sizeof linea, "%04X%02X%02X", direccion, cuenta, suma);
            esperado += linea;
            for (unsigned o : octetos) {
                std::snprintf(linea, sizeof linea, "%02X", o);
                esperado += linea;
            }
            esperado += "\r\n";
            // A record may abut the next one: its last field is at full width then.
            if (uno(2)) objeto += blancos[uno(6)];
        }
        if (uno(3) == 0) objeto += std::string("\x1A") + "junk 0100";
        Montador::Conversion resultado;
        const std::string ejecutable = convierte(objeto, resultado);
        ASSERT_EQ(resultado, Montador::CONVERSION_CORRECTA) << objeto;
        ASSERT_EQ(ejecutable, esperado) << objeto;
    }
}
