// The KR16's instructions, family by family, each case a row: the registers and memory before,
// the bytes at 2000h, and the registers, flags, memory, IP, clock counts and instruction text
// after one instruction; then the encodings the machine does not have, the phases that F6
// stepping shows, the fetch-mode brackets and the HLT wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "apoyo/BancoProcesador.h"
#include "grafico/Reloj.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/Pic.h"
#include "maquina/RegF.h"

namespace {

using banco::consola;
using banco::muestras;

// A row gives these six values by position, so their order here is the order in the tables. The
// flags travel as one whole word; IP is kept apart because each run starts it at 2000h.
struct Registros {
    uint16_t ax, bx, cx, dx, sp, f;
};

using Octetos = std::vector<std::pair<uint16_t, uint8_t>>;

// The rows are filled by position, so moving a field here breaks the tables or silently shifts
// their meaning. memoriaDespues lists just the bytes to check: an empty list checks no memory,
// even if the instruction had a memory operand.
struct Caso {
    const char* nombre;
    std::vector<uint8_t> codigo;
    Registros antes;
    Octetos memoriaAntes;
    Registros despues;
    Octetos memoriaDespues;
    uint16_t ip;
    long long cuentas; // the instruction's own, without the run's end
    const char* texto; // the instruction text the control lines carried
};

// Bit 9 of the flags word, interrupts enabled. The rows OR the arithmetic flags onto it: C 01h, P
// 04h, A 10h, Z 40h, S 80h, O 800h. So I | 0x95 means C, P, A and S set, with Z and O clear.
constexpr uint16_t I = 0x0200;

// Fixture for the tests below: ejecuta loads a state and runs one instruction, and compruebaCasos
// does that for each row of a table and compares what is left. The processor, registers, memory
// and estado are objects outside the fixture, so a value stays between runs unless something
// writes it again.
class Instrucciones : public banco::Banco {
  protected:
    // Called by gtest before each test and again by the table loops before each row, so it must be
    // safe to run many times within one test.
    void SetUp() override {
        Banco::SetUp();
        estado.configuracion() = CONFIGURACION_0;
        estado.pantalla() = PANTALLA_CPU;
        // An error code left over from one row would otherwise make the next row's check of
        // codigoError fail.
        estado.codigoError() = 0;
    }

    // One instruction at 2000h; answers the clock counts of the instruction alone.
    long long ejecuta(const std::vector<uint8_t>& codigo, const Registros& r, const Octetos& m) {
        // The code goes in first and the data after it, so a row whose data lies at the bytes from
        // 2000h on would overwrite its own instruction. The tables keep their data at 3000h and
        // around the stack.
        for (std::size_t i = 0; i < codigo.size(); ++i)
            memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = codigo[i];
        for (const auto& [d, v] : m)
            memoria.octeto(d) = v;
        // All six registers and IP are loaded on every run, so no register value passes from one
        // row to the next.
        registroIP = 0x2000;
        registroAX = r.ax;
        registroBX = r.bx;
        registroCX = r.cx;
        registroDX = r.dx;
        registroSP = r.sp;
        registroF = r.f;
        // The clock is read after the loading, so only what the run itself advances is counted.
        // For NOP the difference is 13: 12 for the instruction and 1 for the end of the run.
        const long long antes = relojPerifericos.avances();
        procesador.ejecuta(1);
        // The run's end makes one count of its own.
        return relojPerifericos.avances() - antes - 1;
    }

    // The instruction text the last sample carried before the run's end reset it.
    static std::string textoDeLaInstruccion() {
        // Walks backwards with an unsigned index: the test compares before the decrement, so the
        // body sees size-1 down to 0 and an empty list is never entered.
        for (auto i = muestras().size(); i-- > 0;) {
            const std::string t = muestras()[i].mnemonico();
            if (t != "????") return t;
        }
        return "????";
    }

