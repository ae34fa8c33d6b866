// The F10 push-button: a press asks for INT0 at once and lasts four clock periods; what it draws
// by display level and screen.
#include <gtest/gtest.h>

#include "apoyo/DispositivosReiniciados.h"

#include "grafico/ColaDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/RedBuses.h"
#include "maquina/F10.h"
#include "maquina/LineasControl.h"
#include "maquina/Pic.h"

namespace {

bool linea30() {
    botonF10.actualizaLineas();
    return lineasControl.prueba(LINEA_INT0) != 0;
}

class BotonF10 : public DispositivosReiniciados {
  protected:
    void SetUp() override {
        DispositivosReiniciados::SetUp();
        estado.modoCronogramas() = 0;
    }
};

TEST_F(BotonF10, Linea30DesdeLaPulsacionHastaElCuartoPeriodo) {
    pic.escribePuerto(0x21, 0xFE);
    EXPECT_FALSE(linea30());
    botonF10.pulsa();
    EXPECT_EQ(pic.intr(), 1);
    EXPECT_TRUE(linea30());
    for (int periodo = 1; periodo <= 3; ++periodo) {
        botonF10.avanza();
        EXPECT_TRUE(linea30()) << periodo;
    }
    botonF10.avanza();
    EXPECT_FALSE(linea30());
    // Released, it no longer counts: a new press lasts its four periods again.
    botonF10.avanza();
    botonF10.pulsa();
    for (int periodo = 1; periodo <= 3; ++periodo)
        botonF10.avanza();
    EXPECT_TRUE(linea30());
    botonF10.avanza();
    EXPECT_FALSE(linea30());
}

TEST_F(BotonF10, UnaSegundaPulsacionSoloPideOtraVez) {
    pic.escribePuerto(0x21, 0xFE);
    botonF10.pulsa();
    botonF10.avanza();
    botonF10.avanza();
    pic.reconoce(1);
    pic.reconoce(2);
    botonF10.pulsa();
    EXPECT_EQ(pic.leePuerto(0x22) & 1, 1);
    EXPECT_EQ(pic.intr(), 0); // INT0 still in service
    botonF10.avanza();
    botonF10.avanza();
    EXPECT_FALSE(linea30()); // the first press's count ends it
}

TEST_F(BotonF10, ConInt0EnmascaradaSoloQuedaLaPeticion) {
    botonF10.pulsa();
    EXPECT_EQ(pic.leePuerto(0x22), 0x01);
    EXPECT_EQ(pic.leePuerto(0x23), 0x00);
    EXPECT_EQ(pic.intr(), 0);
}

// What a press leaves drawn or waiting: with the immediate flag at 0 every drawing command waits
// in the ring, so the ring tells whether anything was drawn.
TEST_F(BotonF10, DibujoSegunPantallaNivelYCronogramas) {
    const struct {
        const char* caso;
        int visible, nivel, cronogramas;
        bool dibuja;
        int resaltadoTrasPulsar; // the highlight flag after the press
    } tabla[] = {
        {"pantalla 0", 0, 0, 0, false, 0},
        {"cronogramas", 1, 0, 1, false, 0},
        {"nivel 0: destello", 1, 0, 0, true, 0},
        {"nivel 2: destello", 1, 2, 0, true, 0},
        {"nivel 3: queda resaltado", 1, 3, 0, true, 1},
        {"nivel 4: queda resaltado", 1, 4, 0, true, 1},
    };
    for (const auto& t : tabla) {
        SCOPED_TRACE(t.caso);
        colaDibujo.borra();
        colaDibujo.inmediato() = 0;
        // The screen shown: the button and the controller, whose request box also draws.
        botonF10.fijaVisible(t.visible);
        pic.fijaVisible(t.visible);
        estado.modoActual() = t.nivel;
        estado.modoCronogramas() = t.cronogramas;
        pic.reinicia();
        botonF10.pulsa();
        EXPECT_EQ(pic.leePuerto(0x22), 0x01);
        EXPECT_EQ(!colaDibujo.anillo().estaVacio(), t.dibuja);
        EXPECT_EQ(botonF10.activada(), t.resaltadoTrasPulsar);
        // In levels 3 and 4 every period of the press draws the button normally again.
        for (int periodo = 0; periodo < 4; ++periodo)
            botonF10.avanza();
        EXPECT_EQ(botonF10.activada(), 0);
        EXPECT_EQ(flecha04.activada(), 0);
        EXPECT_EQ(estado.animaBuses(), 1);
        colaDibujo.borra();
        colaDibujo.inmediato() = 1;
    }
}

} // namespace
