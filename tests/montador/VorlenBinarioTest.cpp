// The real vorlen binary: object files in, executable files, standard output and
// exit codes out. Every run gets a fresh working folder; its standard input,
// output and error live beside that folder, so that the folder holds only what
// vorlen wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Standard output is compared whole, so each expected output in these tests begins with this
// banner, failed runs included.
const std::string CABECERA = "Montador VORLEN para el simulador TAVIX\n"
                             "Convierte un fichero objeto (.O) en un fichero ejecutable (.EJE)\n"
                             "\n";
const std::string LINEA_NO_VALIDA = "Error: linea no valida; intentalo de nuevo.\n";
// Prompts end in a space with no newline. Standard input is a file, so nothing typed is echoed,
// and the next expected text follows directly on the same line, as in PIDE_OBJETO +
// LINEA_NO_VALIDA.
const std::string PIDE_OBJETO = "Nombre del Fichero Objeto [.O]: ";
// Shared by the bad-data message and the write-error case. The message for a file that cannot be
// opened does not carry it.
const std::string NO_CREADO = "Info.: No ha sido creado el fichero ejecutable.\n";

// base is the default name without its extension: "PROG" gives "Nombre del Fichero Ejecutable
// [PROG.EJE]: ".
std::string pideEjecutable(const std::string& base) {
    return "Nombre del Fichero Ejecutable [" + base + ".EJE]: ";
}
// nombre is the full name with its extension, spelt as typed and not as found on disk.
std::string noSePuedeAbrir(const std::string& nombre) {
    return "Error: no es posible abrir el fichero '" + nombre + "'.\n\n";
}
std::string exito(const std::string& ejecutable) {
    return "\n\nInfo.: El nombre del fichero ejecutable sera '" + ejecutable + "'.\n\n";
}
std::string datosErroneos(const std::string& objeto) {
    return "\n\nError: El fichero objeto '" + objeto + "' contiene datos erroneos.\n" + NO_CREADO + "\n";
}

// The executable file as vorlen writes it for these record lines.
std::string ejecutable(const std::vector<std::string>& lineas) {
    // The heading takes 24 bytes, and a record of n data bytes adds 8 + 2n digits plus CR LF. With
    // no records the heading alone is the whole file, which is what the "vacio" case expects.
    std::string e = "Fichero Ejecutable!!\r\n\r\n";
    for (const auto& l : lineas)
        e += l + "\r\n";
    return e;
}

