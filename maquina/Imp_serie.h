// The serial printer: joined to the serial port in configuration 4 by the bit-level serial link,
// with DTR or XON/XOFF flow control. Its receiver takes characters of a start bit, eight data
// bits (least significant first) and a stop bit from the port's TxD; in DTR mode DTR drops when
// the ring fills and rises at the next print slot; in XON/XOFF mode it sends XOFF (13h) once two
// characters wait and XON (11h) once fewer than two do. DTR is the printer's own state; its
// arrow only shows it. One global object, `impSerie`.
//
// Main thread only.
#pragma once

#include "grafico/EstadoSimulacion.h"
#include "maquina/Impresora.h"
#include "maquina/LineasControl.h"
#include "maquina/ReposoSerie.h"

class Imp_serie : public Impresora {
  public:
    // Line 41 (bit 1 of byte 5): what the printer sends, the port's RxD.
    static constexpr unsigned LINEA_RXD_PUERTO = LINEA_OCTETO5 + 1;
    static constexpr int PROTOCOLO_DTR = 0;
    static constexpr int PROTOCOLO_XON_XOFF = 1;
    static constexpr uint8_t XON = 0x11;
    static constexpr uint8_t XOFF = 0x13;

    constexpr explicit Imp_serie(const PlantillaImpresora& p) : Impresora(p) {}

    // One clock period (configuration 4): in DTR mode DTR rises, then at a print slot the oldest
    // character is printed.
    void avanza();
    // One turn of the link: the level the printer puts on its transmit line (1 at rest). Inline
    // while nothing is sent: the clock gives the link a turn at every count.
    int transmiteBit() {
        reposoSerie.sal();
        if (presente_ == 0) return 1;
        if (++cuentaTx_ != divisorBit_ && divisorBit_ != 1) return 1;
        cuentaTx_ = 0;
        // In DTR mode the printer sends nothing and leaves its bit flag alone.
        if (protocolo_ == PROTOCOLO_DTR) return 1;
        return transmiteEnRanura();
    }
    // One turn of the link: the level of the port's TxD. Inline up to a character's start bit.
    void recibeBit(int nivel) {
        reposoSerie.sal();
        if (presente_ == 0) return;
        if (++cuentaRx_ != divisorBit_ && divisorBit_ != 1) return;
        cuentaRx_ = 0;
        if (estado.bitUsart() == 0) return;
        if (bitRx_ == 0) {
            if (nivel == 0) bitRx_ = 1;
            return;
        }
        recibeBitDeCaracter(nivel);
    }
    // The link at rest (ReposoSerie): present, in DTR mode (it sends nothing), no character
    // coming in.
    bool enReposo() const { return presente_ != 0 && protocolo_ == PROTOCOLO_DTR && bitRx_ == 0; }
    // Both bit counters after `cuentas` counts at rest, while present.
    void avanzaCuentas(long long cuentas) {
        if (presente_ == 0) return;
        cuentaTx_ = ReposoSerie::cuentaTras(cuentaTx_, cuentas, divisorBit_);
        cuentaRx_ = ReposoSerie::cuentaTras(cuentaRx_, cuentas, divisorBit_);
    }
    // The flow control, 0 DTR or 1 XON/XOFF; kept in every configuration.
    void fijaProtocolo(int modo);
    // The link's rate as the monitor names it: 6 (3 turns a bit) or 18 (1 turn a bit) answer 0;
    // any other value answers 1 and changes nothing. Kept in every configuration.
    int fijaVelocidad(int valor);
    // The link's rest ends before the printer joins or leaves the configuration.
    void antesDeFijarPresente() override { reposoSerie.revisa(); }
    // DSR-DTR (35) and the port's RxD (41), while present; then the printer's turn comes back.
    void actualizaLineas() override {
        if (presente_ != 0) escribeLineas();
    }
    // The same, for the registry's writer of a configuration that has the printer.
    void escribeLineas() {
        lineasControl.fijaOcteto(LINEA_CS3 / 8, LINEAS_OCTETO4, lineasOcteto4_);
        lineasControl.fijaOcteto(LINEA_RXD_PUERTO / 8, LINEAS_OCTETO5, lineasOcteto5_);
        estado.turnoImpresora() = 1;
    }
    // The printer's line of byte 4 (DTR) and of byte 5 (its TxD) as bits of their bytes, kept as
    // the state they show changes.
    static constexpr unsigned LINEAS_OCTETO4 = LineasControl::bitDe(LINEA_CS3);
    static constexpr unsigned LINEAS_OCTETO5 = LineasControl::bitDe(LINEA_RXD_PUERTO);
    unsigned lineasOcteto4() const { return lineasOcteto4_; }
    unsigned lineasOcteto5() const { return lineasOcteto5_; }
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
    // A bit slot of the XON/XOFF mode: the flow decision, or a bit of a flow character.
    int transmiteEnRanura();
    // A data or stop bit of the character being received.
    void recibeBitDeCaracter(int nivel);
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
    // DTR and TxD as lines (`lineasOcteto4`, `lineasOcteto5`), set by every change of them.
    void fijaLineas() {
        lineasOcteto4_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_CS3, dtr_));
        lineasOcteto5_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_RXD_PUERTO, txd_));
    }
    uint8_t lineasOcteto4_ = 0;
    uint8_t lineasOcteto5_ = 0;
};

extern Imp_serie impSerie;
