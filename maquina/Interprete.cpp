// The instruction interpreter: the opcode fetch, the opcode switch and every instruction of the
// KR16 carried out as a sequence of phases. A phase is one sentence in `estado`'s phase field and
// one or more micro-programs run through the sequencer; the interpreter moves no data itself, it
// chooses the templates, fills their slots, sets the per-instruction fields of `estado` and
// builds the instruction's text.
//
// Every encoding the machine does not have (other opcodes, other ModRM forms, word register
// fields 5 to 7, the INC/DEC/NOT/NEG group outside the forms the decoder names) ends the
// instruction at once with the unrecognised-code message and error code 1.
#include "entrada/BuzonTeclas.h"
#include "grafico/Espera.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "grafico/Utilidades.h"
#include "maquina/Alu.h"
#include "maquina/CablesProcesador.h"
#include "maquina/Decodificador.h"
#include "maquina/InterpreteDatos.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Microprograma.h"
#include "maquina/Pic.h"
#include "maquina/Procesador.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/RegF.h"
#include "maquina/TextoOperando.h"

namespace {

constexpr uint16_t BIT_I = 0x0200;
// The vector address of INT 3, which it loads into ri itself.
constexpr uint16_t DIRECCION_VECTOR_3 = 0x000C;

bool palabra() {
    return estado.operandoPalabra() == 1;
}

uint8_t ir() {
    return registroIR.valor();
}

uint8_t campo(unsigned desplazamiento) {
    return static_cast<uint8_t>((ir() >> desplazamiento) & 7);
}

// The group with a second byte: the arithmetic and logic opcodes 00h to 3Bh.
bool esGrupoAlu(uint8_t c) {
    return c < 0x40 && (c & 7) < 4;
}

} // namespace

// ---- The register-field decoders -----------------------------------------------------------------

uint32_t Procesador::registroFuente(unsigned desplazamiento) {
    static constexpr uint32_t palabras[8] = {OPD_AX, OPD_CX, OPD_DX, OPD_BX, OPD_SP, 0, 0, 0};
    static constexpr uint32_t octetos[8] = {OPD_AL, OPD_CL, OPD_DL, OPD_BL, OPD_AH, OPD_CH, OPD_DH, OPD_BH};
    return palabra() ? palabras[campo(desplazamiento)] : octetos[campo(desplazamiento)];
}

uint32_t Procesador::registroBajo(unsigned desplazamiento) {
    static constexpr uint32_t bajos[8] = {OPD_AL, OPD_CL, OPD_DL, OPD_BL, OPD_SP_BAJO, 0, 0, 0};
    return bajos[campo(desplazamiento)];
}

uint32_t Procesador::registroAlto(unsigned desplazamiento) {
    static constexpr uint32_t altos[8] = {OPD_AH, OPD_CH, OPD_DH, OPD_BH, OPD_SP_ALTO, 0, 0, 0};
    return altos[campo(desplazamiento)];
}

uint32_t Procesador::registroDestino(unsigned desplazamiento) {
    static constexpr uint32_t palabras[8] = {MO_A_AX, MO_A_CX, MO_A_DX, MO_A_BX, MO_A_SP, 0, 0, 0};
    static constexpr uint32_t octetos[4] = {MO_A_AX, MO_A_CX, MO_A_DX, MO_A_BX};
    const uint8_t c = campo(desplazamiento);
    if (palabra()) return palabras[c];
    estado.byteAlto() = c >= 4 ? 1 : 0;
    return octetos[c & 3];
}

uint32_t Procesador::operacionAlu(uint8_t octeto) {
    static constexpr uint32_t operaciones[8] = {ALU_ADD, ALU_OR,  ALU_ADC, ALU_SBB,
                                                ALU_AND, ALU_SUB, ALU_XOR, ALU_CMP};
    return operaciones[(octeto >> 3) & 7];
}

// ---- Helpers of the phases -----------------------------------------------------------------------

void Procesador::repintaCaminosRi() {
    const int anima = estado.animaBuses();
    estado.animaBuses() = 1;
    cablesProcesador.repintaBus(BUS_RI_DATOS);
    registroRI.pinta();
    cablesProcesador.repintaBus(BUS_RI_DIRECCION);
    estado.animaBuses() = anima;
}

