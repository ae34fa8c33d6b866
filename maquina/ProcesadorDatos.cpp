// The CPU's texts and tables, one row per argument of each handler.
#include "maquina/ProcesadorDatos.h"

#include "grafico/RedBuses.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"

// Holds the texts shown while the CPU runs and steps, and answers, for a micro-operation's
// argument, which step text to show and which bus wire to light. Three tables cover loading the
// address buffer, moving the data buffer to a register and moving a register to the data buffer.
// While the program is built, each table gets an index from argument to row, and the three public
// functions share one bounded look-up through it. A null answer means that the table has no row
// for that argument, so callers must test for it.
const char* const FASE_BUSQUEDA = "Búsqueda del código de operación y decodificación.";
const char* const FORMATO_CODIGO_DESCONOCIDO = "Error en la ejecución: código %X no reconocido.";
// Takes the phase number first and then one of the two suffixes below, so 1 with "er" gives "1er
// Ciclo de instrucción:".
const char* const FORMATO_CABECERA_FASE = "%d%s Ciclo de instrucción:";
const char* const SUFIJO_ER = "er";
const char* const SUFIJO_O = "º";
const char* const TEXTO_TRAS_FASE = "  ";
// The ordinal sign is part of the format, so the cycle number is its one argument and no suffix is
// passed.
const char* const FORMATO_CICLO_FINALIZADO = "Ciclo %dº finalizado.";

// clang-format off
constexpr PasoCiclo pasosDireccion[NUMERO_PASOS_DIRECCION] = {
    {OPD_IP, "(IP) -> Buffer direcciones", BUS_IP_DIRECCION},
    {OPD_SP, "(SP) -> Buffer direcciones", BUS_SP_DIRECCION},
    {OPD_RI, "(ri) -> Buffer direcciones", BUS_RI_DIRECCION},
};

// Destination, step text, the wire lit from the data buffer to the register.
constexpr PasoCiclo pasosDesdeBuffer[NUMERO_PASOS_DESDE_BUFFER] = {
    {OPD_RI,       "(Buffer datos) -> ri",    25},
    {OPD_AH,       "(Buffer datos) -> AH",    28},
    {OPD_AL,       "(Buffer datos) -> AL",    28},
    {OPD_BH,       "(Buffer datos) -> BH",    29},
    {OPD_BL,       "(Buffer datos) -> BL",    29},
    {OPD_CH,       "(Buffer datos) -> CH",    30},
    {OPD_CL,       "(Buffer datos) -> CL",    30},
    {OPD_DH,       "(Buffer datos) -> DH",    31},
    {OPD_DL,       "(Buffer datos) -> DL",    31},
    {OPD_ID_BAJO,  "(Buffer datos) -> id.l",  32},
    {OPD_ID_ALTO,  "(Buffer datos) -> id.h",  32},
    {OPD_RI_BAJO,  "(Buffer datos) -> ri.l",  25},
    {OPD_RI_ALTO,  "(Buffer datos) -> ri.h",  25},
    {OPD_RF_BAJO,  "(Buffer datos) -> rf.l",  66},
    {OPD_RF_ALTO,  "(Buffer datos) -> rf.h",  66},
    {OPD_IP_BAJO,  "(Buffer datos) -> IPL",   26},
    {OPD_IP_ALTO,  "(Buffer datos) -> IPH",   26},
    {OPD_SP_BAJO,  "(Buffer datos) -> SPL",   27},
    {OPD_SP_ALTO,  "(Buffer datos) -> SPH",   27},
    {OPD_OP1,      "(Buffer datos) -> Op1",   47},
    {OPD_OP2,      "(Buffer datos) -> Op2",   54},
    {OPD_OP1_ALTO, "(Buffer datos) -> Op1.h", 47},
    {OPD_OP1_BAJO, "(Buffer datos) -> Op1.l", 47},
    {OPD_OP2_ALTO, "(Buffer datos) -> Op2.h", 54},
    {OPD_OP2_BAJO, "(Buffer datos) -> Op2.l", 54},
    {OPD_IR,       "(Buffer datos) -> IR",    24},
};

// Source, step text, the wire lit from the register to the data buffer. SP's two bytes are
// stored like every other register's, so that a move or a push of SP writes its value.
constexpr PasoCiclo pasosABuffer[NUMERO_PASOS_A_BUFFER] = {
    {OPD_AH,       "(AH) -> Buffer datos",    28},
    {OPD_AL,       "(AL) -> Buffer datos",    28},
    {OPD_BH,       "(BH) -> Buffer datos",    29},
    {OPD_BL,       "(BL) -> Buffer datos",    29},
    {OPD_CH,       "(CH) -> Buffer datos",    30},
    {OPD_CL,       "(CL) -> Buffer datos",    30},
    {OPD_DH,       "(DH) -> Buffer datos",    31},
    {OPD_DL,       "(DL) -> Buffer datos",    31},
    {OPD_ID_BAJO,  "(id.l) -> Buffer datos",  32},
    {OPD_ID_ALTO,  "(id.h) -> Buffer datos",  32},
    {OPD_RF_BAJO,  "(rf.l) -> Buffer datos",  66},
    {OPD_RF_ALTO,  "(rf.h) -> Buffer datos",  66},
    {OPD_IP_BAJO,  "(IPL) -> Buffer datos",   26},
    {OPD_IP_ALTO,  "(IPH) -> Buffer datos",   26},
    {OPD_RES_BAJO, "(Res.l) -> Buffer datos", 60},
    {OPD_RES_ALTO, "(Res.h) -> Buffer datos", 60},
    {OPD_SP_BAJO,  "(SPL) -> Buffer datos",   27},
    {OPD_SP_ALTO,  "(SPH) -> Buffer datos",   27},
};
// clang-format on

