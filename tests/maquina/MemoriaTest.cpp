// Memory's contents at start, its address wrap, the rows of the two windows and their texts, and
// the repaint marks; the memory picture in its three layouts, the second window, the row
// operations and their gates. The board with the memory, ALU and flags pictures is also dumped
// as PNG files into the test's temporary folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/TablaElementos.h"
#include "maquina/Alu.h"
#include "maquina/Memoria.h"
#include "maquina/RegF.h"

namespace {

TEST(Memoria, ContenidoInicial) {
    const struct {
        uint16_t dir;
        uint8_t byte;
    } tabla[] = {{0x0000, 0x02}, {0x0001, 0x00}, {0x0002, 0xCF}, {0x0003, 0x00}, {0x000C, 0x0E},
                 {0x000D, 0x00}, {0x000E, 0xCF}, {0x0018, 0x1A}, {0x001A, 0xCF}, {0x001C, 0x1E},
                 {0x001E, 0xCF}, {0x001F, 0x00}, {0x2000, 0x00}, {0xFFFF, 0x00}};
    for (const auto& t : tabla)
        EXPECT_EQ(memoria.octeto(t.dir), t.byte) << std::hex << t.dir;
    // Every other byte is 0: the four vectors and their four IRET bytes are the only others.
    int distintos = 0;
    for (uint32_t d = 0; d < Memoria::TAMANO; ++d)
        distintos += memoria.octeto(d) != 0;
    EXPECT_EQ(distintos, 8);
    EXPECT_EQ(memoria.palabra(0x0000), 0x0002);
    EXPECT_EQ(memoria.palabra(0x000C), 0x000E);
    EXPECT_EQ(memoria.palabra(0x0018), 0x001A);
    EXPECT_EQ(memoria.palabra(0x001C), 0x001E);
    EXPECT_EQ(memoria.direccionBloque1(), 0x2000);
    EXPECT_EQ(memoria.direccionBloque2(), 0x1000);
    EXPECT_EQ(memoria.repinta1(), 0);
    EXPECT_EQ(memoria.repinta2(), 0);
}

TEST(Memoria, DireccionesModulo10000h) {
    memoria.octeto(0x10000 + 0x1234) = 0xAB;
    EXPECT_EQ(memoria.octeto(0x1234), 0xAB);
    EXPECT_EQ(memoria.octeto(0xFFFF1234u), 0xAB);
    memoria.fijaPalabra(0xFFFF, 0xBEEF);
    EXPECT_EQ(memoria.octeto(0xFFFF), 0xEF);
    EXPECT_EQ(memoria.octeto(0x0000), 0xBE);
    EXPECT_EQ(memoria.palabra(0xFFFF), 0xBEEF);
}

TEST(Memoria, FilasDeLosBloques) {
    memoria.direccionBloque1() = 0x0001;
    const uint16_t esperadas1[] = {0xFFFD, 0xFFFE, 0xFFFF, 0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005};
    for (int fila = 0; fila < 9; ++fila)
        EXPECT_EQ(memoria.direccionFila(fila, 1), esperadas1[fila]) << fila;
    // Block 2's rows are 9 to 17, its centre row 13.
    memoria.direccionBloque2() = 0xFFFE;
    for (int fila = 9; fila < 18; ++fila)
        EXPECT_EQ(memoria.direccionFila(fila, 2), static_cast<uint16_t>(0xFFFE - 13 + fila)) << fila;
    EXPECT_EQ(memoria.direccionFila(17, 2), 0x0002);
    memoria.octeto(0x0002) = 0x77;
    EXPECT_EQ(memoria.octetoFila(17, 2), 0x77);
    memoria.octetoFila(4, 1) = 0x55;
    EXPECT_EQ(memoria.octeto(0x0001), 0x55);
    // Any other block: the byte at 0.
    EXPECT_EQ(&memoria.octetoFila(4, 3), &memoria.octeto(0));
    EXPECT_EQ(&memoria.octetoFila(4, 0), &memoria.octeto(0));
}

TEST(Memoria, TextoDeFila) {
    memoria.direccionBloque1() = 0x2000;
    memoria.octeto(0x1FFC) = 0x5F;
    memoria.octeto(0x2000) = 0x0A;
    char texto[Memoria::LONGITUD_FILA];
    memoria.textoFila(0, 1, "", texto);
    EXPECT_STREQ(texto, "1FFC 5F");
    memoria.textoFila(4, 1, nullptr, texto);
    EXPECT_STREQ(texto, "2000 0A");
    // The editor's texts: one character and the low digit, or two characters; upper-cased.
    memoria.textoFila(0, 1, "a", texto);
    EXPECT_STREQ(texto, "1FFC AF");
    memoria.textoFila(0, 1, "7b", texto);
    EXPECT_STREQ(texto, "1FFC 7B");
    memoria.textoFila(0, 1, "_ ", texto);
    EXPECT_STREQ(texto, "1FFC _ ");
    memoria.textoFila(0, 1, "12345", texto);
    EXPECT_STREQ(texto, "1FFC 12");
    memoria.direccionBloque2() = 0x00AB;
    memoria.textoFila(13, 2, "", texto);
    EXPECT_STREQ(texto, "00AB 00");
}

TEST(Memoria, FijaBloque1Marca) {
    memoria.fijaBloque1(0x3000);
    EXPECT_EQ(memoria.direccionBloque1(), 0x3000);
    EXPECT_EQ(memoria.repinta1(), 1);
    EXPECT_EQ(memoria.repinta2(), 0);
}

// A write marks a block only when one of its nine rows shows the address; block 2 only while open.
TEST(Memoria, MarcaDireccion) {
    struct Caso {
        uint16_t centro1, centro2;
        int abierto2;
        uint16_t dir;
        int marca1, marca2;
    };
    const Caso casos[] = {
        {0x2000, 0x1000, 0, 0x2003, 1, 0}, {0x2000, 0x1000, 0, 0x2005, 0, 0},
        {0x2000, 0x1000, 0, 0x1FFC, 1, 0}, {0x2000, 0x1000, 0, 0x1FFB, 0, 0},
        {0x2000, 0x1000, 0, 0x1000, 0, 0}, {0x2000, 0x1000, 1, 0x1000, 0, 1},
        {0x2000, 0x1004, 1, 0x1000, 0, 1}, {0x2000, 0x1005, 1, 0x1000, 0, 0},
        {0x0002, 0x1000, 0, 0xFFFE, 1, 0}, {0x0002, 0x1000, 0, 0x0006, 1, 0},
        {0x0002, 0x1000, 0, 0xFFFD, 0, 0}, {0x0002, 0x1000, 0, 0x0007, 0, 0},
        {0xFFFE, 0x1000, 0, 0x0002, 1, 0}, {0xFFFE, 0x1000, 0, 0xFFFA, 1, 0},
        {0xFFFE, 0x1000, 0, 0x0003, 0, 0}, {0x2000, 0x2000, 1, 0x2004, 1, 1},
    };
    for (const Caso& c : casos) {
        Memoria m;
        m.direccionBloque1() = c.centro1;
        m.direccionBloque2() = c.centro2;
        estado.segundoBloque() = c.abierto2;
        m.marcaDireccion(c.dir);
        EXPECT_EQ(m.repinta1(), c.marca1) << std::hex << c.centro1 << " " << c.dir;
        EXPECT_EQ(m.repinta2(), c.marca2) << std::hex << c.centro2 << " " << c.dir;
    }
}

// ---- The picture --------------------------------------------------------------------------------

// Whether the white pixels of two pages agree inside the rectangle.
bool mismosBlancos(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x1 = 0, int y1 = 0,
                   int x2 = 639, int y2 = 479) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((a[y * 640 + x] == 15) != (b[y * 640 + x] == 15)) return false;
    return true;
}

