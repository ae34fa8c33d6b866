// The port map: which device answers each of the 256 I/O ports, and the one road by which a port
// is read or written, for the CPU's IN and OUT and for the monitor's I and O commands. The decode
// tests the port byte against the devices' masks in a fixed order; which object answers each
// device's block is a row of the registry (EnganchesMaquinaDatos.cpp). Main thread only.
#pragma once

#include <cstdint>

#include "grafico/UnidadRed.h"
#include "maquina/DispositivoPuertos.h"

// The devices of the map, in the order their masks are tested.
enum DispositivoMapa : int {
    DISPOSITIVO_NINGUNO = -1,
    DISPOSITIVO_PIC = 0, // 20h to 2Fh, interrupt controller
    DISPOSITIVO_DMA,     // 50h to 57h, DMA controller
    DISPOSITIVO_PIO,     // 30h to 33h, parallel port
    DISPOSITIVO_USART,   // 60h to 63h, serial port
    DISPOSITIVO_TIMER,   // 10h to 11h, timer
    DISPOSITIVO_HAND,    // 40h to 41h, handshake port
};

// One device's row: its range, where it is wired and the picture of its port cycle.
struct RangoPuertos {
    uint8_t mascara;
    uint8_t valor;              // the device owns the ports p with (p AND mascara) = valor
    const char* objeto;         // the device's global object, by name
    uint8_t configuraciones;    // bit c set: the device is wired in configuration c
    UnidadRed unidad;           // `destino` of its strobe and chip-select paths on screen 1
    unsigned lineaSeleccion;    // its chip-select control line
    const char* cableDireccion; // address wire from the CPU's side to the device
    const char* cableDatos;     // data wire, lit forward for a write, in reverse for a read
};

// What a read gives: the byte, and whether the device answered. An unanswered read gives 0.
struct LecturaPuerto {
    uint8_t valor;
    bool respondido;
};

class MapaPuertos {
  public:
    static constexpr int NUMERO_DISPOSITIVOS = 6;
    static const RangoPuertos rangos[NUMERO_DISPOSITIVOS];

    constexpr MapaPuertos() = default;
    // The registry's rows: the object of each device of the map, in the map's order (null for a
    // device not part of the program).
    constexpr explicit MapaPuertos(DispositivoPuertos* const (&dispositivos)[NUMERO_DISPOSITIVOS]) {
        for (int d = 0; d < NUMERO_DISPOSITIVOS; ++d)
            dispositivos_[d] = dispositivos[d];
    }
    MapaPuertos(const MapaPuertos&) = delete;
    MapaPuertos& operator=(const MapaPuertos&) = delete;

    // The device whose range holds the port, or DISPOSITIVO_NINGUNO (00h to 0Fh, 12h to 1Fh,
    // 34h to 3Fh, 42h to 4Fh, 58h to 5Fh, 64h to FFh).
    static DispositivoMapa dispositivo(uint8_t puerto);
    // The row of a device; callers pass one of the six devices.
    static const RangoPuertos& rango(DispositivoMapa d) { return rangos[d]; }
    // Whether the device is wired in the configuration (0 to 4); false for no device.
    static bool cableado(DispositivoMapa d, int configuracion);

    // Another object at a device's place of the map (tests put stand-ins there).
    void registra(DispositivoMapa d, DispositivoPuertos& puertos);
    // The device registered at the place, or null while none is.
    DispositivoPuertos* registrado(DispositivoMapa d) const;

    // Reads the port through its device. Not answered (value 0): no device owns the port, the
    // device is not part of this program, or the device set `codigoError` to 2 during the access
    // (absent from the configuration, or no register at that port). `codigoError` is cleared for
    // the access and holds afterwards the value it held before.
    LecturaPuerto lee(uint8_t puerto);
    // Writes the port through its device, with the same rule and the same restoring of
    // `codigoError`; answers whether the device answered.
    bool escribe(uint8_t puerto, uint8_t valor);

  private:
    DispositivoPuertos* dispositivos_[NUMERO_DISPOSITIVOS] = {};
};

extern MapaPuertos mapaPuertos;