void Procesador::abreCorchete() {
    if (estado.instruccionCompleta() != 0) return;
    estado.modoEjecucion() = MODO_REGISTROS;
    estado.modoActual() = NIVEL_REGISTROS;
}

void Procesador::cierraCorchete() {
    if (estado.instruccionCompleta() != 0) return;
    // Back to the run's own level: a timing-diagram run goes on at level 4.
    if (estado.modoCronogramas() == 1) {
        estado.modoEjecucion() = MODO_RAPIDO;
        estado.modoActual() = NIVEL_NINGUNO;
        return;
    }
    estado.modoEjecucion() = modoElegido_;
    estado.modoActual() = modoElegido_;
}

unsigned Procesador::direccionOperando() {
    if (estado.direccionDirecta() == 1) return 1;
    Microprograma::transfiere(MO_A_RI, OPD_BX_A_RI, 1);
    return 0;
}

void Procesador::leeDelCodigo(uint32_t bajo, uint32_t alto, bool palabraEntera) {
    abreCorchete();
    Microprograma::lee(OPD_IP, bajo, 1);
    if (palabraEntera) Microprograma::lee(OPD_IP, alto, 0);
    cierraCorchete();
}

void Procesador::leeOperandoMemoria(uint32_t bajo, uint32_t alto) {
    const bool w = palabra();
    const unsigned primero = direccionOperando();
    Microprograma::leeRi(bajo, w, primero);
    if (w) Microprograma::leeRi(alto, false, 0);
}

void Procesador::guardaResultado() {
    // A word operand read from memory left ri at its high byte: back one, the low byte, forward
    // one, the high byte.
    if (palabra()) {
        Microprograma::apila(OPD_RI, OPD_RES_BAJO, true, 1);
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::escribePila(OPD_RES_ALTO, 0);
    } else {
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::escribePila(OPD_RES_BAJO, 1);
    }
}

uint32_t Procesador::textoMemoria() const {
    return estado.direccionDirecta() == 1 ? OPD_TEXTO_RI : OPD_TEXTO_BX;
}

// ---- The fetch and the opcode switch -------------------------------------------------------------

void Procesador::buscaInstruccion() {
    Microprograma::corre(plantillaBusqueda, estado.segundoOcteto() == 0 ? 1 : 0);
}

void Procesador::interpretaCodigo() {
    const uint8_t c = ir();
    if (esGrupoAlu(c) || c == 0x80 || c == 0x81 || (c >= 0x88 && c <= 0x8B) || c == 0xC6 || c == 0xC7) {
        grupoSegundoOcteto(c);
    } else if (c == 0xF6 || c == 0xF7 || c == 0xFE || c == 0xFF) {
        grupoUnario(c);
    } else if (c >= 0xB0 && c <= 0xBC) {
        movInmediato(c);
    } else if ((c >= 0x50 && c <= 0x54) || c == 0x9C) {
        apilaRegistro(c);
    } else if ((c >= 0x58 && c <= 0x5C) || c == 0x9D) {
        desapilaRegistro(c);
    } else if ((c >= 0x70 && c <= 0x75) || c == 0x78 || c == 0x79) {
        saltoCondicional(c);
    } else if (c == 0xE8 || c == 0xE9) {
        llamadaOSalto(c == 0xE8);
    } else if (c == 0xC3 || c == 0xCF) {
        retorno(c == 0xCF);
    } else if (c == 0xCD || c == 0xCC) {
        interrupcion(c == 0xCC);
    } else if ((c >= 0xE4 && c <= 0xE7) || (c >= 0xEC && c <= 0xEF)) {
        entradaSalida(c);
    } else if (c == 0x90) {
        // NOP: nothing is shown and nothing moves.
        Microprograma::corre(plantillaVacia, 0);
    } else if (c == 0xF4) {
        esperaHlt();
    } else if (c == 0xFA || c == 0xFB) {
        banderaI(c == 0xFB);
    } else {
        rechaza();
    }
}

// ---- The group with a second byte ----------------------------------------------------------------