    // Everything but the row's name and starting state is compared with EXPECT, so one wrong value
    // is reported and the remaining checks and rows still run.
    void compruebaCasos(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            // Adds the row's name to each failure message, since all rows fail at the same source
            // lines.
            SCOPED_TRACE(c.nombre);
            SetUp();
            const long long cuentas = ejecuta(c.codigo, c.antes, c.memoriaAntes);
            EXPECT_EQ(estado.codigoError(), 0);
            EXPECT_EQ(registroAX.valor(), c.despues.ax);
            EXPECT_EQ(registroBX.valor(), c.despues.bx);
            EXPECT_EQ(registroCX.valor(), c.despues.cx);
            EXPECT_EQ(registroDX.valor(), c.despues.dx);
            EXPECT_EQ(registroSP.valor(), c.despues.sp);
            // The whole word is compared, so a flag that should have stayed as it was counts as
            // much as one that should have changed.
            EXPECT_EQ(registroF.valor(), c.despues.f);
            // Only the listed addresses are read back. A row that wants to show that a
            // neighbouring byte was left alone has to list it, as MOV [BX],AL does with 3001h.
            for (const auto& [d, v] : c.memoriaDespues)
                EXPECT_EQ(memoria.octeto(d), v) << "en " << std::hex << d;
            EXPECT_EQ(registroIP.valor(), c.ip);
            EXPECT_EQ(cuentas, c.cuentas);
            EXPECT_EQ(textoDeLaInstruccion(), c.texto);
        }
    }
};

// The neutral state: registers at zero, stack at 8000h, interrupts enabled. It also serves as the
// expected state when an instruction changes none of these.
constexpr Registros R0 = {0, 0, 0, 0, 0x8000, I};

// P looks at the low byte and Z at the whole operand: 00FFh + 1 = 0100h gives A and P but no Z
// (14h), while FFFFh + 1 = 0 gives C, P, A and Z (55h). Byte operations stay in their half: BL =
// FEh + 5 leaves 03h with C set and BH still 0. CMP sets flags as SUB does but stores nothing. The
// instruction text shows a direct address without brackets, so [3000h] reads 3000H.
TEST_F(Instrucciones, AritmeticaYLogica) {
    compruebaCasos({
        {"ADD AX,BX",
         {0x03, 0xC3},
         {0x1234, 0x1111, 0, 0, 0x8000, I},
         {},
         {0x2345, 0x1111, 0, 0, 0x8000, I},
         {},
         0x2002,
         32,
         "ADD AX,BX"},
        {"ADD AL,AH",
         {0x02, 0xC4},
         {0x0102, 0, 0, 0, 0x8000, I},
         {},
         {0x0103, 0, 0, 0, 0x8000, I | 0x04},
         {},
         0x2002,
         32,
         "ADD AL,AH"},
        {"CMP AX,BX",
         {0x3B, 0xC3},
         {5, 5, 0, 0, 0x8000, I},
         {},
         {5, 5, 0, 0, 0x8000, I | 0x44},
         {},
         0x2002,
         30,
         "CMP AX,BX"},
        {"CMP AX,[3000h]",
         {0x3B, 0x06, 0x00, 0x30},
         {5, 0, 0, 0, 0x8000, I},
         {{0x3000, 5}, {0x3001, 0}},
         {5, 0, 0, 0, 0x8000, I | 0x44},
         {},
         0x2004,
         66,
         "CMP AX,3000H"},
        {"SUB AX,[BX]",
         {0x2B, 0x07},
         {0x0010, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0x11}, {0x3001, 0}},
         {0xFFFF, 0x3000, 0, 0, 0x8000, I | 0x95},
         {},
         0x2002,
         50,
         "SUB AX,[BX]"},
        {"ADD [BX],AX",
         {0x01, 0x07},
         {0x0001, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0xFF}, {0x3001, 0}},
         {0x0001, 0x3000, 0, 0, 0x8000, I | 0x14},
         {{0x3000, 0x00}, {0x3001, 0x01}},
         0x2002,
         68,
         "ADD [BX],AX"},
        {"ADD BL,5",
         {0x80, 0xC3, 0x05},
         {0, 0x00FE, 0, 0, 0x8000, I},
         {},
         {0, 0x0003, 0, 0, 0x8000, I | 0x15},
         {},
         0x2003,
         40,
         "ADD BL,05H"},
        {"ADD BH,5",
         {0x80, 0xC7, 0x05},
         {0, 0x0100, 0, 0, 0x8000, I},
         {},
         {0, 0x0600, 0, 0, 0x8000, I | 0x04},
         {},
         0x2003,
         40,
         "ADD BH,05H"},
        {"ADD word [3000h],1",
         {0x81, 0x06, 0x00, 0x30, 0x01, 0x00},
         R0,
         {{0x3000, 0xFF}, {0x3001, 0xFF}},
         {0, 0, 0, 0, 0x8000, I | 0x55},
         {{0x3000, 0}, {0x3001, 0}},
         0x2006,
         104,
         "ADD 3000H,01H"},
        {"CMP byte [BX],5",
         {0x80, 0x3F, 0x05},
         {0, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 5}},
         {0, 0x3000, 0, 0, 0x8000, I | 0x44},
         {{0x3000, 5}},
         0x2003,
         46,
         "CMP [BX],05H"},
    });
}

