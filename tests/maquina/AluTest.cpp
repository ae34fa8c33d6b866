// The ALU's computation: the cases worth pinning, and every operation checked against the host
// processor, which implements the same flag rules in hardware. Its picture: the notched outline,
// the label and the three boxes, the gates, and which box each change repaints.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "apoyo/SondasPagina.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "maquina/Alu.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace {

constexpr uint16_t C = 1u << 0, P = 1u << 2, A = 1u << 4, Z = 1u << 6, S = 1u << 7, I = 1u << 9, O = 1u << 11;
constexpr uint16_t ARITMETICAS = C | P | A | Z | S | O;

// ---- The edge cases, one table ------------------------------------------------------------------

struct CasoLimite {
    const char* descripcion;
    unsigned codigo;
    bool palabra;
    uint16_t a, b, banderas;
    uint16_t resultado;
    uint16_t activas;   // flags expected set
    uint16_t inactivas; // flags expected clear
};

const CasoLimite casosLimite[] = {
    {"ADD byte FF+01", ALU_ADD, false, 0x00FF, 0x0001, 0x0200, 0x00, C | A | Z | P, O | S},
    {"SUB word 0-1", ALU_SUB, true, 0x0000, 0x0001, 0x0200, 0xFFFF, C | S | P, O | Z},
    {"SUB word 8000-1", ALU_SUB, true, 0x8000, 0x0001, 0x0200, 0x7FFF, O, C},
    {"NEG byte 80", ALU_NEG, false, 0x0080, 0, 0x0200, 0x80, C | O | S, Z},
    {"NEG byte 00", ALU_NEG, false, 0x0000, 0, 0x0200 | C | O, 0x00, Z, C | O},
    // Byte form works on the low byte alone: a stale high byte in Op1 must not give a carry.
    {"NEG byte 00, Op1 high byte 12", ALU_NEG, false, 0x1200, 0, 0x0200 | C, 0x00, Z, C | O | S},
    {"NEG byte 80, Op1 high byte 12", ALU_NEG, false, 0x1280, 0, 0x0200, 0x80, C | O | S, Z},
    {"NEG word 8000", ALU_NEG, true, 0x8000, 0, 0x0200, 0x8000, C | O | S, Z},
    {"DEC word 8000, C clear", ALU_DEC, true, 0x8000, 0, 0x0200, 0x7FFF, O, C | S | Z},
    {"DEC word 8000, C set", ALU_DEC, true, 0x8000, 0, 0x0200 | C, 0x7FFF, O | C, S | Z},
    {"INC word 7FFF, C set", ALU_INC, true, 0x7FFF, 0, 0x0200 | C, 0x8000, O | S | C, Z},
    {"INC word 7FFF, C clear", ALU_INC, true, 0x7FFF, 0, 0x0200, 0x8000, O | S, C | Z},
    {"ADC word FFFF+0000+C", ALU_ADC, true, 0xFFFF, 0x0000, 0x0200 | C, 0x0000, C | Z, S},
    {"SBB byte 00-00-C", ALU_SBB, false, 0x3300, 0x4400, 0x0200 | C, 0xFF, C | S, Z},
    {"ADD byte ignores high bytes", ALU_ADD, false, 0xAB7F, 0xCD01, 0x0200, 0x80, O | S | A, C | Z},
    {"CMP word 1234-1234", ALU_CMP, true, 0x1234, 0x1234, 0x0200, 0x0000, Z | P, C | S | O},
    {"AND keeps A set", ALU_AND, false, 0x00F0, 0x000F, 0x0200 | A | C | O, 0x00, A | Z | P, C | O},
    {"XOR keeps A clear", ALU_XOR, true, 0x8001, 0x0000, 0x0200, 0x8001, S, A | C | O | Z | P},
};

TEST(AluCalcula, CasosLimite) {
    for (const CasoLimite& c : casosLimite) {
        SCOPED_TRACE(c.descripcion);
        const ResultadoAlu r = Alu::calcula(c.codigo, c.palabra, c.a, c.b, c.banderas);
        EXPECT_EQ(r.resultado, c.resultado);
        EXPECT_EQ(r.banderas & c.activas, c.activas);
        EXPECT_EQ(r.banderas & c.inactivas, 0);
        EXPECT_EQ(r.banderas & I, c.banderas & I);
    }
}

