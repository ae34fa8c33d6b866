// The monitor's commands on the machine's state: B clears the console or the paper window, D
// moves the memory windows, E writes bytes into memory, I and O read and write a port through the
// port map, M shows or sets the micro-switches, R sets a register and RESET resets every
// peripheral. Each checks its whole line first: a refused command prints its message and changes
// nothing. Numbers are hexadecimal and never wrap: a long string of digits is refused whole.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "grafico/Pantalla.h"
#include "grafico/Tablero.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Memoria.h"
#include "maquina/Mswitchs.h"
#include "maquina/RegF.h"
#include "maquina/Ventana.h"
#include "monitor/ComandosMemoria.h"
#include "grafico/LecturaArgumentos.h"
#include "monitor/Monitor.h"

using argumentos::cifrasSignificativas;
using argumentos::finToken;
using argumentos::saltaSeparadores;
using argumentos::soloSeparadores;

namespace {

constexpr unsigned MAXIMA_DIRECCION = 0xFFFF;
constexpr unsigned MAXIMO_OCTETO = 0xFF;
// Significant digits of an E address, and of an I or O port or byte.
constexpr int CIFRAS_DIRECCION = 4;
constexpr int CIFRAS_OCTETO = 2;
constexpr int NUMERO_MICROINTERRUPTORES = 8;
// E splits every data token into bytes of this many characters.
constexpr int CARACTERES_POR_OCTETO = 2;
// The memory editor's modes.
constexpr int MEMORIA_VISTA = 0;
constexpr int MEMORIA_EDICION = 1;

void avisa(const char* texto) {
    pantalla.imprime(texto, 0);
}

// A message with one number or character put in by its format.
template <typename T> void avisaCon(const char* formato, T valor) {
    char texto[Pantalla::MAX_CARACTERES + 1];
    std::snprintf(texto, sizeof texto, formato, valor);
    avisa(texto);
}

// "ALT" alone, the word that opens the interactive viewer and editors.
bool esAlt(const char* p) {
    return std::strncmp(p, "ALT", 3) == 0 && soloSeparadores(p + 3);
}

const NombreRegistro* buscaRegistro(const char* inicio, const char* fin) {
    const std::size_t longitud = static_cast<std::size_t>(fin - inicio);
    for (const NombreRegistro& r : registrosMonitor::nombres)
        if (std::strlen(r.nombre) == longitud && std::strncmp(r.nombre, inicio, longitud) == 0) return &r;
    return nullptr;
}

// The value stored in the register and its box repainted.
void fijaRegistro(const NombreRegistro& r, uint16_t valor) {
    switch (r.parte) {
    case ParteRegistro::bajo:
        r.caja->bajo() = static_cast<uint8_t>(valor);
        break;
    case ParteRegistro::alto:
        r.caja->alto() = static_cast<uint8_t>(valor);
        break;
    case ParteRegistro::palabra:
        r.caja->fijaValor(valor);
        break;
    case ParteRegistro::banderas:
        registroF = valor;
        registroF.pinta();
        return;
    }
    r.caja->pinta();
}

} // namespace

int Monitor::borra(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0')
        pantalla.borra();
    else if (*p == 'I' && soloSeparadores(p + 1))
        ventana.borra();
    else
        avisaComandoErroneo();
    return 0;
}

int Monitor::visualizaMemoria(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        avisa(textosMemoria::FALTA_DIRECCION);
        return 0;
    }
    if (esAlt(p)) return editaMemoria(MEMORIA_VISTA);
    unsigned dir = 0;
    if (*p != 'D') {
        // Every character must be a digit: a blank, and so a second number, is refused.
        if (!argumentos::leeHexadecimal(p, dir)) {
            avisa(textosMemoria::NO_HEXADECIMAL);
        } else if (dir > MAXIMA_DIRECCION) {
            avisa(textosMemoria::DIRECCION_FUERA_DE_RANGO);
        } else {
            memoria.fijaBloque1(static_cast<uint16_t>(dir));
            memoria.pinta();
        }
        return 0;
    }
    // D D: the right window. A minus sign closes it, whatever follows the sign.
    p = saltaSeparadores(p + 1);
    if (*p == '-') {
        memoria.quitaSegundoBloque();
    } else if (!argumentos::leeHexadecimal(p, dir)) {
        avisaComandoErroneo();
    } else if (dir > MAXIMA_DIRECCION) {
        avisa(textosMemoria::DIRECCION_FUERA_DE_RANGO);
    } else {
        memoria.fijaSegundoBloque(static_cast<uint16_t>(dir));
    }
    return 0;
}

int Monitor::modificaMemoria(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        avisaComandoErroneo();
        return 0;
    }
    if (esAlt(p)) return editaMemoria(MEMORIA_EDICION);
    // The whole line is checked before the first byte is written.
    if (!argumentos::soloHexadecimalesYSeparadores(p)) {
        avisa(textosMemoria::NUMERO_NO_VALIDO);
        return 0;
    }
    const char* fin = finToken(p);
    if (cifrasSignificativas(p, fin) > CIFRAS_DIRECCION) {
        avisa(textosMemoria::DIRECCION_MAYOR_MEMORIA);
        return 0;
    }
    auto dir = static_cast<uint16_t>(argumentos::valorHexadecimal(p, fin));
    p = saltaSeparadores(fin);
    if (*p == '\0') {
        avisa(textosMemoria::FALTAN_DATOS);
        return 0;
    }
    // Each token gives a byte for every two characters, the last one perhaps of one: "123" is
    // 12h then 03h. The address runs on past FFFFh into 0000h.
    while (*p != '\0') {
        fin = finToken(p);
        while (p < fin) {
            const char* finOcteto = fin - p > CARACTERES_POR_OCTETO ? p + CARACTERES_POR_OCTETO : fin;
            memoria.octeto(dir) = static_cast<uint8_t>(argumentos::valorHexadecimal(p, finOcteto));
            memoria.marcaDireccion(dir);
            ++dir;
            p = finOcteto;
        }
        p = saltaSeparadores(fin);
    }
    memoria.pinta();
    return 0;
}