// DEC of 8000h gives 7FFFh, a signed overflow, so O, A and P are set (814h). NOT touches no flags:
// 0Fh becomes F0h and the word stays at I, although F0h is negative with even parity. NEG of 1 is
// 0 - 1, hence FFFFh with C, P, A and S (95h).
TEST_F(Instrucciones, IncDecNotNeg) {
    compruebaCasos({
        {"INC AL",
         {0xFE, 0xC0},
         {0x00FF, 0, 0, 0, 0x8000, I | 1},
         {},
         {0, 0, 0, 0, 0x8000, I | 0x55},
         {},
         0x2002,
         30,
         "INC AL"},
        {"DEC AX",
         {0xFF, 0xC8},
         {0x8000, 0, 0, 0, 0x8000, I},
         {},
         {0x7FFF, 0, 0, 0, 0x8000, I | 0x814},
         {},
         0x2002,
         30,
         "DEC AX"},
        {"NOT AL",
         {0xF6, 0xD0},
         {0x000F, 0, 0, 0, 0x8000, I},
         {},
         {0x00F0, 0, 0, 0, 0x8000, I},
         {},
         0x2002,
         30,
         "NOT AL"},
        {"NEG AX",
         {0xF7, 0xD8},
         {0x0001, 0, 0, 0, 0x8000, I},
         {},
         {0xFFFF, 0, 0, 0, 0x8000, I | 0x95},
         {},
         0x2002,
         30,
         "NEG AX"},
        {"INC byte [3000h]",
         {0xFE, 0x06, 0x00, 0x30},
         R0,
         {{0x3000, 0x41}},
         {0, 0, 0, 0, 0x8000, I | 0x04},
         {{0x3000, 0x42}},
         0x2004,
         62,
         "INC 3000H"},
        {"INC word [BX]",
         {0xFF, 0x07},
         {0, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0xFF}, {0x3001, 0}},
         {0, 0x3000, 0, 0, 0x8000, I | 0x14},
         {{0x3000, 0}, {0x3001, 1}},
         0x2002,
         66,
         "INC [BX]"},
    });
}

