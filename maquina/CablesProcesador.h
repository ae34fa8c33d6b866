// The CPU's one road to the wires of the machine picture: the bus wires `busNN` (lit with
// `Bus::activa`, put out with `Bus::desactiva`, repainted idle with `Bus::pinta`, read with
// `Bus::activado`), the arrows `flechaNN` (`BusFlecha::activa` and `desactiva`) and the strobe
// paths of `redBuses` (`RedBuses::activaTransferencia` and `desactivaTransferencia`). The
// micro-operations, the sequencer and the control lines name a wire by its number NN; a number
// that names no wire does nothing and reads as not lit. Main thread only.
#pragma once

#include <cstdint>

#include "grafico/RedBuses.h"

class CablesProcesador {
  public:
    static constexpr int NUMERO_BUSES = 73;   // bus00 to bus72
    static constexpr int NUMERO_FLECHAS = 64; // flecha00 to flecha63

    constexpr CablesProcesador() = default;
    CablesProcesador(const CablesProcesador&) = delete;
    CablesProcesador& operator=(const CablesProcesador&) = delete;

    // busNN: lit forward (inverso 0) or in reverse (1); put out; repainted idle; whether it is lit.
    // These and the arrows' are forced inline: the handlers call them with constant numbers a few
    // dozen times an instruction, and at display levels 3 and 4 each is a flag store.
    [[gnu::always_inline]] void enciendeBus(int numero, int inverso) {
        if (Bus* b = RedBuses::bus(numero)) b->activa(inverso);
    }
    [[gnu::always_inline]] void apagaBus(int numero) {
        if (Bus* b = RedBuses::bus(numero)) b->desactiva();
    }
    [[gnu::always_inline]] void repintaBus(int numero) {
        if (Bus* b = RedBuses::bus(numero)) b->pinta();
    }
    bool busEncendido(int numero) const {
        const Bus* b = RedBuses::bus(numero);
        return b != nullptr && b->activado() != 0;
    }

    // flechaNN: lit; put out when lit; whether it is lit.
    [[gnu::always_inline]] void enciendeFlecha(int numero) {
        if (BusFlecha* f = RedBuses::flecha(numero)) f->activa();
    }
    [[gnu::always_inline]] void apagaFlecha(int numero) {
        if (BusFlecha* f = RedBuses::flecha(numero)) f->desactiva();
    }
    bool flechaEncendida(int numero) const {
        const BusFlecha* f = RedBuses::flecha(numero);
        return f != nullptr && f->activada() != 0;
    }

    // The strobe path of the pair (origen, destino) of the bus network.
    [[gnu::always_inline]] void activaTransferencia(uint32_t origen, int32_t destino) {
        redBuses.activaTransferencia(origen, destino);
    }
    [[gnu::always_inline]] void desactivaTransferencia(uint32_t origen, int32_t destino) {
        redBuses.desactivaTransferencia(origen, destino);
    }
};

extern CablesProcesador cablesProcesador;
