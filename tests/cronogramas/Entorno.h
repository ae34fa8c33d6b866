// A test's world: the page black, the console empty, no sleeps, a fresh recorder and analyser,
// the trigger flags off, and a temporary working folder of its own (removed afterwards).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/RelojFalso.h"
#include "apoyo/SondasPagina.h"
#include "cronogramas/Analizador.h"
#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"

class EntornoCronograma : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        pantalla = Pantalla(plantillaPantalla);
        registrador.reinicia();
        analizador.reinicia();
        estado.abortar() = 0;
        estado.condicionesDisparo() = 0;
        estado.disparoArmado() = 0;
        estado.disparado() = 0;
        estado.capturaFinalizada() = 0;
        estado.muestraInstruccion() = 1;
        estado.modoEjecucion() = MODO_LENTO;
        estado.instruccionCompleta() = 1;
        carpeta_ = std::make_unique<CarpetaTemporal>();
    }
    void TearDown() override { carpeta_.reset(); }

    static std::string lee(const std::string& nombre) {
        std::ifstream f(nombre, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void escribe(const std::string& nombre, const std::string& datos) {
        std::ofstream(nombre, std::ios::binary) << datos;
    }
    static bool existe(const std::string& nombre) { return std::filesystem::exists(nombre); }

    RelojFalso reloj;

  private:
    std::unique_ptr<CarpetaTemporal> carpeta_;
};