int pixel(const std::vector<uint8_t>& imagen, int x, int y) {
    return imagen[y * 640 + x];
}

class MemoriaPintura : public testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        estado.pantalla() = PANTALLA_CPU;
        estado.segundoBloque() = 0;
        colocaMemoria(0);
        memoria.direccionBloque1() = 0x2000;
        memoria.direccionBloque2() = 0x1000;
        // Clears the marks without drawing.
        estado.modoActual() = NIVEL_NINGUNO;
        memoria.pinta();
        estado.modoActual() = NIVEL_REGISTROS;
    }
    // The whole memory picture, as a full repaint draws it.
    static void pintaEntera() {
        estado.repintaTodo() = 1;
        memoria.pinta();
        estado.repintaTodo() = 0;
    }
};

// Screen 0, one window: the dotted box with "MEMORIA" on its green bar and nine rows at
// (500, 31 + 28 r), brown with the byte on a red bar; row 4, the centre, highlighted.
TEST_F(MemoriaPintura, PantallaCeroUnBloque) {
    memoria.octeto(0x1FFC) = 0x5F;
    memoria.octeto(0x2004) = 0xa0;
    pintaEntera();
    const auto dibujado = sondas::copia();
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const int y = 31 + 28 * r;
        const bool centro = r == 4;
        EXPECT_EQ(pixel(dibujado, 501, y + 21), centro ? 12 : 6);
        EXPECT_EQ(pixel(dibujado, 500, y + 9), centro ? 4 : 6);
        EXPECT_EQ(pixel(dibujado, 585, y + 9), centro ? 4 : 6);
        EXPECT_EQ(pixel(dibujado, 582, y + 18), 4) << "the byte's bar";
        EXPECT_NE(pixel(dibujado, 540, y - 3), 6) << "the gap above the row";
        EXPECT_EQ(memoria.fila(r).activada(), centro ? 1 : 0);
    }
    // Row 5's bar lies one pixel higher than the others: 173 to 189.
    EXPECT_EQ(pixel(dibujado, 582, 173), 4);
    EXPECT_EQ(pixel(dibujado, 582, 190), 6);
    EXPECT_EQ(pixel(dibujado, 582, 201), 6);
    EXPECT_EQ(pixel(dibujado, 582, 202), 4);
    // The box: close dots of colour 9 beside the rows; the label's interleaved green bar.
    EXPECT_GT(sondas::cuenta(dibujado, 460, 100, 495, 200, 9), 100);
    EXPECT_GT(sondas::cuenta(dibujado, 460, 100, 495, 200, 0), 100);
    EXPECT_GT(sondas::cuenta(dibujado, 498, 6, 587, 27, 2), 300);
    // Block 2's rows are not drawn.
    EXPECT_EQ(sondas::cuenta(dibujado, 0, 0, 639, 479, 8), 0);
    // Every text as the kit writes it: the label in size 7 and the rows in size 7.
    sondas::limpia();
    sondas::textoReferencia(505, 5, 15, 2, 7, "MEMORIA");
    const char* filas[9] = {"1FFC 5F", "1FFD 00", "1FFE 00", "1FFF 00", "2000 00",
                            "2001 00", "2002 00", "2003 00", "2004 A0"};
    for (int r = 0; r < 9; ++r) {
        sondas::textoReferencia(502, 31 + 28 * r, 15, 2, 7, filas[r]);
        EXPECT_STREQ(memoria.fila(r).etiqueta().texto(), filas[r]);
    }
    EXPECT_TRUE(mismosBlancos(dibujado, sondas::copia()));
    EXPECT_EQ(memoria.repinta1(), 0);
}