void Procesador::grupoSegundoOcteto(uint8_t c) {
    if ((c & 1) != 0) estado.operandoPalabra() = 1;
    codigoOperacion_ = c;
    estado.segundoOcteto() = 1;
    abreCorchete();
    buscaInstruccion();
    cierraCorchete();

    const uint8_t m = ir();
    if ((m & 0xC7) == 0x06) {
        estado.direccionDirecta() = 1;
        fijaFase(FASE_INFORMACION_OPERANDOS);
        formaMemoria(c);
    } else if ((m & 0xC7) == 0x07) {
        estado.direccionDirecta() = 0;
        formaMemoria(c);
    } else if ((m & 0xC0) == 0xC0) {
        // Register forms: the ALU with the destination in the reg field, with an immediate, and
        // MOV to a register.
        if ((esGrupoAlu(c) && (c & 2) != 0) || c == 0x80 || c == 0x81 || c == 0x8A || c == 0x8B)
            formaRegistro(c);
        else
            rechaza();
    } else {
        rechaza();
    }
}

void Procesador::formaRegistro(uint8_t c) {
    if (c == 0x8A || c == 0x8B) {
        const uint32_t fuente = registroFuente(0);
        const uint32_t destino = registroDestino(3);
        if (fuente == 0 || destino == 0) return rechaza();
        textoDestino(destino, TextoOperando::PRIMERO);
        textoOperando(fuente, TextoOperando::SEGUNDO);
        fijaFase(FASE_ENTRE_REGISTROS);
        Microprograma::transfiere(registroDestino(3), fuente, 1);
        return;
    }
    if (c == 0x80 || c == 0x81) {
        const uint32_t r = registroFuente(0);
        if (r == 0) return rechaza();
        textoOperando(r, TextoOperando::PRIMERO);
        textoOperando(palabra() ? OPD_TEXTO_PALABRA : OPD_TEXTO_OCTETO, TextoOperando::SEGUNDO);
        fijaFase(FASE_OPERANDO_INMEDIATO);
        leeDelCodigo(OPD_OP2_BAJO, OPD_OP2_ALTO, palabra());
        fijaFase(FASE_OPERANDO_REGISTRO);
        Microprograma::operando(MO_A_OP1, r, 1);
        const uint32_t op = operacionAlu(ir());
        fijaFase(FASE_ALU);
        Microprograma::opera(op, 1);
        if (op == ALU_CMP) return;
        fijaFase(FASE_RESULTADO_REGISTRO);
        Microprograma::resultado(registroDestino(0), 1);
        return;
    }
    // The ALU, register with register.
    const uint32_t r1 = registroFuente(3);
    const uint32_t r2 = registroFuente(0);
    if (r1 == 0 || r2 == 0) return rechaza();
    textoOperando(r1, TextoOperando::PRIMERO);
    textoOperando(r2, TextoOperando::SEGUNDO);
    fijaFase(FASE_OPERANDO1_REGISTRO);
    Microprograma::operando(MO_A_OP1, r1, 1);
    fijaFase(FASE_OPERANDO2_REGISTRO);
    Microprograma::operando(MO_A_OP2, r2, 1);
    const uint32_t op = operacionAlu(codigoOperacion_);
    fijaFase(FASE_ALU);
    Microprograma::opera(op, 1);
    if (op == ALU_CMP) return;
    fijaFase(FASE_RESULTADO_REGISTRO);
    Microprograma::resultado(registroDestino(3), 1);
}

void Procesador::formaMemoria(uint8_t c) {
    estado.limpiaBuses() = LIMPIA_MICROORDENES;
    repintaCaminosRi();
    if (estado.direccionDirecta() == 1) leeDelCodigo(OPD_RI_BAJO, OPD_RI_ALTO, true);
    if (c == 0x80 || c == 0x81) return aluMemoriaInmediato();
    if (c == 0xC6 || c == 0xC7) return movMemoriaInmediato();
    const uint32_t r = registroFuente(3);
    if (r == 0) return rechaza();
    if (c >= 0x88 && c <= 0x8B) return movMemoria(c, r);
    aluMemoria(c, r);
}

