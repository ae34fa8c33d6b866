#include "maquina/LineasControl.h"

#include "grafico/Utilidades.h"

constinit LineasControl lineasControl;

void LineasControl::copiaMnemonico(const char* texto) {
    std::size_t n = 0;
    for (; texto != nullptr && texto[n] != '\0' && n + 1 < LONGITUD_MNEMONICO; ++n)
        mnemonico_[n] = texto[n];
    for (std::size_t i = n; i < LONGITUD_MNEMONICO; ++i)
        mnemonico_[i] = '\0';
    pasaAMayusculas(mnemonico_);
}
