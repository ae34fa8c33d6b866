// The micro-operations inside the CPU: the decode, the increment and decrement of an address
// register, the ALU step, and the transfers between the registers, ri and IP, the ALU's operand
// boxes and its result. Each lights the wire of its transfer, moves the value and repaints the
// box it wrote; a step text is printed when the step-text test passes.
#include <cstdio>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Mordenes.h"
#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "maquina/Alu.h"
#include "maquina/CablesProcesador.h"
#include "maquina/Decodificador.h"
#include "maquina/InterpreteDatos.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"
#include "maquina/ProcesadorDatos.h"
#include "maquina/RegF.h"
#include "maquina/TextoOperando.h"

namespace {

// Returns a reference, so callers write the register in place. The numbering 0 AX, 1 BX, 2 CX, 3
// DX is the one that registroDeMitad, registroDePalabra and the wire tables share. An index
// outside 0 to 3 yields DX rather than an error, so callers test the code's range first.
RegX& registroPorIndice(int i) {
    switch (i) {
    case 0:
        return registroAX;
    case 1:
        return registroBX;
    case 2:
        return registroCX;
    default:
        return registroDX;
    }
}

// The register of a byte half OPD_AH .. OPD_DL (0 AX .. 3 DX), and whether it is the high half.
int registroDeMitad(uint32_t f) {
    // The halves come in pairs, so the integer division drops the high/low distinction: OPD_CL is
    // 15, 15 - 10 = 5, and 5 / 2 = 2, which is CX. The code must already have passed esMitad,
    // because the unsigned subtraction wraps for anything below OPD_AH.
    return static_cast<int>(f - OPD_AH) / 2;
}
// Rests on the enum listing each high half just before its low half: OPD_BH gives 12 - 10 = 2,
// even and so high, while OPD_BL gives 3, odd and so low.
bool esMitadAlta(uint32_t f) {
    return (f - OPD_AH) % 2 == 0;
}
bool esMitad(uint32_t f) {
    return f >= OPD_AH && f <= OPD_DL;
}
// OPD_RES (40) and OPD_ID (45) lie just outside this range, so neither is taken for a word
// register.
bool esPalabra(uint32_t f) {
    return f >= OPD_AX && f <= OPD_DX;
}
// OPD_AX .. OPD_DX to 0 .. 3.
int registroDePalabra(uint32_t f) {
    return static_cast<int>(f - OPD_AX);
}

// Indexed by the code minus OPD_AH, so the order has to follow the enum.
const char* const nombresMitad[8] = {"AH", "AL", "BH", "BL", "CH", "CL", "DH", "DL"};

void imprime(const char* texto) {
    pantalla.imprime(texto, 0);
}

// "(AL) -> BH": a byte half into the high or low half of the register of index `destino`.
void imprimeAMitad(uint32_t fuente, int destino, bool alto) {
    char texto[32];
    // The destination's name is built from the first letter of the register's name plus H or L.
    // `fuente` must be a byte half, since it indexes nombresMitad unchecked.
    std::snprintf(texto, sizeof texto, "(%s) -> %c%c", nombresMitad[fuente - OPD_AH],
                  nombresRegistro[destino][0], alto ? 'H' : 'L');
    imprime(texto);
}

} // namespace

// ---- The decode ----------------------------------------------------------------------------------

int Procesador::decodificaMnemonico() {
    return decodificador.decodificaMnemonico(estado.segundoOcteto() == 1, codigoOperacion_,
                                             registroIR.valor(), mnemonico_, mnemonicoCambiado_);
}

// The changed flag is raised when the helper reports that it altered the text, and is not cleared
// otherwise, so a change noted by an earlier call survives.
void Procesador::textoOperando(uint32_t operando, unsigned posicion) {
    if (TextoOperando::anadeOperando(mnemonico_, LONGITUD_MNEMONICO, operando, posicion))
        mnemonicoCambiado_ = 1;
}

void Procesador::textoDestino(uint32_t destino, unsigned posicion) {
    if (TextoOperando::anadeDestino(mnemonico_, LONGITUD_MNEMONICO, destino, posicion))
        mnemonicoCambiado_ = 1;
}

