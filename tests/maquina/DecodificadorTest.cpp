// The decoder's mnemonics: the first decode by the opcode alone, the second by the opcode with its
// ModRM byte, the INC/DEC/NOT/NEG group's recognised forms, and what the whole decode does to the
// instruction text, its changed mark and the box's text in each display mode; the box keeps its
// text across a screen switch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "grafico/EstadoSimulacion.h"
#include "maquina/Decodificador.h"
#include "maquina/EnganchesMaquina.h"

namespace {

struct CasoPrimero {
    uint8_t codigo;
    const char* texto;
    bool reconocido;
    bool completo;
};

// The rows' bounds, the opcodes between and beside them, and the two-byte opcodes, which the
// first decode does not name.
const CasoPrimero casosPrimero[] = {
    {0x4F, "????", false, true}, {0x50, "PUSH", true, false}, {0x54, "PUSH", true, false},
    {0x55, "????", false, true}, {0x57, "????", false, true}, {0x58, "POP", true, false},
    {0x5C, "POP", true, false},  {0x5D, "????", false, true}, {0x6F, "????", false, true},
    {0x70, "JO", true, false},   {0x71, "JNO", true, false},  {0x72, "JC", true, false},
    {0x73, "JNC", true, false},  {0x74, "JZ", true, false},   {0x75, "JNZ", true, false},
    {0x76, "????", false, true}, {0x77, "????", false, true}, {0x78, "JS", true, false},
    {0x79, "JNS", true, false},  {0x7A, "????", false, true}, {0x90, "NOP", true, true},
    {0x91, "????", false, true}, {0x9C, "PUSHF", true, true}, {0x9D, "POPF", true, true},
    {0xAF, "????", false, true}, {0xB0, "MOV", true, false},  {0xB7, "MOV", true, false},
    {0xBC, "MOV", true, false},  {0xBD, "????", false, true}, {0xC3, "RET", true, true},
    {0xCC, "INT", true, true},   {0xCD, "INT", true, false},  {0xCE, "????", false, true},
    {0xCF, "IRET", true, true},  {0xE3, "????", false, true}, {0xE4, "IN", true, false},
    {0xE5, "IN", true, false},   {0xE6, "OUT", true, false},  {0xE7, "OUT", true, false},
    {0xE8, "CALL", true, false}, {0xE9, "JMP", true, false},  {0xEA, "????", false, true},
    {0xEB, "????", false, true}, {0xEC, "IN", true, false},   {0xED, "IN", true, false},
    {0xEE, "OUT", true, false},  {0xEF, "OUT", true, false},  {0xF4, "HLT", true, true},
    {0xF5, "????", false, true}, {0xFA, "CLI", true, true},   {0xFB, "STI", true, true},
    {0xFC, "????", false, true}, {0x00, "????", false, true}, {0x03, "????", false, true},
    {0x3B, "????", false, true}, {0x80, "????", false, true}, {0x81, "????", false, true},
    {0x88, "????", false, true}, {0x8B, "????", false, true}, {0xC6, "????", false, true},
    {0xC7, "????", false, true}, {0xF6, "????", false, true}, {0xF7, "????", false, true},
    {0xFE, "????", false, true}, {0xFF, "????", false, true},
};

TEST(Decodificador, PrimeraDecodificacion) {
    for (const CasoPrimero& c : casosPrimero) {
        SCOPED_TRACE(testing::Message() << "opcode " << std::hex << int(c.codigo));
        const Mnemonico m = Decodificador::primeraDecodificacion(c.codigo);
        EXPECT_STREQ(m.texto, c.texto);
        EXPECT_EQ(m.reconocido, c.reconocido);
        EXPECT_EQ(m.completo, c.completo);
    }
}

// Every opcode of the machine's one-byte families is named; 95 opcodes exist, of which the
// 44 with a ModRM byte are named only at the second decode.
TEST(Decodificador, CuentaDeCodigosNombrados) {
    int nombrados = 0;
    for (int c = 0; c < 256; ++c)
        if (Decodificador::primeraDecodificacion(static_cast<uint8_t>(c)).reconocido) ++nombrados;
    EXPECT_EQ(nombrados, 95 - 44);
}

// Every opcode's first decode is the first row of the table that names it.
TEST(Decodificador, PrimeraDecodificacionEsLaPrimeraFilaQueNombraElCodigo) {
    for (int c = 0; c < 256; ++c) {
        const Decodificador::FilaPrimera* fila = nullptr;
        for (const Decodificador::FilaPrimera& f : Decodificador::primeraTabla)
            if (c >= f.desde && c <= f.hasta) {
                fila = &f;
                break;
            }
        const Mnemonico m = Decodificador::primeraDecodificacion(static_cast<uint8_t>(c));
        EXPECT_EQ(m.reconocido, fila != nullptr) << c;
        if (fila != nullptr) {
            EXPECT_EQ(m.texto, fila->texto) << c;
        }
    }
}

// The instruction text reaches the control lines without being upper-cased again, and is taken
// from a table in a fixed-size move: every table text is upper case and zero-padded.
TEST(Decodificador, TextosDeLasTablasEnMayusculasYRellenos) {
    const auto comprueba = [](const char(&t)[Decodificador::LONGITUD_TEXTO]) {
        const std::size_t n = ::strnlen(t, sizeof t);
        ASSERT_LT(n, sizeof t);
        for (std::size_t i = 0; i < sizeof t; ++i) {
            if (i >= n) {
                EXPECT_EQ(t[i], '\0') << t;
            }
            EXPECT_FALSE(t[i] >= 'a' && t[i] <= 'z') << t;
        }
    };
    comprueba(Decodificador::DESCONOCIDO);
    for (const Decodificador::FilaPrimera& f : Decodificador::primeraTabla)
        comprueba(f.texto);
    for (const auto tabla : {Decodificador::formasMemoria, Decodificador::formasRegistro})
        for (const Decodificador::FilaSegunda& f : tabla)
            comprueba(f.texto);
}

// The second decode's index answers, for every opcode and ModRM byte, the first row of its
// form's table that names the even opcode with that reg field.
TEST(Decodificador, SegundaDecodificacionEsLaPrimeraFilaQueNombraElCodigo) {
    for (int c = 0; c < 256; ++c)
        for (int modrm = 0; modrm < 256; ++modrm) {
            const bool memoria = (modrm & 0xC7) == 0x06 || (modrm & 0xC7) == 0x07;
            const bool registro = (modrm & 0xC0) == 0xC0;
            const int reg = (modrm >> 3) & 7;
            const Decodificador::FilaSegunda* fila = nullptr;
            if (memoria || registro)
                for (const Decodificador::FilaSegunda& f :
                     memoria ? Decodificador::formasMemoria : Decodificador::formasRegistro)
                    if (f.codigo == (c & 0xFE) && (f.reg == Decodificador::CUALQUIER_REG || f.reg == reg)) {
                        fila = &f;
                        break;
                    }
            const Mnemonico m =
                Decodificador::segundaDecodificacion(static_cast<uint8_t>(c), static_cast<uint8_t>(modrm));
            ASSERT_EQ(m.reconocido, fila != nullptr) << c << " " << modrm;
            if (fila != nullptr) {
                ASSERT_EQ(m.texto, fila->texto) << c << " " << modrm;
            }
        }
}

struct CasoSegundo {
    uint8_t codigo, modrm;
    const char* texto;
};

const CasoSegundo casosSegundo[] = {
    {0x81, 0x3E, "CMP"}, // memory form, reg 7
    {0x81, 0xF8, "CMP"}, // register form
    {0x80, 0x06, "ADD"},  {0x80, 0x0F, "OR"},   {0x81, 0xD3, "ADC"},
    {0x80, 0x1E, "SBB"},  {0x81, 0xE7, "AND"},  {0x80, 0xEB, "SUB"},
    {0x81, 0x37, "XOR"},  {0x01, 0xC3, "????"}, // destination in the r/m field
    {0x03, 0xC3, "ADD"},  {0x01, 0x07, "ADD"},  {0x00, 0x06, "ADD"},
    {0x09, 0x07, "OR"},   {0x0B, 0xC1, "OR"},   {0x08, 0xC1, "????"},
    {0x11, 0x06, "ADC"},  {0x13, 0xC8, "ADC"},  {0x19, 0x07, "SBB"},
    {0x1A, 0xD1, "SBB"},  {0x21, 0x06, "AND"},  {0x22, 0xC0, "AND"},
    {0x29, 0x07, "SUB"},  {0x2B, 0xFF, "SUB"},  {0x30, 0x06, "XOR"},
    {0x33, 0xC0, "XOR"},  {0x39, 0x07, "CMP"},  {0x3B, 0x06, "CMP"},
    {0x39, 0xC8, "????"}, {0x04, 0x06, "????"}, // accumulator form: no such opcode
    {0x82, 0x06, "????"}, {0x88, 0x07, "MOV"},  {0x89, 0x06, "MOV"},
    {0x8A, 0x06, "MOV"},  {0x8B, 0xC3, "MOV"},  {0x88, 0xC0, "????"},
    {0x89, 0xD8, "????"}, {0x8B, 0x46, "????"}, // mod 01: displacement forms do not exist
    {0x8B, 0x86, "????"},                       // mod 10
    {0x03, 0x00, "????"},                       // mod 00 with r/m 000 ([BX+SI])
    {0x03, 0x05, "????"}, {0xC7, 0x07, "MOV"},  {0xC6, 0x06, "MOV"},
    {0xC7, 0xC0, "????"}, {0xC6, 0x16, "????"}, {0xF7, 0xD8, "NEG"},
    {0xF7, 0xC0, "????"},
};

TEST(Decodificador, SegundaDecodificacion) {
    for (const CasoSegundo& c : casosSegundo) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.codigo) << " " << int(c.modrm));
        const Mnemonico m = Decodificador::segundaDecodificacion(c.codigo, c.modrm);
        EXPECT_STREQ(m.texto, c.texto);
        EXPECT_EQ(m.reconocido, std::strcmp(c.texto, "????") != 0);
        // A second decode always waits for the operands, but "????", which is final.
        EXPECT_EQ(m.completo, !m.reconocido);
    }
}

