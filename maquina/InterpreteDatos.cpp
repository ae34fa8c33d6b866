// The interpreter's templates and texts, one row per template, phase and step.
#include "maquina/InterpreteDatos.h"

#include "maquina/MicroOperacion.h"

// clang-format off
// template                 codes                                                                        arguments
Plantilla plantillaBusqueda      = {{MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER, MO_DECODIFICA, MO_INCREMENTA, 0},
                                    {OPD_IP, OPD_MEMORIA, 0, OPD_IR, 0, OPD_IP, 0}};
// The same cycle as the fetch without MO_DECODIFICA. The argument under MO_DESDE_BUFFER, OPD_IR in
// the fetch, is the destination and starts at 0 here.
Plantilla plantillaLectura       = {{MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER, MO_INCREMENTA, 0},
                                    {OPD_IP, OPD_MEMORIA, 0, 0, OPD_IP, 0}};
// Addressing through ri lets successive reads walk memory: the interrupt entry takes the vector's
// low byte at 4n and the high byte at 4n + 1, and skips the increment on the last one.
Plantilla plantillaLecturaRi     = {{MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER, MO_INCREMENTA, 0},
                                    {OPD_RI, OPD_MEMORIA, 0, 0, OPD_RI, 0}};
// The byte must be in the data buffer before the write signal, so MO_A_BUFFER precedes
// MO_ESCRITURA; its argument is the source.
Plantilla plantillaEscritura     = {{MO_DIRECCION, MO_A_BUFFER, MO_ESCRITURA, MO_ESCRIBE_MEMORIA, MO_INCREMENTA, 0},
                                    {OPD_RI, 0, OPD_MEMORIA, 0, OPD_RI, 0}};
// SP drops before it is used as the address, so it ends on the byte just written: with SP at
// 0x0100 the byte goes to 0x00FF. A word is pushed high byte first, which leaves its low byte at
// the lower address for the pops.
Plantilla plantillaApila         = {{MO_DECREMENTA, MO_DIRECCION, MO_A_BUFFER, MO_ESCRITURA, MO_ESCRIBE_MEMORIA, MO_INCREMENTA, 0},
                                    {OPD_SP, OPD_SP, 0, OPD_MEMORIA, 0, OPD_RI, 0}};
Plantilla plantillaTransferencia = {{MO_A_RI, 0}, {0, 0}};
Plantilla plantillaOperando      = {{MO_A_OP1, 0}, {0, 0}};
Plantilla plantillaOperacion           = {{MO_ALU, 0}, {0, 0}};
// The destination is in the code and the source in the argument, so another target register means
// another code, not another argument.
Plantilla plantillaResultado     = {{MO_A_AX, 0}, {OPD_RES, 0}};
// Seven codes and the closing 0 fill all LONGITUD slots; one more step here or in plantillaSalida
// needs a larger LONGITUD. OPD_ES gives MO_LECTURA its port form, where the memory templates pass
// OPD_MEMORIA.
Plantilla plantillaEntrada       = {{MO_IOM, MO_DIRECCION_PUERTO, MO_SELECCION, MO_LECTURA, MO_LEE_PUERTO, MO_BUFFER_A_AL, MO_INCREMENTA, 0},
                                    {0, 0, 0, OPD_ES, OPD_AL, 0, OPD_RI, 0}};
Plantilla plantillaSalida        = {{MO_IOM, MO_DIRECCION_PUERTO, MO_SELECCION, MO_AL_A_BUFFER, MO_ESCRITURA, MO_ESCRIBE_PUERTO, MO_INCREMENTA, 0},
                                    {0, 0, 0, 0, OPD_ES, OPD_AL, OPD_RI, 0}};
// Run twice per request, with estado.cicloInta() telling the steps which pass it is: the first has
// the controller acknowledge, the second brings the vector into Op1.
Plantilla plantillaInta          = {{MO_INTA1, MO_INTA2, MO_INTA3, MO_DMA, 0}, {0, 0, 0, 0, 0}};
Plantilla plantillaDma           = {{MO_DMA, 0}, {0, 0}};
// The terminator comes first, so there is no step to run.
Plantilla plantillaVacia         = {{0}, {0}};
// clang-format on

const char* const FASE_INFORMACION_OPERANDOS = "Búsqueda de información sobre los operandos.";
const char* const FASE_INFORMACION_OPERANDO = "Búsqueda de información sobre el operando.";
const char* const FASE_OPERANDO1_REGISTRO = "Búsqueda del operando 1 en registro.";
const char* const FASE_OPERANDO2_REGISTRO = "Búsqueda del operando 2 en registro.";
const char* const FASE_OPERANDO_REGISTRO = "Búsqueda del operando en registro.";
const char* const FASE_OPERANDO_MEMORIA = "Búsqueda del operando en memoria.";
const char* const FASE_OPERANDO_INMEDIATO = "Búsqueda del operando inmediato en memoria.";
const char* const FASE_ALU = "Ejecución de la operación en la ALU.";
const char* const FASE_RESULTADO_REGISTRO = "Almacenamiento del resultado en registro.";
const char* const FASE_RESULTADO_MEMORIA = "Almacenamiento del resultado en memoria.";
const char* const FASE_ALMACENA_OPERANDO = "Almacenamiento del operando en memoria.";
const char* const FASE_ENTRE_REGISTROS = "Transferencia entre registros.";
const char* const FASE_ALMACENA_IP = "Almacenamiento del registro IP en memoria.";
const char* const FASE_ACTUALIZA_IP = "Actualización del registro IP.";
const char* const FASE_ACTUALIZA_FLAGS = "Actualización de flags.";
const char* const FASE_ALMACENA_FLAGS = "Almacenamiento del registro de flags en memoria.";
const char* const FASE_INTA = "Primer ciclo de INTA.";
const char* const FASE_DMA = "Transferencia de un octeto por DMA.";

