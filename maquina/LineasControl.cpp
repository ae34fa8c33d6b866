#include "maquina/LineasControl.h"

#include <cstring>

#include "grafico/TextoUtf8.h"
#include "grafico/Utilidades.h"

constinit LineasControl lineasControl;

void LineasControl::copiaEnMayusculas(char (&destino)[LONGITUD_MNEMONICO], const char* texto) {
    // A zeroed buffer of fixed size (a few stores, no length call and no fill of variable size),
    // the text upper-cased into it up to its terminator, then the whole buffer at once; the local
    // copy lets `texto` be any text, even `destino`'s own.
    char copia[LONGITUD_MNEMONICO] = {};
    std::size_t n = 0;
    if (texto != nullptr) {
        for (; n + 1 < LONGITUD_MNEMONICO && texto[n] != '\0'; ++n)
            copia[n] = aMayuscula(texto[n]);
        // A cut text ends before the character the cut would split.
        if (texto[n] != '\0')
            while (n > 0 && textoUtf8::esContinuacion(texto[n]))
                copia[--n] = '\0';
    }
    std::memcpy(destino, copia, LONGITUD_MNEMONICO);
}