// NOT, the vector address and the jump target change no bit of the flags word.
TEST(AluCalcula, OperacionesSinBanderas) {
    struct Direccion {
        unsigned codigo;
        bool palabra;
        uint16_t a, b, resultado;
    };
    const Direccion tabla[] = {
        {ALU_NOT, true, 0x00F0, 0, 0xFF0F},
        {ALU_NOT, false, 0x12F0, 0, 0x0F},
        {ALU_VECTOR, true, 0x0007, 0, 0x001C},
        {ALU_VECTOR, true, 0x4000, 0, 0x0000},
        {ALU_SALTO, true, 0x2004, 0x00FE, 0x2002},
        {ALU_SALTO, true, 0x2004, 0x007F, 0x2083},
        {ALU_SALTO, true, 0x2004, 0xAB80, 0x1F84},
        {ALU_SALTO, true, 0xFFFF, 0x0001, 0x0000},
        // Addresses are words even if the form says bytes.
        {ALU_VECTOR, false, 0x00FF, 0, 0x03FC},
        {ALU_SALTO, false, 0x20FF, 0x0002, 0x2101},
    };
    for (uint16_t banderas : {uint16_t{0x0000}, uint16_t{0xFFFF}, uint16_t{0x0A55}}) {
        for (const Direccion& d : tabla) {
            SCOPED_TRACE(testing::Message() << "code " << d.codigo << " a " << d.a << " b " << d.b);
            const ResultadoAlu r = Alu::calcula(d.codigo, d.palabra, d.a, d.b, banderas);
            EXPECT_EQ(r.resultado, d.resultado);
            EXPECT_EQ(r.banderas, banderas);
        }
    }
}

TEST(AluCalcula, CodigoDesconocidoNoCambiaNada) {
    for (unsigned codigo : {0u, 50u, 65u, 1000u}) {
        const ResultadoAlu r = Alu::calcula(codigo, true, 0x1234, 0x5678, 0x08D5);
        EXPECT_EQ(r.banderas, 0x08D5);
        EXPECT_EQ(r.resultado, 0);
    }
}

// Only C, P, A, Z, S and O are ever written; I and the nine bits without a flag pass through.
TEST(AluCalcula, BitsAjenosIntactos) {
    for (unsigned codigo = ALU_ADD; codigo <= ALU_SALTO; ++codigo) {
        for (uint16_t banderas : {uint16_t{0xF72A}, uint16_t{0x0000}, uint16_t{0xFFFF}}) {
            const ResultadoAlu r = Alu::calcula(codigo, codigo % 2 == 0, 0x8081, 0x7F7F, banderas);
            EXPECT_EQ(r.banderas & ~ARITMETICAS, banderas & ~ARITMETICAS) << codigo;
        }
    }
}

TEST(AluTexto, TextosDeConsola) {
    struct Texto {
        unsigned codigo;
        bool palabra;
        const char* esperado;
    };
    const Texto tabla[] = {
        {ALU_ADD, true, "(Op1) ADD (Op2) -> Res"}, {ALU_SBB, false, "(Op1.l) SBB (Op2.l) -> Res.l"},
        {ALU_OR, true, "(Op1) OR (Op2) -> Res"},   {ALU_CMP, false, "(Op1.l) CMP (Op2.l) -> Res.l"},
        {ALU_NEG, true, " NEG (Op1) -> Res"},      {ALU_NEG, false, "NEG (Op1.l) -> Res.l"},
        {ALU_NOT, true, " NOT (Op1) -> Res"},      {ALU_NOT, false, "NOT (Op1.l) -> Res.l"},
        {ALU_INC, true, "(Op1) ADD 1 -> Res"},     {ALU_INC, false, "(Op1.l) ADD 1 -> Res.l"},
        {ALU_DEC, true, "(Op1) SUB 1 -> Res"},     {ALU_DEC, false, "(Op1.l) SUB 1 -> Res.l"},
        {ALU_VECTOR, true, "(Op1) * 4 -> Res"},    {ALU_SALTO, true, "Cálculo de la dirección de salto"},
    };
    for (const Texto& t : tabla) {
        char texto[Alu::LONGITUD_TEXTO];
        ASSERT_TRUE(Alu::textoPaso(t.codigo, t.palabra, texto));
        EXPECT_STREQ(texto, t.esperado);
    }
    char texto[Alu::LONGITUD_TEXTO] = "x";
    EXPECT_FALSE(Alu::textoPaso(65, true, texto));
    EXPECT_STREQ(texto, "");
}

// ---- Against the host processor -----------------------------------------------------------------

#if defined(__x86_64__)

// Each helper loads the host flags with `entrada`, runs one instruction and answers the host flags
// after it. The stack pointer first steps over the red zone, where the compiler may keep locals.
#define HOST_BINARIA(NOMBRE, INSTRUCCION, T)                                                                 \
    uint64_t NOMBRE(T& a, T b, uint64_t entrada) {                                                           \
        uint64_t salida;                                                                                     \
        asm volatile("lea -128(%%rsp), %%rsp\n\tpushq %[e]\n\tpopfq\n\t" INSTRUCCION " %[b], %[a]\n\t"       \
                     "pushfq\n\tpopq %[s]\n\tlea 128(%%rsp), %%rsp"                                          \
                     : [a] "+r"(a), [s] "=&r"(salida)                                                        \
                     : [b] "r"(b), [e] "r"(entrada)                                                          \
                     : "cc", "memory");                                                                      \
        return salida;                                                                                       \
    }