// I and O read and write the device itself, as the CPU's IN and OUT do but with no bus cycle
// drawn; the port map leaves `codigoError` as it found it.
int Monitor::visualizaPuerto(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        avisaComandoErroneo();
        return 0;
    }
    unsigned puerto = 0;
    if (!argumentos::leeHexadecimal(p, puerto)) {
        avisa(textosMemoria::DIRECCION_NO_HEXADECIMAL);
        return 0;
    }
    if (puerto > MAXIMO_OCTETO) {
        avisa(textosMemoria::DIRECCION_MAYOR_LECTURA);
        return 0;
    }
    const LecturaPuerto lectura = mapaPuertos.lee(static_cast<uint8_t>(puerto));
    if (!lectura.respondido)
        avisa(textosMemoria::DIRECCION_DESCONOCIDA);
    else
        avisaCon(textosMemoria::CONTENIDO, static_cast<unsigned>(lectura.valor));
    return 0;
}

int Monitor::modificaPuerto(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        avisaComandoErroneo();
        return 0;
    }
    if (!argumentos::soloHexadecimalesYSeparadores(p)) {
        avisa(textosMemoria::NUMERO_NO_VALIDO);
        return 0;
    }
    const char* fin = finToken(p);
    if (cifrasSignificativas(p, fin) > CIFRAS_OCTETO) {
        avisa(textosMemoria::DIRECCION_MAYOR_ESCRITURA);
        return 0;
    }
    const auto puerto = static_cast<uint8_t>(argumentos::valorHexadecimal(p, fin));
    p = saltaSeparadores(fin);
    if (*p == '\0') {
        avisa(textosMemoria::FALTA_DATO);
        return 0;
    }
    // Whatever follows the byte is let be.
    fin = finToken(p);
    if (cifrasSignificativas(p, fin) > CIFRAS_OCTETO) {
        avisa(textosMemoria::DATO_MAYOR);
        return 0;
    }
    if (!mapaPuertos.escribe(puerto, static_cast<uint8_t>(argumentos::valorHexadecimal(p, fin))))
        avisa(textosMemoria::DIRECCION_DESCONOCIDA);
    return 0;
}

int Monitor::modificaMicroswitchs(const char* resto) {
    const char* p = saltaSeparadores(resto);
    if (*p == '\0') {
        avisaCon(textosMemoria::VALOR_MICROINTERRUPTORES, static_cast<unsigned>(mswitchs.valor()));
        return 0;
    }
    if (!argumentos::soloCifrasHexadecimales(p)) {
        avisa(textosMemoria::NO_HEXADECIMAL);
        return 0;
    }
    const char* fin = p + std::strlen(p);
    const int cifras = cifrasSignificativas(p, fin);
    if (cifras > CIFRAS_OCTETO) {
        avisa(textosMemoria::NUMERO_MUY_GRANDE);
        return 0;
    }
    const unsigned valor = argumentos::valorHexadecimal(p, fin);
    if (cifras == CIFRAS_OCTETO) {
        mswitchs.fija(static_cast<uint8_t>(valor));
        return 0;
    }
    // One switch, named by the significant digit: "M 05" is switch 5, "M 00" switch 0.
    if (valor >= NUMERO_MICROINTERRUPTORES)
        avisaCon(textosMemoria::NO_EXISTE_MICROINTERRUPTOR, fin[-1]);
    else
        mswitchs.conmuta(static_cast<int>(valor));
    return 0;
}

int Monitor::modificaRegistro(const char* resto) {
    // RESET: "ESET" straight after the letter, and nothing else but separators.
    if (std::strncmp(resto, "ESET", 4) == 0) {
        if (soloSeparadores(resto + 4))
            enganchesMaquina.reiniciaDispositivos();
        else
            avisaComandoErroneo();
        return 0;
    }
    const char* p = saltaSeparadores(resto);
    const char* fin = finToken(p);
    if (esAlt(p)) return editaRegistros();
    const NombreRegistro* registro = buscaRegistro(p, fin);
    if (registro == nullptr) {
        // "ALT" followed by anything, or no name at all, as well as a name R does not know.
        avisa(textosMemoria::REGISTRO_NO_VALIDO);
        return 0;
    }
    p = saltaSeparadores(fin);
    if (*p == '\0') {
        avisa(textosMemoria::FALTA_DATO);
        return 0;
    }
    unsigned valor = 0;
    if (!argumentos::leeHexadecimal(p, valor)) {
        avisa(textosMemoria::NO_HEXADECIMAL);
        return 0;
    }
    const bool mitad = registro->parte == ParteRegistro::alto || registro->parte == ParteRegistro::bajo;
    if (valor > (mitad ? MAXIMO_OCTETO : MAXIMA_DIRECCION)) {
        avisa(textosMemoria::NUMERO_DEMASIADO_GRANDE);
        return 0;
    }
    fijaRegistro(*registro, static_cast<uint16_t>(valor));
    return 0;
}
