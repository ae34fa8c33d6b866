// The control-line set: its start state, the line-to-bit layout, the wrap of line numbers, byte
// access and the instruction text, and the whole-object copy the recorder takes.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "maquina/LineasControl.h"

namespace {

TEST(LineasControl, ArrancaEnCeroConInterrogantes) {
    for (unsigned n = 0; n < LineasControl::NUMERO_LINEAS; ++n)
        EXPECT_EQ(lineasControl.prueba(n), 0) << n;
    for (unsigned i = 0; i < LineasControl::NUMERO_OCTETOS; ++i)
        EXPECT_EQ(lineasControl.octeto(i).valor(), 0);
    EXPECT_STREQ(lineasControl.mnemonico(), "????");
}

// Line n is bit n mod 8 of byte n div 8; every line is set and cleared alone.
TEST(LineasControl, CadaLineaEsSuBit) {
    LineasControl l;
    for (unsigned n = 0; n < LineasControl::NUMERO_LINEAS; ++n) {
        l.pone(n);
        for (unsigned i = 0; i < LineasControl::NUMERO_OCTETOS; ++i)
            EXPECT_EQ(l.octeto(i).valor(), i == n / 8 ? (1 << (n % 8)) : 0) << n;
        EXPECT_EQ(l.prueba(n), 1 << (n % 8)); // the bit's weight
        l.pone(n);
        EXPECT_EQ(l.octeto(n / 8).valor(), 1 << (n % 8));
        l.quita(n);
        l.quita(n);
        EXPECT_EQ(l.octeto(n / 8).valor(), 0);
    }
}

TEST(LineasControl, NombresDeLineas) {
    const struct {
        unsigned linea, octeto, bit;
    } tabla[] = {
        {LINEA_DIR0, 0, 0},     {LINEA_DIR15, 1, 7},        {LINEA_DAT0, 2, 0},      {LINEA_DAT7, 2, 7},
        {LINEA_RD, 3, 0},       {LINEA_WR, 3, 1},           {LINEA_IOM, 3, 2},       {LINEA_CLK, 3, 3},
        {LINEA_INT, 3, 4},      {LINEA_INTA, 3, 5},         {LINEA_INT0, 3, 6},      {LINEA_INT1, 3, 7},
        {LINEA_CS0, 4, 0},      {LINEA_CS3, 4, 3},          {LINEA_STB, 4, 4},       {LINEA_BUSY, 4, 5},
        {LINEA_INT2, 4, 6},     {LINEA_INT3, 4, 7},         {LINEA_OCTETO5, 5, 0},   {LINEA_OCTETO6, 6, 0},
        {LINEA_BUS_DIR, 7, 0},  {LINEA_BUS_DAT, 7, 1},      {LINEA_BUS_PERIF, 7, 2}, {LINEA_BUS_LEDS, 7, 3},
        {LINEA_PANTALLA, 7, 4}, {LINEA_CONFIGURACION, 7, 5}};
    for (const auto& t : tabla) {
        LineasControl l;
        l.pone(t.linea);
        EXPECT_EQ(l.octeto(t.octeto).valor(), 1 << t.bit) << t.linea;
    }
}

TEST(LineasControl, NumerosYOctetosDanLaVuelta) {
    LineasControl l;
    l.pone(67);
    EXPECT_EQ(l.octeto(0).valor(), 0x08);
    EXPECT_NE(l.prueba(3), 0);
    EXPECT_NE(l.prueba(64 + 3), 0);
    l.quita(128 + 3);
    EXPECT_EQ(l.prueba(3), 0);
    l.octeto(8 + 2) = 0x5A;
    EXPECT_EQ(l.octeto(2).valor(), 0x5A);
}

// Whole-byte writes: the configuration byte is rebuilt as the CPU's step does it, the other lines
// keep their values.
TEST(LineasControl, OctetosEnteros) {
    LineasControl l;
    l.pone(LINEA_BUS_PERIF);
    l.pone(LINEA_INT3);
    l.octeto(7) = 4u << 5;
    EXPECT_EQ(l.prueba(LINEA_BUS_PERIF), 0);
    EXPECT_NE(l.prueba(LINEA_CONFIGURACION + 2), 0);
    EXPECT_NE(l.prueba(LINEA_INT3), 0);
    l.octeto(0) = 0x34;
    l.octeto(1) = 0x12;
    EXPECT_EQ(l.octeto(0).valor() | (l.octeto(1).valor() << 8), 0x1234);
}

TEST(LineasControl, Mnemonico) {
    LineasControl l;
    l.copiaMnemonico("mov ax,1234h");
    EXPECT_STREQ(l.mnemonico(), "MOV AX,1234H");
    // Cut to 19 characters, always terminated.
    l.copiaMnemonico("cmp 1234h,1234h and more text");
    EXPECT_EQ(std::strlen(l.mnemonico()), LineasControl::LONGITUD_MNEMONICO - 1);
    EXPECT_STREQ(l.mnemonico(), "CMP 1234H,1234H AND");
    l.copiaMnemonico("jnz");
    EXPECT_STREQ(l.mnemonico(), "JNZ");
    // A cut never splits a character: the two-byte "é" that would straddle byte 19 goes whole.
    l.copiaMnemonico("abcdefghijklmnopqr\u00e9s");
    EXPECT_STREQ(l.mnemonico(), "ABCDEFGHIJKLMNOPQR");
    l.copiaMnemonico(nullptr);
    EXPECT_STREQ(l.mnemonico(), "");
}

// The CPU's text, upper case and zero-padded, moves whole; the last byte stays the terminator.
TEST(LineasControl, TomaElTextoEntero) {
    LineasControl l;
    char texto[LineasControl::LONGITUD_MNEMONICO];
    std::memset(texto, 'X', sizeof texto);
    l.tomaMnemonico(texto);
    EXPECT_EQ(std::strlen(l.mnemonico()), LineasControl::LONGITUD_MNEMONICO - 1);
    const char corto[LineasControl::LONGITUD_MNEMONICO] = "INC CX";
    l.tomaMnemonico(corto);
    EXPECT_STREQ(l.mnemonico(), "INC CX");
}

// The recorder takes the set by value: a copy holds the lines and the text as they were.
TEST(LineasControl, CopiaPorValor) {
    static_assert(std::is_trivially_copyable_v<LineasControl>);
    LineasControl l;
    l.pone(LINEA_RD);
    l.copiaMnemonico("IN AL,30H");
    const LineasControl muestra = l;
    l.quita(LINEA_RD);
    l.copiaMnemonico("????");
    EXPECT_NE(muestra.prueba(LINEA_RD), 0);
    EXPECT_STREQ(muestra.mnemonico(), "IN AL,30H");
}

} // namespace