#define HOST_UNARIA(NOMBRE, INSTRUCCION, T)                                                                  \
    uint64_t NOMBRE(T& a, T, uint64_t entrada) {                                                             \
        uint64_t salida;                                                                                     \
        asm volatile("lea -128(%%rsp), %%rsp\n\tpushq %[e]\n\tpopfq\n\t" INSTRUCCION " %[a]\n\t"             \
                     "pushfq\n\tpopq %[s]\n\tlea 128(%%rsp), %%rsp"                                          \
                     : [a] "+r"(a), [s] "=&r"(salida)                                                        \
                     : [e] "r"(entrada)                                                                      \
                     : "cc", "memory");                                                                      \
        return salida;                                                                                       \
    }

HOST_BINARIA(add8, "addb", uint8_t)
HOST_BINARIA(sub8, "subb", uint8_t)
HOST_BINARIA(adc8, "adcb", uint8_t)
HOST_BINARIA(sbb8, "sbbb", uint8_t)
HOST_BINARIA(and8, "andb", uint8_t)
HOST_BINARIA(or8, "orb", uint8_t)
HOST_BINARIA(xor8, "xorb", uint8_t)
HOST_BINARIA(cmp8Banderas, "cmpb", uint8_t)
HOST_UNARIA(neg8, "negb", uint8_t)
HOST_UNARIA(not8, "notb", uint8_t)
HOST_UNARIA(inc8, "incb", uint8_t)
HOST_UNARIA(dec8, "decb", uint8_t)
HOST_BINARIA(add16, "addw", uint16_t)
HOST_BINARIA(sub16, "subw", uint16_t)
HOST_BINARIA(adc16, "adcw", uint16_t)
HOST_BINARIA(sbb16, "sbbw", uint16_t)
HOST_BINARIA(and16, "andw", uint16_t)
HOST_BINARIA(or16, "orw", uint16_t)
HOST_BINARIA(xor16, "xorw", uint16_t)
HOST_BINARIA(cmp16Banderas, "cmpw", uint16_t)
HOST_UNARIA(neg16, "negw", uint16_t)
HOST_UNARIA(not16, "notw", uint16_t)
HOST_UNARIA(inc16, "incw", uint16_t)
HOST_UNARIA(dec16, "decw", uint16_t)

// CMP leaves its operand alone on the host; the KR16 writes the difference to Res, so the expected
// result is the subtraction's and the flags are those of the host's own compare.
uint64_t cmp8(uint8_t& a, uint8_t b, uint64_t entrada) {
    uint8_t diferencia = a;
    sub8(diferencia, b, entrada);
    const uint64_t salida = cmp8Banderas(a, b, entrada);
    a = diferencia;
    return salida;
}
uint64_t cmp16(uint16_t& a, uint16_t b, uint64_t entrada) {
    uint16_t diferencia = a;
    sub16(diferencia, b, entrada);
    const uint64_t salida = cmp16Banderas(a, b, entrada);
    a = diferencia;
    return salida;
}

// The vector address and the jump target are address arithmetic: the host forms them with LEA at
// 16-bit operand size, which leaves every flag as it was, as the KR16 does.
uint64_t vector16(uint16_t& a, uint16_t, uint64_t entrada) {
    uint64_t salida;
    uint16_t r;
    asm volatile("lea -128(%%rsp), %%rsp\n\tpushq %[e]\n\tpopfq\n\t"
                 "leaw 0(,%q[a],4), %w[r]\n\t"
                 "pushfq\n\tpopq %[s]\n\tlea 128(%%rsp), %%rsp"
                 : [r] "=&r"(r), [s] "=&r"(salida)
                 : [a] "r"(a), [e] "r"(entrada)
                 : "cc", "memory");
    a = r;
    return salida;
}
uint64_t salto16(uint16_t& a, uint16_t b, uint64_t entrada) {
    uint64_t salida;
    uint16_t r;
    uint16_t desplazamiento;
    asm volatile("lea -128(%%rsp), %%rsp\n\tpushq %[e]\n\tpopfq\n\t"
                 "movsbw %b[b], %w[d]\n\t"
                 "leaw (%q[a],%q[d]), %w[r]\n\t"
                 "pushfq\n\tpopq %[s]\n\tlea 128(%%rsp), %%rsp"
                 : [r] "=&r"(r), [s] "=&r"(salida), [d] "=&r"(desplazamiento)
                 : [a] "r"(a), [b] "r"(b), [e] "r"(entrada)
                 : "cc", "memory");
    a = r;
    return salida;
}

using Host8 = uint64_t (*)(uint8_t&, uint8_t, uint64_t);
using Host16 = uint64_t (*)(uint16_t&, uint16_t, uint64_t);

struct Operacion {
    unsigned codigo;
    const char* nombre;
    Host8 host8; // nullptr: the operation works on words in both forms
    Host16 host16;
    uint16_t comparadas; // flags compared with the host
};

