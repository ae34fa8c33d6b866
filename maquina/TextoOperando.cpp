#include "maquina/TextoOperando.h"

#include <bit>
#include <cstring>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "grafico/Utilidades.h"
#include "maquina/Alu.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"

namespace {

// The length of the text at `texto`, at most `ultimo`: eight bytes at a time while they fit (a
// zero byte shows in the usual borrow test; the lowest one flagged is the first), then byte by
// byte.
std::size_t longitudHasta(const char* texto, std::size_t ultimo) {
    constexpr uint64_t UNOS = 0x0101010101010101u;
    constexpr uint64_t ALTOS = 0x8080808080808080u;
    std::size_t n = 0;
    for (; n + sizeof(uint64_t) <= ultimo; n += sizeof(uint64_t)) {
        uint64_t w;
        std::memcpy(&w, texto + n, sizeof w);
        const uint64_t ceros = (w - UNOS) & ~w & ALTOS;
        if (ceros == 0) continue;
        if constexpr (std::endian::native == std::endian::little)
            return n + static_cast<std::size_t>(std::countr_zero(ceros)) / 8;
        else
            return n + static_cast<std::size_t>(std::countl_zero(ceros)) / 8;
    }
    while (n < ultimo && texto[n] != '\0')
        ++n;
    return n;
}

// A text being appended to, in a buffer of `capacidad` bytes: its length is measured once and
// every append goes on from there, as much as fits, always terminated. A buffer found without a
// terminator is cut to its last byte first. The position is kept in a local by each append, as
// the byte stores could otherwise alias it.
class Anexo {
  public:
    Anexo(char* texto, std::size_t capacidad)
        : texto_(texto), ultimo_(texto == nullptr || capacidad == 0 ? 0 : capacidad - 1) {
        n_ = texto == nullptr ? 0 : longitudHasta(texto, ultimo_);
    }
    void anade(char c) {
        if (c == '\0' || n_ >= ultimo_) return;
        texto_[n_++] = c;
        texto_[n_] = '\0';
    }
    void anade(const char* s) {
        if (texto_ == nullptr) return;
        char* const t = texto_;
        const std::size_t ultimo = ultimo_;
        std::size_t n = n_;
        while (n < ultimo && *s != '\0')
            t[n++] = *s++;
        t[n] = '\0';
        n_ = n;
    }

  private:
    char* texto_;
    std::size_t ultimo_; // the terminator's last place
    std::size_t n_;
};

// The separator before an operand by its position, or 0 for none.
char separador(unsigned posicion) {
    switch (posicion) {
    case TextoOperando::UNICO:
    case TextoOperando::PRIMERO:
        return ' ';
    case TextoOperando::SEGUNDO:
        return ',';
    default:
        return '\0';
    }
}

bool completa(unsigned posicion) {
    return posicion == TextoOperando::UNICO || posicion == TextoOperando::SEGUNDO;
}

// Appends the separator of the position and an operand's text; answers whether the list is
// complete.
bool anadeConSeparador(char* texto, std::size_t capacidad, unsigned posicion, const char* operando) {
    Anexo a(texto, capacidad);
    a.anade(separador(posicion));
    a.anade(operando);
    return completa(posicion);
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
    Anexo a(destino, LONGITUD_HEX);
    if (valor < 16) a.anade("0");
    a.anade(digitos);
    a.anade("H");
}

bool TextoOperando::fasePuerto(const char* fase) {
    if (fase == nullptr) return false;
    // The interpreter sets the phase from these very constants.
    if (fase == FASE_LECTURA_PUERTO || fase == FASE_ESCRITURA_PUERTO) return true;
    return igualesSinMayusculas(fase, FASE_LECTURA_PUERTO) ||
           igualesSinMayusculas(fase, FASE_ESCRITURA_PUERTO);
}

TextoOperando::Valores TextoOperando::valoresActuales() {
    const uint16_t ip = registroIP.valor();
    return {registroID.valor(), alu.valorOp2(),      registroRI.valor(),
            memoria.octeto(ip), memoria.palabra(ip), fasePuerto(estado.origenFase())};
}

const char* TextoOperando::nombreFijo(uint32_t codigo) {
    if (codigo < CODIGOS_INDEXADOS) {
        const int8_t i = registroDe[codigo];
        if (i >= 0) return registros[static_cast<std::size_t>(i)].nombre;
    }
    return codigo == OPD_TEXTO_BX ? "[BX]" : nullptr;
}

void TextoOperando::operando(uint32_t codigo, const Valores& v, char (&destino)[LONGITUD_HEX]) {
    destino[0] = '\0';
    if (const char* nombre = nombreFijo(codigo)) {
        Anexo(destino, LONGITUD_HEX).anade(nombre);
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
    return anadeConSeparador(texto, capacidad, posicion, o);
}

bool TextoOperando::anadeOperando(char* texto, std::size_t capacidad, uint32_t codigo, unsigned posicion) {
    // A register's name or [BX] reads nothing from the machine: most operands need no values.
    if (const char* nombre = nombreFijo(codigo)) return anadeConSeparador(texto, capacidad, posicion, nombre);
    return anadeOperando(texto, capacidad, codigo, posicion, valoresActuales());
}

bool TextoOperando::anadeDestino(char* texto, std::size_t capacidad, uint32_t destino, unsigned posicion,
                                 bool palabra, bool alto) {
    Anexo a(texto, capacidad);
    a.anade(separador(posicion));
    for (const NombreDestino& d : destinos)
        if (d.codigo == destino) {
            a.anade(palabra ? d.palabra : (alto ? d.alto : d.bajo));
            break;
        }
    return completa(posicion);
}

bool TextoOperando::anadeDestino(char* texto, std::size_t capacidad, uint32_t destino, unsigned posicion) {
    return anadeDestino(texto, capacidad, destino, posicion, estado.operandoPalabra() == 1,
                        estado.byteAlto() == 1);
}