void Procesador::aluMemoriaInmediato() {
    const bool w = palabra();
    textoOperando(textoMemoria(), TextoOperando::PRIMERO);
    textoOperando(w ? OPD_TEXTO_PALABRA : OPD_TEXTO_OCTETO, TextoOperando::SEGUNDO);
    fijaFase(FASE_OPERANDO_INMEDIATO);
    leeDelCodigo(OPD_OP2_BAJO, OPD_OP2_ALTO, w);
    fijaFase(FASE_OPERANDO_MEMORIA);
    leeOperandoMemoria(OPD_OP1_BAJO, OPD_OP1_ALTO);
    const uint32_t op = operacionAlu(ir());
    fijaFase(FASE_ALU);
    if (op == ALU_CMP) estado.limpiaBuses() = LIMPIA_FONDOS;
    Microprograma::opera(op, 1);
    if (op == ALU_CMP) return;
    fijaFase(FASE_RESULTADO_MEMORIA);
    guardaResultado();
}

void Procesador::movMemoriaInmediato() {
    // Only reg 0 exists; refused once the address has been fetched.
    if (campo(3) != 0) return rechaza();
    const bool w = palabra();
    textoOperando(textoMemoria(), TextoOperando::PRIMERO);
    textoOperando(w ? OPD_TEXTO_PALABRA : OPD_TEXTO_OCTETO, TextoOperando::SEGUNDO);
    // id lies under a background patch: shown before it takes the immediate.
    const int anima = estado.animaBuses();
    estado.animaBuses() = 1;
    registroID.pinta();
    cablesProcesador.repintaBus(BUS_ID_DATOS);
    estado.animaBuses() = anima;
    fijaFase(FASE_OPERANDO_MEMORIA);
    leeDelCodigo(OPD_ID_BAJO, OPD_ID_ALTO, w);
    fijaFase(FASE_ALMACENA_OPERANDO);
    const unsigned primero = direccionOperando();
    if (w) {
        Microprograma::escribeRi(OPD_ID_BAJO, true, primero);
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::escribeRi(OPD_ID_ALTO, false, 0);
    } else {
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::escribeRi(OPD_ID_BAJO, false, primero);
    }
}

void Procesador::movMemoria(uint8_t c, uint32_t r) {
    const bool w = palabra();
    const bool aRegistro = c == 0x8A || c == 0x8B;
    if (aRegistro) {
        textoOperando(r, TextoOperando::PRIMERO);
        textoOperando(textoMemoria(), TextoOperando::SEGUNDO);
        fijaFase(FASE_OPERANDO_MEMORIA);
    } else {
        textoOperando(textoMemoria(), TextoOperando::PRIMERO);
        textoOperando(r, TextoOperando::SEGUNDO);
        fijaFase(FASE_ALMACENA_OPERANDO);
    }
    // The byte or the word's two halves, low first, between the register and memory.
    const auto mueve = aRegistro ? Microprograma::leeRi : Microprograma::escribeRi;
    const unsigned primero = direccionOperando();
    if (w) {
        mueve(registroBajo(3), true, primero);
        estado.limpiaBuses() = LIMPIA_FONDOS;
        mueve(registroAlto(3), false, 0);
    } else {
        estado.limpiaBuses() = LIMPIA_FONDOS;
        mueve(r, false, primero);
    }
}

void Procesador::aluMemoria(uint8_t c, uint32_t r) {
    // The result to memory (direction bit 0) or to the register.
    const bool aMemoria = (c & 2) == 0;
    const uint32_t op = operacionAlu(codigoOperacion_);
    if (aMemoria) {
        textoOperando(textoMemoria(), TextoOperando::PRIMERO);
        textoOperando(r, TextoOperando::SEGUNDO);
    } else {
        textoOperando(r, TextoOperando::PRIMERO);
        textoOperando(textoMemoria(), TextoOperando::SEGUNDO);
    }
    fijaFase(FASE_OPERANDO_MEMORIA);
    if (aMemoria)
        leeOperandoMemoria(OPD_OP1_BAJO, OPD_OP1_ALTO);
    else
        leeOperandoMemoria(OPD_OP2_BAJO, OPD_OP2_ALTO);
    fijaFase(FASE_OPERANDO_REGISTRO);
    Microprograma::operando(aMemoria ? MO_A_OP2 : MO_A_OP1, r, 1);
    fijaFase(FASE_ALU);
    if (op == ALU_CMP) estado.limpiaBuses() = LIMPIA_FONDOS;
    Microprograma::opera(op, 1);
    if (op == ALU_CMP) return;
    if (aMemoria) {
        fijaFase(FASE_RESULTADO_MEMORIA);
        guardaResultado();
    } else {
        fijaFase(FASE_RESULTADO_REGISTRO);
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::resultado(registroDestino(3), 1);
    }
}