// The host leaves A undefined after AND, OR and XOR; the KR16 keeps it (checked on its own below).
const Operacion operacionesHost[] = {
    {ALU_ADD, "ADD", add8, add16, ARITMETICAS},
    {ALU_SUB, "SUB", sub8, sub16, ARITMETICAS},
    {ALU_ADC, "ADC", adc8, adc16, ARITMETICAS},
    {ALU_SBB, "SBB", sbb8, sbb16, ARITMETICAS},
    {ALU_AND, "AND", and8, and16, ARITMETICAS & ~A},
    {ALU_OR, "OR", or8, or16, ARITMETICAS & ~A},
    {ALU_XOR, "XOR", xor8, xor16, ARITMETICAS & ~A},
    {ALU_NEG, "NEG", neg8, neg16, ARITMETICAS},
    {ALU_NOT, "NOT", not8, not16, ARITMETICAS},
    {ALU_CMP, "CMP", cmp8, cmp16, ARITMETICAS},
    {ALU_INC, "INC", inc8, inc16, ARITMETICAS},
    {ALU_DEC, "DEC", dec8, dec16, ARITMETICAS},
    {ALU_VECTOR, "VECTOR", nullptr, vector16, ARITMETICAS},
    {ALU_SALTO, "SALTO", nullptr, salto16, ARITMETICAS},
};

// Flag patterns loaded before each operation: the carry in both states for ADC, SBB, INC and DEC,
// and every kept flag both set and clear.
const uint16_t patrones[] = {0, C, ARITMETICAS, ARITMETICAS & ~C, P | S | A, Z | O};

uint64_t banderasHost() {
    uint64_t f;
    asm volatile("lea -128(%%rsp), %%rsp\n\tpushfq\n\tpopq %0\n\tlea 128(%%rsp), %%rsp" : "=r"(f)::"memory");
    return f;
}

// Compares one operation at one width; records at most a few failures per operation.
class ComparaHost {
  public:
    explicit ComparaHost(const Operacion& op) : op_(op), base_(banderasHost() & ~uint64_t{ARITMETICAS}) {}

    void compara(bool palabra, uint16_t a, uint16_t b, uint16_t patron, uint16_t ajenos) {
        // The KR16 word carries I and junk in the bits without a flag, which must pass through.
        const uint16_t entradaKr = static_cast<uint16_t>(patron | ajenos);
        const ResultadoAlu kr = Alu::calcula(op_.codigo, palabra, a, b, entradaKr);
        const uint64_t entradaHost = base_ | patron;
        uint16_t esperado;
        uint64_t host;
        if (palabra || op_.host8 == nullptr) {
            uint16_t r = a;
            host = op_.host16(r, b, entradaHost);
            esperado = r;
        } else {
            uint8_t r = static_cast<uint8_t>(a);
            host = op_.host8(r, static_cast<uint8_t>(b), entradaHost);
            esperado = r;
        }
        const bool bien = kr.resultado == esperado && ((kr.banderas ^ host) & op_.comparadas) == 0 &&
                          (kr.banderas & ~ARITMETICAS) == (entradaKr & ~ARITMETICAS);
        ++comparaciones_;
        if (!bien && fallos_++ < 8)
            ADD_FAILURE() << op_.nombre << (palabra ? " word" : " byte") << std::hex << " a=" << a
                          << " b=" << b << " flags before=" << patron << ": result " << kr.resultado
                          << " (host " << esperado << "), flags " << (kr.banderas & ARITMETICAS) << " (host "
                          << (host & ARITMETICAS) << ", compared " << op_.comparadas << ")";
    }
    long comparaciones() const { return comparaciones_; }

  private:
    const Operacion& op_;
    uint64_t base_;
    long comparaciones_ = 0;
    int fallos_ = 0;
};

// Every pair of byte operands; Op1 and Op2 carry random high bytes, which byte form must ignore.
TEST(AluHost, OctetosTodosLosPares) {
    std::mt19937 azar(20240601);
    for (const Operacion& op : operacionesHost) {
        ComparaHost comparador(op);
        for (uint16_t patron : patrones) {
            for (unsigned x = 0; x < 256; ++x) {
                for (unsigned y = 0; y < 256; ++y) {
                    const uint16_t a = static_cast<uint16_t>((azar() & 0xFF00) | x);
                    const uint16_t b = static_cast<uint16_t>((azar() & 0xFF00) | y);
                    comparador.compara(false, a, b, patron, static_cast<uint16_t>(I | (azar() & 0xF72A)));
                }
            }
        }
        EXPECT_EQ(comparador.comparaciones(), 6L * 65536) << op.nombre;
    }
}