// No move changes the flags, so f is the same before and after in each row. Words go to memory low
// byte first: ABCDh at 3000h leaves CDh there and ABh at 3001h. The byte store presets 3001h to
// 77h to show that the second byte is not written.
TEST_F(Instrucciones, Movimientos) {
    compruebaCasos({
        {"MOV AL,AH",
         {0x8A, 0xC4},
         {0x1200, 0, 0, 0, 0x8000, I},
         {},
         {0x1212, 0, 0, 0, 0x8000, I},
         {},
         0x2002,
         26,
         "MOV AL,AH"},
        {"MOV CX,SP", {0x8B, 0xCC}, R0, {}, {0, 0, 0x8000, 0, 0x8000, I}, {}, 0x2002, 26, "MOV CX,SP"},
        {"MOV [BX],AX",
         {0x89, 0x07},
         {0xABCD, 0x3000, 0, 0, 0x8000, I},
         {},
         {0xABCD, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0xCD}, {0x3001, 0xAB}},
         0x2002,
         44,
         "MOV [BX],AX"},
        {"MOV [BX],AL",
         {0x88, 0x07},
         {0xABCD, 0x3000, 0, 0, 0x8000, I},
         {{0x3001, 0x77}},
         {0xABCD, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0xCD}, {0x3001, 0x77}},
         0x2002,
         34,
         "MOV [BX],AL"},
        // SP is stored like every other register, with the same clock counts.
        {"MOV [3000h],SP",
         {0x89, 0x26, 0x00, 0x30},
         {0, 0, 0, 0, 0x8123, I},
         {},
         {0, 0, 0, 0, 0x8123, I},
         {{0x3000, 0x23}, {0x3001, 0x81}},
         0x2004,
         62,
         "MOV 3000H,SP"},
        {"MOV [BX],SP",
         {0x89, 0x27},
         {0, 0x3000, 0, 0, 0x8123, I},
         {},
         {0, 0x3000, 0, 0, 0x8123, I},
         {{0x3000, 0x23}, {0x3001, 0x81}},
         0x2002,
         44,
         "MOV [BX],SP"},
        {"MOV BX,[3000h]",
         {0x8B, 0x1E, 0x00, 0x30},
         R0,
         {{0x3000, 0x34}, {0x3001, 0x12}},
         {0, 0x1234, 0, 0, 0x8000, I},
         {},
         0x2004,
         62,
         "MOV BX,3000H"},
        {"MOV DH,[BX]",
         {0x8A, 0x37},
         {0, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0x5A}},
         {0, 0x3000, 0, 0x5A00, 0x8000, I},
         {},
         0x2002,
         34,
         "MOV DH,[BX]"},
        {"MOV [3000h],1234h",
         {0xC7, 0x06, 0x00, 0x30, 0x34, 0x12},
         R0,
         {},
         R0,
         {{0x3000, 0x34}, {0x3001, 0x12}},
         0x2006,
         82,
         "MOV 3000H,1234H"},
        {"MOV [BX],5",
         {0xC6, 0x07, 0x05},
         {0, 0x3000, 0, 0, 0x8000, I},
         {},
         {0, 0x3000, 0, 0, 0x8000, I},
         {{0x3000, 0x05}},
         0x2003,
         44,
         "MOV [BX],05H"},
        {"MOV AX,1234h",
         {0xB8, 0x34, 0x12},
         R0,
         {},
         {0x1234, 0, 0, 0, 0x8000, I},
         {},
         0x2003,
         32,
         "MOV AX,1234H"},
        {"MOV AH,7Fh", {0xB4, 0x7F}, R0, {}, {0x7F00, 0, 0, 0, 0x8000, I}, {}, 0x2002, 22, "MOV AH,7FH"},
        {"MOV SP,9000h", {0xBC, 0x00, 0x90}, R0, {}, {0, 0, 0, 0, 0x9000, I}, {}, 0x2003, 32, "MOV SP,9000H"},
    });
}

TEST_F(Instrucciones, Pila) {
    compruebaCasos({
        {"PUSH AX",
         {0x50},
         {0x1234, 0, 0, 0, 0x8000, I},
         {},
         {0x1234, 0, 0, 0, 0x7FFE, I},
         {{0x7FFE, 0x34}, {0x7FFF, 0x12}},
         0x2001,
         32,
         "PUSH AX"},
        // SP after the push, as the 8088 stores it, also when its low byte crosses 00h.
        {"PUSH SP",
         {0x54},
         {0, 0, 0, 0, 0x8001, I},
         {},
         {0, 0, 0, 0, 0x7FFF, I},
         {{0x7FFF, 0xFF}, {0x8000, 0x7F}},
         0x2001,
         32,
         "PUSH SP"},
        {"PUSH SP par",
         {0x54},
         R0,
         {},
         {0, 0, 0, 0, 0x7FFE, I},
         {{0x7FFE, 0xFE}, {0x7FFF, 0x7F}},
         0x2001,
         32,
         "PUSH SP"},
        {"POP CX",
         {0x59},
         {0, 0, 0, 0, 0x7FFE, I},
         {{0x7FFE, 0x34}, {0x7FFF, 0x12}},
         {0, 0, 0x1234, 0, 0x8000, I},
         {},
         0x2001,
         32,
         "POP CX"},
        {"POP SP",
         {0x5C},
         {0, 0, 0, 0, 0x7FFE, I},
         {{0x7FFE, 0x34}, {0x7FFF, 0x12}},
         {0, 0, 0, 0, 0x1234, I},
         {},
         0x2001,
         32,
         "POP SP"},
        {"POP AX en FFFEh",
         {0x58},
         {0, 0, 0, 0, 0xFFFE, I},
         {{0xFFFE, 0xCD}, {0xFFFF, 0xAB}},
         {0xABCD, 0, 0, 0, 0x0000, I},
         {},
         0x2001,
         32,
         "POP AX"},
        {"PUSHF",
         {0x9C},
         {0, 0, 0, 0, 0x8000, 0x0AD5},
         {},
         {0, 0, 0, 0, 0x7FFE, 0x0AD5},
         {{0x7FFE, 0xD5}, {0x7FFF, 0x0A}},
         0x2001,
         32,
         "PUSHF"},
        {"POPF",
         {0x9D},
         {0, 0, 0, 0, 0x7FFE, I},
         {{0x7FFE, 0xC5}, {0x7FFF, 0x08}},
         {0, 0, 0, 0, 0x8000, 0x08C5},
         {},
         0x2001,
         32,
         "POPF"},
    });
}

