#include "maquina/TextoOperando.h"

#include <cstring>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "grafico/Utilidades.h"
#include "maquina/Alu.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"

namespace {

// Appends `s` to the text in a buffer of `capacidad` bytes, as much as fits, and terminates it.
// A buffer found without a terminator is cut to its last byte first.
void anade(char* texto, std::size_t capacidad, const char* s) {
    if (texto == nullptr || capacidad == 0) return;
    std::size_t n = ::strnlen(texto, capacidad);
    if (n == capacidad) n = capacidad - 1;
    while (*s != '\0' && n + 1 < capacidad)
        texto[n++] = *s++;
    texto[n] = '\0';
}

// The separator before an operand by its position.
const char* separador(unsigned posicion) {
    switch (posicion) {
    case TextoOperando::UNICO:
    case TextoOperando::PRIMERO:
        return " ";
    case TextoOperando::SEGUNDO:
        return ",";
    default:
        return "";
    }
}

bool completa(unsigned posicion) {
    return posicion == TextoOperando::UNICO || posicion == TextoOperando::SEGUNDO;
}

char mayuscula(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal texts, A to Z compared without regard to case; every other byte as it is.
bool igualesSinMayusculas(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (mayuscula(*a) != mayuscula(*b)) return false;
    return *a == *b;
}

} // namespace

void TextoOperando::formaHex(uint32_t valor, char (&destino)[LONGITUD_HEX]) {
    char digitos[LONGITUD_HEX];
    escribeHex(valor, digitos);
    destino[0] = '\0';
    if (valor < 16) anade(destino, LONGITUD_HEX, "0");
    anade(destino, LONGITUD_HEX, digitos);
    anade(destino, LONGITUD_HEX, "H");
}

bool TextoOperando::fasePuerto(const char* fase) {
    if (fase == nullptr) return false;
    return igualesSinMayusculas(fase, FASE_LECTURA_PUERTO) ||
           igualesSinMayusculas(fase, FASE_ESCRITURA_PUERTO);
}

TextoOperando::Valores TextoOperando::valoresActuales() {
    const uint16_t ip = registroIP.valor();
    return {registroID.valor(), alu.valorOp2(),      registroRI.valor(),
            memoria.octeto(ip), memoria.palabra(ip), fasePuerto(estado.fase())};
}

void TextoOperando::operando(uint32_t codigo, const Valores& v, char (&destino)[LONGITUD_HEX]) {
    destino[0] = '\0';
    for (const NombreOperando& r : registros)
        if (r.codigo == codigo) {
            anade(destino, LONGITUD_HEX, r.nombre);
            return;
        }
    switch (codigo) {
    case OPD_ID_BAJO:
        formaHex(v.id & 0xFFu, destino);
        break;
    case OPD_ID_ALTO:
        formaHex(v.id >> 8, destino);
        break;
    case OPD_ID:
        formaHex(v.id, destino);
        break;
    case OPD_OP2:
        formaHex(v.op2, destino);
        break;
    case OPD_OP2_BAJO:
        formaHex(v.op2 & 0xFFu, destino);
        break;
    case OPD_TEXTO_BX:
        anade(destino, LONGITUD_HEX, "[BX]");
        break;
    case OPD_TEXTO_RI:
        formaHex(v.puerto ? (v.ri & 0xFFu) : v.ri, destino);
        break;
    case OPD_TEXTO_PALABRA:
        formaHex(v.palabraIP, destino);
        break;
    case OPD_TEXTO_OCTETO:
        formaHex(v.octetoIP, destino);
        break;
    default:
        break;
    }
}

bool TextoOperando::anadeOperando(char* texto, std::size_t capacidad, uint32_t codigo, unsigned posicion,
                                  const Valores& valores) {
    char o[LONGITUD_HEX];
    operando(codigo, valores, o);
    anade(texto, capacidad, separador(posicion));
    anade(texto, capacidad, o);
    return completa(posicion);
}

bool TextoOperando::anadeOperando(char* texto, std::size_t capacidad, uint32_t codigo, unsigned posicion) {
    return anadeOperando(texto, capacidad, codigo, posicion, valoresActuales());
}

bool TextoOperando::anadeDestino(char* texto, std::size_t capacidad, uint32_t destino, unsigned posicion,
                                 bool palabra, bool alto) {
    anade(texto, capacidad, separador(posicion));
    for (const NombreDestino& d : destinos)
        if (d.codigo == destino) {
            anade(texto, capacidad, palabra ? d.palabra : (alto ? d.alto : d.bajo));
            break;
        }
    return completa(posicion);
}

bool TextoOperando::anadeDestino(char* texto, std::size_t capacidad, uint32_t destino, unsigned posicion) {
    return anadeDestino(texto, capacidad, destino, posicion, estado.operandoPalabra() == 1,
                        estado.byteAlto() == 1);
}