// Words: every pair of a grid of edge values, then seeded random pairs.
TEST(AluHost, PalabrasBordesYAzar) {
    const uint16_t bordes[] = {0x0000, 0x0001, 0x0002, 0x000F, 0x0010, 0x007F, 0x0080,
                               0x00FF, 0x0100, 0x0FFF, 0x1000, 0x7FFE, 0x7FFF, 0x8000,
                               0x8001, 0xF000, 0xFF7F, 0xFF80, 0xFFFE, 0xFFFF};
    for (const Operacion& op : operacionesHost) {
        ComparaHost comparador(op);
        std::mt19937 azar(12345);
        for (uint16_t patron : patrones) {
            for (uint16_t a : bordes)
                for (uint16_t b : bordes)
                    comparador.compara(true, a, b, patron, I);
            for (int i = 0; i < 20000; ++i) {
                const uint16_t a = static_cast<uint16_t>(azar());
                const uint16_t b = static_cast<uint16_t>(azar());
                comparador.compara(true, a, b, patron, static_cast<uint16_t>(azar() & 0xF72A));
            }
        }
    }
}

#else

TEST(AluHost, OctetosTodosLosPares) {
    GTEST_SKIP() << "the host comparison needs an x86-64 processor";
}
TEST(AluHost, PalabrasBordesYAzar) {
    GTEST_SKIP() << "the host comparison needs an x86-64 processor";
}

#endif

// The one flag the host does not define: AND, OR and XOR keep A as it was.
TEST(AluCalcula, LogicasConservanA) {
    for (unsigned codigo : {ALU_AND, ALU_OR, ALU_XOR}) {
        for (bool palabra : {false, true}) {
            EXPECT_EQ(Alu::calcula(codigo, palabra, 0x1234, 0x0F0F, A).banderas & A, A) << codigo;
            EXPECT_EQ(Alu::calcula(codigo, palabra, 0x1234, 0x0F0F, ARITMETICAS & ~A).banderas & A, 0)
                << codigo;
        }
    }
}

// ---- The operation on the global ALU ------------------------------------------------------------

class AluOpera : public testing::Test {
  protected:
    void SetUp() override {
        estado.modoCronogramas() = 1; // nothing to draw
        relojPerifericos.pasoCiclo() = PASO_APAGADO;
        estado.pasoInstruccion() = PASO_APAGADO;
        estado.breveCiclo() = 0;
        estado.breveInstruccion() = 0;
    }
    static void prepara(bool palabra, uint16_t a, uint16_t b, uint16_t banderas, uint16_t resultado = 0) {
        estado.operandoPalabra() = palabra ? 1 : 0;
        alu.fijaOp1(a);
        alu.fijaOp2(b);
        registroF = banderas;
        alu = resultado;
    }
    // Whether some line of the console holds `texto`.
    static bool enConsola(const char* texto) {
        for (int i = 0; i < pantalla.numLineas(); ++i)
            if (std::string(pantalla.linea(i)) == texto) return true;
        return false;
    }
};

// Byte form writes only the low bytes of the value and of Res; the high bytes keep what they held.
TEST_F(AluOpera, OctetoConservaLosAltos) {
    prepara(false, 0x12FF, 0x3401, 0x0200, 0xAB77);
    alu.opera(ALU_ADD);
    EXPECT_EQ(alu.valor(), 0xAB00);
    EXPECT_EQ(alu.res.valor(), 0xAB00);
    EXPECT_EQ(alu.alto(), 0xAB);
    EXPECT_EQ(registroF.valor(), 0x0200 | C | A | Z | P);
}

TEST_F(AluOpera, NegOctetoIgnoraElAltoDeOp1) {
    prepara(false, 0x1200, 0, 0x0200 | C | O);
    alu.opera(ALU_NEG);
    EXPECT_EQ(alu.bajo(), 0x00);
    EXPECT_EQ(registroF.bandera(BANDERA_C), 0);
    EXPECT_EQ(registroF.bandera(BANDERA_O), 0);
    EXPECT_EQ(registroF.bandera(BANDERA_Z), 1);
    prepara(false, 0xFF80, 0, 0x0200);
    alu.opera(ALU_NEG);
    EXPECT_EQ(alu.bajo(), 0x80);
    EXPECT_EQ(registroF.valor(), 0x0200 | C | O | S);
}

TEST_F(AluOpera, PalabraEscribeValorYRes) {
    prepara(true, 0x0000, 0x0001, 0x0200, 0x5555);
    alu.opera(ALU_SUB);
    EXPECT_EQ(alu.valor(), 0xFFFF);
    EXPECT_EQ(alu.res.valor(), 0xFFFF);
    EXPECT_EQ(registroF.valor(), 0x0200 | C | S | P | A);
    // ADC takes the carry left by the subtraction.
    alu.fijaOp1(0xFFFF);
    alu.fijaOp2(0x0000);
    alu.opera(ALU_ADC);
    EXPECT_EQ(alu.valor(), 0x0000);
    EXPECT_EQ(registroF.bandera(BANDERA_C), 1);
    EXPECT_EQ(registroF.bandera(BANDERA_Z), 1);
}