// A conditional jump adds its signed byte to the IP after its two bytes: 2002h + 05h = 2007h, and
// FEh is -2, back to 2000h. Taken costs 27 counts, not taken 21. JMP and CALL differ from the
// 8088: their word is the target address itself, so E9 00 21 goes to 2100h. CALL pushes 2003h, the
// address after its three bytes. IRET pops IP first and then the flags, raising SP by 4.
TEST_F(Instrucciones, Saltos) {
    compruebaCasos({
        {"JZ sin Z", {0x74, 0x05}, R0, {}, R0, {}, 0x2002, 21, "JZ 05H"},
        {"JZ con Z",
         {0x74, 0x05},
         {0, 0, 0, 0, 0x8000, I | 0x40},
         {},
         {0, 0, 0, 0, 0x8000, I | 0x40},
         {},
         0x2007,
         27,
         "JZ 05H"},
        {"JNZ FEh vuelve a si mismo", {0x75, 0xFE}, R0, {}, R0, {}, 0x2000, 27, "JNZ FEH"},
        {"JC con C",
         {0x72, 0x03},
         {0, 0, 0, 0, 0x8000, I | 1},
         {},
         {0, 0, 0, 0, 0x8000, I | 1},
         {},
         0x2005,
         27,
         "JC 03H"},
        {"JNC con C",
         {0x73, 0x03},
         {0, 0, 0, 0, 0x8000, I | 1},
         {},
         {0, 0, 0, 0, 0x8000, I | 1},
         {},
         0x2002,
         21,
         "JNC 03H"},
        {"JO con O",
         {0x70, 0x10},
         {0, 0, 0, 0, 0x8000, I | 0x800},
         {},
         {0, 0, 0, 0, 0x8000, I | 0x800},
         {},
         0x2012,
         27,
         "JO 10H"},
        {"JNS con S",
         {0x79, 0x10},
         {0, 0, 0, 0, 0x8000, I | 0x80},
         {},
         {0, 0, 0, 0, 0x8000, I | 0x80},
         {},
         0x2002,
         21,
         "JNS 10H"},
        {"JMP", {0xE9, 0x00, 0x21}, R0, {}, R0, {}, 0x2100, 34, "JMP 2100H"},
        {"CALL",
         {0xE8, 0x00, 0x21},
         R0,
         {},
         {0, 0, 0, 0, 0x7FFE, I},
         {{0x7FFE, 0x03}, {0x7FFF, 0x20}},
         0x2100,
         54,
         "CALL 2100H"},
        {"RET", {0xC3}, {0, 0, 0, 0, 0x7FFE, I}, {{0x7FFE, 0x03}, {0x7FFF, 0x21}}, R0, {}, 0x2103, 32, "RET"},
        {"IRET",
         {0xCF},
         {0, 0, 0, 0, 0x7FFC, I},
         {{0x7FFC, 0x10}, {0x7FFD, 0x21}, {0x7FFE, 0xC5}, {0x7FFF, 0x00}},
         {0, 0, 0, 0, 0x8000, 0x00C5},
         {},
         0x2110,
         52,
         "IRET"},
    });
}

// CLI and STI differ from the neutral state only in bit 9, so R0 is the state before CLI and the
// state after STI.
TEST_F(Instrucciones, UnOcteto) {
    compruebaCasos({
        {"NOP", {0x90}, R0, {}, R0, {}, 0x2001, 12, "NOP"},
        {"CLI", {0xFA}, R0, {}, {0, 0, 0, 0, 0x8000, 0}, {}, 0x2001, 13, "CLI"},
        {"STI", {0xFB}, {0, 0, 0, 0, 0x8000, 0}, {}, R0, {}, 0x2001, 13, "STI"},
    });
}

