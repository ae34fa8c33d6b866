// The L and S commands as the monitor calls them, with the rest of the line: the files L takes and
// those it refuses, each with its console line and the memory it leaves; the name forms of both;
// the ranges and argument errors of S; and a whole memory saved and loaded back.
#include "FicheroEjecutablePrueba.h"

#include <random>

namespace {

using namespace prueba;

// ZOMERI's 24 bytes at 2000h, as the linker writes them (the exclusive or of the bytes as check
// byte) and as S would (check byte 00, data in lower case).
const uint8_t zomeri[] = {0xFA, 0xBC, 0x00, 0x80, 0xBB, 0x00, 0x10, 0xB0, 0x00, 0xB1, 0x0A, 0x80,
                          0xC0, 0x03, 0x88, 0x07, 0xFF, 0xC3, 0xFE, 0xC9, 0x75, 0xF5, 0xCD, 0x00};
// The third line is one record: address 2000, count 18h (24 bytes), check EC, then two digits for
// each byte. EC is the exclusive or of the 24 data bytes alone, without address or count.
const char* const zomeriMontador =
    "Fichero Ejecutable!!\r\n\r\n200018ECFABC0080BB0010B000B10A80C0038807FFC3FEC975F5CD00\r\n";
const char* const zomeriSalvado = "\r\n\r\n20001800fabc0080bb0010b000b10a80c0038807ffc3fec975f5cd00\r\n";

using Cambios = std::vector<std::pair<uint16_t, uint8_t>>;

// The bytes as address and value pairs, the form in which the load cases state what memory must
// gain.
Cambios cambiosZomeri() {
    Cambios c;
    for (std::size_t i = 0; i < sizeof zomeri; ++i)
        c.push_back({static_cast<uint16_t>(0x2000 + i), zomeri[i]});
    return c;
}

// Neither class adds anything to the base; they give the tests of each command a suite name of
// their own.
class ComandoL : public CarpetaDeTrabajo {};
class ComandoS : public CarpetaDeTrabajo {};

// A refused file must leave memory untouched even when a good record comes before the bad one:
// with 30000100EE followed by a short record, 3000h keeps its old value. A loader that stored each
// record as it read it would fail here.
TEST_F(ComandoL, FicherosBuenosYErroneos) {
    const std::string erroneo = "El fichero contiene datos erróneos.";
    const struct Caso {
        const char* que;
        std::string contenido;
        std::string mensaje;
        Cambios cambios; // on top of memory as it was before; none when refused
    } casos[] = {
        {"del montador, con su byte de comprobación", zomeriMontador, "", cambiosZomeri()},
        {"los mismos registros con comprobación 00", zomeriSalvado, "", cambiosZomeri()},
        {"solo LF", "T\n\n20000200ABCD\n", "", {{0x2000, 0xAB}, {0x2001, 0xCD}}},
        {"sin fin de la última línea", "\r\n\r\n20000200abcd", "", {{0x2000, 0xAB}, {0x2001, 0xCD}}},
        {"la última línea cortada tras su CR",
         "\r\n\r\n20000200abcd\r",
         "",
         {{0x2000, 0xAB}, {0x2001, 0xCD}}},
        {"dirección en minúsculas", "\r\n\r\nab0001007e\r\n", "", {{0xAB00, 0x7E}}},
        {"un registro vacío no carga nada",
         "\r\n\r\n20000400fabc0080\r\n21000000\r\n",
         "",
         {{0x2000, 0xFA}, {0x2001, 0xBC}, {0x2002, 0x00}, {0x2003, 0x80}}},
        {"solo la cabecera", "Fichero Ejecutable!!\r\n\r\n", "", {}},
        {"un título largo se salta entero",
         std::string(300, 'T') + "\r\n\r\n30000100EE\r\n",
         "",
         {{0x3000, 0xEE}}},
        {"líneas vacías al final", "\r\n\r\n30000100EE\r\n\r\n\n\r\n", "", {{0x3000, 0xEE}}},
        {"la dirección sigue en 0000h tras FFFFh",
         "\r\n\r\nFFFF0300112233\r\n",
         "",
         {{0xFFFF, 0x11}, {0x0000, 0x22}, {0x0001, 0x33}}},
        {"un registro posterior escribe encima",
         "\r\n\r\n4000020011AA\r\n40010100BB\r\n",
         "",
         {{0x4000, 0x11}, {0x4001, 0xBB}}},

        {"blancos en el registro", "\r\n\r\n2000 03 00 11 22 33\r\n", erroneo, {}},
        {"faltan datos", "\r\n\r\n200003001122\r\n", erroneo, {}},
        {"sobran datos", "\r\n\r\n20000300112233FF\r\n", erroneo, {}},
        {"una cifra que no es hexadecimal", "\r\n\r\n20G0030011 2233\r\n", erroneo, {}},
        {"un blanco tras los datos", "\r\n\r\n20000100AA \r\n", erroneo, {}},
        {"otro formato de registros", "\r\n\r\n:03200000112233D8\r\n", erroneo, {}},
        {"un registro cortado al final", "\r\n\r\n30000100EE\r\n2000030011", erroneo, {}},
        {"una dirección cortada al final", "\r\n\r\n30000100EE\r\n20", erroneo, {}},
        {"un registro bueno y después uno malo", "\r\n\r\n30000100EE\r\n2000030011\r\n", erroneo, {}},
        {"un registro en la línea 2", "\r\n20000100AA\r\n30000100EE\r\n", erroneo, {}},
        {"una línea vacía entre registros", "\r\n\r\n30000100EE\r\n\r\n20000100AA\r\n", erroneo, {}},
        {"una línea demasiado larga", "\r\n\r\n" + std::string(1000, '0') + "\r\n", erroneo, {}},
        {"bytes binarios", std::string("\r\n\r\n2000\0\0\0\0\r\n", 12), erroneo, {}},
        {"vacío", "", erroneo, {}},
        {"un título sin fin de línea", "Fichero Ejecutable!!", erroneo, {}},
    };
    for (const Caso& c : casos) {
        escribeFichero("PRUEBA.EJE", c.contenido);
        // Taken afresh for each case, because memory keeps what the earlier cases loaded.
        std::vector<uint8_t> esperada = copiaMemoria();
        // A refused case has an empty list, so the expected memory is then exactly the copy taken
        // before the load.
        for (const auto& [dir, octeto] : c.cambios)
            esperada[dir] = octeto;
        EXPECT_EQ(carga(" PRUEBA"), c.mensaje) << c.que;
        const std::vector<uint8_t> despues = copiaMemoria();
        // Compared inside EXPECT_TRUE so that a failure prints the text from diferencias instead
        // of two dumps of the whole memory.
        EXPECT_TRUE(despues == esperada) << c.que << ":" << diferencias(despues, esperada);
    }
}

TEST_F(ComandoL, RepintaLaVentanaDeMemoria) {
    escribeFichero("ZOMERI.EJE", zomeriMontador);
    memoria.fijaBloque1(0x2000);
    EXPECT_EQ(carga(" ZOMERI"), "");
    EXPECT_EQ(memoria.repinta1(), 0);
    EXPECT_STREQ(memoria.fila(Memoria::FILA_CENTRO_BLOQUE1).etiqueta().texto(), "2000 FA");
    // Each row is one address, so four rows below the centre is 2004h, which holds the fifth byte
    // of the program, BB.
    EXPECT_STREQ(memoria.fila(Memoria::FILA_CENTRO_BLOQUE1 + 4).etiqueta().texto(), "2004 BB");
    // The window's address stays where it was.
    EXPECT_EQ(memoria.direccionBloque1(), 0x2000);
}

// Each file puts a different byte at 2000h, so the byte found there tells which one was opened: E1
// for PROG.EJE, A1 for PROG.MEM, B1 for MI PROG.EJE. A name without an extension must pick the
// EJE.
TEST_F(ComandoL, FormasDelNombre) {
    escribeFichero("PROG.EJE", "\r\n\r\n20000100E1\r\n");
    escribeFichero("PROG.MEM", "\r\n\r\n20000100A1\r\n");
    escribeFichero("MI PROG.EJE", "\r\n\r\n20000100B1\r\n");
    const struct {
        const char* resto;
        const char* mensaje;
        int octeto; // at 2000h afterwards, -1: as it was
    } casos[] = {
        {"", "Falta el nombre del fichero.", -1},
        {" ,  ,", "Falta el nombre del fichero.", -1},
        {" PROG.TXT", "Nombre de fichero erroneo.", -1},
        {" PROG.EJEX", "Nombre de fichero erroneo.", -1},
        {" PROG.", "Nombre de fichero erroneo.", -1},
        {" A.B.EJE", "Nombre de fichero erroneo.", -1},
        {" .EJE", "Falta el nombre del fichero.", -1},
        {" NOHAY", "El fichero no se puede abrir.", -1},
        {" NOHAY.MEM", "El fichero no se puede abrir.", -1},
        {" PROG", "", 0xE1},
        {" PROG.MEM", "", 0xA1},
        {",PROG.EJE", "", 0xE1},
        {"PROG.MEM", "", 0xA1}, // "LPROG.MEM" as typed
        {" MI PROG", "", 0xB1}, // blanks belong to the name
    };
    for (const auto& c : casos) {
        // 55h is in none of the three files, so finding it afterwards proves that nothing was
        // loaded.
        memoria.octeto(0x2000) = 0x55;
        EXPECT_EQ(carga(c.resto), c.mensaje) << c.resto;
        EXPECT_EQ(memoria.octeto(0x2000), c.octeto < 0 ? 0x55 : c.octeto) << c.resto;
    }
}

// A record holds at most 35 bytes and both ends of the range are included. 2000 to 2045 is 70
// bytes, two full records; 2046 adds one byte and so a third record with a count of 1. With one
// address the range runs to FFFFh, so FFFE gives 2 bytes.
TEST_F(ComandoS, RangosYRegistros) {
    // Seven is odd, so the low byte of the product differs at each of these 256 addresses and a
    // shifted range would show in the data.
    for (uint32_t d = 0x2000; d < 0x2100; ++d)
        memoria.octeto(d) = static_cast<uint8_t>(d * 7);
    const struct {
        const char* resto;
        const char* fichero;
        std::size_t registros, ultimo; // records written and the count of the last one
        uint16_t primera;
    } casos[] = {
        {" UNO 2005 2005", "UNO.MEM", 1, 1, 0x2005},
        {" DOS 2000 2045", "DOS.MEM", 2, 35, 0x2000},
        {" TRES,2000,2046", "TRES.MEM", 3, 1, 0x2000},
        {" BORDE 2000 2022", "BORDE.MEM", 1, 35, 0x2000},
        {" HASTA FFFE", "HASTA.MEM", 1, 2, 0xFFFE},
        {" CEROS 0002000 00002001 ABC", "CEROS.MEM", 1, 2,
         0x2000}, // leading zeros are free; what follows dir2 is let be
        {" EXT.TXT 2000 2000", "EXT.TXT", 1, 1, 0x2000},
        {" LARGA.ABCDEF 2000 2000", "LARGA.ABC", 1, 1, 0x2000},
        {" PUNTO. 2000 2000", "PUNTO.MEM", 1, 1, 0x2000},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(salva(c.resto), "") << c.resto;
        const std::string texto = leeFichero(c.fichero);
        ASSERT_EQ(texto.substr(0, 4), "\r\n\r\n") << c.resto;
        std::vector<std::string> lineas;
        for (std::size_t i = 4; i < texto.size();) {
            const std::size_t fin = texto.find("\r\n", i);
            // Must stop the test: with no line end found, fin + 2 would wrap round to 1 and the
            // loop would start over without end.
            ASSERT_NE(fin, std::string::npos) << c.resto;
            lineas.push_back(texto.substr(i, fin - i));
            i = fin + 2;
        }
        // Also guards the calls to back and front below, which need at least one line.
        ASSERT_EQ(lineas.size(), c.registros) << c.resto;
        // Eight digits of address, count and check, then two for each byte: a count of 35 makes a
        // line of 78, a count of 1 a line of 10.
        EXPECT_EQ(lineas.back().size(), 8 + 2 * c.ultimo) << c.resto;
        char cabeza[9];
        // The count is in hexadecimal, so a full first record at 2000h begins 20002300. Only when
        // there is a single record is the first one also the last, with its own count.
        std::snprintf(cabeza, sizeof cabeza, "%04X%02X00", c.primera,
                      lineas.size() == 1 ? unsigned(c.ultimo) : 35u);
        EXPECT_EQ(lineas.front().substr(0, 8), cabeza) << c.resto;
    }
    // One byte, written as the Part's record: address, count, check 00, the byte in lower case.
    char uno[32];
    std::snprintf(uno, sizeof uno, "\r\n\r\n20050100%02x\r\n", static_cast<uint8_t>(0x2005 * 7));
    EXPECT_EQ(leeFichero("UNO.MEM"), uno);
}

// The limits are looser than the messages say: FFFFh itself is accepted as an end, and so are two
// equal addresses, as the other tests of this command show. Only 10000h and above, or a second
// address below the first, is refused.
TEST_F(ComandoS, ErroresDeLosArgumentos) {
    const struct {
        const char* resto;
        const char* mensaje;
    } casos[] = {
        {"", "Comando erróneo."},
        {" , ", "Comando erróneo."},
        {" A/B", "El nombre de fichero contiene caracteres no válidos."},
        {" A.C+O", "El nombre de fichero contiene caracteres no válidos."},
        {" A.B.C", "El nombre de fichero contiene caracteres no válidos."},
        {" A:B 10", "El nombre de fichero contiene caracteres no válidos."},
        {" .MEM", "Falta el nombre del fichero."},
        {" A 2000 20G0", "Dirección no válida."},
        {" A 2000-2100", "Dirección no válida."},
        {" A 12345", "La dirección debe ser menor que 0FFFFh."},
        {" A 0 10000", "La dirección debe ser menor que 0FFFFh."},
        // A long address is counted, never wrapped into a small one.
        {" A 100002000 100002001", "La dirección debe ser menor que 0FFFFh."},
        {" A 2001 2000", "La 1ª dirección debe ser menor que la 2ª."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(salva(c.resto), c.mensaje) << c.resto;
    // Nothing was written by any of them.
    EXPECT_TRUE(nombres().empty());
}

TEST_F(ComandoS, MemoriaEnteraIdaYVuelta) {
    // A fixed seed gives the same memory contents on each run, so a failure can be repeated.
    std::mt19937 azar(42);
    for (uint32_t d = 0; d < Memoria::TAMANO; ++d)
        memoria.octeto(d) = static_cast<uint8_t>(azar());
    const std::vector<uint8_t> guardada = copiaMemoria();
    // With a name alone, also when it ends the line: the whole memory.
    EXPECT_EQ(salva(" TODO"), "");
    EXPECT_EQ(salva(" TODO2 0000 FFFF"), "");
    const std::string texto = leeFichero("TODO.MEM");
    EXPECT_EQ(texto, leeFichero("TODO2.MEM"));
    // 65536 bytes make 1872 records of 35 and one of 16. That is 4 characters of heading, 10 for
    // each of the 1873 records (8 digits and the line end) and 131072 data digits.
    EXPECT_EQ(texto.size(), 149806u);
    std::size_t lineas = 0;
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 2))
        ++lineas;
    EXPECT_EQ(lineas, 2u + 1873u);
    // The last record takes 42 characters: 8 digits, 32 for its 16 bytes and 2 for the line end.
    // It starts at FFF0h with a count of 10h.
    EXPECT_EQ(texto.substr(texto.size() - 42, 8), "FFF01000");

    // Without this wipe the comparison below would pass even if the load did nothing.
    for (uint32_t d = 0; d < Memoria::TAMANO; ++d)
        memoria.octeto(d) = 0;
    // The extension is needed, since L takes a bare name as an EJE file.
    EXPECT_EQ(carga(" TODO.MEM"), "");
    const std::vector<uint8_t> cargada = copiaMemoria();
    EXPECT_TRUE(cargada == guardada) << diferencias(cargada, guardada);
}

TEST_F(ComandoS, EscribeEncimaDeUnFicheroAnterior) {
    // Longer than a save of the whole memory, so any old content left after the new record would
    // show in the comparison.
    escribeFichero("VIEJO.MEM", std::string(200000, 'x'));
    memoria.octeto(0x2000) = 0x42;
    EXPECT_EQ(salva(" VIEJO 2000 2000"), "");
    EXPECT_EQ(leeFichero("VIEJO.MEM"), "\r\n\r\n2000010042\r\n");
    // The save must also leave no second file beside the one it replaced.
    EXPECT_EQ(nombres(), std::vector<std::string>{"VIEJO.MEM"});
}

} // namespace
