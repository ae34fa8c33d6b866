// The key names of the script and the bytes each key puts into the key queue.
#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/Guion.h"

namespace bgi {

namespace {

struct NombreTecla {
    std::string_view nombre;
    uint8_t primero;
    uint8_t segundo; // scan code after a 0; unused for a character
};

// A 0 first byte means a key without a character: 0 and the scan code.
// clang-format off
constexpr NombreTecla NOMBRES_TECLAS[] = {
    {"INTRO", 13, 0},
    {"ESC", 27, 0},
    {"RETROCESO", 8, 0},
    {"TAB", 9, 0},
    {"F1", 0, 0x3B},
    {"F2", 0, 0x3C},
    {"F3", 0, 0x3D},
    {"F4", 0, 0x3E},
    {"F5", 0, 0x3F},
    {"F6", 0, 0x40},
    {"F7", 0, 0x41},
    {"F8", 0, 0x42},
    {"F9", 0, 0x43},
    {"F10", 0, 0x44},
    {"INICIO", 0, 0x47},
    {"ARRIBA", 0, 0x48},
    {"REPAG", 0, 0x49},
    {"IZQUIERDA", 0, 0x4B},
    {"CENTRO", 0, 0x4C},
    {"DERECHA", 0, 0x4D},
    {"FIN", 0, 0x4F},
    {"ABAJO", 0, 0x50},
    {"AVPAG", 0, 0x51},
    {"INS", 0, 0x52},
    {"SUPR", 0, 0x53},
    {"ALT_E", 0, 0x12},
    {"ALT_R", 0, 0x13},
    {"ALT_D", 0, 0x20},
    {"ALT_G", 0, 0x22},
    {"ALT_INS", 0, 0xA2},
};
// clang-format on
// CTRL_A ... CTRL_Z are the characters 1 to 26.

constexpr std::string_view PREFIJO_CTRL = "CTRL_";

} // namespace

std::vector<uint8_t> bytesDeTecla(std::string_view nombre) {
    if (nombre.empty()) return {};
    for (const NombreTecla& t : NOMBRES_TECLAS) {
        if (t.nombre != nombre) continue;
        if (t.primero != 0) return {t.primero};
        return {0, t.segundo};
    }
    if (nombre.size() == PREFIJO_CTRL.size() + 1 && nombre.substr(0, PREFIJO_CTRL.size()) == PREFIJO_CTRL) {
        char letra = nombre.back();
        if (letra >= 'A' && letra <= 'Z') return {static_cast<uint8_t>(letra - 'A' + 1)};
    }
    return {};
}

} // namespace bgi