// The encodings the machine does not have: the message shows IR (the opcode or the second byte),
// IP is past the bytes fetched, and nothing else of the instruction runs.
TEST_F(Instrucciones, CodigosNoReconocidos) {
    // A refused encoding needs only its message, the IP and the counts; the starting state is R0
    // for every row.
    struct NoReconocido {
        std::vector<uint8_t> codigo;
        const char* mensaje;
        uint16_t ip;
        // Tells how far decoding got: 12 for the opcode alone, 24 with the second byte, 44 when a
        // two-byte direct address was read too. It moves with ip: 2001h, 2002h, 2004h.
        long long cuentas;
    };
    // The message gives the code in hexadecimal without leading zeros, so 04h appears as 4 and 0Fh
    // as F. Extra bytes in a row, such as the immediate of C7 0F, are there to show that IP stops
    // before them.
    const std::vector<NoReconocido> casos = {
        {{0x04, 0x01}, "Error en la ejecución: código 4 no reconocido.", 0x2001, 12},
        {{0x82, 0xC0}, "Error en la ejecución: código 82 no reconocido.", 0x2001, 12},
        {{0x8C}, "Error en la ejecución: código 8C no reconocido.", 0x2001, 12},
        {{0x55}, "Error en la ejecución: código 55 no reconocido.", 0x2001, 12},
        {{0x5D}, "Error en la ejecución: código 5D no reconocido.", 0x2001, 12},
        {{0xBD}, "Error en la ejecución: código BD no reconocido.", 0x2001, 12},
        {{0x76}, "Error en la ejecución: código 76 no reconocido.", 0x2001, 12},
        // The same addition with the direction bit 0: only memory forms.
        {{0x01, 0xD8}, "Error en la ejecución: código D8 no reconocido.", 0x2002, 24},
        {{0x39, 0xD8}, "Error en la ejecución: código D8 no reconocido.", 0x2002, 24},
        {{0x88, 0xC4}, "Error en la ejecución: código C4 no reconocido.", 0x2002, 24},
        {{0xC6, 0xC0}, "Error en la ejecución: código C0 no reconocido.", 0x2002, 24},
        // A displacement form.
        {{0x00, 0x47}, "Error en la ejecución: código 47 no reconocido.", 0x2002, 24},
        // Word register 5 (BP) in the reg field, a register form and after a direct address.
        {{0x8B, 0xE8}, "Error en la ejecución: código E8 no reconocido.", 0x2002, 24},
        {{0x03, 0xC5}, "Error en la ejecución: código C5 no reconocido.", 0x2002, 24},
        {{0x89, 0x2E, 0x00, 0x30}, "Error en la ejecución: código 2E no reconocido.", 0x2004, 44},
        // MOV mem, immediate with reg not 0: refused once the address is in.
        {{0xC6, 0x16, 0x00, 0x30, 0x05}, "Error en la ejecución: código 16 no reconocido.", 0x2004, 44},
        {{0xC7, 0x0F, 0x05, 0x00}, "Error en la ejecución: código F no reconocido.", 0x2002, 24},
        // INC/DEC/NOT/NEG only in the forms the decoder names.
        {{0xF6, 0xC0}, "Error en la ejecución: código C0 no reconocido.", 0x2002, 24},
        {{0xF7, 0xC8}, "Error en la ejecución: código C8 no reconocido.", 0x2002, 24},
        {{0xF6, 0x06, 0x00, 0x30}, "Error en la ejecución: código 6 no reconocido.", 0x2002, 24},
        {{0xFE, 0xD0}, "Error en la ejecución: código D0 no reconocido.", 0x2002, 24},
        {{0xFF, 0xD8}, "Error en la ejecución: código D8 no reconocido.", 0x2002, 24},
        {{0xFF, 0x17}, "Error en la ejecución: código 17 no reconocido.", 0x2002, 24},
        {{0xFF, 0xE0}, "Error en la ejecución: código E0 no reconocido.", 0x2002, 24},
        {{0xFE, 0xE8}, "Error en la ejecución: código E8 no reconocido.", 0x2002, 24},
    };
    for (const NoReconocido& c : casos) {
        SCOPED_TRACE(c.mensaje);
        SetUp();
        registroSP = 0x8000;
        // A marker at the address that several rows name as their destination: a store carried out
        // before the refusal would replace it.
        memoria.octeto(0x3000) = 0x55;
        const long long cuentas = ejecuta(c.codigo, R0, {});
        EXPECT_EQ(estado.codigoError(), 1);
        // ASSERT and not EXPECT, because back() on an empty list is undefined behaviour.
        ASSERT_FALSE(consola().empty());
        EXPECT_EQ(consola().back(), c.mensaje);
        EXPECT_EQ(registroIP.valor(), c.ip);
        EXPECT_EQ(cuentas, c.cuentas);
        // Nothing of the instruction ran: registers, stack and memory as before.
        EXPECT_EQ(registroAX.valor(), 0);
        EXPECT_EQ(registroSP.valor(), 0x8000);
        EXPECT_EQ(memoria.octeto(0x3000), 0x55);
    }
}

