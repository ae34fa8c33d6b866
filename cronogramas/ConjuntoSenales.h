// A set over the 88 signal positions of the timing diagrams, packed in 11 bytes: signal i is bit
// i mod 8 of byte i div 8. It is the form of one sample (the signals at their active level after
// one micro-operation) and of every mask and filter. Signal numbers wrap modulo 88, negative ones
// too, so that no index ever leaves the 11 bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "grafico/Octeto.h"

class ConjuntoSenales {
  public:
    static constexpr int NUMERO_SENALES = 88;
    static constexpr int NUMERO_OCTETOS = 11;

    constexpr ConjuntoSenales() = default;

    // Non-zero (the bit's weight) when signal i belongs to the set.
    constexpr int prueba(int i) const {
        const int k = posicion(i);
        return octetos_[k / 8].compruebaBit(k % 8);
    }
    constexpr void pone(int i) {
        const int k = posicion(i);
        octetos_[k / 8].poneBit(k % 8);
    }
    constexpr void quita(int i) {
        const int k = posicion(i);
        octetos_[k / 8].borraBit(k % 8);
    }
    constexpr void vacia() {
        for (Octeto& o : octetos_)
            o.fija(0);
    }

    // 1 when any byte differs, else 0.
    constexpr int operator!=(const ConjuntoSenales& otro) const {
        for (int i = 0; i < NUMERO_OCTETOS; ++i)
            if (octetos_[i].valor() != otro.octetos_[i].valor()) return 1;
        return 0;
    }
    constexpr bool operator==(const ConjuntoSenales& otro) const { return (*this != otro) == 0; }
    constexpr ConjuntoSenales operator&(const ConjuntoSenales& otro) const {
        ConjuntoSenales r;
        for (int i = 0; i < NUMERO_OCTETOS; ++i)
            r.octetos_[i].fija(static_cast<unsigned>(octetos_[i].valor() & otro.octetos_[i].valor()));
        return r;
    }
    constexpr ConjuntoSenales operator|(const ConjuntoSenales& otro) const {
        ConjuntoSenales r;
        for (int i = 0; i < NUMERO_OCTETOS; ++i)
            r.octetos_[i].fija(static_cast<unsigned>(octetos_[i].valor() | otro.octetos_[i].valor()));
        return r;
    }

    // Byte i (0 to 10; wraps modulo 11), to read or write a bus's lines as a whole.
    constexpr Octeto& byte(int i) { return octetos_[posicionOcteto(i)]; }
    constexpr const Octeto& byte(int i) const { return octetos_[posicionOcteto(i)]; }

    // The set of bytes 0 to 7 (`bajo`, byte 0 lowest) and 8 to 10 (`alto`), and back: a sample
    // assembled a word at a time.
    static constexpr ConjuntoSenales desdePalabras(uint64_t bajo, uint32_t alto) {
        ConjuntoSenales c;
        for (int i = 0; i < 8; ++i)
            c.octetos_[i].fija(static_cast<unsigned>((bajo >> (8 * i)) & 0xFF));
        for (int i = 0; i < 3; ++i)
            c.octetos_[8 + i].fija((alto >> (8 * i)) & 0xFF);
        return c;
    }
    // The same into this set, a word at a time.
    void fijaPalabras(uint64_t bajo, uint32_t alto) {
        if constexpr (std::endian::native == std::endian::little) {
            // Bytes 0 to 7, then 7 to 10 again as one word: the two stores a copy of the set
            // reads back, so that the copy right after takes them at once.
            const uint32_t cola = static_cast<uint32_t>(bajo >> 56) | alto << 8;
            std::memcpy(static_cast<void*>(octetos_), &bajo, 8);
            std::memcpy(static_cast<void*>(octetos_ + 7), &cola, 4);
        } else {
            *this = desdePalabras(bajo, alto);
        }
    }
    constexpr uint64_t palabraBaja() const {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<uint64_t>(octetos_[i].valor()) << (8 * i);
        return v;
    }
    constexpr uint32_t palabraAlta() const {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i)
            v |= static_cast<uint32_t>(octetos_[8 + i].valor()) << (8 * i);
        return v;
    }

    // Members counted.
    constexpr int cuenta() const {
        int n = 0;
        for (int i = 0; i < NUMERO_SENALES; ++i)
            if (prueba(i) != 0) ++n;
        return n;
    }

  private:
    static constexpr int posicion(int i) {
        const int k = i % NUMERO_SENALES;
        return k < 0 ? k + NUMERO_SENALES : k;
    }
    static constexpr int posicionOcteto(int i) {
        const int k = i % NUMERO_OCTETOS;
        return k < 0 ? k + NUMERO_OCTETOS : k;
    }

    Octeto octetos_[NUMERO_OCTETOS];
};

static_assert(sizeof(ConjuntoSenales) == 11, "a signal set is 11 bytes");
