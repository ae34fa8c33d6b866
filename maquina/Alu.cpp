#include "maquina/Alu.h"

#include <array>

#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace {

// Parity of every byte value: 1 when it holds an even number of one bits.
constexpr std::array<uint8_t, 256> construyeParidad() {
    std::array<uint8_t, 256> tabla{};
    for (unsigned v = 0; v < 256; ++v) {
        unsigned unos = 0;
        for (unsigned b = v; b != 0; b >>= 1)
            unos += b & 1;
        tabla[v] = (unos % 2 == 0) ? 1 : 0;
    }
    return tabla;
}
constexpr std::array<uint8_t, 256> paridad = construyeParidad();

constexpr uint16_t C = RegF::bit(BANDERA_C);
constexpr uint16_t A = RegF::bit(BANDERA_A);
constexpr uint16_t O = RegF::bit(BANDERA_O);
constexpr uint16_t ARITMETICAS = RegF::BANDERAS_ARITMETICAS;
static_assert(ARITMETICAS ==
              (C | RegF::bit(BANDERA_P) | A | RegF::bit(BANDERA_Z) | RegF::bit(BANDERA_S) | O));

// The flags are built without branches, each at its bit of the word: C is bit 0, A bit 4 (the
// same bit as in the operands), P bit 2, Z bit 6, S bit 7 and O bit 11.

// P, Z and S of the result z (in its width).
inline unsigned comunes(unsigned z, bool palabra) {
    const unsigned signo = palabra ? (z >> 8) : z;
    return (unsigned{paridad[z & 0xFF]} << 2) | (unsigned{z == 0} << 6) | (signo & 0x80);
}

// O from a value whose sign bit (bit 7 or bit 15) tells the overflow.
inline unsigned desborde(unsigned v, bool palabra) {
    return (palabra ? (v >> 4) : (v << 4)) & O;
}

// The flags rule: the word after the operation from the operands x, y and the result z, all taken
// in the operation's width. In byte form the high bytes of the operands may hold anything and must
// not reach a flag, so the caller masks them off.
inline uint16_t regla(unsigned codigo, bool palabra, unsigned x, unsigned y, unsigned z, uint16_t banderas) {
    const unsigned ancho = palabra ? 16 : 8;
    const unsigned signo = palabra ? 0x8000u : 0x80u;
    const unsigned acarreo = banderas & C;
    unsigned escritas = ARITMETICAS;
    unsigned nuevas;
    switch (codigo) {
    case ALU_ADD:
        nuevas = (((x + y) >> ancho) & 1) | ((x ^ y ^ z) & A) | desborde((x ^ z) & (y ^ z), palabra);
        break;
    case ALU_ADC:
        nuevas =
            (((x + y + acarreo) >> ancho) & 1) | ((x ^ y ^ z) & A) | desborde((x ^ z) & (y ^ z), palabra);
        break;
    // A borrow leaves every bit above the width set.
    case ALU_SUB:
    case ALU_CMP:
        nuevas = (((x - y) >> ancho) & 1) | ((x ^ y ^ z) & A) | desborde((x ^ y) & (x ^ z), palabra);
        break;
    case ALU_SBB:
        nuevas =
            (((x - y - acarreo) >> ancho) & 1) | ((x ^ y ^ z) & A) | desborde((x ^ y) & (x ^ z), palabra);
        break;
    case ALU_AND:
    case ALU_OR:
    case ALU_XOR:
        // C and O cleared, A kept.
        escritas = ARITMETICAS & ~A;
        nuevas = 0;
        break;
    case ALU_NEG:
        nuevas = unsigned{x != 0} | ((x ^ z) & A) | (unsigned{x == signo} << 11);
        break;
    case ALU_INC:
        // C kept.
        escritas = ARITMETICAS & ~C;
        nuevas = ((x ^ 1u ^ z) & A) | desborde((x ^ z) & (1u ^ z), palabra);
        break;
    case ALU_DEC:
        escritas = ARITMETICAS & ~C;
        nuevas = ((x ^ 1u ^ z) & A) | desborde((x ^ 1u) & (x ^ z), palabra);
        break;
    default:
        // NOT, vector, jump target and unknown codes change no flag.
        return banderas;
    }
    nuevas |= comunes(z, palabra);
    return static_cast<uint16_t>((banderas & ~escritas) | nuevas);
}

// The result of the operation in its width (byte form: a byte from the low bytes); vector and jump
// target on words. `conocido` is false for a code outside the table.
inline uint16_t resultadoDe(unsigned codigo, bool palabra, uint16_t a, uint16_t b, unsigned acarreo,
                            bool& conocido) {
    const unsigned mascara = palabra ? 0xFFFFu : 0xFFu;
    const unsigned x = a & mascara;
    const unsigned y = b & mascara;
    unsigned r = 0;
    conocido = true;
    switch (codigo) {
    case ALU_ADD:
        r = x + y;
        break;
    case ALU_SUB:
        r = x - y;
        break;
    case ALU_ADC:
        r = x + y + acarreo;
        break;
    case ALU_SBB:
        r = x - y - acarreo;
        break;
    case ALU_AND:
        r = x & y;
        break;
    case ALU_OR:
        r = x | y;
        break;
    case ALU_XOR:
        r = x ^ y;
        break;
    case ALU_NEG:
        r = 0u - x;
        break;
    case ALU_NOT:
        r = ~x;
        break;
    case ALU_CMP:
        r = x - y;
        break;
    case ALU_INC:
        r = x + 1u;
        break;
    case ALU_DEC:
        r = x - 1u;
        break;
    // Addresses: always 16 bits.
    case ALU_VECTOR:
        return static_cast<uint16_t>(a << 2);
    case ALU_SALTO:
        return static_cast<uint16_t>(a + static_cast<int8_t>(b & 0xFF));
    default:
        conocido = false;
        return 0;
    }
    return static_cast<uint16_t>(r & mascara);
}

