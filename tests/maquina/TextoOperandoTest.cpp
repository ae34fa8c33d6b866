// The operand texts: the hexadecimal form, every operand code and destination with its
// separator and completion, ri as a port in the port phases, the word at IP wrapping at FFFFh,
// the buffer bound, and the values read from the machine at the moment of the call.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/Alu.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"
#include "maquina/TextoOperando.h"

namespace {

constexpr std::size_t LONGITUD = 20;

std::string hex(uint32_t v) {
    char t[TextoOperando::LONGITUD_HEX];
    TextoOperando::formaHex(v, t);
    return t;
}

TEST(TextoOperando, FormaHexadecimal) {
    const struct {
        uint32_t valor;
        const char* texto;
    } casos[] = {{0, "00H"},        {5, "05H"},        {0x0A, "0AH"},    {0x0F, "0FH"},
                 {0x10, "10H"},     {0x3F, "3FH"},     {0xAB, "ABH"},    {0x100, "100H"},
                 {0x1234, "1234H"}, {0xFFFF, "FFFFH"}, {0xA000, "A000H"}};
    for (const auto& c : casos)
        EXPECT_EQ(hex(c.valor), c.texto) << c.valor;
}

// Values that tell every operand apart.
constexpr TextoOperando::Valores valores{0xBE07, 0x12C4, 0x0123, 0x07, 0x2000, false};

TEST(TextoOperando, CadaOperando) {
    const struct {
        uint32_t codigo;
        const char* texto;
    } casos[] = {
        {OPD_AH, "AH"},
        {OPD_AL, "AL"},
        {OPD_BH, "BH"},
        {OPD_BL, "BL"},
        {OPD_CH, "CH"},
        {OPD_CL, "CL"},
        {OPD_DH, "DH"},
        {OPD_DL, "DL"},
        {OPD_AX, "AX"},
        {OPD_BX, "BX"},
        {OPD_CX, "CX"},
        {OPD_DX, "DX"},
        {OPD_SP, "SP"},
        {OPD_ID_BAJO, "07H"},
        {OPD_ID_ALTO, "BEH"},
        {OPD_ID, "BE07H"},
        {OPD_OP2, "12C4H"},
        {OPD_OP2_BAJO, "C4H"},
        {OPD_TEXTO_BX, "[BX]"},
        {OPD_TEXTO_RI, "123H"},
        {OPD_TEXTO_PALABRA, "2000H"},
        {OPD_TEXTO_OCTETO, "07H"},
        // codes without a text
        {OPD_IP, ""},
        {OPD_RI, ""},
        {OPD_OP1, ""},
        {OPD_SP_BAJO, ""},
        {0, ""},
        {999, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        char t[TextoOperando::LONGITUD_HEX];
        TextoOperando::operando(c.codigo, valores, t);
        EXPECT_STREQ(t, c.texto);
    }
}

// The separator of each position, and which positions complete the list.
TEST(TextoOperando, SeparadorYFinDeLista) {
    const struct {
        unsigned posicion;
        uint32_t codigo;
        const char* texto;
        bool completa;
    } casos[] = {
        {0, OPD_SP, "INC SP", true}, {1, OPD_AL, "INC AL", false}, {2, OPD_AL, "INC,AL", true},
        {3, OPD_AL, "INCAL", false}, {2, 999, "INC,", true},       {0, 999, "INC ", true},
        {7, 999, "INC", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        char t[LONGITUD] = "INC";
        EXPECT_EQ(TextoOperando::anadeOperando(t, LONGITUD, c.codigo, c.posicion, valores), c.completa);
        EXPECT_STREQ(t, c.texto);
    }
}

TEST(TextoOperando, Destinos) {
    const struct {
        uint32_t codigo;
        const char* palabra;
        const char* alto;
        const char* bajo;
    } casos[] = {
        {MO_A_AX, "AX", "AH", "AL"}, {MO_A_BX, "BX", "BH", "BL"}, {MO_A_CX, "CX", "CH", "CL"},
        {MO_A_DX, "DX", "DH", "DL"}, {MO_A_SP, "SP", "", ""},     {MO_A_OP1, "", "", ""},
        {MO_A_RI, "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        for (int forma = 0; forma < 3; ++forma) {
            char t[LONGITUD] = "MOV";
            EXPECT_FALSE(TextoOperando::anadeDestino(t, LONGITUD, c.codigo, TextoOperando::PRIMERO,
                                                     forma == 0, forma == 1));
            EXPECT_EQ(std::string(t), std::string("MOV ") + (forma == 0   ? c.palabra
                                                             : forma == 1 ? c.alto
                                                                          : c.bajo));
        }
    }
    char t[LONGITUD] = "POP";
    EXPECT_TRUE(TextoOperando::anadeDestino(t, LONGITUD, MO_A_SP, TextoOperando::UNICO, true, false));
    EXPECT_STREQ(t, "POP SP");
}

// "MOV", the destination first, then the immediate byte: only the second call completes it.
TEST(TextoOperando, InstruccionDeDosOperandos) {
    char t[LONGITUD] = "MOV";
    EXPECT_FALSE(TextoOperando::anadeDestino(t, LONGITUD, MO_A_AX, TextoOperando::PRIMERO, false, false));
    EXPECT_TRUE(TextoOperando::anadeOperando(t, LONGITUD, OPD_TEXTO_OCTETO, TextoOperando::SEGUNDO, valores));
    EXPECT_STREQ(t, "MOV AL,07H");

    // The longest text of the machine fits the instruction text.
    char u[LONGITUD] = "CMP";
    const TextoOperando::Valores v{0, 0, 0xFFFF, 0xFF, 0xFFFF, false};
    TextoOperando::anadeOperando(u, LONGITUD, OPD_TEXTO_RI, TextoOperando::PRIMERO, v);
    TextoOperando::anadeOperando(u, LONGITUD, OPD_TEXTO_PALABRA, TextoOperando::SEGUNDO, v);
    EXPECT_STREQ(u, "CMP FFFFH,FFFFH");
}

// ri is a port, shown by its low byte, only in the two port phases, whatever their case.
TEST(TextoOperando, RiComoPuerto) {
    const struct {
        const char* fase;
        bool puerto;
    } casos[] = {
        {"Lectura desde el puerto.", true},
        {"Escritura en el puerto.", true},
        {"ESCRITURA EN EL PUERTO.", true},
        {"lectura DESDE el Puerto.", true},
        {"Escritura en el puerto", false},
        {"Escritura en el puerto. ", false},
        {"Búsqueda del operando en memoria.", false},
        {"B\xDAsqueda", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fase != nullptr ? c.fase : "(null)");
        EXPECT_EQ(TextoOperando::fasePuerto(c.fase), c.puerto);
        TextoOperando::Valores v = valores;
        v.puerto = TextoOperando::fasePuerto(c.fase);
        char t[LONGITUD] = "OUT";
        TextoOperando::anadeOperando(t, LONGITUD, OPD_TEXTO_RI, TextoOperando::PRIMERO, v);
        EXPECT_STREQ(t, c.puerto ? "OUT 23H" : "OUT 123H");
    }
}

// The text never runs past its buffer and always ends in a terminator, also when the buffer is
// already full or was handed over without one.
TEST(TextoOperando, LimiteDelBuffer) {
    char t[LONGITUD + 4];
    std::memset(t, '#', sizeof t);
    std::strcpy(t, "MOV 1234H,ABCD");
    TextoOperando::anadeOperando(t, LONGITUD, OPD_ID, TextoOperando::SEGUNDO, valores);
    EXPECT_STREQ(t, "MOV 1234H,ABCD,BE07");
    EXPECT_EQ(t[LONGITUD], '#');

    std::memset(t, 'X', LONGITUD);
    TextoOperando::anadeDestino(t, LONGITUD, MO_A_AX, TextoOperando::SEGUNDO, true, false);
    EXPECT_EQ(std::strlen(t), LONGITUD - 1);
    EXPECT_EQ(t[LONGITUD], '#');

    TextoOperando::anadeOperando(t, 0, OPD_AX, 0, valores); // no room at all: nothing is written
    TextoOperando::anadeOperando(nullptr, LONGITUD, OPD_AX, 0, valores);
    EXPECT_EQ(t[LONGITUD], '#');
}

// The append finds the end of the text at every length, whatever follows its terminator (bytes
// below and above 80h, which a word-wide scan must not take for the end).
TEST(TextoOperando, AnadeTrasTextosDeCadaLongitud) {
    for (std::size_t n = 0; n < LONGITUD; ++n)
        for (const char relleno : {'\x01', '\x80', '\xFF', 'Z'}) {
            SCOPED_TRACE(testing::Message() << n << " " << static_cast<int>(relleno));
            char t[LONGITUD];
            std::memset(t, relleno, sizeof t);
            std::memset(t, 'A', n);
            t[n] = '\0';
            TextoOperando::anadeOperando(t, LONGITUD, OPD_AX, TextoOperando::SEGUNDO, valores);
            EXPECT_EQ(std::string(t), (std::string(n, 'A') + ",AX").substr(0, LONGITUD - 1));
        }
}

// The convenience forms read the machine at the call: id, Op2, ri, the memory at IP (the word's
// high byte at 0000h when IP is FFFFh), the phase, operandoPalabra and byteAlto.
TEST(TextoOperandoMaquina, LeeLosValoresDelMomento) {
    estado.modoCronogramas() = 1;
    registroIP = 0xFFFF;
    memoria.octeto(0xFFFF) = 0x34;
    memoria.octeto(0x0000) = 0x12;
    registroID = 0x0A0B;
    alu.op2 = 0x00FE;
    registroRI = 0x3040;
    std::strcpy(estado.fase(), "Búsqueda del operando en memoria.");

    const TextoOperando::Valores v = TextoOperando::valoresActuales();
    EXPECT_EQ(v.palabraIP, 0x1234);
    EXPECT_EQ(v.octetoIP, 0x34);
    EXPECT_EQ(v.id, 0x0A0B);
    EXPECT_EQ(v.op2, 0x00FE);
    EXPECT_EQ(v.ri, 0x3040);
    EXPECT_FALSE(v.puerto);

    char t[LONGITUD] = "JMP";
    EXPECT_TRUE(TextoOperando::anadeOperando(t, LONGITUD, OPD_TEXTO_PALABRA, TextoOperando::UNICO));
    EXPECT_STREQ(t, "JMP 1234H");
    // A later change of the value does not change the text.
    memoria.octeto(0x0000) = 0x99;
    EXPECT_STREQ(t, "JMP 1234H");

    std::strcpy(estado.fase(), "Lectura desde el puerto.");
    char u[LONGITUD] = "IN";
    estado.operandoPalabra() = 0;
    estado.byteAlto() = 0;
    TextoOperando::anadeDestino(u, LONGITUD, MO_A_AX, TextoOperando::PRIMERO);
    TextoOperando::anadeOperando(u, LONGITUD, OPD_TEXTO_RI, TextoOperando::SEGUNDO);
    EXPECT_STREQ(u, "IN AL,40H");

    char w[LONGITUD] = "MOV";
    estado.operandoPalabra() = 0;
    estado.byteAlto() = 1;
    TextoOperando::anadeDestino(w, LONGITUD, MO_A_DX, TextoOperando::PRIMERO);
    estado.operandoPalabra() = 1;
    TextoOperando::anadeDestino(w, LONGITUD, MO_A_SP, TextoOperando::SEGUNDO);
    EXPECT_STREQ(w, "MOV DH,SP");
}

} // namespace