// The vector address and the jump target are words even when the form left from the instruction
// says bytes, and change no flag.
TEST_F(AluOpera, DireccionesEnPalabraSinBanderas) {
    prepara(false, 0x2004, 0x00FE, 0xF7FF, 0x1111);
    alu.opera(ALU_SALTO);
    EXPECT_EQ(alu.valor(), 0x2002);
    EXPECT_EQ(alu.res.valor(), 0x2002);
    EXPECT_EQ(registroF.valor(), 0xF7FF);
    prepara(true, 0x0007, 0, 0x0000);
    alu.opera(ALU_VECTOR);
    EXPECT_EQ(alu.valor(), 0x001C);
    EXPECT_EQ(registroF.valor(), 0x0000);
}

TEST_F(AluOpera, CodigoDesconocidoNoCambiaNada) {
    prepara(true, 0x1234, 0x5678, 0x08D5, 0x9ABC);
    alu.opera(65);
    EXPECT_EQ(alu.valor(), 0x9ABC);
    EXPECT_EQ(alu.res.valor(), 0x9ABC);
    EXPECT_EQ(registroF.valor(), 0x08D5);
}

// The global operation agrees with the computation checked against the host, in both forms, with
// stale high bytes everywhere.
TEST_F(AluOpera, CoincideConCalcula) {
    std::mt19937 azar(99);
    for (int i = 0; i < 20000; ++i) {
        const unsigned codigo = ALU_ADD + azar() % 14;
        const bool palabra = (azar() & 1) != 0;
        const uint16_t a = static_cast<uint16_t>(azar()), b = static_cast<uint16_t>(azar());
        const uint16_t f = static_cast<uint16_t>(azar()), antes = static_cast<uint16_t>(azar());
        prepara(palabra, a, b, f, antes);
        alu.opera(codigo);
        const ResultadoAlu r = Alu::calcula(codigo, palabra, a, b, f);
        const bool direccion = codigo == ALU_VECTOR || codigo == ALU_SALTO;
        const uint16_t esperado =
            (palabra || direccion) ? r.resultado : static_cast<uint16_t>((antes & 0xFF00) | r.resultado);
        ASSERT_EQ(alu.valor(), esperado) << codigo << " " << palabra;
        ASSERT_EQ(alu.res.valor(), esperado);
        ASSERT_EQ(registroF.valor(), r.banderas) << codigo << " " << palabra;
        ASSERT_EQ(alu.op1.valor(), a);
        ASSERT_EQ(alu.op2.valor(), b);
    }
}

// Each operation reads the cycle-step counter exactly once, whatever the stepping state and the
// code: one count of the peripheral clock.
TEST_F(AluOpera, UnaCuentaDeRelojPorOperacion) {
    struct Paso {
        int ciclo, breveCiclo, instruccion, breveInstruccion;
    };
    const Paso pasos[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {3, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 2, 1}, {1, 1, 1, 1}};
    for (const Paso& p : pasos) {
        relojPerifericos.pasoCiclo() = p.ciclo;
        estado.breveCiclo() = p.breveCiclo;
        estado.pasoInstruccion() = p.instruccion;
        estado.breveInstruccion() = p.breveInstruccion;
        for (unsigned codigo : {0u, 50u, 51u, 55u, 58u, 59u, 62u, 63u, 64u, 65u}) {
            prepara(codigo % 2 == 0, 0x1234, 0x00F0, 0x0200);
            const long long antes = relojPerifericos.avances();
            alu.opera(codigo);
            EXPECT_EQ(relojPerifericos.avances() - antes, 1) << codigo << " stepping " << p.ciclo;
        }
    }
}

// The text goes to the console while stepping without the brief option, by micro-operations or
// by instructions; otherwise nothing is printed.
TEST_F(AluOpera, TextoAlPasar) {
    struct Caso {
        int ciclo, breveCiclo, instruccion, breveInstruccion;
        unsigned codigo;
        bool palabra;
        const char* texto;
        bool impreso;
    };
    const Caso casos[] = {
        {1, 0, 0, 0, ALU_ADD, false, "(Op1.l) ADD (Op2.l) -> Res.l", true},
        {0, 0, 1, 0, ALU_XOR, true, "(Op1) XOR (Op2) -> Res", true},
        {1, 1, 1, 0, ALU_NEG, true, " NEG (Op1) -> Res", true},
        {0, 0, 1, 0, ALU_SALTO, false, "Cálculo de la dirección de salto", true},
        {1, 1, 0, 0, ALU_SUB, true, "(Op1) SUB (Op2) -> Res", false},
        {0, 0, 1, 1, ALU_DEC, false, "(Op1.l) SUB 1 -> Res.l", false},
        {0, 0, 0, 0, ALU_INC, true, "(Op1) ADD 1 -> Res", false},
    };
    for (const Caso& c : casos) {
        pantalla.borra();
        relojPerifericos.pasoCiclo() = c.ciclo;
        estado.breveCiclo() = c.breveCiclo;
        estado.pasoInstruccion() = c.instruccion;
        estado.breveInstruccion() = c.breveInstruccion;
        prepara(c.palabra, 0x2004, 0x00FE, 0x0200);
        const int linea = pantalla.lineaActual();
        alu.opera(c.codigo);
        if (c.impreso)
            EXPECT_STREQ(pantalla.linea(linea), c.texto);
        else
            EXPECT_FALSE(enConsola(c.texto)) << c.texto;
        EXPECT_EQ(pantalla.lineaActual() != linea, c.impreso) << c.texto;
    }
}

