// The logic analyser, the one global object `analizador`: the diagram it has loaded and the five
// commands that load and save its files: L (a stored diagram), LD and SD (the recorder's trigger
// pattern and delay), LF and SF (the visible-signal filter). Each command takes the text after
// its letters, prints its message on the console when something is wrong and changes nothing
// then, and answers 0 (the analyser goes on). Main thread only.
#pragma once

#include <string>

#include "cronogramas/BufferMuestras.h"
#include "cronogramas/Cronograma.h"

class Analizador : public Cronograma {
  public:
    static constexpr const char* FALTA_FICHERO = "Falta el nombre del fichero";
    static constexpr const char* FALTA_FILTRO = "Falta el nombre del filtro";
    static constexpr const char* NOMBRE_ERRONEO = "Nombre de fichero erróneo";
    static constexpr const char* NO_SE_PUEDE_ABRIR = "El fichero no se puede abrir";
    static constexpr const char* RETARDO_FUERA_DE_RANGO = "El retardo debe estar entre 0 y 999";

    Analizador() { reinicia(); }
    Analizador(const Analizador&) = delete;
    Analizador& operator=(const Analizador&) = delete;

    void reinicia();

    int cargaCronograma(const char* resto);
    int cargaDisparo(const char* resto);
    int cargaFiltro(const char* resto);
    int salvaDisparo(const char* resto);
    int salvaFiltro(const char* resto);

    // Loads the stored diagram of that file name, used as it is: the samples, their count and
    // the visible set, all or nothing, then shown in the status panel. False (message printed)
    // when the file cannot be taken.
    bool cargaDiagrama(const std::string& fichero);

    // The file name of a command's text for the extension ("CRO", "DSP" or "FIL"): blanks and
    // commas skipped, the name up to a '.' or the end, the extension appended when none is
    // typed. Empty, with the message printed, when the name is missing or wrong.
    static std::string nombreFichero(const char* resto, const char* extension, const char* falta);

    BufferMuestras muestras;
    int numMuestras = 0;
    int ciclosScroll = 0;
    int anchoVentana = 0;
    ConjuntoSenales definidas;
};

extern Analizador analizador;
