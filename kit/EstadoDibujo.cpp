// The kit's drawing state.
#include "kit/EstadoDibujo.h"

#include <algorithm>

#include "kit/Kit.h"

namespace bgi {

// Keeps the one shared drawing state; its setters bring values into range before storing them, so
// the getters need no checks.
constinit EstadoDibujo estadoDibujo;

void EstadoDibujo::porDefecto() {
    *this = EstadoDibujo();
}

void EstadoDibujo::fijaColor(int color) {
    // Wraps to the low four bits: 17 becomes 1.
    color_ = static_cast<uint8_t>(color & 15);
}

void EstadoDibujo::fijaRelleno(int trama, int color) {
    if (trama < 0 || trama >= static_cast<int>(TRAMAS_BGI.size())) return;
    trama_ = trama;
    colorRelleno_ = static_cast<uint8_t>(color & 15);
}

void EstadoDibujo::fijaLinea(int estilo, unsigned, int) {
    discontinua_ = estilo == DASHED_LINE;
}

void EstadoDibujo::fijaTexto(int fuente, int direccion, int tamano) {
    fuente_ = std::clamp(fuente, 0, 10);
    tamano_ = std::clamp(tamano, 0, 10);
    vertical_ = direccion == VERT_DIR;
    // Derived from the clamped values, so celda() agrees with fuente() and tamano().
    celda_ = celdaTexto(fuente_, tamano_);
}

} // namespace bgi
