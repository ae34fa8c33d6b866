// The shared simulation state: start values and the speed's bounds.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "grafico/EstadoSimulacion.h"

namespace {

// A field and its start value: atomic for the fields the keyboard thread touches, plain for the
// main thread's.
template <typename T> struct Campo {
    // Printed when a check fails, since the loops below share one line for all the fields.
    const char* nombre;
    // Pointer to an accessor that returns a reference. T has to match the referenced type exactly,
    // so an accessor to an atomic cannot go in a table of plain int.
    T& (EstadoSimulacion::*acceso)();
    int inicial;
};

// Reads the shared estado rather than a fresh object, so a value changed beforehand and not put
// back shows up here as a failure.
TEST(EstadoSimulacion, ValoresAlEmpezar) {
    static const Campo<std::atomic<int>> ATOMICOS[] = {
        {"modoActual", &EstadoSimulacion::modoActual, 3},
        {"abortar", &EstadoSimulacion::abortar, 0},
        {"continuaCiclo", &EstadoSimulacion::continuaCiclo, 0},
        {"cambioPantalla", &EstadoSimulacion::cambioPantalla, 0},
        {"continuaInstruccion", &EstadoSimulacion::continuaInstruccion, 0},
        {"modoCronogramas", &EstadoSimulacion::modoCronogramas, 0},
    };
    static const Campo<int> SIMPLES[] = {
        {"modoEjecucion", &EstadoSimulacion::modoEjecucion, 0},
        {"ventanaImpresora", &EstadoSimulacion::ventanaImpresora, 0},
        {"instruccionCompleta", &EstadoSimulacion::instruccionCompleta, 1},
        {"repintaTodo", &EstadoSimulacion::repintaTodo, 0},
        {"pantalla", &EstadoSimulacion::pantalla, 0},
        {"configuracion", &EstadoSimulacion::configuracion, 1},
        {"operandoPalabra", &EstadoSimulacion::operandoPalabra, 0},
        {"segundoOcteto", &EstadoSimulacion::segundoOcteto, 0},
        {"byteAlto", &EstadoSimulacion::byteAlto, 0},
        {"limpiaBuses", &EstadoSimulacion::limpiaBuses, 0},
        {"codigoError", &EstadoSimulacion::codigoError, 0},
        {"segundoBloque", &EstadoSimulacion::segundoBloque, 0},
        {"animaBuses", &EstadoSimulacion::animaBuses, 1},
        {"animacionEnCurso", &EstadoSimulacion::animacionEnCurso, 0},
        {"direccionDirecta", &EstadoSimulacion::direccionDirecta, 0},
        {"pasoInstruccion", &EstadoSimulacion::pasoInstruccion, 0},
        {"breveInstruccion", &EstadoSimulacion::breveInstruccion, 0},
        {"breveCiclo", &EstadoSimulacion::breveCiclo, 0},
        {"cicloInta", &EstadoSimulacion::cicloInta, 0},
        {"turnoUsart", &EstadoSimulacion::turnoUsart, 1},
        {"bitImpresora", &EstadoSimulacion::bitImpresora, 1},
        {"turnoImpresora", &EstadoSimulacion::turnoImpresora, 1},
        {"bitUsart", &EstadoSimulacion::bitUsart, 1},
        {"condicionesDisparo", &EstadoSimulacion::condicionesDisparo, 0},
        {"disparoArmado", &EstadoSimulacion::disparoArmado, 0},
        {"disparado", &EstadoSimulacion::disparado, 0},
        {"capturaFinalizada", &EstadoSimulacion::capturaFinalizada, 0},
        {"muestraInstruccion", &EstadoSimulacion::muestraInstruccion, 1},
    };
    for (const auto& c : ATOMICOS)
        EXPECT_EQ((estado.*c.acceso)(), c.inicial) << c.nombre;
    for (const auto& c : SIMPLES)
        EXPECT_EQ((estado.*c.acceso)(), c.inicial) << c.nombre;
    EXPECT_EQ(estado.unidadEspera(), 0);
    EXPECT_EQ(estado.velocidad(), 15);
    EXPECT_STREQ(estado.fase(), "");
    EXPECT_EQ(estado.pasoCiclo(), PASO_APAGADO);

    // Kept for the end because it changes the state: unidadEspera goes from 0 to 1, and its start
    // value has to be checked before that.
    estado.activaEspera();
    EXPECT_EQ(estado.unidadEspera(), 1);
}

// Speeds outside 0 to 31 are ignored, not brought to the nearest bound: 32 asked at speed 15
// leaves 15, and -1 leaves 15 too. The second 32 comes after 31, and so leaves 31. The first two
// cases rely on the start speed of 15.
TEST(EstadoSimulacion, FijaVelocidadSoloDeCeroATreintaYUno) {
    struct Caso {
        int pedida, resultante;
    };
    // Each case starts from the speed the previous one left.
    for (const Caso c : {Caso{32, 15}, Caso{-1, 15}, Caso{0, 0}, Caso{31, 31}, Caso{32, 31}, Caso{7, 7}}) {
        estado.fijaVelocidad(c.pedida);
        EXPECT_EQ(estado.velocidad(), c.resultante) << c.pedida;
    }
}

TEST(EstadoSimulacion, FaseGuardaCincuentaYNueveCaracteres) {
    char* fase = estado.fase();
    // Fills all but the last byte, which takes the terminator: LONGITUD_FASE is 60, so the text
    // has 59 characters.
    std::memset(fase, 'x', EstadoSimulacion::LONGITUD_FASE - 1);
    fase[EstadoSimulacion::LONGITUD_FASE - 1] = '\0';
    EXPECT_EQ(std::strlen(estado.fase()), 59u);
    // Reads hand out the same buffer and leave alone what was written in it by hand.
    EXPECT_EQ(estado.fase(), fase);
}

// A phase set from a constant is read as its text, cut between two UTF-8 characters; what a
// caller writes into the buffer after a read stays until the next phase is set.
TEST(EstadoSimulacion, FaseFijadaSeLeeCortada) {
    // The buffer has room for 59 bytes of text. Cutting there would keep the first half of the "ñ"
    // that takes bytes 58 and 59, so the cut goes back to 58.
    static const char larga[] = "Una fase larga, de cincuenta y ocho bytes antes de la ñ: ñ.";
    estado.fijaFase(larga);
    // Until the phase is read, its origin is the caller's own text, not a copy, so that text has
    // to stay alive; here it is static.
    EXPECT_EQ(estado.origenFase(), larga);
    const std::string leida = estado.fase();
    EXPECT_EQ(leida, std::string(larga, 58)); // byte 58 starts the two-byte "ñ"
    // The read above put the cut text in the buffer, which is now the origin. That is why the text
    // written by hand below survives the next read.
    EXPECT_EQ(estado.origenFase(), estado.fase());

    std::strcpy(estado.fase(), "Escrita a mano.");
    EXPECT_STREQ(estado.fase(), "Escrita a mano.");
    static const char corta[] = "Corta.";
    // Setting a phase makes the constant the origin again, and the next read replaces the text
    // written by hand.
    estado.fijaFase(corta);
    EXPECT_EQ(estado.origenFase(), corta);
    EXPECT_STREQ(estado.fase(), "Corta.");
}

// The keyboard thread writes the requests and the speed while the main thread polls them.
TEST(EstadoSimulacionHilos, LasPeticionesDelOtroHiloSeVenAlSondear) {
    // The abort request is written last on purpose. Once the main thread sees it at 1, the default
    // ordering of std::atomic guarantees that it also sees the three writes made before it.
    std::thread teclado([] {
        estado.fijaVelocidad(3);
        estado.continuaCiclo() = 1;
        estado.cambioPantalla() = 1;
        estado.abortar() = 1;
    });
    // Relies on the request being 0 when the thread starts; otherwise the loop would end before
    // the other values were written.
    while (estado.abortar() == 0)
        std::this_thread::yield();
    EXPECT_EQ(estado.velocidad(), 3);
    EXPECT_EQ(estado.continuaCiclo(), 1);
    EXPECT_EQ(estado.cambioPantalla(), 1);
    // Joined after the checks, so they depend on the order of the writes and not on the thread
    // having ended. A std::thread destroyed without a join would end the program.
    teclado.join();
}

} // namespace
