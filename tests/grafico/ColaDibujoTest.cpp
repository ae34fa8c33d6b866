// The drawing queue: when it drains, in what order, and what an overflow or a stop request drops.
// A recording command stands in for drawing where the order of events is what matters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/RelojFalso.h"
#include "grafico/ColaDibujo.h"
#include "grafico/ComandosDibujo.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/FuncionesDispatchables.h"

namespace {

// Every record is a heap int; the command logs "e<n>" when performed and "l<n>" when released
// undrawn, and counts what is still alive so that no record is lost or freed twice.
class Registro final : public FuncionesDispatchables {
  public:
    void encola(int n) const {
        ++vivos;
        colaDibujo.despacha(this, new int(n));
    }
    void ejecuta(void* p) const override {
        sucesos.push_back("e" + std::to_string(*static_cast<int*>(p)));
        suelta(p);
    }
    void libera(void* p) const override {
        sucesos.push_back("l" + std::to_string(*static_cast<int*>(p)));
        suelta(p);
    }

    static inline std::vector<std::string> sucesos;
    static inline int vivos = 0;

  private:
    static void suelta(void* p) {
        delete static_cast<int*>(p);
        --vivos;
    }
};

const Registro registro;

int avisos = 0;
void cuentaAviso() {
    ++avisos;
}

std::vector<std::string> ejecutados(int desde, int hasta) {
    std::vector<std::string> v;
    for (int i = desde; i <= hasta; ++i)
        v.push_back("e" + std::to_string(i));
    return v;
}

TEST(ColaDibujo, InmediatoUnoEjecutaAlMomento) {
    ASSERT_EQ(colaDibujo.inmediato(), 1);
    registro.encola(1);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 1));
    registro.encola(2);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 2));
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    EXPECT_EQ(Registro::vivos, 0);
}

TEST(ColaDibujo, InmediatoCeroAcumulaYLaSiguienteEntregaVaciaDelMasViejoAlNuevo) {
    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 3; ++i)
        registro.encola(i);
    EXPECT_TRUE(Registro::sucesos.empty());
    EXPECT_EQ(colaDibujo.anillo().cuenta(), 3);
    colaDibujo.inmediato() = 1;
    registro.encola(4);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 4));
    EXPECT_EQ(Registro::vivos, 0);
}

TEST(ColaDibujo, ModoCronogramasVaciaAunConInmediatoCero) {
    colaDibujo.inmediato() = 0;
    estado.modoCronogramas() = 1;
    registro.encola(1);
    registro.encola(2);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 2));
}

TEST(ColaDibujo, BorraSueltaSinDibujarYPoneElMaximoACero) {
    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 3; ++i)
        registro.encola(i);
    EXPECT_EQ(colaDibujo.anillo().maximo(), 3);
    colaDibujo.borra();
    EXPECT_EQ(Registro::sucesos, (std::vector<std::string>{"l1", "l2", "l3"}));
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    EXPECT_EQ(colaDibujo.anillo().maximo(), 0);
    EXPECT_EQ(Registro::vivos, 0);
}

TEST(ColaDibujo, ConNovecientasNoventaYOchoEsperandoSeGuardaNormalmente) {
    colaDibujo.instalaAvisoDesbordamiento(cuentaAviso);
    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 998; ++i)
        registro.encola(i);
    colaDibujo.inmediato() = 1;
    registro.encola(999); // fills the last slot, then the drain draws all of them
    EXPECT_EQ(colaDibujo.anillo().maximo(), 999);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 999));
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(estado.abortar(), 0);
    EXPECT_EQ(Registro::vivos, 0);
}

TEST(ColaDibujo, ConNovecientasNoventaYNueveEsperandoSeDesborda) {
    colaDibujo.instalaAvisoDesbordamiento(cuentaAviso);
    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 999; ++i)
        registro.encola(i);
    registro.encola(1000);

    // Nothing of the 999 nor the new one is drawn; every record is released.
    ASSERT_EQ(Registro::sucesos.size(), 1000u);
    for (int i = 1; i <= 1000; ++i)
        ASSERT_EQ(Registro::sucesos[i - 1], "l" + std::to_string(i));
    EXPECT_EQ(Registro::vivos, 0);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(estado.abortar(), 1);
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    EXPECT_EQ(colaDibujo.anillo().maximo(), 0);

    // The queue works on afterwards.
    colaDibujo.inmediato() = 1;
    registro.encola(1);
    EXPECT_EQ(Registro::sucesos.back(), "e1");
}

// While the clock defers the drawing, a full ring performs what waits and keeps the new command;
// once it stops deferring the overflow rule holds again.
TEST(ColaDibujo, DiferidoPorElRelojUnAnilloLlenoDibujaLoQueEspera) {
    colaDibujo.instalaAvisoDesbordamiento(cuentaAviso);
    {
        ColaDibujo::Diferido diferido(colaDibujo);
        EXPECT_EQ(colaDibujo.inmediato(), 0);
        for (int i = 1; i <= 1500; ++i)
            registro.encola(i);
        EXPECT_EQ(Registro::sucesos, ejecutados(1, 999));
        EXPECT_EQ(colaDibujo.anillo().cuenta(), 501);
    }
    EXPECT_EQ(colaDibujo.inmediato(), 1);
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(estado.abortar(), 0);
    registro.encola(1501);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 1501));
    EXPECT_EQ(Registro::vivos, 0);

    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 1000; ++i)
        registro.encola(i);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(estado.abortar(), 1);
}

TEST(ColaDibujo, DesbordamientoSinAvisoInstaladoNoImprimeNada) {
    colaDibujo.instalaAvisoDesbordamiento(nullptr);
    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 1000; ++i)
        registro.encola(i);
    EXPECT_EQ(estado.abortar(), 1);
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    EXPECT_EQ(Registro::vivos, 0);
}

