// The line that names the object and executable files: the joined command-line
// arguments or a line typed at a prompt. It is checked and compacted by a small
// table-driven state machine, then read field by field.
#pragma once

#include <cstdint>
#include <cstdio>

namespace vorlen {

// One entry of the checker's state table: what to do with a character of one
// class in one state.
struct EntradaEstado {
    std::int16_t accion;     // ACCION_MANTIENE or ACCION_INVALIDA
    std::int16_t incremento; // added to the checker's answer
    std::int16_t siguiente;  // next state
};

inline constexpr std::int16_t ACCION_MANTIENE = 0;
inline constexpr std::int16_t ACCION_INVALIDA = 1;

// States: start, inside a name, after ',', after ';', blank after a name.
inline constexpr int NUM_ESTADOS = 5;
// Character classes: ',', ';', any other character.
inline constexpr int NUM_CLASES = 3;

extern const EntradaEstado tablaEstados[NUM_ESTADOS][NUM_CLASES];

class LineaOrden {
  public:
    static constexpr int LONGITUD_MAXIMA = 120; // characters kept of a line
    static constexpr int LONGITUD_CAMPO = 85;   // characters kept of a field

    // Answers of leeCampo.
    static constexpr int CAMPO_NINGUNO = 0; // end of the line
    static constexpr int CAMPO_VACIO = 1;   // an empty field
    static constexpr int CAMPO_NOMBRE = 2;  // a name

    // Joins argv[1] .. argv[argc - 1], each followed by one blank, keeping at
    // most LONGITUD_MAXIMA characters.
    void uneArgumentos(int argc, const char* const argv[]);

    // Checks and compacts the line: 0 for an invalid line (which is emptied),
    // else 1 plus the increments of the state table.
    int analizaLinea();

    // Next field from the read position into destino, which must hold
    // LONGITUD_CAMPO + 1 characters.
    int leeCampo(char* destino);

    // Reads one line from entrada (the line feed and a carriage return before
    // it are not stored) and puts the read position at its start. Answers
    // false when the input ended before a single character was read.
    bool leeLineaConsola(std::FILE* entrada);

    void rebobina() { posicionLinea = 0; }
    const char* texto() const { return lineaOrden; }

  private:
    char lineaOrden[LONGITUD_MAXIMA + 1] = {};
    int posicionLinea = 0;
};

} // namespace vorlen