// The phases F6 shows, one per instruction step: the phase of each sample, runs of the same
// phase taken once.
std::vector<std::string> fasesDeLaEjecucion() {
    // Static because the sampling hook below is a plain function pointer and its lambda can
    // capture nothing. Being static, it keeps the last run's phases and has to be cleared on each
    // call.
    static std::vector<std::string> fases;
    fases.clear();
    // The unary plus turns the captureless lambda into a function pointer. The hook must be in
    // place before the run, or the first phase is missed.
    banco::alMuestrear() = +[](int) {
        const std::string f = estado.fase();
        // Compares with the last entry only, so a phase that comes back after a different one is
        // listed again.
        if (fases.empty() || fases.back() != f) fases.push_back(f);
    };
    procesador.ejecuta(1);
    // Takes the hook out so that later runs do not go on adding to the list.
    banco::alMuestrear() = nullptr;
    return fases;
}

TEST_F(Instrucciones, FasesPasoAPaso) {
    banco::TeclaEnCadaEspera teclas;
    // Stepping has to be set up before the run; the phases and the key waits checked below depend
    // on it.
    estado.pasoInstruccion() = PASO_PRIMERO;
    estado.breveInstruccion() = 1;
    // ADD [3000h],AX: the address, the operand in memory, the register, the ALU, the store.
    const std::vector<uint8_t> codigo = {0x01, 0x06, 0x00, 0x30};
    // The bytes are loaded here and not through ejecuta, which would run the instruction itself
    // before the sampling hook was in place.
    for (std::size_t i = 0; i < codigo.size(); ++i)
        memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = codigo[i];
    registroIP = 0x2000;
    const std::vector<std::string> esperadas = {"Búsqueda del código de operación y decodificación.",
                                                "Búsqueda de información sobre los operandos.",
                                                "Búsqueda del operando en memoria.",
                                                "Búsqueda del operando en registro.",
                                                "Ejecución de la operación en la ALU.",
                                                "Almacenamiento del resultado en memoria."};
    // The order matters as well as the contents: the memory operand is fetched before the
    // register, and the store comes last.
    EXPECT_EQ(fasesDeLaEjecucion(), esperadas);
    // One wait for F6 before every phase but the first.
    EXPECT_EQ(teclas.esperas, 5);
    // The headers number the phases: the last one printed is the sixth.
    const std::vector<std::string> lineas = consola();
    // Guards the index below: with fewer than two lines, size() - 2 would wrap round to a huge
    // value.
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_EQ(lineas[lineas.size() - 2], "6º Ciclo de instrucción:");
    EXPECT_EQ(lineas.back(), "Almacenamiento del resultado en memoria.");
}

TEST_F(Instrucciones, FasesDeUnaPilaYDeMovConBx) {
    banco::TeclaEnCadaEspera teclas;
    estado.pasoInstruccion() = PASO_PRIMERO;
    estado.breveInstruccion() = 1;
    // PUSH AX is one byte long, so IP is left at 2001h. The second instruction is placed there and
    // runs without IP being loaded again.
    memoria.octeto(0x2000) = 0x50; // PUSH AX
    registroIP = 0x2000;
    EXPECT_EQ(fasesDeLaEjecucion(),
              (std::vector<std::string>{"Búsqueda del código de operación y decodificación.",
                                        "Almacenamiento del operando en memoria."}));
    // MOV [BX],AL: one phase after the fetch; the BX transfer begins it.
    teclas.esperas = 0;
    estado.pasoInstruccion() = PASO_PRIMERO;
    memoria.octeto(0x2001) = 0x88;
    memoria.octeto(0x2002) = 0x07;
    EXPECT_EQ(fasesDeLaEjecucion(),
              (std::vector<std::string>{"Búsqueda del código de operación y decodificación.",
                                        "Almacenamiento del operando en memoria."}));
    EXPECT_EQ(teclas.esperas, 1);
}

