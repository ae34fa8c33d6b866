/*
 * Runs the analyser's session: ejecuta opens it with a diagram on show, and procesaComando then
 * reads one line at a time, picks the command by its first letters and hands the text after them
 * to that command's method. The methods that load or save turn that text into a file name through
 * nombreFichero and stop when it comes back empty, its message already printed. Samples, count and
 * visible set live in the object itself, so a load replaces what the viewer draws next. The
 * trigger pattern and delay belong to the recorder, and LD and SD work on them there.
 */
#include "cronogramas/Analizador.h"

#include <cstring>

#include "cronogramas/AnalizadorDatos.h"
#include "cronogramas/FicheroCronograma.h"
#include "cronogramas/Registrador.h"
#include "cronogramas/VistaCronograma.h"
#include "entrada/EntradaTeclado.h"
#include "grafico/CodigoTecla.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/LecturaArgumentos.h"
#include "grafico/Pantalla.h"
#include "grafico/Reloj.h"

// Built during static initialisation, through reinicia, when global objects of other files may not
// exist yet. Drawing and key reading therefore belong in ejecuta, not in reinicia.
Analizador analizador;

using argumentos::esSeparador;
using argumentos::saltaSeparadores;
using argumentos::soloSeparadores;
using datosAnalizador::TextoEn;

namespace {

// Only the name on the panel is cut to this length; the file is opened under its full name.
constexpr int LONGITUD_NOMBRE_PANEL = 8;
// The pause between two polls of the help that found no key.
constexpr int PAUSA_SONDEO_MS = 1;

void avisa(const char* mensaje) {
    pantalla.imprime(mensaje, 0);
}

// The help's wait: polls until a key comes, the letters a to y taken as upper case.
int esperaTeclaAyuda() {
    for (;;) {
        const int tecla = entradaTeclado.consultaTecla();
        // The tables hold capitals, so 'l' (108) becomes 108 - 97 + 65 = 76, 'L'. Other keys, Esc
        // among them, pass unchanged.
        if (tecla >= 'a' && tecla <= 'y') return tecla - 'a' + 'A';
        if (tecla != 0) return tecla;
        // Without the sleep the loop would keep a processor busy for as long as the help is on
        // show.
        Reloj::actual().duerme(PAUSA_SONDEO_MS);
    }
}

// Null is an ordinary answer: muestraAyuda then opens no box and draws the list again.
const datosAnalizador::FormatoComando* formatoDe(int tecla) {
    for (const datosAnalizador::FormatoComando& f : datosAnalizador::FORMATOS)
        if (f.letra == tecla) return &f;
    return nullptr;
}

} // namespace

// Leaves the state of an analyser with no diagram, on which V answers SIN_CRONOGRAMA. The scroll
// step of 0 lies outside the range fijaCiclosScroll accepts, so ejecuta must give it a value
// before the first command.
void Analizador::reinicia() {
    actual.vacia();
    anterior.vacia();
    visibles.vacia();
    std::memset(valoresBus, 0, sizeof valoresBus);
    primeraVisible = ultimaVisible = primeraPagina = ultimaPagina = senalesPagina = 0;
    primerCiclo = ultimoCiclo = cicloActual = 0;
    muestras.limpia();
    numMuestras = 0;
    ciclosScroll = 0;
    anchoVentana = 0;
    seleccionaDefinidas(definidas);
    nombreCargado_.clear();
}

// ---- Command loop -----------------------------------------------------------------------------

