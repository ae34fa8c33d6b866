// One byte as a set of eight bits, numbered 0 (least significant) to 7: the element of the
// control-line and signal sets and the byte register of several devices. Bit numbers outside 0
// to 7 name no bit: tests answer 0, changes do nothing.
#pragma once

#include <cstdint>

class Octeto {
  public:
    constexpr Octeto() = default;
    constexpr explicit Octeto(unsigned valor) : valor_(static_cast<uint8_t>(valor)) {}

    constexpr void fija(unsigned valor) { valor_ = static_cast<uint8_t>(valor); }
    constexpr Octeto& operator=(unsigned valor) {
        fija(valor);
        return *this;
    }
    constexpr int valor() const { return valor_; }

    // The bit's own weight (1 << n) when it is set, else 0.
    constexpr int compruebaBit(int n) const { return valido(n) ? valor_ & (1 << n) : 0; }
    constexpr void borraBit(int n) {
        if (valido(n)) valor_ = static_cast<uint8_t>(valor_ & ~(1u << n));
    }
    constexpr void poneBit(int n) {
        if (valido(n)) valor_ = static_cast<uint8_t>(valor_ | (1u << n));
    }
    constexpr int cuartetoBajo() const { return valor_ & 0x0F; }
    constexpr int cuartetoAlto() const { return valor_ >> 4; }

  private:
    static constexpr bool valido(int n) { return n >= 0 && n <= 7; }

    uint8_t valor_ = 0;
};