// The console prints its lines with drawing commands of its own: they enter the just-emptied
// ring and are drawn by the next drain.
void avisoQueDibuja() {
    registro.encola(-1);
    registro.encola(-2);
}

TEST(ColaDibujo, LasLineasDelAvisoEntranEnElAnilloRecienVaciado) {
    colaDibujo.instalaAvisoDesbordamiento(avisoQueDibuja);
    colaDibujo.inmediato() = 0;
    for (int i = 1; i <= 1000; ++i)
        registro.encola(i);
    EXPECT_EQ(colaDibujo.anillo().cuenta(), 2);
    colaDibujo.inmediato() = 1;
    registro.encola(5);
    const std::vector<std::string> finales(Registro::sucesos.end() - 3, Registro::sucesos.end());
    EXPECT_EQ(finales, (std::vector<std::string>{"e-1", "e-2", "e5"}));
    EXPECT_EQ(Registro::vivos, 0);
}

TEST(ColaDibujo, TextosDelDesbordamiento) {
    EXPECT_STREQ(ColaDibujo::LINEAS_DESBORDAMIENTO[0], "¡¡Error!!: Espacio de almacenamiento agotado.");
    EXPECT_STREQ(ColaDibujo::LINEAS_DESBORDAMIENTO[1], "           Consulte a su distribuidor.");
}

// ---- The paced wait --------------------------------------------------------------------------

TEST(Espera, MitadesSegunNivelVelocidadYUnidad) {
    struct Caso {
        bool conUnidad;
        int nivel, velocidad;
        std::vector<int> suenos;
    };
    const Caso CASOS[] = {
        {false, 3, 0, {}},      // before the wait unit is set every wait is 0 ms
        {true, 4, 0, {}},       // display level 4: 1 ms, no sleep
        {true, 3, 31, {}},      // speed 31: 1 ms, no sleep
        {true, 3, 0, {16, 16}}, // speed 0: 32 ms in two halves
        {true, 0, 15, {8, 8}},  // 17 ms sleeps 16
        {true, 3, 30, {1, 1}},
    };
    for (const Caso& c : CASOS) {
        RelojFalso reloj;
        if (c.conUnidad) estado.activaEspera();
        estado.modoActual() = c.nivel;
        estado.fijaVelocidad(c.velocidad);
        espera.encola();
        EXPECT_EQ(reloj.suenos, c.suenos) << c.nivel << " " << c.velocidad;
    }
}

// The run's wait after every fast instruction: still the point where waiting drawing is done and
// a stop request takes effect.
TEST(Espera, EnElNivel4DibujaLoQueEsperaYAtiendeLaParada) {
    RelojFalso reloj;
    estado.activaEspera();
    estado.modoActual() = NIVEL_NINGUNO;
    espera.encola(); // nothing waits: nothing happens
    EXPECT_TRUE(Registro::sucesos.empty());
    colaDibujo.inmediato() = 0;
    registro.encola(1);
    registro.encola(2);
    colaDibujo.inmediato() = 1;
    espera.encola();
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 2));
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    // Held back, the wait waits too.
    colaDibujo.inmediato() = 0;
    espera.encola();
    EXPECT_EQ(colaDibujo.anillo().cuenta(), 1);
    colaDibujo.inmediato() = 1;
    registro.encola(3);
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 3));
    // A stop request in a wait of 1 ms at speed 31 still sets level 4.
    estado.modoActual() = NIVEL_REGISTROS;
    estado.fijaVelocidad(31);
    estado.abortar() = 1;
    espera.encola();
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    EXPECT_TRUE(reloj.suenos.empty());
    EXPECT_EQ(Registro::vivos, 0);
}

TEST(Espera, ElTiempoSeFijaAlEncolar) {
    RelojFalso reloj;
    estado.activaEspera();
    estado.fijaVelocidad(0);
    colaDibujo.inmediato() = 0;
    espera.encola();
    estado.fijaVelocidad(31);
    colaDibujo.inmediato() = 1;
    espera.encola();
    EXPECT_EQ(reloj.suenos, (std::vector<int>{16, 16}));
}

TEST(Espera, PeticionDeParadaTiraLoQueEsperaDetras) {
    RelojFalso reloj;
    estado.activaEspera();
    estado.fijaVelocidad(0);
    estado.modoActual() = NIVEL_COMPLETO;
    colaDibujo.inmediato() = 0;
    registro.encola(1);
    espera.encola();
    registro.encola(2);
    registro.encola(3);
    estado.abortar() = 1;
    colaDibujo.inmediato() = 1;
    registro.encola(4);

    EXPECT_EQ(reloj.suenos, std::vector<int>{16}); // the first half only
    EXPECT_EQ(Registro::sucesos, (std::vector<std::string>{"e1", "l2", "l3", "l4"}));
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    EXPECT_TRUE(colaDibujo.anillo().estaVacio());
    EXPECT_EQ(Registro::vivos, 0);

    // Later waits in the run are at level 4: no pacing.
    espera.encola();
    EXPECT_EQ(reloj.suenos, std::vector<int>{16});
}

TEST(Espera, ParadaConLaEsperaUltimaTerminaElVaciado) {
    RelojFalso reloj;
    estado.activaEspera();
    estado.fijaVelocidad(20);
    estado.abortar() = 1;
    espera.encola();
    EXPECT_EQ(reloj.suenos, std::vector<int>{6});
    EXPECT_EQ(estado.modoActual(), NIVEL_NINGUNO);
    registro.encola(1); // the queue still works
    EXPECT_EQ(Registro::sucesos, ejecutados(1, 1));
}

} // namespace