void Procesador::decodifica() {
    if (pasoVisible()) imprime(TEXTO_DECODIFICACION);
    // The wire can still be lit from an earlier decode that ended on an unrecognised byte; it is
    // then left as it is instead of being lit a second time.
    if (!cablesProcesador.busEncendido(BUS_IR_DECODIFICADOR))
        cablesProcesador.enciendeBus(BUS_IR_DECODIFICADOR, 0);
    const int desconocido = decodificaMnemonico();
    // An unrecognised byte outside whole-instruction display leaves the decoder's wire lit.
    if (estado.instruccionCompleta() == 1 || desconocido == 0) {
        // The decode ends with the sequencer's box and the orders lit while both wires are on,
        // then everything goes off. This is also where the wire lit at the start of the decode is
        // put out.
        cablesProcesador.enciendeBus(BUS_DECODIFICADOR_SECUENCIADOR, 0);
        cajaSecuenciador.activa();
        mordenes.enciende();
        cablesProcesador.apagaBus(BUS_IR_DECODIFICADOR);
        cablesProcesador.apagaBus(BUS_DECODIFICADOR_SECUENCIADOR);
        cajaSecuenciador.desactiva();
        mordenes.apaga();
    }
}

// ---- Increment and decrement ---------------------------------------------------------------------

void Procesador::pasoRegistro(uint32_t registro, int delta) {
    // The table decides which registers can be stepped: a code without a row leaves everything
    // untouched and prints nothing.
    const TextoRegistro* fila = nullptr;
    for (const TextoRegistro& t : textosIncremento)
        if (t.registro == registro) fila = &t;
    if (fila == nullptr) return;
    if (pasoVisible()) imprime(delta > 0 ? fila->incremento : fila->decremento);
    // SP is the fallback here, which holds only while the table has rows for ri, IP and SP alone.
    // A row added for another register would step SP unless this choice is extended too.
    RegX& r = registro == OPD_RI ? registroRI : registro == OPD_IP ? registroIP : registroSP;
    r.activa();
    // Only the sign of `delta` counts: the register moves by one whatever its size.
    if (delta > 0)
        ++r;
    else
        --r;
    r.pinta();
    r.desactiva();
}

void Procesador::incrementa(uint32_t registro) {
    pasoRegistro(registro, 1);
}

void Procesador::decrementa(uint32_t registro) {
    pasoRegistro(registro, -1);
}

// ---- The ALU step --------------------------------------------------------------------------------

void Procesador::operaAlu(uint32_t operacion) {
    // The operation runs for each code before the test below, so the early return skips just the
    // display of the flags, not the calculation.
    alu.opera(operacion);
    // The vector and jump-target operations change no flag.
    if (operacion == ALU_VECTOR || operacion == ALU_SALTO) return;
    cablesProcesador.enciendeBus(BUS_ALU_BANDERAS, 0);
    registroF.pinta();
    cablesProcesador.apagaBus(BUS_ALU_BANDERAS);
}

// ---- Transfers into ri and IP --------------------------------------------------------------------

void Procesador::cargaRi(uint32_t transferencia) {
    // The row gives the wire and the text, while the switch further down gives the move itself. A
    // new transfer needs both: with a row but no case it would fall into the default and load IP
    // from the result.
    const TransferenciaRi* fila = nullptr;
    for (const TransferenciaRi& t : transferenciasRi)
        if (t.transferencia == transferencia) fila = &t;
    if (fila == nullptr) return;
    if (transferencia == OPD_BX_A_RI || transferencia == OPD_DX_A_RI) {
        // ri and its wires lie under a background patch: shown first.
        const int anima = estado.animaBuses();
        // Forced to 1 for these two repaints only; the earlier value is put back straight after,
        // so the wire of the transfer itself is drawn under the caller's setting.
        estado.animaBuses() = 1;
        cablesProcesador.repintaBus(BUS_DX_RI);
        registroRI.pinta();
        estado.animaBuses() = anima;
    }
    if (pasoVisible()) imprime(fila->texto);
    // Res's wire to ri is drawn only on the CPU's screen.
    const bool conCable = transferencia != OPD_RES_A_RI || estado.pantalla() == PANTALLA_CPU;
    // The value is moved and its box painted while the wire is lit. Without a wire, a result going
    // to ri is still moved and painted.
    if (conCable) cablesProcesador.enciendeBus(fila->bus, 0);
    switch (transferencia) {
    case OPD_BX_A_RI:
        registroRI = registroBX.valor();
        registroRI.pinta();
        break;
    case OPD_DX_A_RI:
        registroRI = registroDX.valor();
        registroRI.pinta();
        break;
    case OPD_RI_A_IP:
        registroIP = registroRI.valor();
        registroIP.pinta();
        break;
    case OPD_RES_A_RI:
        registroRI = alu.valor();
        registroRI.pinta();
        break;
    default: // OPD_RES_A_IP
        registroIP = alu.valor();
        registroIP.pinta();
        break;
    }
    if (conCable) cablesProcesador.apagaBus(fila->bus);
    // Done after the transfer's own wire is off, and only for the result going to IP. The
    // animation setting is again forced for the one repaint and then restored.
    if (transferencia == OPD_RES_A_IP && estado.limpiaBuses() != LIMPIA_NADA) {
        const int anima = estado.animaBuses();
        estado.animaBuses() = 1;
        cablesProcesador.repintaBus(BUS_RI_IP);
        estado.animaBuses() = anima;
    }
}

