#include "maquina/LineasControl.h"

#include <cstring>

#include "grafico/Utilidades.h"

constinit LineasControl lineasControl;

void LineasControl::copiaMnemonico(const char* texto) {
    // The length first, so that the copy and its upper-casing run over a known count.
    const std::size_t n = texto != nullptr ? ::strnlen(texto, LONGITUD_MNEMONICO - 1) : 0;
    for (std::size_t i = 0; i < n; ++i)
        mnemonico_[i] = aMayuscula(texto[i]);
    std::memset(mnemonico_ + n, 0, LONGITUD_MNEMONICO - n);
}
