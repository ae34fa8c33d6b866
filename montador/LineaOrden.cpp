/*
 * Holds one line of file names in lineaOrden and hands it out field by field. uneArgumentos or
 * leeLineaConsola fills the buffer, analizaLinea checks it and squeezes out the blanks in place,
 * and leeCampo then takes fields from posicionLinea onwards. leeCampo skips no blanks itself, so
 * the check has to come first.
 */
#include "montador/LineaOrden.h"

namespace vorlen {

namespace {

constexpr int ESTADO_INICIO = 0;
constexpr int ESTADO_EN_NOMBRE = 1;
constexpr int ESTADO_BLANCO_TRAS_NOMBRE = 4;

constexpr int CLASE_COMA = 0;
constexpr int CLASE_PUNTO_Y_COMA = 1;
constexpr int CLASE_OTRO = 2;

int claseDe(char c) {
    if (c == ',') return CLASE_COMA;
    if (c == ';') return CLASE_PUNTO_Y_COMA;
    return CLASE_OTRO;
}

} // namespace

void LineaOrden::uneArgumentos(int argc, const char* const argv[]) {
    int escritos = 0;
    for (int i = 1; i < argc && escritos < LONGITUD_MAXIMA; ++i) {
        for (const char* p = argv[i]; *p != '\0' && escritos < LONGITUD_MAXIMA; ++p)
            lineaOrden[escritos++] = *p;
        if (escritos < LONGITUD_MAXIMA) lineaOrden[escritos++] = ' ';
    }
    lineaOrden[escritos] = '\0';
    posicionLinea = 0;
}

int LineaOrden::analizaLinea() {
    int estado = ESTADO_INICIO;
    int resultado = 1;
    int escritura = 0;
    for (int lectura = 0; lineaOrden[lectura] != '\0'; ++lectura) {
        const char c = lineaOrden[lectura];
        if (c == ' ' || c == '\t') {
            if (estado == ESTADO_EN_NOMBRE) estado = ESTADO_BLANCO_TRAS_NOMBRE;
            continue;
        }
        // "a,b" answers 3: 1 to begin with, 1 for the a, 1 for the comma and 0 for the b. "a b"
        // reaches the b in state 4 and is refused.
        const EntradaEstado& entrada = tablaEstados[estado][claseDe(c)];
        if (entrada.accion == ACCION_INVALIDA) {
            lineaOrden[0] = '\0';
            posicionLinea = 0;
            return 0;
        }
        // escritura never passes lectura, so only characters already read are overwritten.
        lineaOrden[escritura++] = c;
        resultado += entrada.incremento;
        estado = entrada.siguiente;
    }
    lineaOrden[escritura] = '\0';
    posicionLinea = 0;
    return resultado;
}

int LineaOrden::leeCampo(char* destino) {
    destino[0] = '\0';
    const char c = lineaOrden[posicionLinea];
    if (c == '\0') return CAMPO_NINGUNO;
    if (c == ',') {
        ++posicionLinea;
        return CAMPO_VACIO;
    }
    // The ';' is not consumed, unlike a comma, so further calls answer CAMPO_VACIO again.
    if (c == ';') return CAMPO_VACIO;

    int copiados = 0;
    while (lineaOrden[posicionLinea] != '\0' && lineaOrden[posicionLinea] != ',' &&
           lineaOrden[posicionLinea] != ';') {
        // Characters beyond the limit are dropped but still passed over, so the next field starts
        // after the comma.
        if (copiados < LONGITUD_CAMPO) destino[copiados++] = lineaOrden[posicionLinea];
        ++posicionLinea;
    }
    destino[copiados] = '\0';
    if (lineaOrden[posicionLinea] == ',') ++posicionLinea;
    return CAMPO_NOMBRE;
}

bool LineaOrden::leeLineaConsola(std::FILE* entrada) {
    posicionLinea = 0;
    int guardados = 0;
    bool leidoAlguno = false;
    bool crGuardadoAlFinal = false; // the last character read was a CR that was kept
    for (;;) {
        const int c = std::getc(entrada);
        if (c == EOF) break;
        leidoAlguno = true;
        if (c == '\n') {
            // A terminal or file that ends its lines with CR LF keeps the CR out of the names.
            if (crGuardadoAlFinal) --guardados;
            break;
        }
        crGuardadoAlFinal = false;
        // An overlong line is still read to its end, so its tail is not taken for the next line. A
        // CR dropped here leaves the flag false, and guardados is not reduced for it.
        if (guardados < LONGITUD_MAXIMA) {
            lineaOrden[guardados++] = static_cast<char>(c);
            crGuardadoAlFinal = (c == '\r');
        }
    }
    lineaOrden[guardados] = '\0';
    return leidoAlguno;
}

} // namespace vorlen
