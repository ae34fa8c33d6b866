// The machine as main leaves it before the first command (configuration 0 on screen 0, the command
// line's help band, an empty console), with the keyboard reading fake keys and a clock whose
// sleeps only advance its time: the fixture of the tests that drive the monitor by keys.
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/SondasPagina.h"
#include "apoyo/TeclasFalsas.h"
#include "entrada/Teclado.h"
#include "grafico/Ayuda.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/TablaElementos.h"

class MaquinaConTeclas : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        tablaElementos.cambiaConfiguracion(CONFIGURACION_0, 1);
        ayuda.muestraMonitor();
        pantalla.borra();
        teclado.usaFuente(TeclasFalsas::fuente());
        EXPECT_EQ(teclado.hayTecla(), 0);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    void TearDown() override { teclado.detiene(); }

    // Types the keys, or the text's characters, and waits until the reader has queued them all.
    static void pulsa(std::initializer_list<int> teclas) {
        for (int k : teclas)
            TeclasFalsas::pulsa(k);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    static void escribe(const std::string& texto) {
        for (char c : texto)
            TeclasFalsas::pulsa(c);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }

    RelojSondeo reloj;
};
