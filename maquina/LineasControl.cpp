#include "maquina/LineasControl.h"

#include <cstring>

#include "grafico/Utilidades.h"

constinit LineasControl lineasControl;

void LineasControl::copiaMnemonico(const char* texto) {
    // A zeroed buffer of fixed size (a few stores, no length call and no fill of variable size),
    // the text upper-cased into it up to its terminator, then the whole buffer at once; the local
    // copy lets `texto` be any text, even this one.
    char copia[LONGITUD_MNEMONICO] = {};
    if (texto != nullptr)
        for (std::size_t i = 0; i + 1 < LONGITUD_MNEMONICO && texto[i] != '\0'; ++i)
            copia[i] = aMayuscula(texto[i]);
    std::memcpy(mnemonico_, copia, LONGITUD_MNEMONICO);
}
