// The executable file (.EJE, written by the linker) and the memory image (.MEM, written by the S
// command): one hexadecimal text format, read by the L command.
//
//     line 1      a title, skipped whatever it holds ("Fichero Ejecutable!!" from the linker,
//                 empty from S)
//     line 2      empty
//     each other  one record: AAAA NN CC followed by NN data bytes, two digits each, no blanks;
//                 AAAA the load address of the first byte, NN the count, CC a check byte that
//                 is not looked at (the linker writes the exclusive or of the bytes, S writes 00)
//
// Lines end in CR LF when written; LF alone, and a last line without an end, are read too. Digits
// may be of either case. Bytes load at consecutive addresses taken modulo 10000h.
//
// The reader is pure: it checks the whole text and gathers the bytes the records write into an
// image of its own; only a caller that has seen the whole text accepted copies the image into
// memory, so a file that is not in the format changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The console lines of the L and S commands; FICHERO_SIN_MENSAJE when a command went well.
// "Comando erróneo." is the monitor's own answer to a malformed command.
enum MensajeFichero : int {
    FICHERO_SIN_MENSAJE,
    FICHERO_FALTA_NOMBRE,
    FICHERO_NOMBRE_ERRONEO,
    FICHERO_NO_SE_PUEDE_ABRIR,
    FICHERO_DATOS_ERRONEOS,
    FICHERO_COMANDO_ERRONEO,
    FICHERO_CARACTERES_NO_VALIDOS,
    FICHERO_DIRECCION_NO_VALIDA,
    FICHERO_DIRECCION_MAYOR,
    FICHERO_DIRECCIONES_CRUZADAS,
    NUMERO_MENSAJES_FICHERO
};

class FicheroEjecutable {
  public:
    // The texts of the messages, by number (empty for FICHERO_SIN_MENSAJE and for the monitor's
    // "Comando erróneo.", which the monitor prints).
    static const char* const MENSAJES[NUMERO_MENSAJES_FICHERO];

    static constexpr std::size_t TAMANO_MEMORIA = 0x10000;
    // S cuts the range into records of this many bytes, the last one shorter.
    static constexpr std::size_t OCTETOS_REGISTRO = 35;
    // The longest record line: address, count, check byte and 255 bytes, without its line end.
    static constexpr std::size_t LONGITUD_MAXIMA_REGISTRO = 8 + 2 * 0xFF;

    FicheroEjecutable();

    // Reading: the file's bytes in as many pieces as wanted, then `terminaLectura`. Once a line
    // out of the format has been seen the rest is not looked at.
    void lee(const char* datos, std::size_t n);
    // The end of the file. True when the whole text was in the format; then `escrito` and
    // `octeto` give what the records load.
    bool terminaLectura();
    bool erroneo() const { return fase_ == ERRONEO; }

    // Whether a record loads the address, and the byte it leaves there (a later record writes
    // over an earlier one).
    bool escrito(uint16_t dir) const { return escritos_[dir] != 0; }
    uint8_t octeto(uint16_t dir) const { return octetos_[dir]; }
    // Records read, those of count 0 included, and the addresses they load, each counted once.
    std::size_t registros() const { return registros_; }
    std::size_t octetosEscritos() const { return octetosEscritos_; }

    // Writing, as S does: the text of a memory image of the n bytes (1 to 10000h) from dir1 on,
    // `octetos[i]` the byte at dir1 + i: an empty title and line 2, then records of 35 bytes.
    static std::string escribe(uint16_t dir1, const uint8_t* octetos, std::size_t n);
    // The number of records S writes for n bytes.
    static constexpr std::size_t numeroRegistros(std::size_t n) {
        return (n + OCTETOS_REGISTRO - 1) / OCTETOS_REGISTRO;
    }

  private:
    enum Fase { TITULO, SEGUNDA_LINEA, REGISTROS, LINEAS_VACIAS_FINALES, ERRONEO };

    // A line read whole (its LF taken off).
    void terminaLinea();
    // A record line without its line end: false when it is not one.
    bool leeRegistro(const char* linea, std::size_t n);

    Fase fase_ = TITULO;
    // The line being read; one byte more than a record for the CR of its end.
    char linea_[LONGITUD_MAXIMA_REGISTRO + 1] = {};
    std::size_t longitud_ = 0;
    std::size_t registros_ = 0;
    std::size_t octetosEscritos_ = 0;
    std::vector<uint8_t> octetos_;
    std::vector<uint8_t> escritos_;
};
