// The machine's 64 control lines and the text of the instruction being executed: the one place
// where the CPU and every device publish the state of their pins and buses after every
// micro-operation, handed whole to the timing-diagram recorder. Nothing in the simulation reads
// the lines back.
#pragma once

#include <cstddef>
#include <cstring>

#include "grafico/Octeto.h"

// The line numbers: line n is bit n mod 8 of byte n div 8.
enum LineaControl : unsigned {
    LINEA_DIR0 = 0, // byte 0: address bus A0 to A7
    LINEA_DIR1,
    LINEA_DIR2,
    LINEA_DIR3,
    LINEA_DIR4,
    LINEA_DIR5,
    LINEA_DIR6,
    LINEA_DIR7,
    LINEA_DIR8, // byte 1: address bus A8 to A15
    LINEA_DIR9,
    LINEA_DIR10,
    LINEA_DIR11,
    LINEA_DIR12,
    LINEA_DIR13,
    LINEA_DIR14,
    LINEA_DIR15,
    LINEA_DAT0 = 16, // byte 2: data bus
    LINEA_DAT1,
    LINEA_DAT2,
    LINEA_DAT3,
    LINEA_DAT4,
    LINEA_DAT5,
    LINEA_DAT6,
    LINEA_DAT7,
    LINEA_RD = 24,   // read strobe
    LINEA_WR = 25,   // write strobe
    LINEA_IOM = 26,  // I/O cycle (M/IO)
    LINEA_CLK = 27,  // peripheral clock level
    LINEA_INT = 28,  // interrupt request from the interrupt controller to the CPU
    LINEA_INTA = 29, // interrupt acknowledge
    LINEA_INT0 = 30, // F10 push-button request
    LINEA_INT1 = 31, // timer output
    LINEA_CS0 = 32,  // chip select of the interrupt controller (20h to 2Fh)
    LINEA_CS1 = 33,  // chip select of the timer (10h to 11h)
    LINEA_CS2 = 34,  // chip select of the configuration's port device
    LINEA_CS3 = 35,  // DMA chip select (configuration 3); serial printer DSR-DTR (4)
    LINEA_STB = 36,  // parallel printer strobe (1 to 3); serial port RTS-CTS (4)
    LINEA_BUSY = 37, // parallel printer busy (1 to 3)
    LINEA_INT2 = 38, // interrupt request 2 (handshake port, serial port; DMA request in 3)
    LINEA_INT3 = 39, // interrupt request 3 (DMA controller, serial port)
    // Byte 5 (40 to 47): the micro-switches or the printer data bus; in configuration 4 line 40 is
    // the serial port's TxD and line 41 the serial printer's TxD, which is the port's RxD.
    LINEA_OCTETO5 = 40,
    LINEA_OCTETO6 = 48,      // byte 6 (48 to 55): LEDs; in 3 the DMA lines HRQ to IOW
    LINEA_BUS_DIR = 56,      // the address bus carries a value
    LINEA_BUS_DAT = 57,      // the data bus carries a value
    LINEA_BUS_PERIF = 58,    // the micro-switch or printer bus carries byte 5
    LINEA_BUS_LEDS = 59,     // the LED bus carries byte 6
    LINEA_PANTALLA = 60,     // screen 1 is shown
    LINEA_CONFIGURACION = 61 // 61 to 63: configuration number 0 to 4
};

class LineasControl {
  public:
    static constexpr unsigned NUMERO_LINEAS = 64;
    static constexpr unsigned NUMERO_OCTETOS = 8;
    static constexpr std::size_t LONGITUD_MNEMONICO = 20;

    // All lines 0 and the text "????".
    constexpr LineasControl() {
        construyeOctetos();
        inicia();
    }

