#include "maquina/LineasControl.h"

#include <cstring>

#include "grafico/Utilidades.h"

constinit LineasControl lineasControl;

void LineasControl::copiaMnemonico(const char* texto) {
    std::size_t n = 0;
    for (; texto != nullptr && texto[n] != '\0' && n + 1 < LONGITUD_MNEMONICO; ++n)
        mnemonico_[n] = aMayuscula(texto[n]);
    std::memset(mnemonico_ + n, 0, LONGITUD_MNEMONICO - n);
}