// Screen 1: the smaller box at (10, 10) with its shadow towards the lower right and seven rows,
// 1 to 7, showing the centre - 3 to the centre + 3.
TEST_F(MemoriaPintura, PantallaUno) {
    estado.pantalla() = PANTALLA_PERIFERICOS;
    colocaMemoria(1);
    memoria.direccionBloque1() = 0x0001;
    const uint8_t bytes[7] = {0x3C, 0x00, 0x02, 0x00, 0xCF, 0x00, 0x00};
    for (int i = 0; i < 7; ++i)
        memoria.octeto(0xFFFE + i) = bytes[i];
    bgi::setfillstyle(1, 14);
    bgi::bar(0, 0, 639, 479);
    pintaEntera();
    const auto dibujado = sondas::copia();
    // The shadow: 5 pixels right and down, black.
    EXPECT_EQ(pixel(dibujado, 93, 253), 0);
    EXPECT_EQ(pixel(dibujado, 93, 12), 14);
    EXPECT_EQ(pixel(dibujado, 97, 253), 14);
    EXPECT_EQ(pixel(dibujado, 12, 253), 14);
    EXPECT_GT(sondas::cuenta(dibujado, 11, 225, 89, 249, 9), 50);
    for (int r = 1; r <= 7; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const int y = 25 + 25 * r;
        EXPECT_EQ(pixel(dibujado, 15, y + 14), r == 4 ? 12 : 6);
        EXPECT_EQ(pixel(dibujado, 85, y + 13), 4);
        EXPECT_EQ(pixel(dibujado, 14, y + 7), r == 4 ? 4 : 6);
    }
    // Rows 0 and 8 are not drawn.
    EXPECT_EQ(sondas::cuenta(dibujado, 14, 225, 87, 240, 6), 0);
    EXPECT_EQ(sondas::cuenta(dibujado, 0, 0, 639, 479, 6) + sondas::cuenta(dibujado, 0, 0, 639, 479, 12),
              sondas::cuenta(dibujado, 14, 50, 87, 215, 6) + sondas::cuenta(dibujado, 14, 50, 87, 215, 12));
    sondas::limpia();
    sondas::textoReferencia(18, 11, 15, 2, 6, "MEMORIA");
    const char* filas[7] = {"FFFE 3C", "FFFF 00", "0000 02", "0001 00", "0002 CF", "0003 00", "0004 00"};
    for (int r = 1; r <= 7; ++r)
        sondas::textoReferencia(16, 23 + 25 * r, 15, 2, 6, filas[r - 1]);
    EXPECT_TRUE(mismosBlancos(dibujado, sondas::copia()));
}

