// The register names of the operand texts and the phases in which ri holds a port.
#include "maquina/MicroOperacion.h"
#include "maquina/TextoOperando.h"

// clang-format off
const TextoOperando::NombreOperando TextoOperando::registros[13] = {
    {OPD_AH, "AH"}, {OPD_AL, "AL"}, {OPD_BH, "BH"}, {OPD_BL, "BL"},
    {OPD_CH, "CH"}, {OPD_CL, "CL"}, {OPD_DH, "DH"}, {OPD_DL, "DL"},
    {OPD_AX, "AX"}, {OPD_BX, "BX"}, {OPD_CX, "CX"}, {OPD_DX, "DX"},
    {OPD_SP, "SP"},
};

// The register a transfer writes: word form, byte form high half, byte form low half.
const TextoOperando::NombreDestino TextoOperando::destinos[5] = {
    {MO_A_AX, "AX", "AH", "AL"},
    {MO_A_BX, "BX", "BH", "BL"},
    {MO_A_CX, "CX", "CH", "CL"},
    {MO_A_DX, "DX", "DH", "DL"},
    {MO_A_SP, "SP", "",   ""},
};
// clang-format on

const char* const TextoOperando::FASE_LECTURA_PUERTO = "Lectura desde el puerto.";
const char* const TextoOperando::FASE_ESCRITURA_PUERTO = "Escritura en el puerto.";
