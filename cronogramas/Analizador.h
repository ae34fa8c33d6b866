// The logic analyser, the one global object `analizador`: its own command loop over the diagram
// it has loaded, with C (the scroll step), D (the trigger editor), F (the filter editor), H (the
// command help), V (the diagram viewer with its guides and zoom), Q, and the five commands that
// load and save its files: L (a stored diagram), LD and SD (the recorder's trigger pattern and
// delay), LF and SF (the visible-signal filter). Each command takes the text after its letters,
// prints its message on the console when something is wrong and changes nothing then, and answers
// 0 (the analyser goes on; only Q answers 1). Keys come through `entradaTeclado`. Main thread only.
#pragma once

#include <string>

#include "cronogramas/BufferMuestras.h"
#include "cronogramas/Cronograma.h"

namespace datosAnalizador {
struct TextoEn;
}

class Analizador : public Cronograma {
  public:
    static constexpr const char* FALTA_FICHERO = "Falta el nombre del fichero";
    static constexpr const char* FALTA_FILTRO = "Falta el nombre del filtro";
    static constexpr const char* NOMBRE_ERRONEO = "Nombre de fichero erróneo";
    static constexpr const char* NO_SE_PUEDE_ABRIR = "El fichero no se puede abrir";
    static constexpr const char* RETARDO_FUERA_DE_RANGO = "El retardo debe estar entre 0 y 999";
    static constexpr const char* COMANDO_ERRONEO = "Comando erroneo";
    static constexpr const char* CICLOS_FUERA_DE_RANGO = "El nº de ciclos debe estar entre 1 y 25 ";
    static constexpr const char* SIN_CRONOGRAMA = "NO HAY NINGUN CRONOGRAMA ALMACENADO EN MEMORIA";
    static constexpr const char* SIN_SENALES = "NO HAY NINGUNA SEÑAL VISIBLE EN ESTE CRONOGRAMA";
    static constexpr const char* BUS_NO_DESACTIVABLE =
        "Las señales comprimidas de bus no se pueden desactivar";
    static constexpr const char* PIDE_BUS = " Escriba el contenido que desea en el bus  (En hexadecimal)";
    static constexpr const char* BUS_NO_HEXADECIMAL =
        "El contenido del bus no ha sido escrito en hexadecimal";
    static constexpr const char* BUS_DIRECCION_FUERA_DE_RANGO =
        "El contenido del bus debe estar entre 0 y FFFFh";
    static constexpr const char* BUS_FUERA_DE_RANGO = "El contenido del bus debe estar entre 0 y FFh";
    static constexpr int CICLOS_SCROLL_INICIALES = 20;

    Analizador() { reinicia(); }
    Analizador(const Analizador&) = delete;
    Analizador& operator=(const Analizador&) = delete;

    void reinicia();

    // ---- Command loop ----
    // The whole analyser: the status panel, the recorder's last diagram loaded and shown, then
    // command lines until Q; the panel cleared at the end.
    void ejecuta();
    // One command line read and performed; 1 ends the analyser.
    int procesaComando();
    int fijaCiclosScroll(const char* resto);
    int sale(const char* resto);
    // The command list and, for a command's letter, its format box, until Esc.
    int muestraAyuda(const char* resto);
    int avisaComandoErroneo();

    // ---- Viewer ----
    int visualiza(const char* resto);
    void dibujaVentana();
    void calculaCiclo();
    void muestraCiclosSiguientes();
    void muestraCiclosAnteriores();
    void muestraComienzo();
    void muestraFinal();
    void incrementaCiclosScroll();
    void decrementaCiclosScroll();
    void eliminaAmpliacion();
    void muestraSenalesSiguientes();
    void muestraSenalesAnteriores();
    // The two guides until Enter (the window zoomed to the cycles between them) or Esc.
    void activaGuias();
    void amplia();
    void muestraAyudaVisualizacion();

    // ---- Trigger and filter editors ----
    int editaDisparo(const char* resto);
    int editaFiltro(const char* resto);
    // A hexadecimal value read for the compressed bus whose bus line is `senal`, setting the
    // conditions of all its lines; 1 when they were set, 0 (message printed, nothing changed)
    // otherwise.
    int editaBus(int senal);
    // The conditions of the bus's lines removed; answers 1.
    int borraBus(int senal);
    void muestraAyudaDisparo();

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

    // The name of the loaded diagram as the panel shows it ("" when none is loaded).
    const std::string& nombreCargado() const { return nombreCargado_; }

    BufferMuestras muestras;
    int numMuestras = 0;
    int ciclosScroll = 0;
    int anchoVentana = 0;
    ConjuntoSenales definidas;

  private:
    // Texts of a help box, each at its place.
    static void escribeTextos(const datosAnalizador::TextoEn* textos, int numero);
    // A key help box (x1,y1)-(x2,y2) with its texts, drawn again after every key until Esc.
    static void muestraCuadroHastaEsc(int x1, int y1, int x2, int y2, const datosAnalizador::TextoEn* textos,
                                      int numero);
    // The window invariant every move keeps: 0 <= primerCiclo < ultimoCiclo <= numMuestras.
    bool ventanaValida() const;
    // The loaded diagram's name and count in the status panel.
    void muestraCargado() const;
    // The selection screen with the list and the cursor at `cursor`.
    void dibujaPantallaSeleccion(int cursor) const;
    // Moves the list cursor by a cursor key; false for any other key.
    static bool mueveCursor(int tecla, int& cursor);
    // The trigger condition of a signal (its name in the lower half in the condition's colour).
    void fijaCondicion(int senal, char condicion) const;

    // The name the loaded diagram was read under, as the panel shows it.
    std::string nombreCargado_;
};

extern Analizador analizador;