// ---- INC, DEC, NOT and NEG -----------------------------------------------------------------------

void Procesador::grupoUnario(uint8_t c) {
    if (c == 0xF7 || c == 0xFF) estado.operandoPalabra() = 1;
    codigoOperacion_ = c;
    estado.segundoOcteto() = 1;
    buscaInstruccion();
    // Only the forms the decoder names: FEh and FFh with reg 0 and 1, F6h and F7h with reg 2 and
    // 3. IR still holds the second byte, which the message shows.
    if (!Decodificador::segundaDecodificacion(codigoOperacion_, ir()).reconocido) return rechaza();

    static constexpr uint32_t operaciones[4] = {ALU_INC, ALU_DEC, ALU_NOT, ALU_NEG};
    const uint8_t m = ir();
    if ((m & 0xC0) == 0xC0) {
        const uint32_t r = registroFuente(0);
        const uint32_t op = (m & 0x38) <= 0x18 ? operaciones[(m >> 3) & 3] : 0;
        if (r == 0 || op == 0) return rechaza();
        textoOperando(r, TextoOperando::UNICO);
        fijaFase(FASE_OPERANDO_REGISTRO);
        Microprograma::operando(MO_A_OP1, r, 1);
        fijaFase(FASE_ALU);
        Microprograma::opera(op, 1);
        fijaFase(FASE_RESULTADO_REGISTRO);
        Microprograma::resultado(registroDestino(0), 1);
        return;
    }
    if ((m & 0xC6) != 0x06 || (m & 0x38) > 0x18) return rechaza();
    const bool directa = (m & 7) == 6;
    if (directa) fijaFase(FASE_INFORMACION_OPERANDO);
    estado.direccionDirecta() = directa ? 1 : 0;
    // The direct address is read as a word from IP before it is fetched.
    textoOperando(directa ? OPD_TEXTO_PALABRA : OPD_TEXTO_BX, TextoOperando::UNICO);
    estado.limpiaBuses() = LIMPIA_MICROORDENES;
    repintaCaminosRi();
    if (directa) {
        leeDelCodigo(OPD_RI_BAJO, OPD_RI_ALTO, true);
    }
    fijaFase(FASE_OPERANDO_MEMORIA);
    leeOperandoMemoria(OPD_OP1_BAJO, OPD_OP1_ALTO);
    fijaFase(FASE_ALU);
    Microprograma::opera(operaciones[(m >> 3) & 3], 1);
    fijaFase(FASE_RESULTADO_MEMORIA);
    guardaResultado();
}

// ---- One-byte families ---------------------------------------------------------------------------

void Procesador::movInmediato(uint8_t c) {
    if (c >= 0xB8) estado.operandoPalabra() = 1;
    const uint32_t r = registroFuente(0);
    if (r == 0) return rechaza();
    const bool w = palabra();
    textoOperando(r, TextoOperando::PRIMERO);
    textoOperando(w ? OPD_TEXTO_PALABRA : OPD_TEXTO_OCTETO, TextoOperando::SEGUNDO);
    fijaFase(FASE_OPERANDO_MEMORIA);
    leeDelCodigo(w ? registroBajo(0) : r, registroAlto(0), w);
}