// F6h/F7h exist only with reg 2 (NOT) and 3 (NEG), FEh/FFh only with reg 0 (INC) and 1 (DEC),
// in the direct, [BX] and register forms; every other ModRM byte is an unrecognised code, which is
// the answer the interpreter uses to refuse the instruction.
TEST(Decodificador, GrupoIncDecNotNeg) {
    for (int codigo : {0xF6, 0xF7, 0xFE, 0xFF}) {
        const bool grupoF6 = (codigo & 0xFE) == 0xF6;
        int reconocidos = 0;
        for (int m = 0; m < 256; ++m) {
            SCOPED_TRACE(testing::Message() << std::hex << codigo << " " << m);
            const int reg = (m >> 3) & 7;
            const bool forma = (m & 0xC7) == 0x06 || (m & 0xC7) == 0x07 || (m & 0xC0) == 0xC0;
            const char* esperado = "????";
            if (forma && grupoF6 && reg == 2) esperado = "NOT";
            if (forma && grupoF6 && reg == 3) esperado = "NEG";
            if (forma && !grupoF6 && reg == 0) esperado = "INC";
            if (forma && !grupoF6 && reg == 1) esperado = "DEC";
            const Mnemonico r =
                Decodificador::segundaDecodificacion(static_cast<uint8_t>(codigo), static_cast<uint8_t>(m));
            EXPECT_STREQ(r.texto, esperado);
            if (r.reconocido) ++reconocidos;
        }
        // Two reg fields, each with 2 memory forms and 8 registers.
        EXPECT_EQ(reconocidos, 20);
    }
}

