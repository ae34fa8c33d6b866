// The register names of the operand texts and the phases in which ri holds a port.
#include <array>
#include <iterator>

#include "maquina/MicroOperacion.h"
#include "maquina/TextoOperando.h"

namespace {

// clang-format off
constexpr TextoOperando::NombreOperando filasRegistros[] = {
    {OPD_AH, "AH"}, {OPD_AL, "AL"}, {OPD_BH, "BH"}, {OPD_BL, "BL"},
    {OPD_CH, "CH"}, {OPD_CL, "CL"}, {OPD_DH, "DH"}, {OPD_DL, "DL"},
    {OPD_AX, "AX"}, {OPD_BX, "BX"}, {OPD_CX, "CX"}, {OPD_DX, "DX"},
    {OPD_SP, "SP"},
};
// clang-format on

// For every code below the index's size, the number of its row in filasRegistros, or -1.
constexpr std::array<int8_t, TextoOperando::CODIGOS_INDEXADOS> indexaRegistros() {
    std::array<int8_t, TextoOperando::CODIGOS_INDEXADOS> indice{};
    for (std::size_t c = 0; c < indice.size(); ++c) {
        indice[c] = -1;
        for (std::size_t i = 0; i < std::size(filasRegistros); ++i)
            if (filasRegistros[i].codigo == c) {
                indice[c] = static_cast<int8_t>(i);
                break;
            }
    }
    return indice;
}

constexpr bool todosIndexados() {
    for (const TextoOperando::NombreOperando& r : filasRegistros)
        if (r.codigo >= TextoOperando::CODIGOS_INDEXADOS) return false;
    return true;
}
static_assert(todosIndexados(), "every register's code has its place in the index");

} // namespace

constinit const std::span<const TextoOperando::NombreOperando> TextoOperando::registros{filasRegistros};
constinit const std::array<int8_t, TextoOperando::CODIGOS_INDEXADOS> TextoOperando::registroDe =
    indexaRegistros();

// clang-format off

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