void Procesador::apilaRegistro(uint8_t c) {
    estado.operandoPalabra() = 1;
    const bool flags = c == 0x9C;
    if (!flags) textoOperando(registroFuente(0), TextoOperando::UNICO);
    fijaFase(FASE_ALMACENA_OPERANDO);
    if (c == 0x54) {
        // PUSH SP stores what SP holds after the push, as the 8088 does, taken once into id: SP
        // itself changes between the two stores.
        registroID = static_cast<uint16_t>(registroSP.valor() - 2);
        registroID.pinta();
        Microprograma::apila(OPD_SP, OPD_ID_ALTO, false, 1);
        Microprograma::apila(OPD_SP, OPD_ID_BAJO, false, 0);
        return;
    }
    Microprograma::apila(OPD_SP, flags ? OPD_RF_ALTO : registroAlto(0), false, 1);
    Microprograma::apila(OPD_SP, flags ? OPD_RF_BAJO : registroBajo(0), false, 0);
}

void Procesador::desapilaRegistro(uint8_t c) {
    estado.operandoPalabra() = 1;
    const bool flags = c == 0x9D;
    if (!flags) textoOperando(registroFuente(0), TextoOperando::UNICO);
    fijaFase(FASE_OPERANDO_MEMORIA);
    if (c == 0x5C) {
        // POP SP: the word through id, so that both reads come from the old stack; SP is then
        // the word popped, as on the 8088.
        Microprograma::lee(OPD_SP, OPD_ID_BAJO, 1);
        Microprograma::lee(OPD_SP, OPD_ID_ALTO, 0);
        registroSP = registroID.valor();
        registroSP.pinta();
        return;
    }
    Microprograma::lee(OPD_SP, flags ? OPD_RF_BAJO : registroBajo(0), 1);
    Microprograma::lee(OPD_SP, flags ? OPD_RF_ALTO : registroAlto(0), 0);
}

void Procesador::llamadaOSalto(bool llamada) {
    textoOperando(OPD_TEXTO_PALABRA, TextoOperando::UNICO);
    estado.limpiaBuses() = LIMPIA_MICROORDENES;
    repintaCaminosRi();
    fijaFase(FASE_INFORMACION_OPERANDO);
    leeDelCodigo(OPD_RI_BAJO, OPD_RI_ALTO, true);
    if (llamada) {
        fijaFase(FASE_ALMACENA_IP);
        Microprograma::apila(OPD_SP, OPD_IP_ALTO, false, 1);
        Microprograma::apila(OPD_SP, OPD_IP_BAJO, false, 0);
    }
    fijaFase(FASE_ACTUALIZA_IP);
    estado.limpiaBuses() = LIMPIA_FONDOS;
    Microprograma::transfiere(MO_A_RI, OPD_RI_A_IP, 1);
}

void Procesador::retorno(bool deInterrupcion) {
    fijaFase(FASE_ACTUALIZA_IP);
    Microprograma::lee(OPD_SP, OPD_IP_BAJO, 1);
    Microprograma::lee(OPD_SP, OPD_IP_ALTO, 0);
    if (!deInterrupcion) return;
    fijaFase(FASE_ACTUALIZA_FLAGS);
    Microprograma::lee(OPD_SP, OPD_RF_BAJO, 1);
    Microprograma::lee(OPD_SP, OPD_RF_ALTO, 0);
}

void Procesador::saltoCondicional(uint8_t c) {
    estado.operandoPalabra() = 1;
    textoOperando(OPD_TEXTO_OCTETO, TextoOperando::UNICO);
    static constexpr int banderas[4] = {BANDERA_O, BANDERA_C, BANDERA_Z, BANDERA_S};
    const int indice = c >= 0x78 ? 3 : (c - 0x70) / 2;
    const bool siActiva = (c & 1) == 0;
    const bool salta = (registroF.bandera(banderas[indice]) != 0) == siActiva;

    // The displacement into Op2; IP stays on it.
    fijaFase(FASE_INFORMACION_OPERANDO);
    abreCorchete();
    Microprograma::lee(OPD_IP, OPD_OP2, 1, false);
    cierraCorchete();

    // IP past the displacement by the increment handler alone, without an after-step.
    if (!salta) {
        fijaFase(FASE_ACTUALIZA_IP);
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::corre(plantillaVacia, 1);
        incrementa(OPD_IP);
        return;
    }
    incrementa(OPD_IP);
    fijaFase(FASE_ACTUALIZA_IP);
    Microprograma::operando(MO_A_OP1, OPD_IP, 1);
    Microprograma::opera(ALU_SALTO, 0);
    Microprograma::transfiere(MO_A_RI, OPD_RES_A_IP, 0);
}

