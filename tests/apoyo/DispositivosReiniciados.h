// A fixture whose tests start with every device as the monitor's RESET leaves it, reset through
// the registry's one RESET list, at display level 4, where nothing is drawn.
#pragma once

#include <gtest/gtest.h>

#include "grafico/EstadoSimulacion.h"
#include "maquina/EnganchesMaquina.h"

class DispositivosReiniciados : public ::testing::Test {
  protected:
    void SetUp() override {
        estado.modoActual() = NIVEL_NINGUNO;
        enganchesMaquina.reiniciaDispositivos();
    }
};