// ---- Transfers into AX, BX, CX, DX ---------------------------------------------------------------

void Procesador::cargaRegistro(int destino, uint32_t fuente) {
    // R's own other half lights no wire; it has its own road.
    if (esMitad(fuente) && registroDeMitad(fuente) == destino) return copiaMitadPropia(destino, fuente);
    // Each helper lights its wire, writes the register and returns the wire's number; painting the
    // box and putting the wire out are shared at the end. A word register given itself as source,
    // such as OPD_AX for AX, matches no branch and returns with nothing done.
    int bus = -1;
    if (fuente == OPD_SP)
        bus = cargaRegistroDesdeSp(destino);
    else if (esMitad(fuente))
        bus = cargaRegistroDesdeMitad(destino, fuente);
    else if (esPalabra(fuente) && registroDePalabra(fuente) != destino)
        bus = cargaRegistroDesdePalabra(destino, fuente);
    else if (fuente == OPD_RES_BAJO || fuente == OPD_RES)
        bus = cargaRegistroDesdeResultado(destino);
    else
        return;
    registroPorIndice(destino).pinta();
    cablesProcesador.apagaBus(bus);
}

int Procesador::cargaRegistroDesdeSp(int destino) {
    const int bus = busesSp[destino];
    if (pasoVisible()) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "(SP) -> %s", nombresRegistro[destino]);
        imprime(texto);
    }
    cablesProcesador.enciendeBus(bus, 1);
    registroPorIndice(destino) = registroSP.valor();
    return bus;
}

void Procesador::copiaMitadPropia(int destino, uint32_t fuente) {
    // Copied only into the half that differs from the source.
    RegX& r = registroPorIndice(destino);
    // The state's high-byte flag names the destination half, and the code names the source half.
    const bool alto = estado.byteAlto() == 1;
    const bool visible = pasoVisible();
    // With OPD_AL and the high half as destination, AL goes to AH; with OPD_AH it stops here. Past
    // this test the source is known to be the opposite half, which is why the copy below no longer
    // looks at `fuente`.
    if (esMitadAlta(fuente) == alto) return;
    if (visible) imprimeAMitad(fuente, destino, alto);
    if (alto)
        r.alto() = r.bajo();
    else
        r.bajo() = r.alto();
    r.pinta();
}

int Procesador::cargaRegistroDesdeMitad(int destino, uint32_t fuente) {
    const bool alto = estado.byteAlto() == 1;
    const int s = registroDeMitad(fuente);
    const int bus = busesEntreRegistros[s][destino];
    // The second argument follows the order of the two indices: CX (2) to AX (0) passes 1, AX to
    // CX passes 0. The two are never equal, because cargaRegistro sends a register's own half to
    // copiaMitadPropia.
    cablesProcesador.enciendeBus(bus, s > destino ? 1 : 0);
    if (pasoVisible()) imprimeAMitad(fuente, destino, alto);
    RegX& origen = registroPorIndice(s);
    // Source and destination halves are chosen independently, so OPD_CH can go to BL: the code
    // picks CH, the high-byte flag picks BL.
    const uint8_t octeto = esMitadAlta(fuente) ? origen.alto() : origen.bajo();
    RegX& r = registroPorIndice(destino);
    (alto ? r.alto() : r.bajo()) = octeto;
    return bus;
}

int Procesador::cargaRegistroDesdePalabra(int destino, uint32_t fuente) {
    const int s = registroDePalabra(fuente);
    const int bus = busesEntreRegistros[s][destino];
    cablesProcesador.enciendeBus(bus, s > destino ? 1 : 0);
    if (pasoVisible()) {
        char texto[32];
        // The one transfer written the other way.
        if (s == 2 && destino == 0)
            std::snprintf(texto, sizeof texto, "(CX)->(AX)");
        else
            std::snprintf(texto, sizeof texto, "(%s) -> %s", nombresRegistro[s], nombresRegistro[destino]);
        imprime(texto);
    }
    registroPorIndice(destino) = registroPorIndice(s).valor();
    return bus;
}

int Procesador::cargaRegistroDesdeResultado(int destino) {
    RegX& r = registroPorIndice(destino);
    const char* nombre = nombresRegistro[destino];
    const bool alto = estado.byteAlto() == 1;
    const int bus = busesRes[destino];
    // The operand size in the state, not the source code, decides between the whole result and its
    // low byte, so OPD_RES and OPD_RES_BAJO behave alike here. In byte form the low byte of the
    // result can land in either half of the register.
    const bool palabra = estado.operandoPalabra() == 1;
    if (pasoVisible()) {
        char texto[32];
        if (palabra)
            std::snprintf(texto, sizeof texto, "(Res) -> %s", nombre);
        else
            std::snprintf(texto, sizeof texto, "(Res.l) -> %c%c", nombre[0], alto ? 'H' : 'L');
        imprime(texto);
    }
    cablesProcesador.enciendeBus(bus, 0);
    if (palabra)
        r = alu.valor();
    else
        (alto ? r.alto() : r.bajo()) = alu.bajo();
    return bus;
}