// In fetch mode the bracketed fetches run at display level 3 and the phases after them at the
// chosen level again.
TEST_F(Instrucciones, CorchetesDelModoBusqueda) {
    // Static for the same reason as the phase list: the hook cannot capture. It is cleared in case
    // the test runs more than once in one process.
    static std::vector<int> niveles;
    niveles.clear();
    banco::alMuestrear() = +[](int) { niveles.push_back(estado.modoActual()); };
    // Fetch mode: the flag is off only for this test and is set back to 1 at its end.
    estado.instruccionCompleta() = 0;
    estado.modoEjecucion() = MODO_LENTO;
    estado.modoActual() = NIVEL_COMPLETO;
    // ADD BL,5: the opcode fetch at the level the run starts with, until its decode leaves 3;
    // the second byte and the immediate, bracketed, at 3; the register, ALU and store phases
    // at the chosen level 0 again.
    memoria.octeto(0x2000) = 0x80;
    memoria.octeto(0x2001) = 0xC3;
    memoria.octeto(0x2002) = 0x05;
    registroIP = 0x2000;
    procesador.ejecuta(1);
    // The exact count comes first because the loop indexes 20 entries, and because its limits 4
    // and 17 only make sense for that length.
    ASSERT_EQ(niveles.size(), 20u);
    // Samples 0 to 3 are the opcode fetch at level 0, 4 to 16 the bracketed fetches at 3, and 17
    // to 19 the phases after them, back at 0. The index is printed to show which sample failed.
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(niveles[i], (i < 4 || i >= 17) ? 0 : 3) << i;
    // Changing the display level must not disturb the result: BL = 0 + 5 and BH stays 0.
    EXPECT_EQ(registroBX.valor(), 0x0005);
    // estado outlives the test, so the flag is put back for the runs that follow.
    estado.instruccionCompleta() = 1;
}

// HLT waits, with no micro-operation and no clock count, until INTR rises or Esc. The wait's
// sleeps go through the clock: this one raises the request (or the stop) at its fifth sleep,
// on the main thread, as the F10 button does through the mailbox.
class RelojDeEspera final : public Reloj {
  public:
    // The object installs itself as the clock on construction and is removed on destruction, so it
    // must be declared before the run and stay alive until the run is over.
    explicit RelojDeEspera(bool aborta) : aborta_(aborta) { Reloj::instala(this); }
    ~RelojDeEspera() { Reloj::instala(nullptr); }
    // Returns at once whatever time is asked for, so the wait takes no real time and the number of
    // calls is its only measure.
    void duerme(int) override {
        // Acts once, at the fifth call exactly. Earlier and later calls only count, so the request
        // is not raised a second time.
        if (++esperas != 5) return;
        if (aborta_)
            estado.abortar() = 1;
        else
            pic.activaLinea(0);
    }
    long long segundos() override { return 0; }
    int esperas = 0;

  private:
    bool aborta_;
};

TEST_F(Instrucciones, HltEsperaHastaIntr) {
    pic.escribePuerto(0x21, 0xFE);
    RelojDeEspera reloj(false);
    // I clear: the request ends the wait but is not taken.
    const long long cuentas = ejecuta({0xF4}, {0, 0, 0, 0, 0x8000, 0}, {});
    // At least five, since the request is raised inside the fifth sleep and this check leaves room
    // for further sleeps before the wait ends.
    EXPECT_GE(reloj.esperas, 5);
    // The same 12 counts as NOP: the sleeps of the wait add none, and the six samples below show
    // that they add no micro-operations either.
    EXPECT_EQ(cuentas, 12);
    EXPECT_EQ(muestras().size(), 6u);
    EXPECT_EQ(registroIP.valor(), 0x2001);
    EXPECT_EQ(pic.intr(), 1);
}

TEST_F(Instrucciones, HltTerminaConEsc) {
    RelojDeEspera reloj(true);
    const long long cuentas = ejecuta({0xF4}, R0, {});
    // Exactly five: once the stop flag is set the wait does not sleep again.
    EXPECT_EQ(reloj.esperas, 5);
    EXPECT_EQ(cuentas, 12);
    EXPECT_EQ(registroIP.valor(), 0x2001);
    // A stop by the user is not an execution error, so the code stays 0.
    EXPECT_EQ(estado.codigoError(), 0);
}

} // namespace
