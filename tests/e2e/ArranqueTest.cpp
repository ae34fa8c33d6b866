// The real tavix starting up headless: the configuration file's notices, the title's key, the
// exit code, and the refusal to run without a display.
#include <gtest/gtest.h>

#include "ArranqueTavix.h"

namespace {

using namespace arranque;

constexpr const char* AVISO_1 = " El fichero de configuración no ha podido ser abierto\n";
constexpr const char* AVISO_2 = " TAVIX se ejecutará con una configuración por defecto\n";

TEST(Arranque, SinFicheroDeConfiguracionAvisaEnLaSalidaYArrancaIgual) {
    const fs::path carpeta = carpetaDePrueba();
    const Ejecucion e = ejecutaTavix(carpeta, "teclas \"x\"\ninactivo\n");
    EXPECT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(e.salida.rfind(std::string(AVISO_1) + AVISO_2, 0), 0u) << e.salida;
    EXPECT_EQ(e.errores, "");
    fs::remove_all(carpeta);
}

TEST(Arranque, ConFicheroDeConfiguracionNoAvisa) {
    // 'S' xor 5Ah turns the option on, 'N' xor 5Ah off, an empty file counts as none.
    struct Caso {
        std::string contenido;
        bool avisa;
    };
    for (const Caso& c :
         {Caso{std::string(1, 'S' ^ 0x5A), false}, Caso{std::string(1, 'N' ^ 0x5A), false}, Caso{"", true}}) {
        const fs::path carpeta = carpetaDePrueba();
        std::ofstream(carpeta / "TAVIX.CNF", std::ios::binary) << c.contenido;
        const Ejecucion e = ejecutaTavix(carpeta, "teclas \"x\"\ninactivo\n");
        EXPECT_EQ(e.codigo, 0) << e.errores;
        EXPECT_EQ(e.salida.find(AVISO_1) != std::string::npos, c.avisa) << e.salida;
        EXPECT_EQ(e.salida.find(AVISO_2) != std::string::npos, c.avisa) << e.salida;
        fs::remove_all(carpeta);
    }
}

TEST(Arranque, UnaTeclaAcabaElTituloEnSeguida) {
    const fs::path carpeta = carpetaDePrueba();
    const Ejecucion e = ejecutaTavix(carpeta, "inactivo\n"
                                              "teclas \"x\"\n"
                                              "inactivo\n");
    EXPECT_EQ(e.codigo, 0) << e.errores;
    // Without the key the title would wait 7 to 8 seconds.
    EXPECT_LT(e.segundos, 5.0);
    fs::remove_all(carpeta);
}

TEST(Arranque, SinPantallaTerminaConUnaLineaDeErrorYCodigo1) {
    const fs::path carpeta = carpetaDePrueba();
    const Ejecucion e =
        ejecutaTavix(carpeta, "", "-u TAVIX_KIT -u WAYLAND_DISPLAY DISPLAY=:9999 SDL_VIDEODRIVER=x11");
    EXPECT_EQ(e.codigo, 1);
    // The first line of standard error (a sanitizer may add its own report after it).
    EXPECT_EQ(e.errores.substr(0, e.errores.find('\n') + 1),
              "tavix: no se puede abrir la ventana gráfica (¿hay pantalla?); con TAVIX_KIT=sinventana "
              "funciona sin ella.\n");
    fs::remove_all(carpeta);
}

} // namespace
