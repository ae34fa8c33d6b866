/*
 * Turns a bus path into fill shapes, one per call, with the fill position f_ carried over between
 * calls. siguiente passes through the phases INICIO, TRAMOS, FINAL and HECHO in that order,
 * falling through when a phase has no shape to give. Every shape leaves through one lambda that
 * moves f_ with posicionTras, so shape and position stay in step.
 */
#include "grafico/CaminoRelleno.h"

CaminoRelleno::CaminoRelleno(const CaminoBus& camino, int32_t inverso)
    : recorrido_(camino, inverso == 1), fase_(INICIO), i_(1), k_(0), margen_(5), f_{},
      avancePendiente_(false), enPunto_(false), puntaFinal_(false) {
    if (!recorrido_.utilizable()) {
        fase_ = HECHO;
        return;
    }
    // With two points the first segment is also the last, so the wider margin applies from the
    // start.
    margen_ = recorrido_.nPuntos() == 2 ? 16 : 5;
    f_ = recorrido_.punto(0);
}

int32_t CaminoRelleno::margenHasta(int32_t modo, int32_t d) {
    switch (modo) {
    case HASTA_PUNTA:
        return 16;
    case HASTA_SALTO:
    case HASTA_ESQUINA:
        return semianchoCruzado(d);
    default:
        return 0;
    }
}

PuntoCamino CaminoRelleno::posicionTras(const Paso& paso) {
    const PuntoCamino& f = paso.desde;
    switch (paso.tipo) {
    case PUNTA:
        return desplaza(f, f.sentido, 16);
    case AVANCE:
        return desplaza(f, f.sentido, 2);
    case HASTA: {
        const PuntoCamino t{paso.hastaX, paso.hastaY, f.sentido};
        // Only a jump goes on from beyond its target; the other modes go on from the target
        // itself, even where the band stopped short of it.
        return paso.modo == HASTA_SALTO ? desplaza(t, f.sentido, semianchoCruzado(f.sentido)) : t;
    }
    case ESQUINA:
        return desplaza(f, paso.sentido2, 4);
    }
    return f;
}

bool CaminoRelleno::siguiente(Paso& paso) {
    const int32_t n = recorrido_.nPuntos();
    const auto entrega = [&](Tipo tipo, int32_t d, PuntoCamino hasta, int32_t modo, int32_t sentido2) {
        paso = {tipo, {f_.x, f_.y, d}, hasta.x, hasta.y, modo, sentido2};
        f_ = posicionTras(paso);
        return true;
    };
    switch (fase_) {
    case INICIO:
        fase_ = TRAMOS;
        if (puntaAlInicio(recorrido_.extremos()))
            return entrega(PUNTA, recorrido_.punto(0).sentido, {}, 0, 0);
        [[fallthrough]];
    case TRAMOS:
        while (i_ <= n - 1) {
            const int32_t d = recorrido_.punto(i_ - 1).sentido;
            const PuntoCamino destino = recorrido_.punto(i_);
            if (enPunto_) {
                // At point i_ (an interior point): the turn, if there is one, then on to i_ + 1.
                enPunto_ = false;
                const int32_t d2 = destino.sentido;
                ++i_;
                if (sonPerpendiculares(d, d2)) return entrega(ESQUINA, d, {}, 0, d2);
                continue;
            }
            // The slab after a jump is given without measuring the distance left or looking at the
            // next junction.
            if (avancePendiente_) {
                avancePendiente_ = false;
                return entrega(AVANCE, d, {}, 0, 0);
            }
            // With margen_ 5, a distance of 8 still gives a slab; the 6 left over go to the
            // closing band.
            if (distanciaAlLargo(f_, destino, d) > 2 + margen_) {
                const int32_t nUniones = recorrido_.nUniones();
                // k_ never goes back: a saved junction on a later segment holds it until the fill
                // gets there.
                while (k_ < nUniones && recorrido_.unionBus(k_).salva == 0)
                    ++k_;
                if (k_ < nUniones) {
                    const UnionBus& u = recorrido_.unionBus(k_);
                    const PuntoCamino j{u.x, u.y, d};
                    const int32_t alcance = esVertical(d) ? 7 + margen_ : 12;
                    if (mismaLinea(f_, j, d) && distanciaAlLargo(f_, j, d) < alcance) {
                        ++k_;
                        avancePendiente_ = true;
                        return entrega(HASTA, d, j, HASTA_SALTO, 0);
                    }
                }
                return entrega(AVANCE, d, {}, 0, 0);
            }
            // Point n - 2 opens the last segment, so the margin grows before the fill enters it.
            if (i_ == n - 2) margen_ = 16;
            if (i_ < n - 1) {
                enPunto_ = true;
                return entrega(HASTA, d, destino, HASTA_ESQUINA, 0);
            }
            break;
        }
        fase_ = FINAL;
        [[fallthrough]];
    case FINAL: {
        const int32_t d = recorrido_.punto(n - 2).sentido;
        // Second pass through this phase: HASTA_PUNTA left f_ on the last point, and the arrowhead
        // runs back from there over the 16 pixels left open.
        if (puntaFinal_) {
            fase_ = HECHO;
            return entrega(PUNTA, sentidoOpuesto(d), {}, 0, 0);
        }
        if (puntaAlFinal(recorrido_.extremos())) {
            puntaFinal_ = true;
            return entrega(HASTA, d, recorrido_.punto(n - 1), HASTA_PUNTA, 0);
        }
        fase_ = HECHO;
        return entrega(HASTA, d, recorrido_.punto(n - 1), HASTA_EXACTO, 0);
    }
    case HECHO:
        break;
    }
    return false;
}
