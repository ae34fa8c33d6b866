#pragma once
// The written form of the wire paths, read at compile time.
//
// Points are written "x,y"; the letter between two points is the direction of the segment that
// joins them, that is the `sentido` of the first (U up, L left, R right, D down); the last point
// takes the direction of the one before it:  "370,240 R 406,240 D 406,328 R 516,328".
// A junction is "x,y" followed by the letters of `lado1` and `lado2` and a star when `salva` is 1;
// an arrow's crossing is "x,y" and the letter of its direction. Entries are separated by "; "; an
// empty text is an empty list:  "300,190 RL*; 300,220 DL",  "365,220 U; 365,190 U".
//
// CAMINO_BUS(nombre, puntos, uniones, extremos) and CAMINO_FLECHA(nombre, puntos, cruces) define
// the constant record `nombre` and its lists, and stop the build when the text is misspelt or the
// path fails the checks of CaminoValidacion.h.

#include "grafico/CaminoBus.h"
#include "grafico/CaminoFlecha.h"
#include "grafico/CaminoValidacion.h"
#include "grafico/PuntoCamino.h"

#include <cstdint>
#include <string_view>

namespace notacion {

constexpr int32_t sentidoDeLetra(char c) {
    switch (c) {
    case 'U':
        return SENTIDO_ARRIBA;
    case 'L':
        return SENTIDO_IZQUIERDA;
    case 'R':
        return SENTIDO_DERECHA;
    case 'D':
        return SENTIDO_ABAJO;
    default:
        return 0;
    }
}

// One point per comma.
constexpr int32_t cuentaPuntos(std::string_view texto) {
    int32_t n = 0;
    for (char c : texto)
        n += c == ',';
    return n;
}

// Entries are separated by semicolons; an empty text has none.
constexpr int32_t cuentaEntradas(std::string_view texto) {
    if (texto.empty()) return 0;
    int32_t n = 1;
    for (char c : texto)
        n += c == ';';
    return n;
}

// Reads the text from left to right; the first character that does not fit is remembered.
class Lector {
  public:
    constexpr explicit Lector(std::string_view texto) : texto_(texto) {}

    constexpr int32_t numero() {
        int32_t valor = 0;
        const size_t inicio = pos_;
        while (pos_ < texto_.size() && texto_[pos_] >= '0' && texto_[pos_] <= '9')
            valor = valor * 10 + (texto_[pos_++] - '0');
        if (pos_ == inicio) falla();
        return valor;
    }
    constexpr void espera(char c) {
        if (pos_ < texto_.size() && texto_[pos_] == c)
            ++pos_;
        else
            falla();
    }
    constexpr int32_t sentido() {
        const int32_t d = pos_ < texto_.size() ? sentidoDeLetra(texto_[pos_]) : 0;
        if (d == 0)
            falla();
        else
            ++pos_;
        return d;
    }
    constexpr bool toma(char c) {
        if (pos_ < texto_.size() && texto_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // 0 when the whole text was read without fault, else 1 + the position of the first fault.
    constexpr int32_t error() const {
        if (error_ != 0) return error_;
        return pos_ == texto_.size() ? 0 : static_cast<int32_t>(pos_) + 1;
    }

  private:
    constexpr void falla() {
        if (error_ == 0) error_ = static_cast<int32_t>(pos_) + 1;
    }

    std::string_view texto_;
    size_t pos_ = 0;
    int32_t error_ = 0;
};

template <typename T, int32_t N> struct Lista {
    T v[N > 0 ? N : 1]{};
    int32_t error = 0;

    constexpr const T* datos() const { return N > 0 ? v : nullptr; }
};

template <int32_t N> constexpr Lista<PuntoCamino, N> leePuntos(std::string_view texto) {
    Lista<PuntoCamino, N> lista;
    Lector lector(texto);
    for (int32_t i = 0; i < N; ++i) {
        if (i > 0) {
            lector.espera(' ');
            lista.v[i - 1].sentido = lector.sentido();
            lector.espera(' ');
        }
        lista.v[i].x = lector.numero();
        lector.espera(',');
        lista.v[i].y = lector.numero();
    }
    if (N >= 2) lista.v[N - 1].sentido = lista.v[N - 2].sentido;
    lista.error = lector.error();
    return lista;
}

template <int32_t N> constexpr Lista<UnionBus, N> leeUniones(std::string_view texto) {
    Lista<UnionBus, N> lista;
    Lector lector(texto);
    for (int32_t i = 0; i < N; ++i) {
        if (i > 0) {
            lector.espera(';');
            lector.espera(' ');
        }
        UnionBus& u = lista.v[i];
        u.x = lector.numero();
        lector.espera(',');
        u.y = lector.numero();
        lector.espera(' ');
        u.lado1 = lector.sentido();
        u.lado2 = lector.sentido();
        u.salva = lector.toma('*') ? 1 : 0;
    }
    lista.error = lector.error();
    return lista;
}

template <int32_t N> constexpr Lista<PuntoCamino, N> leeCruces(std::string_view texto) {
    Lista<PuntoCamino, N> lista;
    Lector lector(texto);
    for (int32_t i = 0; i < N; ++i) {
        if (i > 0) {
            lector.espera(';');
            lector.espera(' ');
        }
        lista.v[i].x = lector.numero();
        lector.espera(',');
        lista.v[i].y = lector.numero();
        lector.espera(' ');
        lista.v[i].sentido = lector.sentido();
    }
    lista.error = lector.error();
    return lista;
}

} // namespace notacion

#define CAMINO_BUS(nombre, puntos, uniones, extremos)                                                        \
    inline constexpr auto nombre##Puntos = notacion::leePuntos<notacion::cuentaPuntos(puntos)>(puntos);      \
    inline constexpr auto nombre##Uniones =                                                                  \
        notacion::leeUniones<notacion::cuentaEntradas(uniones)>(uniones);                                    \
    static_assert(nombre##Puntos.error == 0, "puntos mal escritos en " #nombre);                             \
    static_assert(nombre##Uniones.error == 0, "uniones mal escritas en " #nombre);                           \
    inline constexpr CaminoBus nombre{nombre##Puntos.datos(), notacion::cuentaPuntos(puntos),                \
                                      nombre##Uniones.datos(), notacion::cuentaEntradas(uniones), extremos}; \
    static_assert(defectoDeCamino(nombre) == DefectoCamino::NINGUNO, "camino defectuoso: " #nombre);

#define CAMINO_FLECHA(nombre, puntos, cruces)                                                                \
    inline constexpr auto nombre##Puntos = notacion::leePuntos<notacion::cuentaPuntos(puntos)>(puntos);      \
    inline constexpr auto nombre##Cruces = notacion::leeCruces<notacion::cuentaEntradas(cruces)>(cruces);    \
    static_assert(nombre##Puntos.error == 0, "puntos mal escritos en " #nombre);                             \
    static_assert(nombre##Cruces.error == 0, "cruces mal escritos en " #nombre);                             \
    inline constexpr CaminoFlecha nombre{nombre##Puntos.datos(), notacion::cuentaPuntos(puntos),             \
                                         nombre##Cruces.datos(), notacion::cuentaEntradas(cruces)};          \
    static_assert(defectoDeCamino(nombre) == DefectoCamino::NINGUNO, "camino defectuoso: " #nombre);
