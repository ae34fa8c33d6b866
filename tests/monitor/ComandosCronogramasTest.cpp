// The monitor's recorder commands: S+, S+D and S- with their names, and what +C, +B and the mode
// commands tell the recorder.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/LineasMonitor.h"
#include "apoyo/SondasPagina.h"
#include "cronogramas/Registrador.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Pantalla.h"
#include "maquina/LineasControl.h"
#include "monitor/Monitor.h"

namespace {

using lineasMonitor::ejecuta;

// Each test starts with an empty recorder, no trigger conditions and the trigger disarmed. These
// live in global objects, so a value left by one test would reach the next.
class ComandosCronogramas : public ::testing::Test {
  protected:
    void SetUp() override {
        sondas::limpia();
        pantalla.borra();
        registrador.reinicia();
        Registrador::instala();
        estado.condicionesDisparo() = 0;
        estado.disparoArmado() = 0;
    }
    // Some tests enter timing-diagram mode with +C; the mode is global and has to be left here,
    // even after a failed assertion.
    void TearDown() override { estado.modoCronogramas() = 0; }
    // Two samples, recorded when a recording runs.
    static void muestras() {
        // Both samples are the same, with RD as the one line set, and both must be counted: equal
        // neighbours are not merged.
        LineasControl l;
        l.pone(LINEA_RD);
        registrador.tomaMuestra(l);
        registrador.tomaMuestra(l);
    }

  private:
    CarpetaTemporal carpeta_;
};

TEST_F(ComandosCronogramas, SMasEmpiezaUnaGrabacion) {
    EXPECT_EQ(ejecuta("S+X"), (std::vector<std::string>{"Comando erróneo."}));
    EXPECT_EQ(registrador.situacion, SITUACION_INACTIVO);
    // With condicionesDisparo at 0, S+D prints its two lines and starts nothing, so the samples
    // that follow must not be stored.
    EXPECT_EQ(ejecuta("S+D"), (std::vector<std::string>{"No existen condiciones de disparo ",
                                                        "Active el Analizador y editelas"}));
    EXPECT_EQ(registrador.situacion, SITUACION_INACTIVO);
    muestras();
    EXPECT_TRUE(registrador.muestras.estaVacio());

    EXPECT_TRUE(ejecuta("S+").empty());
    EXPECT_EQ(registrador.situacion, SITUACION_GRABANDO);
    muestras();
    EXPECT_EQ(registrador.muestras.cuenta(), 2);

    // With conditions, S+D arms the trigger; whatever follows the D is let be.
    estado.condicionesDisparo() = 1;
    // Arming also drops the two samples of the recording that was running, and a plain S+
    // afterwards disarms the trigger again.
    EXPECT_TRUE(ejecuta("S+ DX").empty());
    EXPECT_EQ(estado.disparoArmado(), 1);
    EXPECT_TRUE(registrador.muestras.estaVacio());
    EXPECT_TRUE(ejecuta("S+").empty());
    EXPECT_EQ(estado.disparoArmado(), 0);
}

TEST_F(ComandosCronogramas, SMenosGuardaConSuNombre) {
    struct Caso {
        const char* linea;
        const char* mensaje; // null: stored
        const char* fichero;
    };
    // With no name the file is DEFAULT.CRO, a name without extension gets .CRO, and an extension
    // is cut to three characters (CROMO gives CRO). A comma before the name is a separator, but
    // inside it is a refused character; text after a space is ignored. In the refused cases
    // fichero is a name that must not appear on disk.
    const Caso casos[] = {
        {"S-", nullptr, "DEFAULT.CRO"},
        {"S- PRUEBA", nullptr, "PRUEBA.CRO"},
        {"S-,PRUEBA.DAT RESTO", nullptr, "PRUEBA.DAT"},
        {"S- LARGO.CROMO", nullptr, "LARGO.CRO"},
        {"S- A/B", "El nombre de fichero contiene caracteres no válidos.", "A"},
        {"S- A,B", "El nombre de fichero contiene caracteres no válidos.", "A,B.CRO"},
        {"S- A.C+O", "El nombre de fichero contiene caracteres no válidos.", "A.C+O"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        // A stored recording must not leak into the next case, so each one begins with a new
        // recording of two samples.
        registrador.reinicia();
        ejecuta("S+");
        muestras();
        const auto lineas = ejecuta(c.linea);
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(lineas.empty());
            // Two samples at 11 bytes each on top of 15 give 37 bytes.
            EXPECT_EQ(std::filesystem::file_size(c.fichero), 15u + 2 * 11);
            EXPECT_EQ(registrador.fichero(), c.fichero);
        } else {
            EXPECT_EQ(lineas, (std::vector<std::string>{c.mensaje}));
            EXPECT_FALSE(std::filesystem::exists(c.fichero));
            // Nothing stored: the recording goes on.
            EXPECT_EQ(registrador.situacion, SITUACION_GRABANDO);
            EXPECT_EQ(registrador.muestras.cuenta(), 2);
        }
    }
}

TEST_F(ComandosCronogramas, ElRegistradorSigueModosBusesYVelocidad) {
    ejecuta("V 20");
    ejecuta("+C");
    // The expected delay fits (31 - speed) * 33: speed 20 gives 11 * 33 = 363, and speed 31, set
    // below while the mode is already on, gives 0.
    EXPECT_EQ(registrador.retardoCiclo.load(), 11 * 33);
    // A speed accepted later reaches it too.
    ejecuta("V 31");
    EXPECT_EQ(registrador.retardoCiclo.load(), 0);
    ejecuta("+R");
    EXPECT_EQ(registrador.visibles.cuenta(), 0);
    ejecuta("-");
    EXPECT_EQ(registrador.visibles.cuenta(), 6);
    // The bus view swaps signals: with +B DIR signal 0 is visible while 16 and 24 are not, and -B
    // takes 0 away and brings 24 back. The unknown name in +B XYZ must leave that set alone.
    ejecuta("+B DIR");
    EXPECT_NE(registrador.visibles.prueba(0), 0);
    EXPECT_EQ(registrador.visibles.prueba(24), 0);
    EXPECT_EQ(registrador.visibles.prueba(16), 0);
    ejecuta("-B");
    EXPECT_EQ(registrador.visibles.prueba(0), 0);
    EXPECT_NE(registrador.visibles.prueba(24), 0);
    EXPECT_EQ(registrador.ventanaIniciada, 0);
    ejecuta("+B XYZ");
    EXPECT_NE(registrador.visibles.prueba(24), 0);
}

TEST_F(ComandosCronogramas, EntrarConUnaGrabacionLaGuardaYSiNoPuedeNoEntra) {
    ejecuta("S+");
    muestras();
    // A directory that has the default file's name makes the store fail. The mode must then stay
    // off and the two samples stay in memory, so that the same command succeeds once the directory
    // is gone.
    std::filesystem::create_directory("DEFAULT.CRO");
    EXPECT_EQ(ejecuta("+C"), (std::vector<std::string>{"El fichero no se puede abrir"}));
    EXPECT_EQ(estado.modoCronogramas(), 0);
    EXPECT_EQ(registrador.muestras.cuenta(), 2);
    std::filesystem::remove("DEFAULT.CRO");
    EXPECT_EQ(ejecuta("+C"), (std::vector<std::string>{"+C: Iniciamos modo Cronogramas"}));
    EXPECT_EQ(std::filesystem::file_size("DEFAULT.CRO"), 15u + 2 * 11);
    EXPECT_EQ(estado.modoCronogramas(), 1);
}

} // namespace