// ---- The picture --------------------------------------------------------------------------------

// Whether the white pixels of two pages agree inside the rectangle.
bool mismosBlancos(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x1, int y1, int x2,
                   int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((a[y * 640 + x] == 15) != (b[y * 640 + x] == 15)) return false;
    return true;
}

struct Rectangulo {
    int x1, y1, x2, y2;
};
constexpr Rectangulo OUTLINE = {44, 20, 144, 116};
constexpr Rectangulo CAJA_OP1 = {49, 30, 106, 45};
constexpr Rectangulo CAJA_OP2 = {49, 90, 106, 105};
constexpr Rectangulo CAJA_RES = {82, 61, 139, 76};

class AluPintura : public testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        // Values set without drawing.
        estado.modoCronogramas() = 1;
        relojPerifericos.pasoCiclo() = PASO_APAGADO;
        estado.pasoInstruccion() = PASO_APAGADO;
        alu.fijaOp1(0x1234);
        alu.fijaOp2(0x00FF);
        alu = 0xABCD;
        estado.modoCronogramas() = 0;
    }
};

// The outline in colour 9 with the notch cut into its left side, the label "ALU" on its
// interleaved green bar, and the three boxes showing their values.
TEST_F(AluPintura, ContornoEtiquetaYCajas) {
    alu.pinta();
    const auto dibujado = sondas::copia();
    struct Punto {
        int x, y, color;
    };
    const Punto puntos[] = {
        // inside the outline, outside every box, and its corners
        {120, 100, 9},
        {60, 110, 9},
        {143, 21, 9},
        {44, 20, 9},
        {144, 20, 9},
        {144, 116, 9},
        {44, 116, 9},
        // the left side above and below the notch, the notch itself and its tip
        {44, 50, 9},
        {44, 90, 9},
        {44, 62, 0},
        {44, 74, 0},
        {46, 68, 0},
        {50, 68, 0},
        {56, 68, 0},
        {61, 68, 9},
        // outside
        {43, 50, 0},
        {145, 50, 0},
        {100, 19, 0},
        {100, 117, 0},
        // Op1: grey border, green body, the label's black bar
        {49, 37, 7},
        {106, 37, 7},
        {80, 30, 7},
        {80, 45, 7},
        {104, 43, 2},
        {50, 43, 0},
        // Op2 and Res likewise
        {49, 97, 7},
        {104, 103, 2},
        {50, 103, 0},
        {82, 68, 7},
        {139, 68, 7},
        {137, 74, 2},
        {83, 74, 0},
    };
    for (const Punto& p : puntos)
        EXPECT_EQ(dibujado[p.y * 640 + p.x], p.color) << p.x << ", " << p.y;
    // The label's bar: green interleaved with black.
    EXPECT_GT(sondas::cuenta(dibujado, 112, 28, 137, 40, 2), 40);
    EXPECT_GT(sondas::cuenta(dibujado, 112, 28, 137, 40, 0), 40);
    // The texts, as the kit writes them: the label in size 5, the boxes' labels and values in size 4.
    sondas::limpia();
    sondas::textoReferencia(113, 27, 15, 2, 5, "ALU");
    sondas::textoReferencia(51, 32, 15, 2, 4, "Op1 12 34");
    sondas::textoReferencia(51, 92, 15, 2, 4, "Op2 00 FF");
    sondas::textoReferencia(84, 63, 15, 2, 4, "Res AB CD");
    EXPECT_TRUE(mismosBlancos(dibujado, sondas::copia(), 0, 0, 639, 479));
    // Nothing outside the outline.
    EXPECT_EQ(sondas::cuenta(dibujado, 0, 0, 639, 479, 0) + sondas::cuenta(dibujado, 44, 20, 144, 116, 9) +
                  sondas::cuenta(dibujado, 44, 20, 144, 116, 2) +
                  sondas::cuenta(dibujado, 44, 20, 144, 116, 7) +
                  sondas::cuenta(dibujado, 44, 20, 144, 116, 15),
              640 * 480);
    // Drawing leaves the labels as they were.
    EXPECT_STREQ(alu.op1.etiqueta().texto(), "Op1");
    EXPECT_STREQ(alu.res.etiqueta().texto(), "Res");
}