void Analizador::ejecuta() {
    vistaCronograma.borra();
    vistaCronograma.dibujaEstado();
    // Each entry starts again from 20, but the viewer lowers the step to the window's width: with
    // 12 samples it becomes 12.
    ciclosScroll = CICLOS_SCROLL_INICIALES;
    vistaCronograma.escribeCiclosScroll(ciclosScroll);
    // The recorder's last file is opened by the name it was written under, whatever its
    // extension: the typed-name rule is for names the user types here.
    const std::string& ultimo = registrador.fichero();
    const bool cargado = cargaDiagrama(ultimo.empty() ? Registrador::FICHERO_POR_DEFECTO : ultimo);
    // The test is on the samples held, not on cargado, because a failed load may still leave an
    // earlier diagram to show.
    if (muestras.estaVacio()) {
        visibles.vacia();
        muestras.limpia();
        numMuestras = 0;
        nombreCargado_.clear();
        muestraCargado();
    } else {
        // A refused file keeps the diagram loaded before: the panel names it again.
        if (!cargado) muestraCargado();
        // An empty rest counts as a plain V, so the viewer opens before the first command line is
        // read.
        visualiza("");
    }
    while (procesaComando() != 1) {
    }
    vistaCronograma.borraEstado();
}

int Analizador::procesaComando() {
    char linea[EntradaTeclado::LONGITUD_MAXIMA + 2] = {};
    // A 1 from the line reader opens the help at once, and the text in linea is not looked at.
    if (entradaTeclado.leeLineaAnalizador(linea) == 1) return muestraAyuda("");
    const char* p = saltaSeparadores(linea);
    switch (p[0]) {
    case '\0':
        return 0;
    case 'C':
        return fijaCiclosScroll(p + 1);
    case 'D':
        return editaDisparo(p + 1);
    case 'F':
        return editaFiltro(p + 1);
    case 'H':
        return muestraAyuda(p + 1);
    // A D or F right after the L is taken as part of the command: "LDATOS" is LD with the name
    // "ATOS", while "L DATOS" loads the diagram DATOS.
    case 'L':
        if (p[1] == 'D') return cargaDisparo(p + 2);
        if (p[1] == 'F') return cargaFiltro(p + 2);
        return cargaCronograma(p + 1);
    case 'Q':
        return sale(p + 1);
    case 'S':
        if (p[1] == 'D') return salvaDisparo(p + 2);
        if (p[1] == 'F') return salvaFiltro(p + 2);
        return avisaComandoErroneo();
    case 'V':
        return visualiza(p + 1);
    default:
        return avisaComandoErroneo();
    }
}

int Analizador::avisaComandoErroneo() {
    avisa(COMANDO_ERRONEO);
    return 0;
}

int Analizador::fijaCiclosScroll(const char* resto) {
    int n = 0;
    if (!argumentos::leeDecimal(saltaSeparadores(resto), n)) return avisaComandoErroneo();
    // Both ends are accepted. A step wider than the present window is accepted too; visualiza cuts
    // it down when it opens.
    if (n < 1 || n > CICLOS_POR_VENTANA) {
        avisa(CICLOS_FUERA_DE_RANGO);
        return 0;
    }
    ciclosScroll = n;
    vistaCronograma.escribeCiclosScroll(ciclosScroll);
    return 0;
}

int Analizador::sale(const char* resto) {
    if (soloSeparadores(resto)) return 1;
    // The Q is already consumed, so QUIT arrives as "UIT". "QUITA" is refused, because what
    // follows the word must be separators only.
    if (std::strncmp(resto, "UIT", 3) == 0 && soloSeparadores(resto + 3)) return 1;
    return avisaComandoErroneo();
}