// The numbers passed by these four loaders are the indices of registroPorIndice and must stay in
// step with it.
void Procesador::cargaAX(uint32_t fuente) {
    cargaRegistro(0, fuente);
}

void Procesador::cargaBX(uint32_t fuente) {
    cargaRegistro(1, fuente);
}

void Procesador::cargaCX(uint32_t fuente) {
    cargaRegistro(2, fuente);
}

void Procesador::cargaDX(uint32_t fuente) {
    cargaRegistro(3, fuente);
}

void Procesador::cargaSP(uint32_t fuente) {
    const FuenteSp* fila = nullptr;
    for (const FuenteSp& f : fuentesSp)
        if (f.fuente == fuente) fila = &f;
    if (fila == nullptr) return;
    if (pasoVisible()) imprime(fila->texto);
    cablesProcesador.enciendeBus(fila->bus, 0);
    // Any row other than OPD_RES is taken as a word register. The table must therefore hold only
    // OPD_RES and codes from OPD_AX to OPD_DX; another code would give an index out of range and
    // read DX.
    registroSP = fuente == OPD_RES ? alu.valor() : registroPorIndice(registroDePalabra(fuente)).valor();
    registroSP.pinta();
    cablesProcesador.apagaBus(fila->bus);
}

// ---- Transfers into the ALU's operands -----------------------------------------------------------

void Procesador::cargaOperando(bool primero, uint32_t fuente) {
    const bool visible = pasoVisible();
    const char* op = primero ? "Op1" : "Op2";
    char texto[32];
    int bus = -1;
    // IP can be loaded into Op1 only; for Op2 it falls through to the final return.
    if (fuente == OPD_IP && primero) {
        bus = busesOp1[4];
        if (visible) std::snprintf(texto, sizeof texto, "(IP) -> %s", op);
    } else if (fuente == OPD_SP) {
        // SP's wire is entry 5 for Op1 but entry 4 for Op2, as Op1's table has IP's wire at 4.
        // Entries 0 to 3 are AX to DX in both, and a byte half uses its register's wire.
        bus = primero ? busesOp1[5] : busesOp2[4];
        if (visible) std::snprintf(texto, sizeof texto, "(SP) -> %s", op);
    } else if (esPalabra(fuente)) {
        const int s = registroDePalabra(fuente);
        bus = primero ? busesOp1[s] : busesOp2[s];
        if (visible) std::snprintf(texto, sizeof texto, "(%s) -> %s", nombresRegistro[s], op);
    } else if (esMitad(fuente)) {
        const int s = registroDeMitad(fuente);
        bus = primero ? busesOp1[s] : busesOp2[s];
        if (visible) std::snprintf(texto, sizeof texto, "(%s) -> %s.l", nombresMitad[fuente - OPD_AH], op);
    } else {
        return;
    }
    if (visible) imprime(texto);
    cablesProcesador.enciendeBus(bus, 1);
    // With Op1 at 1234h and CL at 56h, loading OPD_CL leaves 1256h.
    if (esMitad(fuente)) {
        RegX& s = registroPorIndice(registroDeMitad(fuente));
        const uint8_t octeto = esMitadAlta(fuente) ? s.alto() : s.bajo();
        // The operand's high byte keeps its value.
        if (primero)
            alu.fijaOp1Bajo(octeto);
        else
            alu.fijaOp2Bajo(octeto);
    } else {
        // The last choice needs no range test, since the branches above have returned for any
        // source that is not IP, SP, a word register or a half.
        const uint16_t valor = fuente == OPD_IP   ? registroIP.valor()
                               : fuente == OPD_SP ? registroSP.valor()
                                                  : registroPorIndice(registroDePalabra(fuente)).valor();
        if (primero)
            alu.fijaOp1(valor);
        else
            alu.fijaOp2(valor);
    }
    cablesProcesador.apagaBus(bus);
    if (fuente == OPD_SP && estado.limpiaBuses() != LIMPIA_NADA) cablesProcesador.repintaBus(BUS_RI_IP);
}

void Procesador::cargaOp1(uint32_t fuente) {
    cargaOperando(true, fuente);
}

void Procesador::cargaOp2(uint32_t fuente) {
    cargaOperando(false, fuente);
}