// D D opens the right window on screen 0: the two-block layout, the whole memory repainted with
// block 2 in grey with blue bars; D D- closes it again.
TEST_F(MemoriaPintura, SegundaVentanaEnPantallaCero) {
    memoria.octeto(0x3001) = 0xAB;
    pintaEntera();
    memoria.fijaSegundoBloque(0x3000);
    EXPECT_EQ(estado.segundoBloque(), 1);
    EXPECT_EQ(memoria.direccionBloque2(), 0x3000);
    EXPECT_EQ(estado.repintaTodo(), 0);
    const auto dos = sondas::copia();
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const int y = 31 + 28 * r;
        EXPECT_EQ(pixel(dos, 456, y + 21), r == 4 ? 12 : 6);
        EXPECT_EQ(pixel(dos, 537, y + 18), 4);
        EXPECT_EQ(pixel(dos, 548, y + 21), 8) << "block 2 starts normal, its centre too";
        EXPECT_EQ(pixel(dos, 547, y + 9), 8);
        EXPECT_EQ(pixel(dos, 630, y + 18), 1);
        EXPECT_EQ(pixel(dos, 543, y + 9) == 6, false) << "the one-block rows are gone";
    }
    sondas::limpia();
    sondas::textoReferencia(505, 5, 15, 2, 7, "MEMORIA");
    for (int r = 0; r < 9; ++r) {
        char texto[8];
        std::snprintf(texto, sizeof texto, "%04X 00", 0x1FFC + r);
        sondas::textoReferencia(457, 31 + 28 * r, 15, 2, 7, texto);
        std::snprintf(texto, sizeof texto, "%04X %02X", 0x2FFC + r, r == 5 ? 0xAB : 0);
        sondas::textoReferencia(550, 31 + 28 * r, 15, 2, 7, texto);
        EXPECT_STREQ(memoria.fila(9 + r).etiqueta().texto(), texto);
    }
    EXPECT_TRUE(mismosBlancos(dos, sondas::copia()));

    // Opening it again at another address repaints it there.
    sondas::limpia();
    memoria.fijaSegundoBloque(0x4000);
    EXPECT_STREQ(memoria.fila(13).etiqueta().texto(), "4000 00");
    EXPECT_GT(sondas::cuenta(547, 31, 632, 277, 8), 1000);

    // Closing: the one-block layout again, repainted whole.
    sondas::limpia();
    memoria.quitaSegundoBloque();
    EXPECT_EQ(estado.segundoBloque(), 0);
    EXPECT_EQ(estado.repintaTodo(), 0);
    EXPECT_EQ(memoria.filaVisible(9), 0);
    const auto uno = sondas::copia();
    EXPECT_EQ(sondas::cuenta(uno, 0, 0, 639, 479, 8), 0);
    EXPECT_EQ(pixel(uno, 501, 52), 6);
    EXPECT_GT(sondas::cuenta(uno, 498, 6, 587, 27, 2), 300);

    // Closing a closed window does nothing.
    memoria.quitaSegundoBloque();
    EXPECT_TRUE(sondas::iguales(uno, sondas::copia(), 0, 0, 639, 479));
    EXPECT_EQ(estado.segundoBloque(), 0);
}

