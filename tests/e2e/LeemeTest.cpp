// The README's worked example, followed literally: the object text, the vorlen command and what it
// answers, the executable it writes, and the tavix commands, all taken from README.md itself, run
// through the real binaries. The memory the program leaves is read back with S and must be what
// the README says; the console must show the commands with no message between them; the run
// again with the README's commands must write the results again.
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "ImagenMemoria.h"
#include "PaginaPng.h"
#include "ZonasPagina.h"
#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"

namespace {

using namespace arranque;

constexpr Zona CONSOLA = {5, 400, 500, 468};

// The fenced block that follows the marker `<!-- ejemplo:NAME -->`, without its fences; "" when
// the README has no such block.
std::string bloque(const std::string& leeme, const std::string& nombre) {
    const std::string marca = "<!-- ejemplo:" + nombre + " -->\n```\n";
    const std::size_t inicio = leeme.find(marca);
    if (inicio == std::string::npos) return {};
    const std::size_t desde = inicio + marca.size();
    const std::size_t hasta = leeme.find("```\n", desde);
    if (hasta == std::string::npos) return {};
    return leeme.substr(desde, hasta - desde);
}

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> l;
    std::istringstream s(texto);
    for (std::string linea; std::getline(s, linea);)
        l.push_back(linea);
    return l;
}

std::string sinRetornos(std::string s) {
    std::erase(s, '\r');
    return s;
}

std::string sinSaltosFinales(std::string s) {
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

// "1000: 03 06 ..." as address and bytes.
bool leeMemoria(const std::string& texto, int& direccion, std::vector<int>& octetos) {
    std::istringstream s(texto);
    std::string dir;
    if (!(s >> dir) || dir.empty() || dir.back() != ':') return false;
    direccion = std::stoi(dir.substr(0, dir.size() - 1), nullptr, 16);
    for (std::string b; s >> b;)
        octetos.push_back(std::stoi(b, nullptr, 16));
    return !octetos.empty();
}

// The console frame holding these lines, as the monitor echoes them; the last one written without
// advancing.
std::vector<uint8_t> consola(const std::vector<std::string>& texto) {
    sondas::limpia();
    Pantalla c(plantillaPantalla);
    estado.repintaTodo() = 1;
    c.pinta();
    estado.repintaTodo() = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (i + 1 < texto.size())
            c.imprime(texto[i].c_str(), 0);
        else
            c.escribe(texto[i].c_str(), 0);
    }
    return sondas::copia();
}

std::string guionDe(const std::vector<std::string>& ordenes) {
    std::string guion;
    for (const std::string& o : ordenes)
        guion += "teclas \"" + o + "\"\ntecla INTRO\ninactivo 60000\n";
    return guion;
}

TEST(Leeme, ElEjemploDelLeemeAlPieDeLaLetra) {
    const std::string leeme = leeFichero(LEEME);
    const std::string objeto = bloque(leeme, "objeto");
    const std::string orden = bloque(leeme, "vorlen");
    const std::string salidaVorlen = bloque(leeme, "salida-vorlen");
    const std::string ejecutable = bloque(leeme, "ejecutable");
    const std::vector<std::string> ordenes = lineas(bloque(leeme, "ordenes"));
    const std::vector<std::string> otraVez = lineas(bloque(leeme, "otra-vez"));
    int direccion = 0;
    std::vector<int> octetos;
    ASSERT_TRUE(leeMemoria(bloque(leeme, "memoria"), direccion, octetos));
    ASSERT_FALSE(objeto.empty());
    ASSERT_FALSE(ejecutable.empty());
    ASSERT_FALSE(ordenes.empty());
    ASSERT_FALSE(otraVez.empty());

    // The object file under the name the README gives it, linked by the README's command (run
    // from the working folder, where vorlen is "../vorlen").
    const fs::path carpeta = carpetaDePrueba();
    std::smatch nombre;
    ASSERT_TRUE(std::regex_search(leeme, nombre, std::regex("write this\\s+text as `([A-Z]+)\\.O`")));
    std::ofstream(carpeta / (nombre[1].str() + ".O"), std::ios::binary) << objeto;
    const std::string prefijo = "../vorlen ";
    ASSERT_EQ(orden.rfind(prefijo, 0), 0u) << orden;
    const std::string argumentos = sinSaltosFinales(orden.substr(prefijo.size()));
    const std::string linea = "cd '" + carpeta.string() + "' && '" + VORLEN_BINARIO + "' " + argumentos +
                              " > vorlen.txt 2>&1 < /dev/null";
    ASSERT_EQ(std::system(linea.c_str()), 0) << leeFichero(carpeta / "vorlen.txt");
    EXPECT_EQ(sinSaltosFinales(leeFichero(carpeta / "vorlen.txt")), sinSaltosFinales(salidaVorlen));
    const fs::path eje = carpeta / (nombre[1].str() + ".EJE");
    EXPECT_EQ(sinRetornos(leeFichero(eje)), ejecutable);

    // tavix with the README's commands; then, from the test, the memory saved, the results wiped,
    // and the README's commands to run it again.
    char rango[32];
    std::snprintf(rango, sizeof rango, "%04X %04X", direccion,
                  direccion + static_cast<unsigned>(octetos.size()) - 1);
    std::string borra = "E " + std::string(rango, 4);
    for (std::size_t i = 0; i < octetos.size(); ++i)
        borra += " 00";
    const std::vector<std::string> propias = {std::string("S PRIMERA ") + rango, borra};
    const Ejecucion e = ejecutaTavix(
        carpeta, "tecla INTRO\ninactivo\n" + guionDe(ordenes) + "volcado ordenes.png\n" + guionDe(propias) +
                     guionDe(otraVez) + "volcado otra.png\n" + guionDe({std::string("S OTRA ") + rango}));
    ASSERT_EQ(e.codigo, 0) << e.errores;

    for (const char* fichero : {"PRIMERA.MEM", "OTRA.MEM"}) {
        const Imagen im = leeImagen(leeFichero(carpeta / fichero));
        ASSERT_TRUE(im.valida) << fichero;
        for (std::size_t i = 0; i < octetos.size(); ++i)
            EXPECT_EQ(im.octetos[direccion + i], octetos[i]) << fichero << " " << std::hex << direccion + i;
    }

    // Every command taken without a word: only their echo on the console.
    std::vector<std::string> eco;
    for (const std::string& o : ordenes)
        eco.push_back(">" + o);
    eco.push_back(">_");
    EXPECT_TRUE(iguales(leePagina(carpeta / "ordenes.png"), consola(eco), CONSOLA));
    eco.pop_back();
    for (const auto* grupo : {&propias, &otraVez})
        for (const std::string& o : *grupo)
            eco.push_back(">" + o);
    eco.push_back(">_");
    EXPECT_TRUE(iguales(leePagina(carpeta / "otra.png"), consola(eco), CONSOLA));

    // The IP the README gives after the run, as the IP box shows it.
    std::smatch ip;
    ASSERT_TRUE(std::regex_search(leeme, ip, std::regex("and IP ([0-9A-F]{2})([0-9A-F]{2})h, just past")));
    EXPECT_NE(e.salida.find("impreso: IP " + ip[1].str() + " " + ip[2].str() + " en 5"), std::string::npos);
    fs::remove_all(carpeta);
}

} // namespace
