#include "grafico/RegW.h"

#include <cstdio>

#include "grafico/EstadoSimulacion.h"

void RegW::muestra() {
    char mostrado[TAMANO_MOSTRADO];
    formatea(mostrado);
    dibuja(mostrado);
}

void RegW::formatea(char* destino) const {
    std::snprintf(destino, TAMANO_MOSTRADO, "%s %04X", etiqueta_.texto(), static_cast<unsigned>(valor()));
    // Upper-case ASCII only: the bytes of an accented letter stay as they are.
    for (char* c = destino; *c != '\0'; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
}
