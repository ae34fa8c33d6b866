// The help screens and the interactive editors of the real tavix, read back from page dumps and
// standard output: the list and the boxes it opens compared with references drawn in this process,
// the machine given back afterwards, the right memory window scrolled by the editor, the bells.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArranqueTavix.h"
#include "ImagenMemoria.h"
#include "PaginaPng.h"
#include "PruebaTavix.h"
#include "ZonasPagina.h"
#include "apoyo/SondasPagina.h"
#include "grafico/ComandosDibujo.h"
#include "maquina/Memoria.h"

namespace {

using namespace arranque;

using Pagina = std::vector<uint8_t>;

constexpr Zona MAQUINA = {0, 0, 639, 395};

struct Texto {
    int x, y;
    const char* texto;
};

// A raised box in colour 1 with a white border and the texts on it, drawn in this process.
Pagina caja(Zona z, std::initializer_list<Texto> textos) {
    sondas::limpia();
    cuadro3D.encola(z.x1, z.y1, z.x2, z.y2, 1, 15, 1, 3);
    for (const Texto& t : textos)
        sondas::textoReferencia(t.x, t.y, 15, 2, 5, t.texto);
    return sondas::copia();
}

// The smallest zone that holds the white pixels of the text drawn alone, one pixel wider.
Zona zonaTexto(const Texto& t) {
    sondas::limpia();
    sondas::textoReferencia(t.x, t.y, 15, 2, 5, t.texto);
    const Pagina p = sondas::copia();
    Zona z{639, 479, 0, 0};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (p[y * 640 + x] == 15)
                z = {std::min(z.x1, x), std::min(z.y1, y), std::max(z.x2, x), std::max(z.y2, y)};
    return {z.x1 - 1, z.y1 - 1, z.x2 + 1, z.y2 + 1};
}

class AyudaTavix : public PruebaTavix {
  protected:
    // The dump shows the box's outline and the texts as the reference draws them.
    void compruebaCaja(const Pagina& volcada, Zona z, std::initializer_list<Texto> textos) {
        ASSERT_FALSE(volcada.empty());
        const Pagina referencia = caja(z, textos);
        EXPECT_TRUE(iguales(volcada, referencia, {z.x1, z.y1, z.x2, z.y1})) << "borde superior " << z.y1;
        EXPECT_TRUE(iguales(volcada, referencia, {z.x1, z.y2, z.x2, z.y2})) << "borde inferior " << z.y2;
        EXPECT_TRUE(iguales(volcada, referencia, {z.x1, z.y1, z.x1, z.y2})) << "borde izquierdo " << z.x1;
        for (const Texto& t : textos)
            EXPECT_TRUE(iguales(volcada, referencia, zonaTexto(t))) << t.texto;
    }
};

TEST_F(AyudaTavix, ListaCuadrosYLaMaquinaDeVuelta) {
    const Ejecucion e = ejecuta("volcado antes.png\n"
                                "tecla F1\ninactivo\nvolcado lista.png\n"
                                "teclas \"d\"\ninactivo\nvolcado d.png\n"
                                "teclas \"x\"\ntecla F1\ninactivo\nvolcado d2.png\n"
                                "tecla ESC\ninactivo\nvolcado lista2.png\n"
                                "teclas \"+\"\ninactivo\nvolcado mas.png\n"
                                "tecla ESC\ntecla ESC\ninactivo\nvolcado despues.png\n"
                                "teclas \"H\"\ntecla INTRO\ninactivo\nvolcado h.png\ntecla ESC\n"
                                "teclas \"help\"\ntecla INTRO\ninactivo\nvolcado help.png\ntecla ESC\n"
                                "teclas \"HX\"\ntecla INTRO\ninactivo\nvolcado hx.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;

    const Zona lista{105, 11, 530, 392};
    const Pagina l = volcado("lista");
    compruebaCaja(l, lista,
                  {{260, 16, "LISTA DE COMANDOS"},
                   {125, 127, "D  : Visualiza el contenido de la memoria"},
                   {169, 368, "Elija un comando              (Esc -> salir)"}});
    compruebaCaja(volcado("d"), {130, 140, 510, 265},
                  {{300, 145, "FORMATO"}, {150, 174, "D <dir>"}, {400, 245, "(Esc -> salir)"}});
    // In a box other keys do nothing.
    EXPECT_TRUE(iguales(volcado("d"), volcado("d2"), MAQUINA));
    EXPECT_TRUE(iguales(l, volcado("lista2"), MAQUINA));
    compruebaCaja(volcado("mas"), {130, 80, 510, 325},
                  {{300, 85, "FORMATO"}, {150, 105, "+  : Modo Rápido"}});
    EXPECT_TRUE(iguales(volcado("antes"), volcado("despues"), MAQUINA));
    // H and HELP show the same list; HX is refused and draws nothing.
    EXPECT_TRUE(iguales(l, volcado("h"), lista));
    EXPECT_TRUE(iguales(l, volcado("help"), lista));
    EXPECT_TRUE(iguales(volcado("antes"), volcado("hx"), MAQUINA));
}

TEST_F(AyudaTavix, EnModoCronogramasLaAyudaDejaLaPaginaLimpia) {
    const Ejecucion e = ejecuta("teclas \"+C\"\ntecla INTRO\ninactivo\nvolcado crono.png\n"
                                "tecla F1\ninactivo\ntecla ESC\ninactivo\nvolcado despues.png\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Pagina p = volcado("despues");
    ASSERT_FALSE(p.empty());
    // Nothing of the list is left above the console.
    EXPECT_EQ(sondas::cuenta(p, 105, 11, 530, 392, 1), 0);
    EXPECT_TRUE(iguales(volcado("crono"), p, {0, 396, 639, 479}));
}

TEST_F(AyudaTavix, LasTeclasDeAyudaDeLosEditores) {
    const Ejecucion e =
        ejecuta("tecla ALT_E\ntecla F1\ninactivo\nvolcado edicion.png\ntecla ESC\ntecla ESC\n"
                "tecla ALT_D\ntecla F1\ninactivo\nvolcado vista.png\ntecla ESC\ntecla ESC\n"
                "tecla ALT_R\ntecla F1\ninactivo\nvolcado registros.png\ntecla ESC\ntecla ESC\n"
                "inactivo\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const Zona memoria{118, 70, 522, 320};
    compruebaCaja(
        volcado("edicion"), memoria,
        {{260, 100, "TECLAS DE MOVIMIENTO"}, {135, 140, "FLECHA ABAJO"}, {135, 164, "FLECHA DERECHA"}});
    compruebaCaja(volcado("vista"), memoria, {{135, 164, "FLECHA ABAJO"}, {135, 212, "TABULADOR"}});
    compruebaCaja(
        volcado("registros"), {78, 70, 562, 260},
        {{240, 100, "TECLAS DE MOVIMIENTO"}, {95, 120, "FLECHA ARRIBA"}, {400, 240, "(Esc -> Salir)"}});
}

TEST_F(AyudaTavix, LaVentanaDerechaSeRepintaAlDesplazarseYLasTeclasRechazadasSuenan) {
    // The right window opened by Tab and scrolled past FFFFh, then the same window opened afresh
    // at the address it was left at.
    const Ejecucion e =
        ejecuta("tecla ALT_E\ntecla TAB\ntecla FIN\ntecla ABAJO\ninactivo\nvolcado desplazada.png\n"
                "tecla ESC\ntecla ALT_D\ntecla TAB\ninactivo\nvolcado abierta.png\ntecla ESC\n"
                "tecla ALT_D\nteclas \"5\"\ntecla IZQUIERDA\ntecla ESC\ninactivo\n");
    ASSERT_EQ(e.codigo, 0) << e.errores;
    const auto dos = std::make_unique<Memoria>(plantillasMemoria[MEMORIA_DOS_BLOQUES]);
    const Pagina a = volcado("desplazada");
    const Pagina b = volcado("abierta");
    // Rows 9 to 16 show FFF8h to FFFFh in both; row 13 holds the second one's cursor.
    for (int fila = 9; fila <= 16; ++fila) {
        if (fila == Memoria::FILA_CENTRO_BLOQUE2) continue;
        const Marco& m = dos->fila(fila).marco();
        EXPECT_TRUE(iguales(a, b, {m.x(), m.y(), m.x() + m.ancho(), m.y() + m.alto()})) << "fila " << fila;
    }
    // Two refused keys in view mode: two bells.
    EXPECT_EQ(std::count(e.salida.begin(), e.salida.end(), '\a'), 2);
}

// The bytes that the S file `nombre` holds from `desde` on.
std::vector<int> octetos(const fs::path& carpeta, const char* nombre, int desde, int n) {
    const Imagen im = leeImagen(leeFichero(carpeta / nombre));
    EXPECT_TRUE(im.valida) << nombre;
    return {im.octetos.begin() + desde, im.octetos.begin() + desde + n};
}

TEST_F(AyudaTavix, LosEditoresEscribenMemoriaYRegistros) {
    std::string guion = "tecla ALT_E\n";
    for (const char* b : {"11", "22", "33", "44", "55", "66"})
        guion += std::string("teclas \"") + b + "\"\ntecla INTRO\n";
    guion += "teclas \"77\"\ntecla ESC\nteclas \"S M1 2000 2006\"\ntecla INTRO\n"
             // The window back at 2000h, on 3Fh: 7 A, Down (2001h keeps the low digit), 5, Esc; then 3 alone
             // on 7Ah.
             "teclas \"E 2000 3F\"\ntecla INTRO\nteclas \"D 2000\"\ntecla INTRO\ntecla ALT_E\nteclas "
             "\"7A\"\ntecla ABAJO\nteclas \"5\"\n"
             "tecla ESC\nteclas \"S M2 2000 2001\"\ntecla INTRO\n"
             "teclas \"D 2000\"\ntecla INTRO\ntecla ALT_E\nteclas \"3\"\ntecla ESC\nteclas \"S M3 2000 "
             "2000\"\ntecla INTRO\n"
             // Every register and the flags, then a program that stores them all.
             "tecla ALT_R\n";
    for (const char* v : {"1234", "5678", "BC9A", "FEDC", "1010101", "2000"})
        guion += std::string("teclas \"") + v + "\"\ntecla INTRO\n";
    guion +=
        "teclas \"7000\"\ntecla ESC\n"
        "teclas \"E 2000 89060010891E0210890E0410\"\ntecla INTRO\n"         // MOV [1000h],AX/BX/CX
        "teclas \"E 200C 891606109C588906081089260A10CD00\"\ntecla INTRO\n" // DX, PUSHF POP AX, SP, INT 0
        "teclas \"+\"\ntecla INTRO\nteclas \"G\"\ntecla INTRO\ninactivo\nteclas \"S R 1000 100B\"\ntecla "
        "INTRO\ninactivo\n";
    const Ejecucion e = ejecuta(guion);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(octetos(carpeta, "M1.MEM", 0x2000, 7),
              (std::vector<int>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
    EXPECT_EQ(octetos(carpeta, "M2.MEM", 0x2000, 2), (std::vector<int>{0x7A, 0x25}));
    EXPECT_EQ(octetos(carpeta, "M3.MEM", 0x2000, 1), (std::vector<int>{0x3A}));
    EXPECT_EQ(octetos(carpeta, "R.MEM", 0x1000, 12),
              (std::vector<int>{0x34, 0x12, 0x78, 0x56, 0x9A, 0xBC, 0xDC, 0xFE, 0x85, 0x02, 0x00, 0x70}));
}

} // namespace