// On screen 1 the right window only records its address; the switch back to screen 0 places the
// two blocks. The layouts keep the centres, the bytes and the marks.
TEST_F(MemoriaPintura, SegundaVentanaEnPantallaUno) {
    estado.pantalla() = PANTALLA_PERIFERICOS;
    colocaMemoria(1);
    memoria.fijaSegundoBloque(0x3000);
    EXPECT_EQ(sondas::pintados(), 0);
    EXPECT_EQ(estado.segundoBloque(), 1);
    EXPECT_EQ(memoria.direccionBloque2(), 0x3000);
    EXPECT_EQ(memoria.filaVisible(9), 0);
    EXPECT_EQ(memoria.fila(1).marco().x(), 14);

    memoria.fijaBloque1(0x1234);
    memoria.marcaDireccion(0x3002);
    estado.pantalla() = PANTALLA_CPU;
    colocaMemoria(0);
    EXPECT_EQ(sondas::pintados(), 0) << "placing draws nothing";
    EXPECT_EQ(memoria.fila(0).marco().x(), 455);
    EXPECT_EQ(memoria.fila(9).marco().x(), 547);
    for (int r = 0; r < Memoria::NUMERO_FILAS; ++r)
        EXPECT_EQ(memoria.filaVisible(r), 1) << r;
    EXPECT_EQ(memoria.direccionBloque1(), 0x1234);
    EXPECT_EQ(memoria.direccionBloque2(), 0x3000);
    EXPECT_EQ(memoria.repinta1(), 1);
    EXPECT_EQ(memoria.repinta2(), 1);
    EXPECT_EQ(memoria.octeto(0x0002), 0xCF);

    // Closed, screen 0 gets the one-block layout, screen 1 its own.
    estado.pantalla() = PANTALLA_PERIFERICOS;
    colocaMemoria(1);
    memoria.quitaSegundoBloque();
    EXPECT_EQ(memoria.fila(1).marco().x(), 14);
    EXPECT_EQ(memoria.filaVisible(0), 0);
    colocaMemoria(0);
    EXPECT_EQ(memoria.fila(0).marco().x(), 500);
    EXPECT_EQ(memoria.filaVisible(9), 0);
}

