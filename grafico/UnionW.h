// A 16-bit value whose low and high bytes can be read and written on their own, as the byte
// registers (AL, AH ...) are.
#pragma once

#include <cstdint>

class UnionW {
  public:
    constexpr UnionW() = default;
    constexpr explicit UnionW(uint16_t valor)
        : octetos_{static_cast<uint8_t>(valor & 0xFF), static_cast<uint8_t>(valor >> 8)} {}

    constexpr uint16_t valor() const { return static_cast<uint16_t>(octetos_[0] | (octetos_[1] << 8)); }
    constexpr void fijaValor(uint16_t valor) {
        octetos_[0] = static_cast<uint8_t>(valor & 0xFF);
        octetos_[1] = static_cast<uint8_t>(valor >> 8);
    }
    constexpr uint8_t& alto() { return octetos_[1]; }
    constexpr uint8_t& bajo() { return octetos_[0]; }
    constexpr uint8_t alto() const { return octetos_[1]; }
    constexpr uint8_t bajo() const { return octetos_[0]; }

  private:
    uint8_t octetos_[2] = {0, 0}; // low byte first
};
