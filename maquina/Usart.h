// The serial port: an asynchronous interface with a transmitter (holding and shift registers), a
// receiver (shift and received-data registers), a control register (bit rate, interrupt enables,
// RTS, error reset) and a status register. Its one partner is the serial printer, joined by a
// link simulated bit by bit: the port's TxD to the printer, the printer's transmit line to the
// port's RxD, the printer's DTR arriving as DSR, and RTS looped back as CTS. The transmitter
// raises INT3, the receiver INT2. Present in configuration 4; ports 60h to 63h. RTS, CTS and the
// requests are the port's own state; the arrows only show them. One global object, `usart`.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "grafico/CajaConEtiqueta.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RegB.h"
#include "maquina/DispositivoPuertos.h"
#include "maquina/LineasControl.h"
#include "maquina/ReposoSerie.h"

struct PlantillaUsart {
    PlantillaCajaConEtiqueta caja;
    PlantillaRegB din, dout, ctrl;
    int lineaTx, lineaRx;
};

class Usart : public CajaConEtiqueta, public DispositivoPuertos {
  public:
    // Line 40 (bit 0 of byte 5): the port's TxD.
    static constexpr unsigned LINEA_TXD = LINEA_OCTETO5;

    // Bits of the control register.
    static constexpr uint8_t BIT_ERROR_PARADA = 0x01;
    static constexpr uint8_t BIT_RAPIDO = 0x02;
    static constexpr uint8_t BIT_INT_TX = 0x04;
    static constexpr uint8_t BIT_INT_RX = 0x08;
    static constexpr uint8_t BIT_RTS = 0x20;
    static constexpr uint8_t BIT_BORRA_ERRORES = 0x40;

    constexpr explicit Usart(const PlantillaUsart& p)
        : CajaConEtiqueta(p.caja), din_(p.din), dout_(p.dout), ctrl_(p.ctrl), lineaTx_(p.lineaTx),
          lineaRx_(p.lineaRx) {}
    Usart(const Usart&) = delete;
    Usart& operator=(const Usart&) = delete;

    // r = port AND 3: 0 the received byte (a write sets the received-data register only), 1 the
    // holding register (a write transmits), 2 the status (a write is the control register), 3
    // nothing (error code 2). While absent every access sets `codigoError` to 2 and a read
    // answers 0.
    uint8_t leePuerto(uint8_t puerto) override;
    void escribePuerto(uint8_t puerto, uint8_t valor) override;

    // One turn of the link: the level on TxD (1 at rest). Inline up to a bit of a character: the
    // clock gives the link a turn at every count.
    int transmiteBit() {
        reposoSerie.sal();
        if (presente_ == 0) return 1;
        if (++cuentaTx_ != divisor_ && divisor_ != 1) return 1;
        cuentaTx_ = 0;
        if (estado.turnoUsart() == 0) {
            estado.bitUsart() = 0;
            return 1;
        }
        estado.bitUsart() = 1;
        estado.turnoUsart() = 0;
        if (transmitiendo_ == 0) {
            txd_ = 1;
            fijaLineas();
            return 1;
        }
        return enviaBit();
    }
    // One turn of the link: the level of the printer's transmit line. Inline up to a character's
    // start bit.
    void recibeBit(int nivel) {
        reposoSerie.sal();
        if (presente_ == 0) return;
        if (++cuentaRx_ != divisor_ && divisor_ != 1) return;
        cuentaRx_ = 0;
        if (estado.bitImpresora() == 0) return;
        if (bitRx_ == 0) {
            if (nivel == 0) bitRx_ = 1;
            return;
        }
        recibeBitDeCaracter(nivel);
    }
    // The link at rest (ReposoSerie): present, no character going out or coming in, TxD at 1.
    bool enReposo() const { return presente_ != 0 && transmitiendo_ == 0 && bitRx_ == 0 && txd_ == 1; }
    // Counts up to and including the transmitter's next bit slot.
    int cuentasHastaRanura() const { return cuentaTx_ < divisor_ ? divisor_ - cuentaTx_ : 1; }
    // Both bit counters after `cuentas` counts at rest, while present.
    void avanzaCuentas(long long cuentas) {
        if (presente_ == 0) return;
        cuentaTx_ = ReposoSerie::cuentaTras(cuentaTx_, cuentas, divisor_);
        cuentaRx_ = ReposoSerie::cuentaTras(cuentaRx_, cuentas, divisor_);
    }
    // The link's rest ends before the port joins or leaves the configuration.
    void antesDeFijarPresente() override { reposoSerie.revisa(); }
    // RTS-CTS (36), TxD (40), the transmitter's INT3 (39) and the receiver's INT2 (38), while
    // present; then the port's turn comes back.
    void actualizaLineas() {
        if (presente_ != 0) escribeLineas();
    }
    // The same, for the registry's writer of a configuration that has the port: one write for
    // byte 4, one for byte 5.
    void escribeLineas() {
        lineasControl.fijaOcteto(LINEA_STB / 8, LINEAS_OCTETO4, lineasOcteto4_);
        lineasControl.fijaOcteto(LINEA_TXD / 8, LINEAS_OCTETO5, lineasOcteto5_);
        estado.turnoUsart() = 1;
    }
    // The port's lines of byte 4 (RTS, INT3, INT2) and of byte 5 (TxD) as bits of their bytes,
    // kept as the state they show changes.
    static constexpr unsigned LINEAS_OCTETO4 =
        LineasControl::bitDe(LINEA_STB) | LineasControl::bitDe(LINEA_INT3) | LineasControl::bitDe(LINEA_INT2);
    static constexpr unsigned LINEAS_OCTETO5 = LineasControl::bitDe(LINEA_TXD);
    unsigned lineasOcteto4() const { return lineasOcteto4_; }
    unsigned lineasOcteto5() const { return lineasOcteto5_; }
    // At the start of a run: the request and RTS arrows lit again from the port's state.
    void muestraLineas();
    // A character is still going out; never while absent.
    int ocupada() const;
    // RESET, while present: registers, requests, errors and the link's counts 0, the slow rate,
    // the holding register empty; repainted.
    void reinicia();
    // While present, visible, below display level 4 and outside timing-diagram mode: the labelled
    // box (on full repaints), DIN, DOUT and CTRL.
    void pinta() override;

