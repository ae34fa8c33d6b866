#include "cronogramas/Analizador.h"

#include <cstring>

#include "cronogramas/FicheroCronograma.h"
#include "cronogramas/Registrador.h"
#include "cronogramas/VistaCronograma.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"

Analizador analizador;

namespace {

constexpr int LONGITUD_NOMBRE_PANEL = 8;

void avisa(const char* mensaje) {
    pantalla.imprime(mensaje, 0);
}

} // namespace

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
}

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
    const std::size_t maximo =
        FicheroCronograma::TAMANO_CABECERA +
        static_cast<std::size_t>(ConjuntoSenales::NUMERO_OCTETOS) * BufferMuestras::MAXIMO_MUESTRAS;
    if (!FicheroCronograma::leeFichero(fichero, maximo, datos) ||
        !FicheroCronograma::leeCronograma(datos, mascara, leidas, n)) {
        avisa(NO_SE_PUEDE_ABRIR);
        return false;
    }
    visibles = mascara;
    numMuestras = n;
    muestras.limpia();
    for (int i = 0; i < leidas.cuenta(); ++i)
        muestras.mete(leidas.lee(i));
    const std::string base = fichero.substr(0, fichero.find('.')).substr(0, LONGITUD_NOMBRE_PANEL);
    vistaCronograma.escribeFichero(base.c_str());
    vistaCronograma.escribeNumCiclos(numMuestras);
    return true;
}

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
    if (!FicheroCronograma::leeFichero(fichero, FicheroCronograma::TAMANO_FILTRO, datos) ||
        !FicheroCronograma::leeFiltro(datos, visibles))
        avisa(NO_SE_PUEDE_ABRIR);
    return 0;
}

int Analizador::salvaDisparo(const char* resto) {
    const std::string fichero = nombreFichero(resto, "DSP", FALTA_FICHERO);
    if (fichero.empty()) return 0;
    if (!FicheroCronograma::escribeFichero(
            fichero, FicheroCronograma::componeDisparo(registrador.disparo, registrador.retardo)))
        avisa(NO_SE_PUEDE_ABRIR);
    return 0;
}

int Analizador::salvaFiltro(const char* resto) {
    const std::string fichero = nombreFichero(resto, "FIL", FALTA_FILTRO);
    if (fichero.empty()) return 0;
    if (!FicheroCronograma::escribeFichero(fichero, FicheroCronograma::componeFiltro(visibles)))
        avisa(NO_SE_PUEDE_ABRIR);
    return 0;
}