// Outside a full repaint only the marked blocks are drawn, not the box; every paint clears both
// marks, also when its gate keeps it from drawing.
TEST_F(MemoriaPintura, MarcasYRepintadoParcial) {
    memoria.pinta();
    EXPECT_EQ(sondas::pintados(), 0) << "nothing marked";

    memoria.fijaBloque1(0x2000);
    memoria.pinta();
    EXPECT_GT(sondas::cuenta(500, 31, 585, 277, 6), 5000);
    EXPECT_EQ(sondas::cuenta(498, 6, 587, 27, 2), 0) << "the box is drawn only in a full repaint";
    EXPECT_EQ(memoria.repinta1(), 0);

    // Two blocks, block 2 marked alone: its rows only.
    estado.segundoBloque() = 1;
    colocaMemoria(0);
    memoria.direccionBloque2() = 0x5000;
    sondas::limpia();
    memoria.marcaDireccion(0x5004);
    memoria.pinta();
    EXPECT_GT(sondas::cuenta(547, 31, 632, 277, 8), 5000);
    EXPECT_EQ(sondas::cuenta(455, 31, 540, 277, 6), 0);

    struct Caso {
        int nivel, cronogramas, repintaTodo;
    };
    for (const Caso& c : {Caso{4, 0, 0}, Caso{4, 0, 1}, Caso{0, 1, 1}, Caso{3, 1, 0}}) {
        sondas::limpia();
        memoria.fijaBloque1(0x2000);
        memoria.marcaDireccion(0x5000);
        estado.modoActual() = c.nivel;
        estado.modoCronogramas() = c.cronogramas;
        estado.repintaTodo() = c.repintaTodo;
        memoria.pinta();
        EXPECT_EQ(sondas::pintados(), 0) << c.nivel << c.cronogramas << c.repintaTodo;
        EXPECT_EQ(memoria.repinta1(), 0);
        EXPECT_EQ(memoria.repinta2(), 0);
    }
}

// The editor's row operations: highlight, normal, text alone, the edit text, and a row by the
// address it shows.
TEST_F(MemoriaPintura, OperacionesDeFila) {
    memoria.octeto(0x1FFC) = 0x5F;
    pintaEntera();
    memoria.activaFila(7, 1);
    EXPECT_EQ(memoria.fila(7).activada(), 1);
    EXPECT_EQ(bgi::getpixel(501, 31 + 28 * 7 + 21), 12);
    memoria.desactivaFila(7, 1);
    EXPECT_EQ(memoria.fila(7).activada(), 0);
    EXPECT_EQ(bgi::getpixel(501, 31 + 28 * 7 + 21), 6);

    // The centre row by its address: drawn normally, block 1 marked.
    memoria.desactivaDireccion(0x2000);
    EXPECT_EQ(memoria.fila(4).activada(), 0);
    EXPECT_EQ(bgi::getpixel(501, 31 + 28 * 4 + 21), 6);
    EXPECT_EQ(memoria.repinta1(), 1);
    // An address no row shows changes nothing.
    const auto antes = sondas::copia();
    memoria.desactivaDireccion(0x2005);
    EXPECT_TRUE(sondas::iguales(antes, sondas::copia(), 0, 0, 639, 479));

    // The digit mark: text alone over the row, only white pixels added.
    memoria.pintaFila(0, 1, "_ ");
    EXPECT_STREQ(memoria.fila(0).etiqueta().texto(), "1FFC _ ");
    const auto conMarca = sondas::copia();
    int cambiados = 0;
    for (std::size_t i = 0; i < antes.size(); ++i) {
        if (antes[i] == conMarca[i]) continue;
        ++cambiados;
        EXPECT_EQ(conMarca[i], 15) << i % 640 << ", " << i / 640;
    }
    EXPECT_GT(cambiados, 0);

    // The edit text: one character and the low digit of the byte; memory keeps its byte.
    memoria.repintaFila(0, 1, "a");
    EXPECT_STREQ(memoria.fila(0).etiqueta().texto(), "1FFC AF");
    EXPECT_EQ(memoria.octeto(0x1FFC), 0x5F);
    const auto editada = sondas::copia();
    sondas::limpia();
    sondas::textoReferencia(502, 31, 15, 2, 7, "1FFC AF");
    EXPECT_TRUE(mismosBlancos(editada, sondas::copia(), 500, 31, 585, 53));
    // formateaFila only rebuilds the text.
    sondas::limpia();
    memoria.formateaFila(0, 1, "7");
    EXPECT_STREQ(memoria.fila(0).etiqueta().texto(), "1FFC 7F");
    memoria.formateaFila(0, 1, "");
    EXPECT_STREQ(memoria.fila(0).etiqueta().texto(), "1FFC 5F");
    EXPECT_EQ(sondas::pintados(), 0);

    // Both windows on one address: both rows drawn normally.
    estado.segundoBloque() = 1;
    colocaMemoria(0);
    memoria.direccionBloque1() = 0x2000;
    memoria.direccionBloque2() = 0x2002;
    memoria.activaFila(11, 2);
    memoria.activaFila(4, 1);
    memoria.desactivaDireccion(0x2000);
    EXPECT_EQ(memoria.fila(4).activada(), 0);
    EXPECT_EQ(memoria.fila(11).activada(), 0);
    EXPECT_EQ(bgi::getpixel(548, 31 + 28 * 2 + 21), 8);
    EXPECT_EQ(memoria.repinta2(), 1);
}

