// The serial printer: joined to the serial port in configuration 4 by the bit-level serial link,
// with DTR or XON/XOFF flow control. Its receiver takes characters of a start bit, eight data
// bits (least significant first) and a stop bit from the port's TxD; in DTR mode DTR drops when
// the ring fills and rises at the next print slot; in XON/XOFF mode it sends XOFF (13h) once two
// characters wait and XON (11h) once fewer than two do. DTR is the printer's own state; its
// arrow only shows it. One global object, `impSerie`.
//
// Main thread only.
#pragma once

#include "maquina/Impresora.h"

class Imp_serie : public Impresora {
  public:
    static constexpr int PROTOCOLO_DTR = 0;
    static constexpr int PROTOCOLO_XON_XOFF = 1;
    static constexpr uint8_t XON = 0x11;
    static constexpr uint8_t XOFF = 0x13;

    constexpr explicit Imp_serie(const PlantillaImpresora& p) : Impresora(p) {}

    // One clock period (configuration 4): in DTR mode DTR rises, then at a print slot the oldest
    // character is printed.
    void avanza();
    // One turn of the link: the level the printer puts on its transmit line (1 at rest).
    int transmiteBit();
    // One turn of the link: the level of the port's TxD.
    void recibeBit(int nivel);
    // The flow control, 0 DTR or 1 XON/XOFF; kept in every configuration.
    void fijaProtocolo(int modo);
    // The link's rate as the monitor names it: 6 (3 turns a bit) or 18 (1 turn a bit) answer 0;
    // any other value answers 1 and changes nothing. Kept in every configuration.
    int fijaVelocidad(int valor);
    // DSR-DTR (35) and the port's RxD (41), while present; then the printer's turn comes back.
    void actualizaLineas() override;
    // At the start of a run, in DTR mode with room in the ring, DTR rises (on either screen);
    // its arrow lights where it is visible.
    void muestraLineas() override;
    // RESET, while present: the ring emptied, DTR mode at 6, the link's counts 0, DTR down.
    void reinicia();

    // A flow-control character is going out.
    int transmitiendo() const { return enviandoFlujo_; }
    // The DTR line, which the serial port reads as DSR.
    int dtr() const { return dtr_; }
    int protocolo() const { return protocolo_; }
    int divisorBit() const { return divisorBit_; }
    int txd() const { return txd_; }

  private:
    void fijaDtr(int dtr);
    // The printer-to-port arrow lit and put out again.
    static void destella();

    int cuentaTx_ = 0;
    int cuentaRx_ = 0;
    uint8_t octetoTx_ = 0;
    uint8_t octetoRx_ = 0;
    int divisorBit_ = 3;
    int protocolo_ = PROTOCOLO_DTR;
    int bitTx_ = 0;
    int bitRx_ = 0;
    uint8_t estadoFlujo_ = XON;
    int dtr_ = 0;
    int txd_ = 0;
    int enviandoFlujo_ = 0;
};

extern Imp_serie impSerie;
