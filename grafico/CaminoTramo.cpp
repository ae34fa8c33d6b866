/*
 * Walks a marker along a stretch of a bus in steps of AVANCE pixels, one step per call, with its
 * position kept in m_. The constructor checks the stretch before it reads a point, and a stretch
 * that fails stays empty.
 */
#include "grafico/CaminoTramo.h"

CaminoTramo::CaminoTramo(const CaminoBus& camino, int32_t primero, int32_t ultimo, int32_t inverso,
                         int32_t union0)
    : recorrido_(camino, inverso == 1), valido_(encaja(camino, primero, ultimo, union0)), ultimo_(ultimo),
      i_(primero), k_(union0), m_{}, unico_(false), marcaPendiente_(false) {
    if (!valido_) return;
    m_ = recorrido_.punto(primero);
    unico_ = primero == ultimo;
    if (unico_) m_.sentido = recorrido_.punto(primero - 1).sentido;
}

bool CaminoTramo::siguiente(Paso& paso) {
    if (!valido_) return false;
    if (unico_) {
        unico_ = false;
        valido_ = false;
        paso = {PUNTO_UNICO, m_, 0, 0};
        return true;
    }
    if (marcaPendiente_) {
        marcaPendiente_ = false;
        m_ = desplaza(m_, m_.sentido, AVANCE);
        paso = {MARCA, m_, 0, 0};
        return true;
    }
    while (i_ < ultimo_) {
        const int32_t d = recorrido_.punto(i_).sentido;
        const PuntoCamino destino = recorrido_.punto(i_ + 1);
        m_.sentido = d;
        if (distanciaAlLargo(m_, destino, d) >= AVANCE) {
            const int32_t nUniones = recorrido_.nUniones();
            while (k_ < nUniones && recorrido_.unionBus(k_).salva == 0)
                ++k_;
            // k_ passes a saved junction only by jumping it, so `union0` must not leave one behind
            // the start of the stretch.
            if (k_ < nUniones) {
                const UnionBus& u = recorrido_.unionBus(k_);
                const PuntoCamino j{u.x, u.y, d};
                const int32_t alcance = esVertical(d) ? 9 : 8;
                if (mismaLinea(m_, j, d) && distanciaAlLargo(m_, j, d) <= alcance) {
                    paso = {SALTO, m_, u.x, u.y};
                    // Going right with the junction at x 100, a marker at 92 lands on 108, and the
                    // pending step then shows it at 111.
                    m_ = desplaza(j, d, (esVertical(d) ? 6 : 5) + AVANCE);
                    ++k_;
                    marcaPendiente_ = true;
                    return true;
                }
            }
            m_ = desplaza(m_, d, AVANCE);
            paso = {MARCA, m_, 0, 0};
            return true;
        }
        ++i_;
        // The marker restarts exactly on the point, dropping a remainder under 3 pixels: a
        // 10-pixel segment gives marks at 3, 6 and 9.
        if (i_ < ultimo_) m_ = recorrido_.punto(i_);
    }
    valido_ = false;
    return false;
}