// Whether the operation writes flags: all but NOT, the vector and the jump target.
constexpr bool escribeBanderas(unsigned codigo) {
    return codigo >= ALU_ADD && codigo <= ALU_DEC && codigo != ALU_NOT;
}

// Whether the operation works on words whatever the form.
constexpr bool esDireccion(unsigned codigo) {
    return codigo == ALU_VECTOR || codigo == ALU_SALTO;
}

} // namespace

uint16_t Alu::banderasTras(unsigned codigo, bool palabra, uint16_t a, uint16_t b, uint16_t r,
                           uint16_t banderas) {
    const unsigned mascara = palabra ? 0xFFFFu : 0xFFu;
    return regla(codigo, palabra, a & mascara, b & mascara, r & mascara, banderas);
}

ResultadoAlu Alu::calcula(unsigned codigo, bool palabra, uint16_t a, uint16_t b, uint16_t banderas) {
    bool conocido;
    const uint16_t r = resultadoDe(codigo, palabra, a, b, banderas & C, conocido);
    const unsigned mascara = palabra ? 0xFFFFu : 0xFFu;
    return {r, regla(codigo, palabra, a & mascara, b & mascara, r, banderas)};
}

void Alu::actualizaBanderas(unsigned codigo) {
    if (!escribeBanderas(codigo)) return;
    const uint16_t despues = banderasTras(codigo, estado.operandoPalabra() != 0, op1.valor(), op2.valor(),
                                          res.valor(), registroF.valor());
    // The rule's flags C, A, O, P, Z and S take their new values (a flag the operation keeps, its
    // own) and the other bits stay: in one store of the word, since nothing reads or paints the
    // box between one flag and the next, and bytes stored one at a time and read back as a word
    // stall the processor.
    constexpr uint16_t reglas = RegF::bit(BANDERA_C) | RegF::bit(BANDERA_A) | RegF::bit(BANDERA_O) |
                                RegF::bit(BANDERA_P) | RegF::bit(BANDERA_Z) | RegF::bit(BANDERA_S);
    registroF = static_cast<uint16_t>((registroF.valor() & ~reglas) | (despues & reglas));
}

void Alu::opera(unsigned codigo) {
    const bool palabra = estado.operandoPalabra() != 0 || esDireccion(codigo);
    // The step-text test reads `pasoCiclo` exactly once: one count of the peripheral clock.
    const bool conTexto = (relojPerifericos.pasoCiclo() != PASO_APAGADO && estado.breveCiclo() == 0) ||
                          (estado.pasoInstruccion() != PASO_APAGADO && estado.breveInstruccion() == 0);
    if (conTexto) {
        char texto[LONGITUD_TEXTO];
        if (textoPaso(codigo, palabra, texto)) pantalla.imprime(texto, 0);
    }
    bool conocido;
    const uint16_t r =
        resultadoDe(codigo, palabra, op1.valor(), op2.valor(), registroF.bandera(BANDERA_C), conocido);
    if (!conocido) return;
    if (palabra) {
        *this = r;
    } else {
        bajo() = static_cast<uint8_t>(r);
        res.bajo() = static_cast<uint8_t>(r);
    }
    actualizaBanderas(codigo);
    pintaRes();
}

bool Alu::textoPaso(unsigned codigo, bool palabra, char (&texto)[LONGITUD_TEXTO]) {
    texto[0] = '\0';
    if (codigo < PRIMERA_OPERACION_ALU || codigo > ULTIMA_OPERACION_ALU) return false;
    const FilaOperacion& fila = operaciones[codigo - PRIMERA_OPERACION_ALU];
    const char* formato = palabra ? fila.textoPalabra : fila.textoOcteto;
    // The format's one "%s" takes the name; the texts are short enough for the buffer.
    std::size_t n = 0;
    for (const char* p = formato; *p != '\0' && n + 1 < LONGITUD_TEXTO; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            for (const char* q = fila.nombre; *q != '\0' && n + 1 < LONGITUD_TEXTO; ++q)
                texto[n++] = *q;
            ++p;
        } else {
            texto[n++] = *p;
        }
    }
    texto[n] = '\0';
    return true;
}

bool Alu::puedePintar() const {
    return presente_ != 0 && visible_ != 0 && estado.modoActual() != NIVEL_NINGUNO &&
           estado.modoCronogramas() == 0;
}

void Alu::contorno(int (&puntos)[2 * VERTICES_CONTORNO]) const {
    const int x = marco_.x();
    const int y = marco_.y();
    const int w = marco_.ancho();
    const int h = marco_.alto();
    const int medio = y + h / 2;
    const int esquinas[2 * VERTICES_CONTORNO] = {
        x, y, x + w, y, x + w, y + h, x, y + h, x, medio + 10, x + 15, medio, x, medio - 10,
    };
    for (int i = 0; i < 2 * VERTICES_CONTORNO; ++i)
        puntos[i] = esquinas[i];
}

void Alu::pinta() {
    if (!puedePintar()) return;
    int puntos[2 * VERTICES_CONTORNO];
    contorno(puntos);
    poligono.encola(marco_.color(), marco_.trama(), marco_.colorBorde(), VERTICES_CONTORNO, puntos);
    etiqueta_.pinta();
    op1.pinta();
    op2.pinta();
    res.pinta();
}

void Alu::pintaOp1() {
    if (puedePintar()) op1.pinta();
}

void Alu::pintaOp2() {
    if (puedePintar()) op2.pinta();
}

void Alu::pintaRes() {
    if (puedePintar()) res.pinta();
}