// A file that is missing or cannot be opened reads as "", just like an empty one. Use ficheros()
// or fs::exists where the difference matters.
std::string leeFichero(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Creates the file or replaces its contents; the parent folder must exist already. Writing a
// std::string goes by its size, so NUL bytes, CR LF and 1Ah reach the disk unchanged.
void escribeFichero(const fs::path& p, const std::string& contenido) {
    std::ofstream f(p, std::ios::binary);
    f << contenido;
}

struct Ejecucion {
    // -1 stands for no normal exit: killed by a signal or stopped at the deadline. The tests
    // expect 0 or 1, so it can never pass for a result.
    int codigo = -1;
    std::string salida;
    std::string errores;
};

// Owns one temporary tree for as long as the object lives. ejecuta can be called several times:
// files in trabajo stay from run to run, while the captured input, output and errors are
// overwritten.
class Carpeta {
  public:
    Carpeta() {
        // mkdtemp replaces the XXXXXX in place, so this has to be a modifiable string and not a
        // constant.
        std::string plantilla = (fs::temp_directory_path() / "vorlen-XXXXXX").string();
        raiz = ::mkdtemp(plantilla.data());
        trabajo = raiz / "trabajo";
        fs::create_directory(trabajo);
    }
    ~Carpeta() {
        // Both calls below report through this error code, because a filesystem exception leaving
        // a destructor would end the whole test program.
        std::error_code e;
        // Entries cannot be deleted from a folder without owner write permission, so the rights
        // are given back before remove_all.
        fs::permissions(trabajo, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(raiz, e);
    }

    // Runs vorlen in the working folder with these arguments and this standard
    // input; limiteFichero caps the size of any file it writes.
    Ejecucion ejecuta(const std::vector<std::string>& argumentos, const std::string& entrada = "",
                      rlim_t limiteFichero = RLIM_INFINITY) {
        escribeFichero(raiz / "entrada", entrada);
        // The first element becomes argv[0] and is also the path given to execv. The child changes
        // folder before execv, which does no PATH search, so VORLEN_BINARIO has to be an absolute
        // path.
        std::vector<std::string> textos = {VORLEN_BINARIO};
        textos.insert(textos.end(), argumentos.begin(), argumentos.end());
        // These pointers lead into the strings of textos, which must stay alive and unchanged
        // until the child has called execv.
        std::vector<char*> argv;
        for (auto& t : textos)
            argv.push_back(t.data());
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);

        // The paths are built before fork, so the child needs only c_str() and system calls, with
        // no memory allocation.
        const std::string rutaEntrada = (raiz / "entrada").string();
        const std::string rutaSalida = (raiz / "salida").string();
        const std::string rutaErrores = (raiz / "errores").string();
        const pid_t hijo = ::fork();
        // The child leaves with _exit, so it neither flushes the stdio buffers copied from the
        // test program nor runs its exit handlers. Code 126 means the folder could not be entered
        // and 127 that vorlen could not be started; both show up in codigo.
        if (hijo == 0) {
            if (::chdir(trabajo.c_str()) != 0) ::_exit(126);
            ::dup2(::open(rutaEntrada.c_str(), O_RDONLY), 0);
            ::dup2(::open(rutaSalida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            ::dup2(::open(rutaErrores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            // Writing past RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default. Once
            // ignored, the write fails with an error that vorlen can handle. Both the ignored
            // signal and the limit survive execv. The limit also covers the files that capture
            // standard output and errors.
            if (limiteFichero != RLIM_INFINITY) {
                ::signal(SIGXFSZ, SIG_IGN);
                // Soft and hard limit get the same value, so an unprivileged process cannot raise
                // it again.
                const rlimit limite = {limiteFichero, limiteFichero};
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        Ejecucion r;
        int estado = 0;
        // The steady clock keeps the ten seconds right even if the system time is changed during
        // the run.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // With WNOHANG, waitpid returns 0 while the child is still running, which lets the loop
        // watch the deadline between polls.
        while (::waitpid(hijo, &estado, WNOHANG) == 0) {
            // Past the deadline the child is killed and then waited for without WNOHANG, so that
            // no zombie process is left behind.
            if (std::chrono::steady_clock::now() > limite) {
                ::kill(hijo, SIGKILL);
                ::waitpid(hijo, &estado, 0);
                // ADD_FAILURE marks the test as failed without leaving this method. The caller
                // gets codigo -1 and empty texts.
                ADD_FAILURE() << "vorlen no ha terminado";
                return r;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // WEXITSTATUS has a meaning only after a normal exit; death by a signal gives -1.
        r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        // Read only after the child has ended, so both captured texts are complete.
        r.salida = leeFichero(rutaSalida);
        r.errores = leeFichero(rutaErrores);
        return r;
    }

    // The names in the working folder.
    std::set<std::string> ficheros() const {
        // Directory order is unspecified, and a set makes the comparison independent of it. Only
        // the top level is listed: for "sub/OUT.EJE" the name seen here is "sub".
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(trabajo))
            n.insert(e.path().filename().string());
        return n;
    }

    // Holds trabajo and, next to it, the files "entrada", "salida" and "errores".
    fs::path raiz;
    // The current folder of the child, so relative names in its arguments start here. Tests place
    // their files in it directly.
    fs::path trabajo;
};

// ---------------------------------------------------------------------------
// Object files, good and bad, converted with "vorlen T;".

struct CasoObjeto {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* nombre;
    // A std::string and not a char pointer, because one case ends in a NUL byte.
    std::string objeto;
    bool bueno;
    std::vector<std::string> lineas; // the executable's record lines when bueno
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoObjeto. Without it, failures would show the parameter as raw bytes.
void PrintTo(const CasoObjeto& caso, std::ostream* os) {
    *os << caso.nombre;
}

// Returns two texts joined by "|": the object record, then the executable line expected for it.
// Callers have to split them.
std::string registroCompleto() {
    // Address FFFF, 255 bytes 00 .. FE, every field at full width and abutting.
    std::string datos;
    // The checksum is the exclusive or of the data bytes, so that checksum and data together give
    // zero. For 12 34 7C: 12 ^ 34 = 26, and 26 ^ 7C = 5A.
    unsigned suma = 0;
    // Two digits and the terminating NUL.
    char hex[3];
    // 255 is the largest count that two hexadecimal digits can hold, hence the last byte is FE.
    for (unsigned i = 0; i < 255; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", i);
        datos += hex;
        suma ^= i;
    }
    // 00 to FF together give zero, so without FF the sum is FF.
    std::snprintf(hex, sizeof hex, "%02X", suma);
    // The object has address, checksum, count, data; the executable has address, count, checksum,
    // data. Here count and checksum are both FF, so the two halves read the same; the small cases
    // with 5A and 03 show the exchange.
    return std::string("FFFF") + hex + "FF" + datos + "|" + "FFFFFF" + hex + datos;
}

std::vector<CasoObjeto> casosObjeto() {
    const std::string completo = registroCompleto();
    // Everything before the "|" is the object record: 8 header digits and 510 data digits.
    const std::string objetoCompleto = completo.substr(0, completo.find('|'));
    const std::string lineaCompleta = completo.substr(completo.find('|') + 1);
    using namespace std::string_literals;
    // Fields are 4, 2 and 2 digits, then 2 for each byte. A blank may end a field early ("100" is
    // 0100), and full fields need none: "123400 00" is address 1234, checksum 00, count 00. Byte
    // 1Ah between records ends the input, but inside a record it is an error. Literals are split
    // after \x1A because a hexadecimal escape would swallow the digits that follow.
    return {
        // Good: the grammar.
        {"un_registro", "0100 5A 03 12 34 7C", true, {"0100035A12347C"}},
        {"campos_pegados", "01005A0312347C", true, {"0100035A12347C"}},
        {"campos_cortos", "100 5a 3 12 34 7c", true, {"0100035A12347C"}},
        {"minusculas", "0100 5a 03 12 34 7c\n", true, {"0100035A12347C"}},
        {"blancos_variados", " \t\r\n0100\t5A\r03\n12  34\r\n\r\n7C \n\n", true, {"0100035A12347C"}},
        {"cuenta_cero", "2000 00 00", true, {"20000000"}},
        {"vacio", "", true, {}},
        {"solo_blancos", " \r\n\t\n", true, {}},
        {"solo_fin_de_texto",
         "\x1A"
         "0100 5B",
         true,
         {}},
        {"basura_tras_fin_de_texto",
         "0100 5A 03 12 34 7C\x1A"
         "GARBAGE\xFF",
         true,
         {"0100035A12347C"}},
        {"orden_del_fichero",
         "2000 00 00 0100 5A 03 12 34 7C 0000 01 01 01",
         true,
         {"20000000", "0100035A12347C", "0000010101"}},
        {"registro_completo", objetoCompleto, true, {lineaCompleta}},
        {"direccion_larga_partida", "123400 00", true, {"12340000"}},
        // Bad.
        {"suma_no_cero", "0100 5B 03 12 34 7C", false, {}},
        {"cuenta_cero_con_suma", "2000 01 00", false, {}},
        {"fin_en_datos", "0100 5A 03 12 34", false, {}},
        {"fin_en_cabecera_suma", "0100", false, {}},
        {"fin_en_cabecera_cuenta", "0100 5A", false, {}},
        {"fin_de_texto_en_registro",
         "0100 5A 03 12\x1A"
         "34 7C",
         false,
         {}},
        {"digito_no_hexadecimal", "0100 5A 03 12 3G 7C", false, {}},
        {"prefijo_0x", "0x0100 5A 03 12 34 7C", false, {}},
        {"signo_menos", "-100 00 00", false, {}},
        {"signo_mas", "+100 00 00", false, {}},
        {"formato_intel", ":0301000012347C", false, {}},
        {"basura_tras_registro", "0100 5A 03 12 34 7C .", false, {}},
        {"segundo_registro_malo", "0100 5A 03 12 34 7C\r\n2000 01 00\r\n", false, {}},
        {"marca_utf8",
         "\xEF\xBB\xBF"
         "0100 5A 03 12 34 7C",
         false,
         {}},
        {"nulo", "0100 5A 03 12 34 7C\n"s + '\0', false, {}},
        {"octeto_alto", "0100 5A 03 12 \x80 7C", false, {}},
        {"tabulador_vertical", "0100\v5A 03 12 34 7C", false, {}},
        {"salto_de_pagina", "0100 5A 03 12 34 7C\f", false, {}},
    };
}

class VorlenObjeto : public ::testing::TestWithParam<CasoObjeto> {};

// Runs each case in a folder holding only T.O. A good case must give exit code 0 and the exact
// executable; a bad one exit code 1 and no executable.
TEST_P(VorlenObjeto, SalidaCodigoYEjecutable) {
    const CasoObjeto& caso = GetParam();
    Carpeta carpeta;
    escribeFichero(carpeta.trabajo / "T.O", caso.objeto);
    // The semicolon accepts the default executable name, so vorlen asks nothing and the empty
    // standard input is enough.
    const Ejecucion r = carpeta.ejecuta({"T;"});
    // Bad data is reported on standard output, so standard error stays empty in both outcomes.
    EXPECT_EQ(r.errores, "");
    EXPECT_EQ(leeFichero(carpeta.trabajo / "T.O"), caso.objeto);
    if (caso.bueno) {
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.salida, CABECERA + exito("T.EJE"));
        // Comparing the whole set of names also catches any temporary file left behind.
        EXPECT_EQ(carpeta.ficheros(), (std::set<std::string>{"T.EJE", "T.O"}));
        EXPECT_EQ(leeFichero(carpeta.trabajo / "T.EJE"), ejecutable(caso.lineas));
    } else {
        EXPECT_EQ(r.codigo, 1);
        EXPECT_EQ(r.salida, CABECERA + datosErroneos("T.O"));
        EXPECT_EQ(carpeta.ficheros(), (std::set<std::string>{"T.O"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, VorlenObjeto, ::testing::ValuesIn(casosObjeto()),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

// The worked example, byte for byte: CR LF lines and a final 1Ah in, 50 bytes out.
TEST(Vorlen, EjemploCompletoByteAByte) {
    Carpeta carpeta;
    const std::string objeto = "0100 5A 03 12 34 7C\r\n2000 00 00\r\n\x1A";
    // Guards the literal itself: 19 + 2, 10 + 2 and 1 bytes make 34.
    ASSERT_EQ(objeto.size(), 34u);
    escribeFichero(carpeta.trabajo / "T.O", objeto);
    const Ejecucion r = carpeta.ejecuta({"T;"});
    EXPECT_EQ(r.codigo, 0);
    // Spelt out here instead of calling exito(), so a mistake in that helper cannot hide; the
    // expected file below is written out for the same effect.
    EXPECT_EQ(r.salida, CABECERA + "\n\nInfo.: El nombre del fichero ejecutable sera 'T.EJE'.\n\n");
    const std::string esperado = "Fichero Ejecutable!!\r\n\r\n"
                                 "0100035A12347C\r\n"
                                 "20000000\r\n";
    ASSERT_EQ(esperado.size(), 50u);
    EXPECT_EQ(leeFichero(carpeta.trabajo / "T.EJE"), esperado);
}

// Bad data deletes the executable even when a file of that name was there before.
TEST(Vorlen, DatosErroneosBorranElEjecutableAnterior) {
    Carpeta carpeta;
    // The data gives 5A, so checksum 5B leaves 01 instead of zero.
    escribeFichero(carpeta.trabajo / "T.O", "0100 5B 03 12 34 7C");
    escribeFichero(carpeta.trabajo / "T.EJE", "antiguo");
    const Ejecucion r = carpeta.ejecuta({"T;"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_FALSE(fs::exists(carpeta.trabajo / "T.EJE"));
}

// An executable reached through a link: the link goes and the file it names
// keeps nothing of the failed conversion.
TEST(Vorlen, DatosErroneosNoDejanNadaTrasUnEnlace) {
    Carpeta carpeta;
    // The first record is good and only the second fails, so the error comes after a record that
    // could already have been written.
    escribeFichero(carpeta.trabajo / "T.O", "0100 5A 03 12 34 7C\n2000 01 00");
    escribeFichero(carpeta.trabajo / "REAL.EJE", "antiguo");
    // A relative target is resolved from the folder of the link, so this reaches trabajo/REAL.EJE.
    fs::create_symlink("REAL.EJE", carpeta.trabajo / "T.EJE");
    const Ejecucion r = carpeta.ejecuta({"T;"});
    EXPECT_EQ(r.codigo, 1);
    // is_symlink looks at the link itself, whereas exists would follow it to REAL.EJE.
    EXPECT_FALSE(fs::is_symlink(carpeta.trabajo / "T.EJE"));
    // Neither the old text nor the converted first record may remain.
    EXPECT_EQ(leeFichero(carpeta.trabajo / "REAL.EJE"), "");
}

// ---------------------------------------------------------------------------
// Names from the command line and the prompts.

const std::string OBJETO_BUENO = "0100 5A 03 12 34 7C\n";
// What OBJETO_BUENO converts to; the table below uses this one pair throughout, since only names
// vary.
const std::string EJECUTABLE_BUENO = "Fichero Ejecutable!!\r\n\r\n0100035A12347C\r\n";

// One run: arguments and typed lines go in; messages, exit code and the file written come out.
struct CasoNombres {
    const char* nombre;
    // Each element is a separate argument. {"PROG", ";"} must give the same result as {"PROG;"}.
    std::vector<std::string> argumentos;
    std::string entrada;
    // Created with OBJETO_BUENO before the run, along with any folders in their names. Upper and
    // lower case matter here, as several cases differ from the typed name only in that.
    std::vector<std::string> objetos; // object files present (relative to the working folder)
    std::string salida;               // after the banner
    int codigo;
    std::string ejecutable; // the file written, or "" for none
};

// An invalid command line leads to the object prompt, and an invalid answer repeats its own
// prompt. An empty line is rejected for the object but accepts the default for the executable. If
// the input ends at a prompt, vorlen prints a newline and exits with 1.
std::vector<CasoNombres> casosNombres() {
    const std::string nombre90(90, 'N');
    // The 90 letters typed must find a file of 85 letters plus ".O": the name is cut before the
    // extension is added.
    const std::string nombre85 = nombre90.substr(0, 85);
    // The default executable name starts after the last backslash or colon, stops at the first dot
    // and keeps 8 characters: "C:\SRC\PROGRAMA1.O" gives PROGRAMA, and "./PROG.O" gives an empty
    // base, hence ".EJE". A slash does not separate, so "SUB/PROG.O" keeps its folder. In
    // "carpeta_en_otro_caso" the error names the .EJE: the object was found in "sub", but the
    // executable is wanted in "SUB", which does not exist.
    return {
        {"punto_y_coma", {"PROG;"}, "", {"PROG.O"}, exito("PROG.EJE"), 0, "PROG.EJE"},
        {"punto_y_coma_aparte", {"PROG", ";"}, "", {"PROG.O"}, exito("PROG.EJE"), 0, "PROG.EJE"},
        {"pregunta_ejecutable",
         {"PROG"},
         "\n",
         {"PROG.O"},
         pideEjecutable("PROG") + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"coma_pregunta_ejecutable",
         {"PROG,"},
         "\n",
         {"PROG.O"},
         pideEjecutable("PROG") + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"nombre_ejecutable", {"PROG,OUT"}, "", {"PROG.O"}, exito("OUT.EJE"), 0, "OUT.EJE"},
        {"extension_propia", {"PROG,OUT.BIN"}, "", {"PROG.O"}, exito("OUT.BIN"), 0, "OUT.BIN"},
        {"blancos_entre_partes", {"PROG.O", ",", "OUT"}, "", {"PROG.O"}, exito("OUT.EJE"), 0, "OUT.EJE"},
        {"minusculas_se_respetan", {"prog;"}, "", {"prog.O"}, exito("prog.EJE"), 0, "prog.EJE"},
        // The object is found whatever the case of its name on disk; the executable takes the
        // name as typed.
        {"objeto_en_minusculas", {"prog;"}, "", {"prog.o"}, exito("prog.EJE"), 0, "prog.EJE"},
        {"nombre_en_mayusculas", {"PROG;"}, "", {"prog.o"}, exito("PROG.EJE"), 0, "PROG.EJE"},
        {"carpeta_en_otro_caso", {"SUB/PROG;"}, "", {"sub/Prog.o"}, noSePuedeAbrir("SUB/PROG.EJE"), 1, ""},
        {"cada_parte_en_otro_caso",
         {"Sub/PROG,sub/OUT"},
         "",
         {"sub/Prog.o"},
         exito("sub/OUT.EJE"),
         0,
         "sub/OUT.EJE"},
        {"ningun_parecido", {"PROG;"}, "", {"PROGRAMA.o"}, noSePuedeAbrir("PROG.O"), 1, ""},
        {"ejecutable_tecleado",
         {"PROG"},
         "OUT\n",
         {"PROG.O"},
         pideEjecutable("PROG") + exito("OUT.EJE"),
         0,
         "OUT.EJE"},
        {"ejecutable_coma_rechazada",
         {"PROG"},
         ",\nOUT\n",
         {"PROG.O"},
         pideEjecutable("PROG") + LINEA_NO_VALIDA + pideEjecutable("PROG") + exito("OUT.EJE"),
         0,
         "OUT.EJE"},
        {"ejecutable_punto_y_coma_rechazado",
         {"PROG"},
         "OUT;\nX Y\n\n",
         {"PROG.O"},
         pideEjecutable("PROG") + LINEA_NO_VALIDA + pideEjecutable("PROG") + LINEA_NO_VALIDA +
             pideEjecutable("PROG") + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"dos_nombres_con_blanco",
         {"A", "B"},
         "PROG;\n",
         {"PROG.O"},
         LINEA_NO_VALIDA + PIDE_OBJETO + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"tres_campos",
         {"A,B,C"},
         "PROG;\n",
         {"PROG.O"},
         LINEA_NO_VALIDA + PIDE_OBJETO + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"sin_nombre_de_objeto",
         {",B"},
         "PROG;\n",
         {"PROG.O"},
         LINEA_NO_VALIDA + PIDE_OBJETO + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"pregunta_ambos",
         {},
         "PROG\n\n",
         {"PROG.O"},
         PIDE_OBJETO + pideEjecutable("PROG") + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"ambos_en_la_pregunta", {}, "PROG,OUT\n", {"PROG.O"}, PIDE_OBJETO + exito("OUT.EJE"), 0, "OUT.EJE"},
        {"linea_vacia_rechazada",
         {},
         "\nA;B\n;;\nPROG;\n",
         {"PROG.O"},
         PIDE_OBJETO + LINEA_NO_VALIDA + PIDE_OBJETO + LINEA_NO_VALIDA + PIDE_OBJETO + LINEA_NO_VALIDA +
             PIDE_OBJETO + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"retorno_de_carro_tecleado",
         {},
         "PROG;\r\n",
         {"PROG.O"},
         PIDE_OBJETO + exito("PROG.EJE"),
         0,
         "PROG.EJE"},
        {"separadores_dos",
         {"C:\\SRC\\PROGRAMA1.O"},
         "\n",
         {"C:\\SRC\\PROGRAMA1.O"},
         pideEjecutable("PROGRAMA") + exito("PROGRAMA.EJE"),
         0,
         "PROGRAMA.EJE"},
        {"barra_no_separa", {"SUB/PROG.O;"}, "", {"SUB/PROG.O"}, exito("SUB/PROG.EJE"), 0, "SUB/PROG.EJE"},
        {"punto_inicial_base_vacia", {"./PROG.O;"}, "", {"PROG.O"}, exito(".EJE"), 0, ".EJE"},
        {"nombre_de_noventa",
         {nombre90 + ";"},
         "",
         {nombre85 + ".O"},
         exito("NNNNNNNN.EJE"),
         0,
         "NNNNNNNN.EJE"},
        // Files that cannot be opened.
        {"objeto_ausente", {"PROG;"}, "", {}, noSePuedeAbrir("PROG.O"), 1, ""},
        {"carpeta_ausente", {"PROG,NODIR/OUT"}, "", {"PROG.O"}, noSePuedeAbrir("NODIR/OUT.EJE"), 1, ""},
        {"mismo_fichero", {"PROG.O,PROG.O"}, "", {"PROG.O"}, noSePuedeAbrir("PROG.O"), 1, ""},
        {"mismo_fichero_otro_camino", {"PROG,./PROG.O"}, "", {"PROG.O"}, noSePuedeAbrir("./PROG.O"), 1, ""},
        // The input ends while a prompt waits.
        {"fin_en_pregunta_objeto", {}, "", {"PROG.O"}, PIDE_OBJETO + "\n", 1, ""},
        {"fin_tras_linea_rechazada",
         {"A", "B"},
         "A B\n",
         {"PROG.O"},
         LINEA_NO_VALIDA + PIDE_OBJETO + LINEA_NO_VALIDA + PIDE_OBJETO + "\n",
         1,
         ""},
        {"fin_en_pregunta_ejecutable", {"PROG"}, "", {"PROG.O"}, pideEjecutable("PROG") + "\n", 1, ""},
    };
}

void PrintTo(const CasoNombres& caso, std::ostream* os) {
    *os << caso.nombre;
}

class VorlenNombres : public ::testing::TestWithParam<CasoNombres> {};

// Besides the messages, checks that the objects keep their contents and that nothing appears in
// the folder except the expected executable.
TEST_P(VorlenNombres, FicherosSalidaYCodigo) {
    const CasoNombres& caso = GetParam();
    Carpeta carpeta;
    for (const auto& o : caso.objetos) {
        const fs::path p = carpeta.trabajo / o;
        // Only names with a folder, such as "sub/Prog.o", need one created; for the others the
        // parent is trabajo itself.
        if (p.parent_path() != carpeta.trabajo) fs::create_directories(p.parent_path());
        escribeFichero(p, OBJETO_BUENO);
    }
    // Taken after the objects are in place and before the run, so any difference later is the work
    // of vorlen.
    std::set<std::string> antes = carpeta.ficheros();
    const Ejecucion r = carpeta.ejecuta(caso.argumentos, caso.entrada);
    EXPECT_EQ(r.salida, CABECERA + caso.salida);
    EXPECT_EQ(r.codigo, caso.codigo);
    EXPECT_EQ(r.errores, "");
    // Matters most where object and executable are the same file: refusing must come before the
    // file is truncated.
    for (const auto& o : caso.objetos)
        EXPECT_EQ(leeFichero(carpeta.trabajo / o), OBJETO_BUENO) << o;
    std::set<std::string> despues = carpeta.ficheros();
    if (!caso.ejecutable.empty()) {
        EXPECT_EQ(leeFichero(carpeta.trabajo / caso.ejecutable), EJECUTABLE_BUENO);
        // ficheros() sees only the top level, so the first component is what may be new: "OUT.EJE"
        // itself, or "sub" for "sub/OUT.EJE".
        const std::string primero = fs::path(caso.ejecutable).begin()->string();
        if (!antes.count(primero)) antes.insert(primero);
    }
    // With no executable expected, antes is unchanged, so the run must have added and removed
    // nothing.
    EXPECT_EQ(despues, antes);
}

INSTANTIATE_TEST_SUITE_P(Tabla, VorlenNombres, ::testing::ValuesIn(casosNombres()),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

// A name that matches two files: the one spelt as typed is read; with neither, the first in byte
// order.
TEST(Vorlen, DosFicherosDelMismoNombreGanaElExacto) {
    // The three names differ only in case, so this needs a case-sensitive filesystem. Each file
    // has its own address, and the address in the output tells which one was read.
    Carpeta carpeta;
    escribeFichero(carpeta.trabajo / "PROG.O", "0100 5A 03 12 34 7C\n");
    escribeFichero(carpeta.trabajo / "prog.O", "0200 00 00\n");
    escribeFichero(carpeta.trabajo / "Prog.o", "0300 00 00\n");
    const struct {
        const char* argumento;
        const char* ejecutable;
        const char* contenido;
    } casos[] = {
        {"PROG;", "PROG.EJE", "0100035A12347C"},
        {"prog;", "prog.EJE", "02000000"},
        {"Prog.o;", "Prog.EJE", "03000000"},
        {"pROG;", "pROG.EJE", "0100035A12347C"}, // "PROG.O" < "Prog.o" < "prog.O"
    };
    // The runs share one folder, so executables from earlier rounds remain; each round checks only
    // its own.
    for (const auto& c : casos) {
        const Ejecucion r = carpeta.ejecuta({c.argumento});
        EXPECT_EQ(r.codigo, 0) << c.argumento;
        EXPECT_EQ(r.salida, CABECERA + exito(c.ejecutable)) << c.argumento;
        EXPECT_EQ(leeFichero(carpeta.trabajo / c.ejecutable), ejecutable({c.contenido})) << c.argumento;
    }
}

// ---------------------------------------------------------------------------
// Files that open but are not what they should be.

TEST(Vorlen, CarpetaComoObjetoNoSeAbre) {
    Carpeta carpeta;
    // On Linux a folder can be opened for reading and fails only when read, yet the expected
    // message is the same as for a missing file.
    fs::create_directory(carpeta.trabajo / "D.O");
    const Ejecucion r = carpeta.ejecuta({"D;"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, CABECERA + noSePuedeAbrir("D.O"));
}

TEST(Vorlen, CarpetaComoEjecutableNoSeAbre) {
    Carpeta carpeta;
    escribeFichero(carpeta.trabajo / "T.O", OBJETO_BUENO);
    fs::create_directory(carpeta.trabajo / "T.EJE");
    const Ejecucion r = carpeta.ejecuta({"T;"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, CABECERA + noSePuedeAbrir("T.EJE"));
    // The failed run must not clean up the folder as if it were its own output; being empty, it
    // could be deleted.
    EXPECT_TRUE(fs::is_directory(carpeta.trabajo / "T.EJE"));
}

TEST(Vorlen, TuberiaComoObjetoNoEspera) {
    Carpeta carpeta;
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A vorlen that waited would run into the deadline in ejecuta and return -1.
    ASSERT_EQ(::mkfifo((carpeta.trabajo / "F.O").c_str(), 0644), 0);
    const Ejecucion r = carpeta.ejecuta({"F;"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, CABECERA + noSePuedeAbrir("F.O"));
}

TEST(Vorlen, EnlaceAlObjetoComoEjecutableSeRechaza) {
    Carpeta carpeta;
    escribeFichero(carpeta.trabajo / "PROG.O", OBJETO_BUENO);
    fs::create_symlink("PROG.O", carpeta.trabajo / "ENLACE.EJE");
    // A hard link has no target path to compare: only the device and inode numbers show that it is
    // the same file as PROG.O.
    fs::create_hard_link(carpeta.trabajo / "PROG.O", carpeta.trabajo / "DURO.EJE");
    for (const char* nombre : {"ENLACE", "DURO"}) {
        const Ejecucion r = carpeta.ejecuta({std::string("PROG,") + nombre});
        EXPECT_EQ(r.codigo, 1);
        EXPECT_EQ(r.salida, CABECERA + noSePuedeAbrir(std::string(nombre) + ".EJE"));
        // Truncating either link would have emptied the object.
        EXPECT_EQ(leeFichero(carpeta.trabajo / "PROG.O"), OBJETO_BUENO);
    }
}

// An executable below a regular file: a path that nobody, root included, can create.
TEST(Vorlen, EjecutableEnCarpetaImposibleNoSeAbre) {
    Carpeta carpeta;
    escribeFichero(carpeta.trabajo / "PROG.O", OBJETO_BUENO);
    // With a regular file in the middle of the path, opening fails whatever the permissions are.
    escribeFichero(carpeta.trabajo / "RO", "no es una carpeta\n");
    const Ejecucion r = carpeta.ejecuta({"PROG,RO/OUT"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, CABECERA + noSePuedeAbrir("RO/OUT.EJE"));
    EXPECT_EQ(carpeta.ficheros(), (std::set<std::string>{"PROG.O", "RO"}));
}

// A disk that fills while the executable is written: the short file is removed
// and the run fails.
TEST(Vorlen, ErrorDeEscrituraBorraElEjecutable) {
    Carpeta carpeta;
    std::string objeto;
    // Each record becomes a line of 518 digits and CR LF, so four of them and the heading need 24
    // + 4 * 520 = 2104 bytes, well over the limit of 1024 used below.
    for (int i = 0; i < 4; ++i)
        objeto += registroCompleto().substr(0, registroCompleto().find('|')) + "\n";
    escribeFichero(carpeta.trabajo / "T.O", objeto);
    // The limit is set only in the child, so T.O, written by the test itself, is not affected. The
    // messages are far shorter than 1024 bytes and are captured whole.
    const Ejecucion r = carpeta.ejecuta({"T;"}, "", 1024);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, CABECERA + "\n\n" + NO_CREADO + "\n");
    // The write error goes to standard error, while the notice that no executable was created
    // stays on standard output.
    EXPECT_EQ(r.errores, "Error: no es posible escribir el fichero 'T.EJE'.\n");
    EXPECT_EQ(carpeta.ficheros(), (std::set<std::string>{"T.O"}));
}

} // namespace
