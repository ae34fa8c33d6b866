#include "grafico/BusFlecha.h"

#include "grafico/CaminoTrazo.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Graficos.h"

namespace {

constexpr int SOLIDA = 1;

// The most crossings whose colours an idle paint remembers; the machine's arrows have 2 at most.
constexpr int32_t MAXIMO_CRUCES = 8;

// Three solid lines from p to q, at perpendicular offsets +1, 0 and -1: the outer ones in
// `exterior`, the middle one in `centro`.
void trazoTriple(int32_t px, int32_t py, int32_t qx, int32_t qy, int32_t d, int exterior, int centro) {
    for (int o = 1; o >= -1; --o) {
        const int color = o == 0 ? centro : exterior;
        if (esHorizontal(d))
            linea.encola(px, py + o, qx, qy + o, color, 0);
        else
            linea.encola(px + o, py, qx + o, qy, color, 0);
    }
}

} // namespace

bool BusFlecha::puedePintar() const {
    if (presente_ == 0 || visible_ == 0 || estado.modoCronogramas() != 0) return false;
    const int nivel = estado.modoActual();
    return nivel == NIVEL_COMPLETO || (nivel <= NIVEL_LINEAS && estado.animaBuses() != 0);
}

void BusFlecha::dibujaPunta(PuntoCamino e, int32_t d, int32_t s, int color) {
    const PuntoCamino a = desplaza(e, d, s), b = desplaza(e, d, 0, s), c = desplaza(e, d, 0, -s);
    const int xy[6] = {a.x, a.y, b.x, b.y, c.x, c.y};
    poligono.encola(color, SOLIDA, color, 3, xy);
}

void BusFlecha::repinta() {
    if (puedePintar() && camino_ != nullptr && camino_->puntos != nullptr && camino_->nPuntos >= 2) {
        // Clear the larger lit arrowhead: nine black lines from the tip's base 3 pixels along d.
        const PuntoCamino e = camino_->puntos[camino_->nPuntos - 1];
        const int32_t d = camino_->puntos[camino_->nPuntos - 2].sentido;
        for (int32_t o = -4; o <= 4; ++o) {
            const PuntoCamino p = desplaza(e, d, 0, o), q = desplaza(e, d, 3, o);
            linea.encola(p.x, p.y, q.x, q.y, NEGRO, 0);
        }
    }
    dibuja();
}

void BusFlecha::dibuja() {
    activada_ = 0;
    if (!puedePintar() || camino_ == nullptr || camino_->puntos == nullptr || camino_->nPuntos < 2) return;
    const CaminoFlecha& c = *camino_;
    int32_t nCruces = c.cruces != nullptr && c.nCruces > 0 ? c.nCruces : 0;
    if (nCruces > MAXIMO_CRUCES) nCruces = MAXIMO_CRUCES;

    // The colour of the bus at each crossing, before the line is drawn over it.
    int colores[MAXIMO_CRUCES] = {};
    for (int32_t k = 0; k < nCruces; ++k)
        colores[k] = leePixel(c.cruces[k].x, c.cruces[k].y);

    for (int32_t i = 0; i + 1 < c.nPuntos; ++i) {
        const PuntoCamino p = c.puntos[i], q = c.puntos[i + 1];
        trazoTriple(p.x, p.y, q.x, q.y, p.sentido, NEGRO, MARRON);
    }
    dibujaPunta(c.puntos[c.nPuntos - 1], c.puntos[c.nPuntos - 2].sentido, 2, MARRON);

    // The buses crossed: their inside and their outline put back over the line.
    for (int32_t k = 0; k < nCruces; ++k) {
        const PuntoCamino x = c.cruces[k];
        const int color = colores[k];
        if (esHorizontal(x.sentido)) {
            for (int o = 1; o >= -1; --o)
                linea.encola(x.x - 3, x.y + o, x.x + 3, x.y + o, color, 0);
            linea.encola(x.x - 4, x.y - 1, x.x - 4, x.y + 1, ROJO, 0);
            linea.encola(x.x + 4, x.y - 1, x.x + 4, x.y + 1, ROJO, 0);
        } else {
            for (int o = 1; o >= -1; --o)
                linea.encola(x.x + o, x.y - 4, x.x + o, x.y + 4, color, 0);
            linea.encola(x.x - 1, x.y - 5, x.x + 1, x.y - 5, ROJO, 0);
            linea.encola(x.x - 1, x.y + 5, x.x + 1, x.y + 5, ROJO, 0);
        }
    }
}

void BusFlecha::ilumina() {
    if (!puedePintar() || camino_ == nullptr) return;
    const int animacion = estado.animacionEnCurso();
    estado.animacionEnCurso() = 1;

    CaminoTrazo trazo(*camino_);
    CaminoTrazo::Paso p{};
    while (trazo.siguiente(p)) {
        const int32_t d = p.desde.sentido;
        switch (p.tipo) {
        case CaminoTrazo::CRUCE:
        case CaminoTrazo::RESTO:
            trazoTriple(p.desde.x, p.desde.y, p.hastaX, p.hastaY, d, ROJO_CLARO, ROJO_CLARO);
            break;
        case CaminoTrazo::TRAZO:
            trazoTriple(p.desde.x, p.desde.y, p.hastaX, p.hastaY, d, ROJO_CLARO, ROJO_CLARO);
            espera.encola();
            if (estado.modoActual() == NIVEL_NINGUNO) {
                // A stop request: the line stays partly lit.
                activada_ = 0;
                estado.animacionEnCurso() = animacion;
                return;
            }
            break;
        case CaminoTrazo::PUNTA:
            dibujaPunta(p.desde, d, 3, ROJO_CLARO);
            break;
        }
    }
    estado.animacionEnCurso() = animacion;
}