// The row and block operations draw nothing (and change no highlight) at display level 4, in
// timing-diagram mode, on a row the layout does not show, or on a row number out of range.
TEST_F(MemoriaPintura, PuertasDeLasFilas) {
    const struct {
        const char* nombre;
        std::function<void()> accion;
    } acciones[] = {
        {"activaFila", [] { memoria.activaFila(2, 1); }},
        {"desactivaFila", [] { memoria.desactivaFila(4, 1); }},
        {"repintaFila", [] { memoria.repintaFila(2, 1, ""); }},
        {"pintaFila", [] { memoria.pintaFila(2, 1, "_ "); }},
        {"pintaBloque",
         [] {
             memoria.fijaBloque1(0x2000);
             memoria.pintaBloque(1);
         }},
        {"recuadraBloque", [] { memoria.recuadraBloque(1); }},
        {"desactivaDireccion", [] { memoria.desactivaDireccion(0x2000); }},
    };
    struct Caso {
        int nivel, cronogramas;
        bool dibuja;
    };
    const Caso casos[] = {{0, 0, true}, {3, 0, true}, {4, 0, false}, {3, 1, false}, {0, 1, false}};
    for (const Caso& c : casos) {
        for (const auto& a : acciones) {
            SCOPED_TRACE(testing::Message()
                         << a.nombre << " level " << c.nivel << " diagrams " << c.cronogramas);
            colocaMemoria(0); // the template's highlights: row 4 only
            sondas::limpia();
            estado.modoActual() = c.nivel;
            estado.modoCronogramas() = c.cronogramas;
            a.accion();
            EXPECT_EQ(sondas::pintados() > 0, c.dibuja);
            if (!c.dibuja) {
                EXPECT_EQ(memoria.fila(2).activada(), 0);
                EXPECT_EQ(memoria.fila(4).activada(), 1);
            }
        }
    }
    // Rows the layout does not show, and rows out of range.
    sondas::limpia();
    memoria.activaFila(9, 2);
    memoria.repintaFila(13, 2, "");
    memoria.pintaFila(17, 2, "_ ");
    estado.pantalla() = PANTALLA_PERIFERICOS;
    colocaMemoria(1);
    memoria.activaFila(0, 1);
    memoria.repintaFila(8, 1, "");
    for (int fila : {-1, 18, 1000}) {
        memoria.activaFila(fila, 1);
        memoria.desactivaFila(fila, 2);
        memoria.repintaFila(fila, 1, "");
        memoria.pintaFila(fila, 1, "");
        memoria.formateaFila(fila, 1, "");
    }
    EXPECT_EQ(sondas::pintados(), 0);
    EXPECT_EQ(memoria.fila(0).activada(), 0);
    EXPECT_EQ(memoria.fila(9).activada(), 0);
    // Block 1 is not drawn unless marked or in a full repaint.
    colocaMemoria(0);
    estado.pantalla() = PANTALLA_CPU;
    estado.modoActual() = NIVEL_NINGUNO;
    memoria.pinta(); // clears the marks the operations above left
    estado.modoActual() = NIVEL_REGISTROS;
    memoria.pinta();
    memoria.pintaBloque(1);
    memoria.pintaBloque(2);
    EXPECT_EQ(sondas::pintados(), 0);
}

