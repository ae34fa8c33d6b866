// Shared pieces of the timing-diagram tests: signal sets from their 11 bytes, line sets from the
// lines that are set, and the console's lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cronogramas/ConjuntoSenales.h"
#include "grafico/Pantalla.h"
#include "maquina/LineasControl.h"

namespace apoyo {

inline ConjuntoSenales conjunto(std::initializer_list<int> octetos) {
    ConjuntoSenales c;
    int i = 0;
    for (int o : octetos)
        c.byte(i++).fija(static_cast<unsigned>(o));
    return c;
}

inline std::string hex(const ConjuntoSenales& c) {
    std::string s;
    char t[4];
    for (int i = 0; i < ConjuntoSenales::NUMERO_OCTETOS; ++i) {
        std::snprintf(t, sizeof t, i == 0 ? "%02X" : " %02X", c.byte(i).valor());
        s += t;
    }
    return s;
}

// Lines set, on screen `p` and configuration `c`, with the instruction text.
inline LineasControl lineas(std::initializer_list<unsigned> puestas, int p = 0, int c = 0,
                            const char* mnemonico = "MOV AL,BL") {
    LineasControl l;
    for (unsigned n : puestas)
        l.pone(n);
    l.octeto(7).fija(static_cast<unsigned>((l.octeto(7).valor() & 0x0F) | (p << 4) | (c << 5)));
    l.copiaMnemonico(mnemonico);
    return l;
}

// The console lines written so far, oldest first.
inline std::vector<std::string> consola() {
    std::vector<std::string> v;
    for (int i = 0; i < pantalla.lineaActual(); ++i)
        v.emplace_back(pantalla.linea(i));
    return v;
}

} // namespace apoyo
