// The status panel "ESTADO" at the bottom right of the window (execution mode, screen,
// configuration, speed and, while a recording trigger is armed, its two lamps) and the help band
// along the bottom edge, a one-line reminder of the keys that work in the current situation.
#pragma once

#include "grafico/CajaConEtiqueta.h"
#include "grafico/RegBComposicion.h"

struct PlantillaAyuda {
    PlantillaCajaConEtiqueta panel;
    PlantillaRegB pantalla, configuracion, velocidad;
};

// The help lines: the id recorded when drawn, whether a full repaint draws it again, its text
// at the band's left and, for the editors, a second text further right.
struct TextoAyuda {
    int id;
    bool conRepintaTodo;
    const char* texto;
    const char* textoDerecha;
};

enum IndiceAyuda {
    AYUDA_EJECUCION,
    AYUDA_EJECUCION_CRONOGRAMAS,
    AYUDA_MONITOR,
    AYUDA_EDICION,
    AYUDA_ANALIZADOR,
    AYUDA_VISOR,
    AYUDA_GUIAS,
    AYUDA_FILTRO,
    AYUDA_DISPARO,
    NUM_TEXTOS_AYUDA
};
extern const TextoAyuda textosAyuda[NUM_TEXTOS_AYUDA];

class Ayuda : public CajaConEtiqueta {
  public:
    constexpr explicit Ayuda(const PlantillaAyuda& p)
        : CajaConEtiqueta(p.panel), cajaPantalla_(p.pantalla), cajaConfiguracion_(p.configuracion),
          cajaVelocidad_(p.velocidad) {}

    // The panel: during a full repaint its box, label and mode letters (also in timing-diagram
    // mode); the P, C and V boxes whose value changed (all of them during a full repaint); the
    // trigger lamps while the trigger is armed, their place cleared otherwise.
    void pinta() override;
    // Box V takes the speed and is drawn, when it differs.
    void actualizaVelocidad();

    // Help lines. Each clears the band and writes its text, unless it is the line already shown;
    // the run's, the monitor's and the editors' lines are drawn again during a full repaint.
    void muestraEjecucion();
    void muestraMonitor();
    void muestraEdicion();
    void muestraAnalizador();
    void muestraVisor();
    void muestraGuias();
    void muestraFiltro();
    void muestraDisparo();

    int lineaAyuda() const { return lineaAyuda_; }
    const RegBComposicion& cajaPantalla() const { return cajaPantalla_; }
    const RegBComposicion& cajaConfiguracion() const { return cajaConfiguracion_; }
    const RegBComposicion& cajaVelocidad() const { return cajaVelocidad_; }

  private:
    void muestra(const TextoAyuda& linea);
    static void actualizaCaja(RegBComposicion& caja, int valor, bool siempre);

    RegBComposicion cajaPantalla_;
    RegBComposicion cajaConfiguracion_;
    RegBComposicion cajaVelocidad_;
    int lineaAyuda_ = 0;
};

// The panel and the template it is built from.
extern Ayuda ayuda;
extern const PlantillaAyuda plantillaAyuda;