const char* const TEXTO_BORRA_I = "0 -> I";
const char* const TEXTO_ACTIVA_I = "1 -> I";
const char* const TEXTO_RESERVADA = "Ejecución de la interrupción software reservada.";
const char* const TEXTO_TRAS_RESERVADA = " ";

// Both values follow from the entry: ri ends at 4n + 1 and the starting IP is one more, so vector
// 3 gives 13 (0x000D) and 14 (0x000E). A vector pointed elsewhere changes IP and no longer
// matches.
const VectorReservado vectoresReservados[NUMERO_VECTORES_RESERVADOS] = {
    {0, 0x0001, 0x0002},
    {3, 0x000D, 0x000E},
    {6, 0x0019, 0x001A},
    {7, 0x001D, 0x001E},
};

// Shown in both acknowledge cycles, while the second and third steps pick their text by cycle.
const char* const TEXTO_INTA1 = "Activación de la señal INTA";
const char* const TEXTO_INTA2_CICLO1 = "Actualización de ISR e IRR";
// The number is the controller input in service, not the vector that reaches Op1. inta2 formats it
// into 32 bytes, so a longer text would be cut.
const char* const FORMATO_INTA2_CICLO2 = "(INT%d) -> Buffer datos";
const char* const TEXTO_INTA3_CICLO1 = "Fin del primer ciclo de INTA";
const char* const TEXTO_INTA3_CICLO2 = "(Buffer datos) -> Op1.l";
const char* const TEXTO_HLDA = "Señal 'hlda'";

const char* const TEXTO_IOM = "Señal io/m";
const char* const TEXTO_DIRECCION_PUERTO = "(ri) -> Buffer direcciones";
const char* const TEXTO_SELECCION = "Señal 'cs'";
const char* const TEXTO_LECTURA_ES = "Señal de lectura de I/O";
const char* const TEXTO_LEE_PUERTO = "(puerto) -> Buffer datos";
const char* const TEXTO_BUFFER_A_AL = "(Buffer datos) -> AL";
const char* const TEXTO_BUFFER_A_AH = "(Buffer datos) -> AH";
const char* const TEXTO_AL_A_BUFFER = "(AL) -> Buffer datos";
const char* const TEXTO_AH_A_BUFFER = "(AH) -> Buffer datos";
const char* const TEXTO_ESCRITURA_ES = "Señal de escritura en I/O";
const char* const TEXTO_ESCRIBE_PUERTO = "(Buffer datos) -> puerto";

const char* const TEXTO_DECODIFICACION = "Decodificación.";

const TextoRegistro textosIncremento[3] = {
    {OPD_RI, "(ri) + 1 -> ri", "(ri) - 1 -> ri"},
    {OPD_IP, "(IP) + 1 -> IP", "(IP) - 1 -> IP"},
    {OPD_SP, "(SP) + 1 -> SP", "(SP) - 1 -> SP"},
};

// Two rows load IP instead of ri. Wires 34 and 19 also exist as BUS_DX_RI and BUS_RES_RI, so
// renumber them together.
const TransferenciaRi transferenciasRi[5] = {
    {OPD_BX_A_RI, "(BX) -> ri", 33},   {OPD_DX_A_RI, "(DX) -> ri", 34},   {OPD_RI_A_IP, "(ri) -> IP", 41},
    {OPD_RES_A_RI, "(Res) -> ri", 19}, {OPD_RES_A_IP, "(Res) -> IP", 67},
};

// The AX to DX wires repeat busesSp, 43 to 46, and must stay equal to it.
const FuenteSp fuentesSp[5] = {
    {OPD_RES, "(Res) -> SP)", 68}, {OPD_AX, "(AX) -> SP)", 43}, {OPD_BX, "(BX) -> SP)", 44},
    {OPD_CX, "(CX) -> SP)", 45},   {OPD_DX, "(DX) -> SP)", 46},
};

// This index order also governs the wire tables below. Entries [1][2] and [2][1] are both 38, so
// the direction comes from comparing the indices, not from the wire.
const char* const nombresRegistro[4] = {"AX", "BX", "CX", "DX"};
// clang-format off
const int busesEntreRegistros[4][4] = {
    //      AX  BX  CX  DX
    /*AX*/ {0,  35, 36, 37},
    /*BX*/ {35, 0,  38, 39},
    /*CX*/ {36, 38, 0,  40},
    /*DX*/ {37, 39, 40, 0},
};
// clang-format on
const int busesSp[4] = {43, 44, 45, 46};
const int busesRes[4] = {61, 62, 63, 64};
const int busesOp1[6] = {48, 49, 50, 51, 52, 53};
// There is no IP entry, so SP is index 4 here but 5 in busesOp1; an index cannot be carried from
// one table to the other.
const int busesOp2[5] = {55, 56, 57, 58, 59};