namespace {

// Each table's row for every argument, found when the program is built (the first row of the
// argument, -1 for none), so that a handler finds its row by one look-up.
constexpr uint32_t OPERANDOS_INDEXADOS = 128;

// Indexed by the argument's own value; a signed byte leaves room for -1 beside the row numbers.
struct IndicePasos {
    int8_t filas[OPERANDOS_INDEXADOS];
};

template <int N> constexpr IndicePasos indexaPasos(const PasoCiclo (&tabla)[N]) {
    static_assert(N < 128, "a step table indexes its rows in a signed byte");
    IndicePasos indice{};
    // Zero is a valid row number, so the zeroed entries must become -1 or every argument without a
    // row would resolve to row 0.
    for (int8_t& f : indice.filas)
        f = -1;
    // Running backwards lets the lowest row win when an argument is repeated: with rows 2 and 5
    // alike, 5 is stored first and then overwritten by 2.
    for (int i = N - 1; i >= 0; --i)
        if (tabla[i].operando < OPERANDOS_INDEXADOS) indice.filas[tabla[i].operando] = static_cast<int8_t>(i);
    return indice;
}

template <int N> constexpr bool todosIndexados(const PasoCiclo (&tabla)[N]) {
    for (const PasoCiclo& p : tabla)
        if (p.operando >= OPERANDOS_INDEXADOS) return false;
    return true;
}
// Turns a row that the index would silently drop into a build error. A new table needs adding here
// as well as an index below.
static_assert(todosIndexados(pasosDireccion) && todosIndexados(pasosDesdeBuffer) &&
                  todosIndexados(pasosABuffer),
              "an argument of a step table falls outside its index");

// Each index holds row numbers of its own table, so the two must be passed together to
// pasoIndexado.
constexpr IndicePasos indiceDireccion = indexaPasos(pasosDireccion);
constexpr IndicePasos indiceDesdeBuffer = indexaPasos(pasosDesdeBuffer);
constexpr IndicePasos indiceABuffer = indexaPasos(pasosABuffer);

// The result points into the constant table itself, so it stays valid for the whole run and nobody
// frees it.
const PasoCiclo* pasoIndexado(const IndicePasos& indice, const PasoCiclo* tabla, uint32_t operando) {
    // Must come before the array access; a negative number converted to uint32_t becomes huge and
    // is turned away here too.
    if (operando >= OPERANDOS_INDEXADOS) return nullptr;
    const int8_t i = indice.filas[operando];
    // Row 0 counts as found: OPD_IP sits there in pasosDireccion.
    return i >= 0 ? &tabla[i] : nullptr;
}

} // namespace

// For example, OPD_SP is row 1, which gives the text "(SP) -> Buffer direcciones" and wire 23.
const PasoCiclo* pasoDireccion(uint32_t registro) {
    return pasoIndexado(indiceDireccion, pasosDireccion, registro);
}

const PasoCiclo* pasoDesdeBuffer(uint32_t destino) {
    return pasoIndexado(indiceDesdeBuffer, pasosDesdeBuffer, destino);
}

// The two data-buffer tables are not mirror images: OPD_RES_BAJO has a row here but none in
// pasoDesdeBuffer, while OPD_RI_BAJO is found there and gives null here.
const PasoCiclo* pasoABuffer(uint32_t fuente) {
    return pasoIndexado(indiceABuffer, pasosABuffer, fuente);
}

// The four memory steps have one fixed text each, so they need no table or look-up.
const char* const TEXTO_LECTURA_MEMORIA = "Señal de lectura de memoria.";
const char* const TEXTO_LEE_MEMORIA = "(Mem) -> Buffer datos";
const char* const TEXTO_ESCRITURA_MEMORIA = "Señal de escritura en memoria";
const char* const TEXTO_ESCRIBE_MEMORIA = "(Buffer datos) -> Mem";

// Laid out like the opcode fetch lists: codes closed by a zero, with the argument of each code at
// the same position in the second array.
const uint32_t plantillaOciosa[2] = {MO_OCIOSO, 0};
const uint32_t argumentosOciosos[2] = {0, 0};