// The whole picture and each box's repaint open under the same gate: present, visible, below
// display level 4 and outside timing-diagram mode. The full-repaint flag is not looked at.
TEST_F(AluPintura, PuertasDelDibujo) {
    struct Caso {
        int presente, visible, nivel, cronogramas, repintaTodo;
        bool dibuja;
    };
    const Caso casos[] = {
        {1, 1, 0, 0, 0, true},  {1, 1, 1, 0, 0, true},  {1, 1, 2, 0, 0, true},  {1, 1, 3, 0, 0, true},
        {1, 1, 3, 0, 1, true},  {1, 1, 4, 0, 0, false}, {1, 1, 4, 0, 1, false}, {1, 1, 0, 1, 1, false},
        {0, 1, 0, 0, 1, false}, {1, 0, 0, 0, 1, false},
    };
    const struct {
        const char* nombre;
        std::function<void()> accion;
    } acciones[] = {
        {"pinta", [] { alu.pinta(); }},           {"pintaOp1", [] { alu.pintaOp1(); }},
        {"pintaOp2", [] { alu.pintaOp2(); }},     {"pintaRes", [] { alu.pintaRes(); }},
        {"fijaOp1", [] { alu.fijaOp1(0x5555); }}, {"fijaOp2Bajo", [] { alu.fijaOp2Bajo(0x66); }},
        {"opera", [] { alu.opera(ALU_ADD); }},
    };
    for (const Caso& c : casos) {
        for (const auto& a : acciones) {
            SCOPED_TRACE(testing::Message()
                         << a.nombre << ": " << c.presente << c.visible << " level " << c.nivel
                         << " diagrams " << c.cronogramas << " full " << c.repintaTodo);
            sondas::limpia();
            alu.fijaPresente(c.presente);
            alu.fijaVisible(c.visible);
            estado.modoActual() = c.nivel;
            estado.modoCronogramas() = c.cronogramas;
            estado.repintaTodo() = c.repintaTodo;
            a.accion();
            EXPECT_EQ(sondas::pintados() > 0, c.dibuja);
        }
    }
    alu.fijaPresente(1);
    alu.fijaVisible(1);
}

// Each change of an operand repaints that operand's box alone, with its new value; an operation
// repaints Res; setting the result directly repaints nothing.
TEST_F(AluPintura, CadaCambioRepintaSuCaja) {
    struct Caso {
        const char* nombre;
        std::function<void()> accion;
        Rectangulo caja;
        const char* mostrado; // what the box shows afterwards, at (box x + 2, box y + 2)
    };
    const Caso casos[] = {
        {"fijaOp1", [] { alu.fijaOp1(0x00AB); }, CAJA_OP1, "Op1 00 AB"},
        {"fijaOp1Alto", [] { alu.fijaOp1Alto(0x9F); }, CAJA_OP1, "Op1 9F 34"},
        {"fijaOp1Bajo", [] { alu.fijaOp1Bajo(0x07); }, CAJA_OP1, "Op1 12 07"},
        {"fijaOp2", [] { alu.fijaOp2(0xBEEF); }, CAJA_OP2, "Op2 BE EF"},
        {"fijaOp2Alto", [] { alu.fijaOp2Alto(0x01); }, CAJA_OP2, "Op2 01 FF"},
        {"fijaOp2Bajo", [] { alu.fijaOp2Bajo(0x10); }, CAJA_OP2, "Op2 00 10"},
        // word 1234h + 00FFh, and byte 34h + FFh keeping Res's high byte
        {"opera palabra",
         [] {
             estado.operandoPalabra() = 1;
             alu.opera(ALU_ADD);
         },
         CAJA_RES, "Res 13 33"},
        {"opera octeto",
         [] {
             estado.operandoPalabra() = 0;
             alu.opera(ALU_ADD);
         },
         CAJA_RES, "Res AB 33"},
        {"operator=", [] { alu = 0x0101; }, {0, 0, 0, 0}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        estado.modoActual() = NIVEL_REGISTROS;
        c.accion();
        const auto dibujado = sondas::copia();
        if (c.mostrado == nullptr) {
            EXPECT_EQ(sondas::pintados(), 0);
            continue;
        }
        // The box, its grey border and green body, and nothing outside it.
        const Rectangulo& r = c.caja;
        const int medio = (r.y1 + r.y2) / 2;
        EXPECT_EQ(dibujado[medio * 640 + r.x1], 7);
        EXPECT_EQ(dibujado[medio * 640 + r.x2], 7);
        EXPECT_EQ(dibujado[(r.y2 - 1) * 640 + r.x2 - 2], 2);
        const int negrosDentro = sondas::cuenta(dibujado, r.x1, r.y1, r.x2, r.y2, 0);
        EXPECT_EQ(sondas::cuenta(dibujado, 0, 0, 639, 479, 0) - negrosDentro,
                  640 * 480 - (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1));
        sondas::limpia();
        sondas::textoReferencia(r.x1 + 2, r.y1 + 2, 15, 2, 4, c.mostrado);
        EXPECT_TRUE(mismosBlancos(dibujado, sondas::copia(), 0, 0, 639, 479));
    }
}

} // namespace
