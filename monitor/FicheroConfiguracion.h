// The configuration file "TAVIX.CNF" in the working directory: one option byte, stored scrambled
// by exclusive or with CLAVE. Unscrambled, "S" or "s" makes the timing diagram show the current
// instruction (`muestraInstruccion` of `estado` = 1); any other byte turns that off. Anything after
// the first byte is ignored. To write a file that turns the option on:
//     printf '\x09' > TAVIX.CNF        ('S' xor 5Ah)
#pragma once

class FicheroConfiguracion {
  public:
    static constexpr const char* NOMBRE = "TAVIX.CNF";
    static constexpr unsigned char CLAVE = 0x5A;

    // The two lines main writes on standard output when the file cannot be read.
    static const char* const AVISOS_SIN_FICHERO[2];

    // Reads the option from the file. 0 when the file cannot be read: missing, not a regular file
    // or empty (the option keeps its value); else 1, with the option set.
    static int lee(const char* fichero);
};

// The option from "TAVIX.CNF" in the working directory.
int leeConfiguracion();