class DecodificaMnemonico : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoCronogramas() = 1; // the box's text changes, nothing is drawn
        std::strcpy(mnemonico, "MOV AX,1234H");
    }

    char mnemonico[Decodificador::LONGITUD_MNEMONICO] = {};
    int cambiado = 0;
};

struct CasoDecodifica {
    bool segundo;
    uint8_t codigo, ir;
    int instruccionCompleta;
    int respuesta;
    const char* mnemonico;
    int cambiado;
    const char* caja; // the box, which showed "MOV" before
};

TEST_F(DecodificaMnemonico, TextoMarcaYCaja) {
    const CasoDecodifica casos[] = {
        {false, 0x00, 0x9C, 1, 0, "PUSHF", 1, "PUSHF"}, // complete: no operand follows
        {false, 0x00, 0xB8, 1, 0, "MOV", 0, "MOV"},     // the operands will complete it
        {false, 0x00, 0xCC, 1, 0, "INT", 1, "INT"},     // INT 3 has no operand text
        {false, 0x00, 0x03, 1, 1, "????", 1, "????"},   // needs its ModRM byte
        {false, 0x00, 0x03, 0, 1, "????", 1, "MOV"},    // fetch mode: the box is left alone
        {false, 0x00, 0x9C, 0, 0, "PUSHF", 1, "PUSHF"}, {true, 0x03, 0xC3, 0, 0, "ADD", 0, "ADD"},
        {true, 0x03, 0xC3, 1, 0, "ADD", 0, "ADD"},      {true, 0x01, 0xC3, 1, 1, "????", 1, "????"},
        {true, 0x01, 0xC3, 0, 1, "????", 1, "MOV"},     {true, 0xF7, 0xC0, 0, 1, "????", 1, "MOV"},
    };
    for (const CasoDecodifica& c : casos) {
        SCOPED_TRACE(testing::Message() << c.segundo << " " << std::hex << int(c.codigo) << " " << int(c.ir)
                                        << " modo completo " << c.instruccionCompleta);
        estado.instruccionCompleta() = c.instruccionCompleta;
        decodificador.fijaTexto("MOV");
        std::strcpy(mnemonico, "MOV AX,1234H");
        cambiado = 0;
        EXPECT_EQ(decodificador.decodificaMnemonico(c.segundo, c.codigo, c.ir, mnemonico, cambiado),
                  c.respuesta);
        EXPECT_STREQ(mnemonico, c.mnemonico);
        EXPECT_EQ(cambiado, c.cambiado);
        EXPECT_STREQ(decodificador.texto(), c.caja);
    }
}

