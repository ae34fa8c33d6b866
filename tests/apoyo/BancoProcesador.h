// A bench for the CPU's tests: micro-programs written by hand and run through the sequencer, the
// samples the recorder would take, the peripheral clock's counts, the console's lines, and a
// clock whose every sleep inside a stepping wait presses F6 and F7 (or Esc), so that stepping
// runs without a keyboard and without waiting.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "grafico/Reloj.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"
#include "maquina/RelojPerifericos.h"

namespace banco {

// Every sample handed to the recorder.
inline std::vector<LineasControl>& muestras() {
    static std::vector<LineasControl> m;
    return m;
}
// Called with each sample, after it is kept (null: nothing).
inline void (*&alMuestrear())(int numero) {
    static void (*f)(int) = nullptr;
    return f;
}
inline void guardaMuestra(const LineasControl& l) {
    muestras().push_back(l);
    if (alMuestrear() != nullptr) alMuestrear()(static_cast<int>(muestras().size()));
}

// Each sleep is one poll of a stepping wait: it presses F6 and F7, or Esc when `aborta` is set.
class TeclaEnCadaEspera final : public Reloj {
  public:
    TeclaEnCadaEspera() { Reloj::instala(this); }
    ~TeclaEnCadaEspera() { Reloj::instala(nullptr); }
    TeclaEnCadaEspera(const TeclaEnCadaEspera&) = delete;
    TeclaEnCadaEspera& operator=(const TeclaEnCadaEspera&) = delete;

    void duerme(int) override {
        ++esperas;
        if (aborta) {
            estado.abortar() = 1;
        } else {
            estado.continuaCiclo() = 1;
            estado.continuaInstruccion() = 1;
        }
    }
    long long segundos() override { return 0; }

    int esperas = 0;
    bool aborta = false;
};

// The console's lines above the current one, oldest first.
inline std::vector<std::string> consola() {
    std::vector<std::string> v;
    for (int i = 0; i < pantalla.lineaActual(); ++i)
        v.emplace_back(pantalla.linea(i));
    return v;
}

class Banco : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fast and silent: display level 4, no stepping, the console from its first line.
        estado.modoEjecucion() = MODO_RAPIDO;
        estado.modoActual() = NIVEL_NINGUNO;
        estado.modoCronogramas() = 0;
        estado.pasoInstruccion() = PASO_APAGADO;
        estado.breveCiclo() = 0;
        estado.breveInstruccion() = 0;
        estado.abortar() = 0;
        relojPerifericos.pasoCiclo() = PASO_APAGADO;
        estado.limpiaBuses() = LIMPIA_NADA;
        estado.continuaCiclo() = 0;
        estado.continuaInstruccion() = 0;
        pantalla = Pantalla(plantillaPantalla);
        muestras().clear();
        alMuestrear() = nullptr;
        enganchesMaquina.instalaRegistrador(&guardaMuestra);
    }
    void TearDown() override {
        enganchesMaquina.instalaRegistrador(nullptr);
        alMuestrear() = nullptr;
    }

    // Runs the micro-program (codes and their arguments, the terminator added) through the
    // sequencer; answers the clock counts it made.
    long long corre(std::initializer_list<uint32_t> c, std::initializer_list<uint32_t> a,
                    unsigned primero = 0) {
        codigos_.assign(c);
        codigos_.push_back(0);
        argumentos_.assign(a);
        argumentos_.resize(codigos_.size(), 0);
        procesador.fijaMicroprograma(codigos_.data(), argumentos_.data());
        const long long antes = relojPerifericos.avances();
        procesador.ejecutaMicroprograma(primero);
        return relojPerifericos.avances() - antes;
    }

    // The micro-programs of the memory cycles, reading into d and writing from s.
    long long cicloLectura(uint32_t registro, uint32_t d, unsigned primero = 0) {
        return corre({MO_DIRECCION, MO_LECTURA, MO_LEE_MEMORIA, MO_DESDE_BUFFER},
                     {registro, OPD_MEMORIA, 0, d}, primero);
    }
    long long cicloEscritura(uint32_t registro, uint32_t s, unsigned primero = 0) {
        return corre({MO_DIRECCION, MO_A_BUFFER, MO_ESCRITURA, MO_ESCRIBE_MEMORIA},
                     {registro, s, OPD_MEMORIA, 0}, primero);
    }

    static const LineasControl& muestra(int i) { return muestras().at(static_cast<std::size_t>(i)); }

  private:
    std::vector<uint32_t> codigos_;
    std::vector<uint32_t> argumentos_;
};

} // namespace banco