int Analizador::muestraAyuda(const char* resto) {
    const char* p = resto;
    // The order of the tests matters: p[3] is read only once the three characters before it are
    // known to be there.
    if (std::strncmp(p, "ELP", 3) == 0 && (p[3] == '\0' || esSeparador(p[3])))
        p += 3;
    else if (p[0] != '\0' && !esSeparador(p[0]))
        return avisaComandoErroneo();
    // A letter typed after H is refused: "H L" is a wrong command, since the letter is asked for
    // with the list on show.
    if (!soloSeparadores(p)) return avisaComandoErroneo();
    const VistaCronograma& v = vistaCronograma;
    // Each round draws the list afresh, because the format box covers it and the borra at the end
    // of the round wipes it.
    for (;;) {
        v.dibujaCuadro(115, 43, 530, 375);
        escribeTextos(datosAnalizador::LISTA_COMANDOS, datosAnalizador::LINEAS_LISTA_COMANDOS);
        const int tecla = esperaTeclaAyuda();
        if (tecla == TECLA_ESC) break;
        if (const datosAnalizador::FormatoComando* f = formatoDe(tecla)) {
            v.dibujaCuadro(130, 140, 510, 265);
            escribeTextos(&datosAnalizador::TITULO_FORMATO, 1);
            escribeTextos(&datosAnalizador::SALIDA_FORMATO, 1);
            escribeTextos(f->lineas, datosAnalizador::LINEAS_FORMATO);
            // This Esc only closes the format box and goes back to the list; a second one there
            // ends the help.
            while (esperaTeclaAyuda() != TECLA_ESC) {
            }
        }
        v.borra();
    }
    // The diagram that was on show is gone until the next V.
    v.borra();
    return 0;
}

// Entries with a null text are skipped, which lets a format box use fewer than its three lines.
void Analizador::escribeTextos(const TextoEn* textos, int numero) {
    for (int i = 0; i < numero; ++i)
        if (textos[i].texto != nullptr)
            vistaCronograma.escribeMensaje(textos[i].x, textos[i].y, textos[i].texto);
}

// The box is drawn before the first key is read and stays on the screen afterwards, so the caller
// has to redraw whatever it covered.
void Analizador::muestraCuadroHastaEsc(int x1, int y1, int x2, int y2, const TextoEn* textos, int numero) {
    do {
        vistaCronograma.dibujaCuadro(x1, y1, x2, y2);
        escribeTextos(textos, numero);
    } while (entradaTeclado.leeTecla() != TECLA_ESC);
}

// Shows both members as they stand, so a caller that changes them must do so first.
void Analizador::muestraCargado() const {
    vistaCronograma.escribeFichero(nombreCargado_.c_str());
    vistaCronograma.escribeNumCiclos(numMuestras);
}

// For the extension CRO, " ,PRUEBA" and "PRUEBA.CRO" both give "PRUEBA.CRO". The first dot splits
// the name and all the text after it must equal the extension, so "PRUEBA.DSP" and "A.B.CRO" are
// refused.
std::string Analizador::nombreFichero(const char* resto, const char* extension, const char* falta) {
    const char* p = resto;
    while (*p == ' ' || *p == ',')
        ++p;
    if (*p == '\0') {
        avisa(falta);
        return {};
    }
    const char* punto = std::strchr(p, '.');
    std::string nombre(p, punto != nullptr ? static_cast<std::size_t>(punto - p) : std::strlen(p));
    // Names are opened in the working folder: a path is not a name.
    if ((punto != nullptr && std::strcmp(punto + 1, extension) != 0) ||
        nombre.find('/') != std::string::npos) {
        avisa(NOMBRE_ERRONEO);
        return {};
    }
    // Only the extension: the name is missing.
    if (nombre.empty()) {
        avisa(falta);
        return {};
    }
    return nombre + "." + extension;
}

