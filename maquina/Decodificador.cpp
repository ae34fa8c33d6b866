#include "maquina/Decodificador.h"

#include <cstring>

#include "grafico/EstadoSimulacion.h"

namespace {

constexpr Mnemonico desconocido{Decodificador::DESCONOCIDO, false, true};

// The ModRM forms the machine has: mod 00 with r/m 110 (a direct address) or 111 ([BX]), and
// mod 11 (a register).
constexpr bool formaMemoria(uint8_t modrm) {
    return (modrm & 0xC7) == 0x06 || (modrm & 0xC7) == 0x07;
}
constexpr bool formaRegistro(uint8_t modrm) {
    return (modrm & 0xC0) == 0xC0;
}

// The row of a second-decode table through its index: `codigo` even, `reg` 0 to 7.
Mnemonico busca(std::span<const Decodificador::FilaSegunda> tabla, const std::array<int8_t, 128 * 8>& indice,
                uint8_t codigo, int reg) {
    const int8_t i = indice[static_cast<std::size_t>((codigo >> 1) * 8 + reg)];
    if (i < 0) return desconocido;
    return {tabla[static_cast<std::size_t>(i)].texto, true, false};
}

// Equal texts; the loop ends at the first difference, so `texto` may be of any length. Over a
// constant of known size it unrolls into a few byte compares.
template <std::size_t N> constexpr bool igualA(const char* texto, const char (&constante)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texto[i] != constante[i]) return false;
        if (constante[i] == '\0') return true;
    }
    return false;
}

} // namespace

Mnemonico Decodificador::primeraDecodificacion(uint8_t codigo) {
    const int8_t i = filaPrimeraDe[codigo];
    if (i < 0) return desconocido;
    const FilaPrimera& f = primeraTabla[static_cast<std::size_t>(i)];
    return {f.texto, true, f.completo};
}

Mnemonico Decodificador::segundaDecodificacion(uint8_t codigoOperacion, uint8_t modrm) {
    const uint8_t o = codigoOperacion & 0xFE;
    const int reg = (modrm >> 3) & 7;
    if (formaMemoria(modrm)) return busca(formasMemoria, filaMemoriaDe, o, reg);
    if (formaRegistro(modrm)) return busca(formasRegistro, filaRegistroDe, o, reg);
    return desconocido;
}

int Decodificador::decodificaMnemonico(bool segundo, uint8_t codigoOperacion, uint8_t ir, char* mnemonico,
                                       int& mnemonicoCambiado) {
    const Mnemonico m = decodifica(segundo, codigoOperacion, ir);
    if (m.reconocido || estado.instruccionCompleta() == 1) fijaTextoTabla(m.texto);
    // Zero-padded like strncpy, in two moves of fixed size: the table's padded text, then zeros.
    static_assert(LONGITUD_TEXTO < LONGITUD_MNEMONICO);
    std::memcpy(mnemonico, m.texto, LONGITUD_TEXTO);
    std::memset(mnemonico + LONGITUD_TEXTO, 0, LONGITUD_MNEMONICO - LONGITUD_TEXTO);
    if (m.completo) mnemonicoCambiado = 1;
    return m.reconocido ? 0 : 1;
}

Decodificador& Decodificador::operator=(const PlantillaDecodificador& p) {
    char mostrado[Etiqueta::CAPACIDAD + 1];
    std::memcpy(mostrado, texto(), sizeof mostrado); // takes a pending text first
    mostrado[Etiqueta::CAPACIDAD] = '\0';
    CajaConEtiqueta::operator=(p.caja);
    cajaTexto_ = p.texto;
    cajaTexto_.etiqueta().fijaTexto(mostrado);
    return *this;
}

void Decodificador::colocaEnPantalla(int pantalla) {
    if (pantalla == PANTALLA_CPU || pantalla == PANTALLA_PERIFERICOS)
        *this = plantillasDecodificador[pantalla];
}

void colocaDecodificador(int n) {
    decodificador.colocaEnPantalla(n);
}

void Decodificador::fijaTexto(const char* texto) {
    // The "????" the processor writes between two instructions is the decoder's own constant:
    // kept as a pointer like the tables' texts.
    if (texto != nullptr && igualA(texto, DESCONOCIDO)) {
        fijaTextoTabla(DESCONOCIDO);
        return;
    }
    textoPendiente_ = nullptr;
    cajaTexto_.etiqueta().fijaTexto(texto != nullptr ? texto : "");
    pinta();
}

void Decodificador::fijaTextoTabla(const char* texto) {
    // The tables' texts live as long as the program: the box keeps the pointer and copies the
    // text only when it is painted or read, so a fast run, which paints nothing, never copies.
    textoPendiente_ = texto;
    pinta();
}

void Decodificador::tomaTextoPendiente() const {
    if (textoPendiente_ == nullptr) return;
    cajaTexto_.etiqueta().fijaTexto(textoPendiente_);
    textoPendiente_ = nullptr;
}

void Decodificador::pinta() {
    if (estado.modoActual() >= NIVEL_NINGUNO || estado.modoCronogramas() != 0) return;
    tomaTextoPendiente();
    CajaConEtiqueta::pinta();
    cajaTexto_.pinta();
}