// A recognised byte leaves a mark already set as it was.
TEST_F(DecodificaMnemonico, NoBorraLaMarca) {
    cambiado = 1;
    decodificador.decodificaMnemonico(false, 0, 0xB0, mnemonico, cambiado);
    EXPECT_EQ(cambiado, 1);
}

// Outside fetch mode the box shows "????" between the two decodes of a two-byte instruction; in
// fetch mode it keeps the previous instruction's text until the second decode names the new one.
TEST_F(DecodificaMnemonico, EntreLasDosDecodificaciones) {
    for (int completa : {1, 0}) {
        estado.instruccionCompleta() = completa;
        decodificador.fijaTexto("NOP");
        decodificador.decodificaMnemonico(false, 0, 0x00, mnemonico, cambiado);
        EXPECT_STREQ(decodificador.texto(), completa ? "????" : "NOP");
        decodificador.decodificaMnemonico(true, 0x00, 0x07, mnemonico, cambiado);
        EXPECT_STREQ(decodificador.texto(), "ADD");
        EXPECT_STREQ(mnemonico, "ADD");
    }
}

// The box keeps 13 characters; a screen switch moves and resizes both boxes and keeps the text.
TEST(DecodificadorPantalla, ElCambioDePantallaConservaElTexto) {
    estado.modoCronogramas() = 1;
    EXPECT_STREQ(decodificador.texto(), "????");
    decodificador.fijaTexto("ABCDEFGHIJKLMNOPQ");
    EXPECT_STREQ(decodificador.texto(), "ABCDEFGHIJKLM");

    colocaDecodificador(1);
    EXPECT_EQ(decodificador.x(), 237);
    EXPECT_EQ(decodificador.ancho(), 95);
    EXPECT_EQ(decodificador.cajaTexto().x(), 265);
    EXPECT_EQ(decodificador.cajaTexto().etiqueta().tamano(), 4);
    EXPECT_STREQ(decodificador.texto(), "ABCDEFGHIJKLM");

    decodificador.fijaTexto("JNZ");
    colocaDecodificador(0);
    EXPECT_EQ(decodificador.x(), 20);
    EXPECT_EQ(decodificador.alto(), 40);
    EXPECT_EQ(decodificador.cajaTexto().y(), 302);
    EXPECT_EQ(decodificador.etiqueta().tamano(), 6);
    EXPECT_STREQ(decodificador.etiqueta().texto(), "DECODIFICADOR");
    EXPECT_STREQ(decodificador.texto(), "JNZ");

    colocaDecodificador(2); // no such screen
    EXPECT_EQ(decodificador.x(), 20);
}

// The run puts "????" in the box between instructions through the machine's hook.
TEST(DecodificadorPantalla, EngancheDeLaEjecucion) {
    estado.modoCronogramas() = 1;
    decodificador.fijaTexto("HLT");
    enganchesMaquina.fijaTextoDecodificador("????");
    EXPECT_STREQ(decodificador.texto(), "????");
}

} // namespace