// The editor's frame: a white rectangle one pixel outside the block's rows.
TEST_F(MemoriaPintura, RecuadroDelBloque) {
    struct Caso {
        int pantalla, segundoBloque, bloque;
        int x1, y1, x2, y2;
    };
    const Caso casos[] = {
        {0, 0, 1, 499, 30, 586, 278}, {0, 1, 1, 454, 30, 541, 278}, {0, 1, 2, 546, 30, 633, 278},
        {1, 0, 1, 13, 49, 88, 216},   {1, 1, 2, 13, 49, 88, 216},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "screen " << c.pantalla << " block " << c.bloque);
        sondas::limpia();
        estado.pantalla() = c.pantalla;
        estado.segundoBloque() = c.segundoBloque;
        colocaMemoria(c.pantalla);
        memoria.recuadraBloque(c.bloque);
        for (int x = c.x1; x <= c.x2; ++x) {
            EXPECT_EQ(bgi::getpixel(x, c.y1), 15);
            EXPECT_EQ(bgi::getpixel(x, c.y2), 15);
        }
        for (int y = c.y1; y <= c.y2; ++y) {
            EXPECT_EQ(bgi::getpixel(c.x1, y), 15);
            EXPECT_EQ(bgi::getpixel(c.x2, y), 15);
        }
        EXPECT_EQ(sondas::pintados(), 2 * (c.x2 - c.x1 + 1) + 2 * (c.y2 - c.y1 + 1) - 4);
    }
}

std::string volcado(const char* nombre) {
    const std::string fichero = (std::filesystem::path(::testing::TempDir()) / nombre).string();
    EXPECT_TRUE(bgi::guardaPng(fichero)) << fichero;
    std::printf("volcado: %s\n", fichero.c_str());
    return fichero;
}

// The board after start-up with the memory, ALU and flags pictures drawn as the full repaint
// draws them, on screen 0 with one and with two windows and on screen 1.
TEST(MemoriaVolcado, TableroConLasPinturasDeLaMaquina) {
    RelojFalso reloj;
    sondas::limpia();
    tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
    ayuda.muestraMonitor();
    alu.fijaOp1(0x1234);
    registroF = 0x0A41;
    estado.modoActual() = NIVEL_COMPLETO;
    estado.repintaTodo() = 1;
    alu.pinta();
    registroF.pinta();
    memoria.pinta();
    estado.repintaTodo() = 0;
    estado.modoActual() = NIVEL_REGISTROS;
    volcado("maquina-pantalla0.png");
    EXPECT_GT(sondas::cuenta(498, 6, 587, 27, 2), 300);
    EXPECT_EQ(bgi::getpixel(120, 100), 9);

    memoria.octeto(0x3001) = 0xAB;
    memoria.fijaSegundoBloque(0x3000);
    memoria.recuadraBloque(2);
    volcado("maquina-pantalla0-dos-bloques.png");
    EXPECT_EQ(bgi::getpixel(548, 52), 8);

    memoria.quitaSegundoBloque();
    tablaElementos.cambiaPantalla(PANTALLA_PERIFERICOS);
    colocaMemoria(1);
    estado.repintaTodo() = 1;
    memoria.pinta();
    estado.repintaTodo() = 0;
    volcado("maquina-pantalla1.png");
    EXPECT_EQ(bgi::getpixel(15, 39 + 25 * 4), 12);
}

} // namespace
