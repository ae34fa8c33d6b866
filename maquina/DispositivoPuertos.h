// What a device with I/O ports offers the port map: a read and a write of one of its ports. The
// device is handed the whole port byte and picks its register from the low bits itself. A device
// that the configuration leaves out, or a port of its range at which it has no register, answers
// a read with 0, sets `codigoError` to 2 and changes nothing; that is the device's own business.
//
// Which object answers each device's block of ports is a row of the registry
// (EnganchesMaquinaDatos.cpp).
#pragma once

#include <cstdint>

class DispositivoPuertos {
  public:
    virtual uint8_t leePuerto(uint8_t puerto) = 0;
    virtual void escribePuerto(uint8_t puerto, uint8_t valor) = 0;

  protected:
    constexpr DispositivoPuertos() = default;
    // Devices are global objects, never deleted through this interface.
    ~DispositivoPuertos() = default;
};
