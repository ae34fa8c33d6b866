/*
 * Draws the title screen from its template, holds it until a key or the time limit, and leaves a
 * black page.
 */
#include "monitor/Presentacion.h"

#include "entrada/EntradaTeclado.h"
#include "grafico/Colores.h"
#include "grafico/ComandosDibujo.h"

namespace {
constexpr int SOLIDA = 1;
constexpr int FUENTE = 2;
constexpr int HORIZONTAL = 0;
} // namespace

void muestraPresentacion() {
    const PlantillaPresentacion& p = plantillaPresentacion;
    cuadro.encola(0, 0, 639, 479, NEGRO, SOLIDA);
    // Comes after the background and before the texts, because later drawing covers earlier
    // drawing.
    cuadro3D.encola(p.caja[0], p.caja[1], p.caja[2], p.caja[3], p.colorCaja, p.colorCaja, SOLIDA,
                    p.profundidad);
    for (const TextoPresentacion& t : p.textos)
        escribe.encola(t.x, t.y, BLANCO, FUENTE, HORIZONTAL, t.tamano, t.texto);
    entradaTeclado.esperaTecla(p.espera);
    cuadro.encola(0, 0, 639, 479, NEGRO, SOLIDA);
}