void Procesador::interrupcion(bool int3) {
    estado.operandoPalabra() = 1;
    if (int3) {
        // The return address is that of the INT 3 byte itself; the vector address goes straight
        // into ri.
        --registroIP;
        registroIP.pinta();
        registroRI = DIRECCION_VECTOR_3;
        estado.limpiaBuses() = LIMPIA_MICROORDENES;
        repintaCaminosRi();
        apilaEstado();
        fijaFase(FASE_ACTUALIZA_IP);
        Microprograma::leeRi(OPD_IP_BAJO, true, 1);
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::leeRi(OPD_IP_ALTO, false, 0);
    } else {
        textoOperando(OPD_TEXTO_OCTETO, TextoOperando::UNICO);
        estado.limpiaBuses() = LIMPIA_MICROORDENES;
        repintaCaminosRi();
        fijaFase(FASE_INFORMACION_OPERANDO);
        leeDelCodigo(OPD_OP1, 0, false);
        entraInterrupcion();
    }
    serviciosReservados();
}

void Procesador::entradaSalida(uint8_t c) {
    const bool entrada = (c & 2) == 0;
    const bool inmediato = c <= 0xE7;
    if ((c & 1) != 0) estado.operandoPalabra() = 1;
    const bool w = palabra();
    if (inmediato) estado.direccionDirecta() = 1;
    estado.limpiaBuses() = LIMPIA_MICROORDENES;
    repintaCaminosRi();
    if (inmediato) {
        // One byte: only ri's low byte is the port.
        fijaFase(FASE_INFORMACION_OPERANDOS);
        leeDelCodigo(OPD_RI_BAJO, 0, false);
    }
    fijaFase(entrada ? TextoOperando::FASE_LECTURA_PUERTO : TextoOperando::FASE_ESCRITURA_PUERTO);
    const uint32_t acumulador = w ? OPD_AX : OPD_AL;
    const uint32_t puertoTexto = inmediato ? OPD_TEXTO_RI : OPD_DX;
    textoOperando(entrada ? acumulador : puertoTexto, TextoOperando::PRIMERO);
    textoOperando(entrada ? puertoTexto : acumulador, TextoOperando::SEGUNDO);
    unsigned primero = 1;
    if (!inmediato) {
        Microprograma::transfiere(MO_A_RI, OPD_DX_A_RI, 1);
        primero = 0;
    }
    // A word uses the ports p (AL) and p + 1 (AH).
    Plantilla& p = entrada ? plantillaEntrada : plantillaSalida;
    const int posicion = entrada ? 4 : 5;
    estado.byteAlto() = 0;
    if (w) {
        Microprograma::puerto(p, posicion, OPD_AL, true, primero);
        estado.byteAlto() = 1;
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::puerto(p, posicion, OPD_AH, false, 0);
    } else {
        estado.limpiaBuses() = LIMPIA_FONDOS;
        Microprograma::puerto(p, posicion, OPD_AL, false, primero);
    }
}

void Procesador::esperaHlt() {
    // No micro-operation runs, so peripheral time stands still; the hot-key mailbox runs, so that
    // F10 can raise a request.
    while (pic.intr() == 0 && estado.abortar() == 0) {
        ::espera.encola();
        ejecutaBuzonEnEspera();
        if (pic.intr() != 0 || estado.abortar() != 0) break;
        retarda(1);
    }
    avisaDetenido(false);
}

void Procesador::banderaI(bool activa) {
    fijaFase(FASE_ACTUALIZA_FLAGS);
    Microprograma::corre(plantillaVacia, 1);
    if (pasoVisible()) pantalla.imprime(activa ? TEXTO_ACTIVA_I : TEXTO_BORRA_I, 0);
    const uint16_t f = registroF.valor();
    registroF = static_cast<uint16_t>(activa ? (f | BIT_I) : (f & ~BIT_I));
    registroF.pinta();
}