    // The status byte: holding register empty (bit 0), data available (1), overrun (2), bad stop
    // bit when reported (3), CTS (5), DSR (7).
    uint8_t registroEstado() const;
    int peticionTx() const { return peticionTx_; }
    int peticionRx() const { return peticionRx_; }
    int rts() const { return rts_; }
    int divisor() const { return divisor_; }
    int txd() const { return txd_; }
    const RegB& din() const { return din_; }
    const RegB& dout() const { return dout_; }
    const RegB& ctrl() const { return ctrl_; }

  private:
    // A bit of the character being sent: start, data or stop bit; the level.
    int enviaBit();
    // A data or stop bit of the character being received.
    void recibeBitDeCaracter(int nivel);
    void transmite(uint8_t valor);
    void control(uint8_t valor);
    void levantaTx();
    void levantaRx();
    void retiraTx();
    void retiraRx();
    // The next byte into the shift register; the transmitter interrupt when enabled, CTS is up
    // and the request is not already up.
    void cargaDesplazamiento();
    void fijaRts(int rts);
    // The TxD arrow lit and put out again.
    static void destella();
    void repinta(RegB& caja);

    RegB din_;
    RegB dout_;
    RegB ctrl_;
    uint8_t datoRecibido_ = 0;
    uint8_t datoTransmitir_ = 0;
    int transmitiendo_ = 0;
    int lineaTx_;
    int lineaRx_;
    int errorParada_ = 0;
    int errorSobrescritura_ = 0;
    int cuentaTx_ = 0;
    int cuentaRx_ = 0;
    int bitTx_ = 0;
    int bitRx_ = 0;
    int divisor_ = 3;
    int datoDisponible_ = 0;
    int transmisorVacio_ = 1;
    int peticionTx_ = 0;
    int peticionRx_ = 0;
    int rts_ = 0;
    int txd_ = 0;
    // The four above as lines (`lineasOcteto4`, `lineasOcteto5`), set by every change of them.
    void fijaLineas() {
        static_assert(LINEA_STB / 8 == LINEA_INT3 / 8 && LINEA_INT2 / 8 == LINEA_INT3 / 8);
        lineasOcteto4_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_STB, rts_) |
                                              LineasControl::bitDeNivel(LINEA_INT3, peticionTx_) |
                                              LineasControl::bitDeNivel(LINEA_INT2, peticionRx_));
        lineasOcteto5_ = static_cast<uint8_t>(LineasControl::bitDeNivel(LINEA_TXD, txd_));
    }
    uint8_t lineasOcteto4_ = 0;
    uint8_t lineasOcteto5_ = 0;
};

extern Usart usart;
