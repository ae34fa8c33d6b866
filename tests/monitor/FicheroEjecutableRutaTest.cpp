// Files on Linux: a name typed on the upper-cased command line finds its file whatever the case
// of its letters, a Latin-1 name reaches the file system in UTF-8, only regular files are read,
// and S writes its file whole or leaves what was there.
#include "FicheroEjecutablePrueba.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "grafico/RutaFichero.h"

namespace {

using namespace prueba;

// An image of one byte at 2000h.
std::string registro2000(const char* octeto) {
    return std::string("\r\n\r\n20000100") + octeto + "\r\n";
}

class RutaFicheroTest : public CarpetaDeTrabajo {};

TEST(RutaFichero, IgualesSinCaso) {
    const struct {
        const char *a, *b;
        bool iguales;
    } casos[] = {
        {"PROG.EJE", "prog.eje", true},
        {"PROG.EJE", "Prog.Eje", true},
        {"PROG.EJE", "PROG.EJ", false},
        {"PROG.EJE", "PROG.EJE ", false},
        {"CAF\xC3\x89", "caf\xC3\xA9", true}, // É and é in UTF-8
        {"CAF\xC3\xA9", "caf\xE9", true},     // a name on disk in Latin-1
        {"\xC3\x97", "\xC3\xB7", false},      // × and ÷ are not letters
        {"A\xC3", "a\xC3", true},             // a cut sequence stands for its byte
        {"[", "{", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RutaFichero::igualesSinCaso(c.a, c.b), c.iguales) << c.a << " / " << c.b;
    EXPECT_EQ(RutaFichero::utf8DesdeLatin1("NI\xD1O \xE9"), "NI\xC3\x91O \xC3\xA9");
    EXPECT_EQ(RutaFichero::utf8DesdeLatin1("PROG.EJE"), "PROG.EJE");
}

TEST_F(RutaFicheroTest, ElNombreEnMayusculasEncuentraElFicheroEnMinusculas) {
    escribeFichero("prog.eje", registro2000("11"));
    EXPECT_EQ(carga(" PROG"), "");
    EXPECT_EQ(memoria.octeto(0x2000), 0x11);
    // Through a folder too, every part of the path.
    fs::create_directories("ejemplos/Uno");
    escribeFichero("ejemplos/Uno/demo.mem", registro2000("22"));
    EXPECT_EQ(carga(" EJEMPLOS/UNO/DEMO.MEM"), "");
    EXPECT_EQ(memoria.octeto(0x2000), 0x22);
    // The name as given goes first; among several matches, the first in byte order.
    escribeFichero("DOBLE.EJE", registro2000("33"));
    escribeFichero("doble.eje", registro2000("44"));
    EXPECT_EQ(carga(" DOBLE"), "");
    EXPECT_EQ(memoria.octeto(0x2000), 0x33);
    fs::remove("DOBLE.EJE");
    escribeFichero("Doble.eje", registro2000("55"));
    EXPECT_EQ(carga(" DOBLE"), "");
    EXPECT_EQ(memoria.octeto(0x2000), 0x55);
}

TEST_F(RutaFicheroTest, UnNombreLatin1LlegaEnUtf8) {
    // "L CAFÉ" typed: É is C9h on the command line, C3h 89h on disk.
    escribeFichero("CAF\xC3\x89.EJE", registro2000("C9"));
    EXPECT_EQ(carga(" CAF\xC9"), "");
    EXPECT_EQ(memoria.octeto(0x2000), 0xC9);
    // "L café" typed: upper-casing leaves é (E9h), and café.eje is found.
    escribeFichero("caf\xC3\xA9.eje", registro2000("E9"));
    fs::remove("CAF\xC3\x89.EJE");
    EXPECT_EQ(carga(" CAF\xE9"), "");
    EXPECT_EQ(memoria.octeto(0x2000), 0xE9);
    // S makes the UTF-8 name.
    EXPECT_EQ(salva(" NI\xD1O 2000 2000"), "");
    EXPECT_TRUE(fs::is_regular_file("NI\xC3\x91O.MEM"));
    EXPECT_EQ(leeFichero("NI\xC3\x91O.MEM"), "\r\n\r\n20000100e9\r\n");
}

TEST_F(RutaFicheroTest, UnaCarpetaOUnaTuberiaNoSeAbren) {
    fs::create_directory("CARPETA.EJE");
    ASSERT_EQ(::mkfifo("TUBO.EJE", 0644), 0);
    ASSERT_EQ(::mkfifo("tubo.mem", 0644), 0);
    ASSERT_EQ(::mkfifo("SALIDA.MEM", 0644), 0);
    const std::vector<uint8_t> antes = copiaMemoria();
    EXPECT_EQ(carga(" CARPETA"), "El fichero no se puede abrir.");
    // Nobody writes into the pipes: opening them must not wait for a writer.
    EXPECT_EQ(carga(" TUBO"), "El fichero no se puede abrir.");
    EXPECT_EQ(carga(" TUBO.MEM"), "El fichero no se puede abrir.");
    EXPECT_TRUE(copiaMemoria() == antes);
    // S does not write over them either, nor wait for a reader.
    fs::create_directory("CARPETA.MEM");
    EXPECT_EQ(salva(" CARPETA"), "El fichero no se puede abrir.");
    EXPECT_EQ(salva(" SALIDA 2000 2000"), "El fichero no se puede abrir.");
    EXPECT_TRUE(fs::is_directory("CARPETA.MEM"));
    EXPECT_TRUE(fs::is_fifo("SALIDA.MEM"));
    EXPECT_EQ(nombres(),
              (std::vector<std::string>{"CARPETA.EJE", "CARPETA.MEM", "SALIDA.MEM", "TUBO.EJE", "tubo.mem"}));
}

TEST_F(RutaFicheroTest, UnErrorAlEscribirNoDejaFicheroAMedias) {
    escribeFichero("VIEJO.MEM", registro2000("77"));
    // Files may not grow past 1000 bytes: the write of the whole memory fails half way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit anterior{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &anterior), 0);
    rlimit limite = anterior;
    limite.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    const std::string nuevo = salva(" NUEVO");
    const std::string viejo = salva(" VIEJO");
    ::setrlimit(RLIMIT_FSIZE, &anterior);
    EXPECT_EQ(nuevo, "El fichero no se puede abrir.");
    EXPECT_EQ(viejo, "El fichero no se puede abrir.");
    // No new file, no temporary one, and the old file as it was.
    EXPECT_EQ(nombres(), std::vector<std::string>{"VIEJO.MEM"});
    EXPECT_EQ(leeFichero("VIEJO.MEM"), registro2000("77"));
}

TEST_F(RutaFicheroTest, EscribeAtravesDeUnEnlaceYGuardaLosPermisos) {
    escribeFichero("destino.mem", "viejo");
    ::chmod("destino.mem", 0640);
    fs::create_symlink("destino.mem", "ENLACE.MEM");
    memoria.octeto(0x2000) = 0x5A;
    EXPECT_EQ(salva(" ENLACE 2000 2000"), "");
    EXPECT_TRUE(fs::is_symlink("ENLACE.MEM"));
    EXPECT_EQ(leeFichero("destino.mem"), "\r\n\r\n200001005a\r\n");
    struct stat datos {};
    ASSERT_EQ(::stat("destino.mem", &datos), 0);
    EXPECT_EQ(datos.st_mode & 07777, 0640u);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"ENLACE.MEM", "destino.mem"}));
}

} // namespace