    // Non-zero (the bit's weight) when line n is set; line numbers wrap modulo 64.
    int prueba(unsigned n) const {
        return octetos_[(n % NUMERO_LINEAS) / 8].compruebaBit(static_cast<int>(n % 8));
    }
    void pone(unsigned n) { octetos_[(n % NUMERO_LINEAS) / 8].poneBit(static_cast<int>(n % 8)); }
    void quita(unsigned n) { octetos_[(n % NUMERO_LINEAS) / 8].borraBit(static_cast<int>(n % 8)); }
    // Line n set when `valor` is not 0, else cleared: one write of its byte, for the devices that
    // rewrite their lines after every micro-operation.
    void fija(unsigned n, int valor) {
        Octeto& o = octetos_[(n % NUMERO_LINEAS) / 8];
        const unsigned bit = 1u << (n % 8);
        o.fija(valor != 0 ? (static_cast<unsigned>(o.valor()) | bit)
                          : (static_cast<unsigned>(o.valor()) & ~bit));
    }
    // Several lines of one byte in one write: for a writer whose lines share byte i, `bits` (its
    // lines set, from `bitDeNivel`) replaces the lines in `mascara`; the byte's other lines stay.
    void fijaOcteto(unsigned i, unsigned mascara, unsigned bits) {
        Octeto& o = octeto(i);
        o.fija((static_cast<unsigned>(o.valor()) & ~mascara) | bits);
    }
    // Line n's bit within its byte at `nivel`, which is 0 or 1 (the devices' line fields hold
    // nothing else).
    static constexpr unsigned bitDeNivel(unsigned n, int nivel) {
        return static_cast<unsigned>(nivel) << (n % 8);
    }
    static constexpr unsigned bitDe(unsigned n) { return 1u << (n % 8); }

    // One byte of lines, for whole-byte writes and reads (0 and 1 address, 2 data, 5, 6 and 7);
    // the index wraps modulo 8.
    Octeto& octeto(unsigned i) { return octetos_[i % NUMERO_OCTETOS]; }
    const Octeto& octeto(unsigned i) const { return octetos_[i % NUMERO_OCTETOS]; }

    // The instruction text, upper case, NUL-terminated within its 20 characters. It changes only
    // through the two setters below, each of which gives it a new version.
    const char* mnemonico() const { return mnemonico_; }
    // Which text the instruction text is: every text set in any line set gets a number no other
    // setting ever had (0 is the "????" of a new set), and a copy of the lines keeps both. Two
    // sets with the same version hold the same text, so a reader that kept a text can tell it
    // unchanged by the number alone.
    uint64_t versionMnemonico() const { return versionMnemonico_; }
    // Copies `texto` into the instruction text, cut to 19 characters, and upper-cases it.
    void copiaMnemonico(const char* texto) {
        copiaEnMayusculas(mnemonico_, texto);
        versionMnemonico_ = ++ultimaVersion_;
    }
    // Takes a text already upper case and zero-padded (the CPU's, kept so since it was set) in
    // one move of the whole buffer; the last byte stays the terminator.
    void tomaMnemonico(const char (&texto)[LONGITUD_MNEMONICO]) {
        std::memcpy(mnemonico_, texto, LONGITUD_MNEMONICO - 1);
        mnemonico_[LONGITUD_MNEMONICO - 1] = '\0';
        versionMnemonico_ = ++ultimaVersion_;
    }
    // `texto` (null: empty) upper-cased into `destino`, cut to 19 bytes between two UTF-8
    // characters and zero-padded.
    static void copiaEnMayusculas(char (&destino)[LONGITUD_MNEMONICO], const char* texto);

    // All eight bytes 0 and the text "????"; run by the constructor only.
    constexpr void inicia() {
        for (Octeto& o : octetos_)
            o.fija(0);
        for (char& c : mnemonico_)
            c = '\0';
        for (std::size_t i = 0; i < 4; ++i)
            mnemonico_[i] = '?';
    }
    // The eight bytes with value 0 (first step of the constructor).
    constexpr void construyeOctetos() {
        for (Octeto& o : octetos_)
            o = Octeto();
    }

  private:
    Octeto octetos_[NUMERO_OCTETOS];
    char mnemonico_[LONGITUD_MNEMONICO] = {};
    uint64_t versionMnemonico_ = 0;
    // The last version given, by any line set (main thread only).
    static inline uint64_t ultimaVersion_ = 0;
};

extern LineasControl lineasControl;
