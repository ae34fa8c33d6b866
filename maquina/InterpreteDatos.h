#pragma once
// The interpreter's micro-program templates, its phase texts and console lines, and the step
// texts and wires of the register, ALU, port and interrupt micro-operations.

#include <cstdint>

#include "grafico/Colores.h"

// A micro-program template: codes ended by 0 and their arguments. Each is stored once, writable,
// and shared by every instruction that uses it: a phase patches the slots it depends on before
// running it, and the patch stays until the next phase changes it.
struct Plantilla {
    static constexpr int LONGITUD = 8;
    uint32_t codigos[LONGITUD];
    uint32_t argumentos[LONGITUD];
};

extern Plantilla plantillaBusqueda;
extern Plantilla plantillaLectura;
extern Plantilla plantillaLecturaRi;
extern Plantilla plantillaEscritura;
// plantillaEscrituraPila is plantillaApila from its second code on (POSICION_ESCRITURA_PILA).
extern Plantilla plantillaApila;
constexpr int POSICION_ESCRITURA_PILA = 1;
extern Plantilla plantillaTransferencia;
extern Plantilla plantillaOperando;
// The ALU step (`plantillaAlu` is the ALU picture's template).
extern Plantilla plantillaOperacion;
extern Plantilla plantillaResultado;
extern Plantilla plantillaEntrada;
extern Plantilla plantillaSalida;
extern Plantilla plantillaInta;
extern Plantilla plantillaDma;
extern Plantilla plantillaVacia;

// ---- Phase texts ---------------------------------------------------------------------------------
extern const char* const FASE_INFORMACION_OPERANDOS;
extern const char* const FASE_INFORMACION_OPERANDO;
extern const char* const FASE_OPERANDO1_REGISTRO;
extern const char* const FASE_OPERANDO2_REGISTRO;
extern const char* const FASE_OPERANDO_REGISTRO;
extern const char* const FASE_OPERANDO_MEMORIA;
extern const char* const FASE_OPERANDO_INMEDIATO;
extern const char* const FASE_ALU;
extern const char* const FASE_RESULTADO_REGISTRO;
extern const char* const FASE_RESULTADO_MEMORIA;
extern const char* const FASE_ALMACENA_OPERANDO;
extern const char* const FASE_ENTRE_REGISTROS;
extern const char* const FASE_ALMACENA_IP;
extern const char* const FASE_ACTUALIZA_IP;
extern const char* const FASE_ACTUALIZA_FLAGS;
extern const char* const FASE_ALMACENA_FLAGS;
extern const char* const FASE_INTA;
extern const char* const FASE_DMA;

// ---- Console lines of the interpreter and the interrupts -----------------------------------------
extern const char* const TEXTO_BORRA_I;   // "0 -> I"
extern const char* const TEXTO_ACTIVA_I;  // "1 -> I"
extern const char* const TEXTO_RESERVADA; // the reserved service, colour 12
constexpr int COLOR_RESERVADA = ROJO_CLARO;
extern const char* const TEXTO_TRAS_RESERVADA; // " ", colour 15
// INT 7's lines, in the console's width.
constexpr int LONGITUD_LINEA_INT7 = 60;

// The reserved vectors: the vector, ri and IP that the entry leaves while it holds its starting
// value.
struct VectorReservado {
    int vector;
    uint16_t ri;
    uint16_t ip;
};
constexpr int NUMERO_VECTORES_RESERVADOS = 4;
extern const VectorReservado vectoresReservados[NUMERO_VECTORES_RESERVADOS];

// ---- Step texts of the interrupt cycles ----------------------------------------------------------
extern const char* const TEXTO_INTA1;          // "Activación de la señal INTA"
extern const char* const TEXTO_INTA2_CICLO1;   // "Actualización de ISR e IRR"
extern const char* const FORMATO_INTA2_CICLO2; // "(INT%d) -> Buffer datos"
extern const char* const TEXTO_INTA3_CICLO1;   // "Fin del primer ciclo de INTA"
extern const char* const TEXTO_INTA3_CICLO2;   // "(Buffer datos) -> Op1.l"
extern const char* const TEXTO_HLDA;           // "Señal 'hlda'"

// ---- Step texts of the port cycle ----------------------------------------------------------------
extern const char* const TEXTO_IOM;
extern const char* const TEXTO_DIRECCION_PUERTO;
extern const char* const TEXTO_SELECCION;
extern const char* const TEXTO_LECTURA_ES;
extern const char* const TEXTO_LEE_PUERTO;
extern const char* const TEXTO_BUFFER_A_AL;
extern const char* const TEXTO_BUFFER_A_AH;
extern const char* const TEXTO_AL_A_BUFFER;
extern const char* const TEXTO_AH_A_BUFFER;
extern const char* const TEXTO_ESCRITURA_ES;
extern const char* const TEXTO_ESCRIBE_PUERTO;

// ---- Step texts of the register and ALU micro-operations -----------------------------------------
extern const char* const TEXTO_DECODIFICACION;
// MO_INCREMENTA and MO_DECREMENTA by register: ri, IP, SP.
struct TextoRegistro {
    uint32_t registro;
    const char* incremento;
    const char* decremento;
};
extern const TextoRegistro textosIncremento[3];

// MO_A_RI: transfer, step text, wire.
struct TransferenciaRi {
    uint32_t transferencia;
    const char* texto;
    int bus;
};
extern const TransferenciaRi transferenciasRi[5];

// MO_A_SP: source, step text, wire.
struct FuenteSp {
    uint32_t fuente;
    const char* texto;
    int bus;
};
extern const FuenteSp fuentesSp[5];

// The register names by index 0 AX, 1 BX, 2 CX, 3 DX, and the transfer wire between two of them
// (forward from the lower index).
extern const char* const nombresRegistro[4];
extern const int busesEntreRegistros[4][4];
// SP's wire to AX .. DX (forward from the register to SP), Res's wire to AX .. DX (forward).
extern const int busesSp[4];
extern const int busesRes[4];
// The operand boxes' wires from AX, BX, CX, DX, IP, SP (Op1) and AX, BX, CX, DX, SP (Op2).
extern const int busesOp1[6];
extern const int busesOp2[5];

// The wires of these micro-operations.
constexpr int BUS_PERIFERICOS_DIRECCION = 1; // bus01: address buffer towards the peripherals
constexpr int BUS_PIC_DATOS = 4;             // bus04: interrupt controller's data bus
constexpr int BUS_RES_RI = 19;               // bus19
constexpr int BUS_IR_DECODIFICADOR = 20;     // bus20
constexpr int BUS_AX_DATOS = 28;             // bus28
constexpr int BUS_DX_RI = 34;                // bus34
constexpr int BUS_DECODIFICADOR_SECUENCIADOR = 42;
constexpr int BUS_OP1_DATOS = 47; // bus47
constexpr int BUS_ALU_BANDERAS = 65;
constexpr int FLECHA_INTA = 3;
constexpr int FLECHA_IOM_1 = 9;
constexpr int FLECHA_IOM_2 = 10;
