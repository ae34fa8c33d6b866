// A small loop of memory, ALU and jump instructions run in fast mode (display level 4), for the
// benchmark of instructions per second and the test that the hot loop allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "grafico/EstadoSimulacion.h"
#include "grafico/TablaElementos.h"
#include "grafico/Tablero.h"
#include "maquina/Memoria.h"
#include "maquina/RegF.h"
#include "maquina/RelojPerifericos.h"

namespace bucleRapido {

// 2000h MOV AX,[BX]; ADD AX,CX; MOV [BX],AX; INC CX; CMP CX,AX; JNZ 2000h; JMP 2000h. The two
// memory moves end with the clean-up repaint of the CPU's three background patches.
constexpr uint8_t programa[] = {0x8B, 0x07, 0x03, 0xC1, 0x89, 0x07, 0xFF, 0xC1,
                                0x3B, 0xC8, 0x75, 0xF4, 0xE9, 0x00, 0x20};

// Fast mode at display level 4, no stepping, configuration 0.
inline void modoRapido() {
    estado.modoEjecucion() = MODO_RAPIDO;
    estado.modoActual() = NIVEL_NINGUNO;
    estado.modoCronogramas() = 0;
    relojPerifericos.pasoCiclo() = PASO_APAGADO;
    estado.pasoInstruccion() = PASO_APAGADO;
}

// The loop at 2000h with the word it sums at 3000h, and the registers it starts from, in the
// configuration (0 unless another is asked for) applied as the monitor applies it: the devices it
// lacks are not in the run.
inline void prepara(int configuracion = CONFIGURACION_0) {
    tablaElementos.cambiaConfiguracion(configuracion, 1);
    modoRapido();
    estado.abortar() = 0;
    for (std::size_t i = 0; i < sizeof programa; ++i)
        memoria.octeto(static_cast<uint16_t>(0x2000 + i)) = programa[i];
    memoria.octeto(0x3000) = 0;
    memoria.octeto(0x3001) = 0;
    registroIP = 0x2000;
    registroAX = 0;
    registroBX = 0x3000;
    registroCX = 0;
    registroSP = 0x8000;
    registroF = 0x0200;
}

} // namespace bucleRapido