bool Analizador::cargaDiagrama(const std::string& fichero) {
    std::string datos;
    ConjuntoSenales mascara;
    int n = 0;
    // Read into a ring of its own, so that a refused file leaves the loaded diagram as it was.
    static BufferMuestras leidas;
    // The size limit handed to leeFichero: the header plus one sample of NUMERO_OCTETOS bytes for
    // each place in the ring.
    const std::size_t maximo =
        FicheroCronograma::TAMANO_CABECERA +
        static_cast<std::size_t>(ConjuntoSenales::NUMERO_OCTETOS) * BufferMuestras::MAXIMO_MUESTRAS;
    if (!FicheroCronograma::leeFichero(fichero, maximo, datos) ||
        !FicheroCronograma::leeCronograma(datos, mascara, leidas, n)) {
        avisa(NO_SE_PUEDE_ABRIR);
        return false;
    }
    // Both checks have passed, so the members change only from here on. The visible set is
    // replaced as well: a filter chosen earlier does not outlive a load.
    visibles = mascara;
    numMuestras = n;
    muestras.limpia();
    for (int i = 0; i < leidas.cuenta(); ++i)
        muestras.mete(leidas.lee(i));
    // "PRUEBALARGA.CRO" is shown as "PRUEBALA". Without a dot, find gives npos and the first
    // substr keeps the whole name.
    nombreCargado_ = fichero.substr(0, fichero.find('.')).substr(0, LONGITUD_NOMBRE_PANEL);
    muestraCargado();
    return true;
}

// The result of the load can be dropped, since the message is already out and a refused file
// leaves the panel as it was. Nothing is drawn until V.
int Analizador::cargaCronograma(const char* resto) {
    const std::string fichero = nombreFichero(resto, "CRO", FALTA_FICHERO);
    if (!fichero.empty()) cargaDiagrama(fichero);
    return 0;
}

int Analizador::cargaDisparo(const char* resto) {
    const std::string fichero = nombreFichero(resto, "DSP", FALTA_FICHERO);
    if (fichero.empty()) return 0;
    std::string datos;
    if (!FicheroCronograma::leeFichero(fichero, FicheroCronograma::TAMANO_DISPARO, datos)) {
        avisa(NO_SE_PUEDE_ABRIR);
        return 0;
    }
    // A delay out of range has its own message, while a malformed file gets the same one as a file
    // that cannot be read.
    switch (FicheroCronograma::leeDisparo(datos, registrador.disparo, registrador.retardo)) {
    case FicheroCronograma::DISPARO_LEIDO:
        // A pattern now exists; S+D arms it.
        estado.condicionesDisparo() = 1;
        break;
    case FicheroCronograma::DISPARO_FUERA_DE_RANGO:
        avisa(RETARDO_FUERA_DE_RANGO);
        break;
    case FicheroCronograma::DISPARO_MALFORMADO:
        avisa(NO_SE_PUEDE_ABRIR);
        break;
    }
    return 0;
}

int Analizador::cargaFiltro(const char* resto) {
    const std::string fichero = nombreFichero(resto, "FIL", FALTA_FILTRO);
    if (fichero.empty()) return 0;
    std::string datos;
    // The short circuit keeps leeFiltro away from data that was not read.
    if (!FicheroCronograma::leeFichero(fichero, FicheroCronograma::TAMANO_FILTRO, datos) ||
        !FicheroCronograma::leeFiltro(datos, visibles))
        avisa(NO_SE_PUEDE_ABRIR);
    return 0;
}

// Saves the pattern and delay as the recorder holds them now; condicionesDisparo is not consulted,
// so a pattern without conditions can be saved too.
int Analizador::salvaDisparo(const char* resto) {
    const std::string fichero = nombreFichero(resto, "DSP", FALTA_FICHERO);
    if (fichero.empty()) return 0;
    if (!FicheroCronograma::escribeFichero(
            fichero, FicheroCronograma::componeDisparo(registrador.disparo, registrador.retardo)))
        avisa(NO_SE_PUEDE_ABRIR);
    return 0;
}

// What is saved is the set in force, whether it came from F, from LF or from the mask of the
// loaded diagram.
int Analizador::salvaFiltro(const char* resto) {
    const std::string fichero = nombreFichero(resto, "FIL", FALTA_FILTRO);
    if (fichero.empty()) return 0;
    if (!FicheroCronograma::escribeFichero(fichero, FicheroCronograma::componeFiltro(visibles)))
        avisa(NO_SE_PUEDE_ABRIR);
    return 0;
}
