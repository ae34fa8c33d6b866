// The analyser's five file commands: the name rule, the bytes written, and files refused with
// the state left as it was.
#include <string>

#include <gtest/gtest.h>

#include "Apoyo.h"
#include "Entorno.h"
#include "cronogramas/Analizador.h"
#include "cronogramas/Registrador.h"

namespace {

using apoyo::hex;

// Drives the analyser's load and save commands against real files, building the expected bytes by
// hand so that a wrong layout cannot hide behind a matching reader and writer. The helpers work in
// a chain: entero encodes a count or delay, cronograma puts it between mask and samples,
// cargaBuena loads such a file, and siguenLasDeBueno checks that it is still the loaded one after
// a refusal. The tests share the global analizador, registrador and pantalla, so the table tests
// renew the screen before each case, and what one case loads is still there for the next.
class Ficheros : public EntornoCronograma {
  protected:
    // Four bytes, lowest first: 999 is 0x3E7 and gives E7 03 00 00. The cast to unsigned makes -1
    // come out as FF FF FF FF.
    static std::string entero(int v) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
        return s;
    }
    // A stored diagram of a mask and n samples, sample i holding i in byte 0.
    static std::string cronograma(const std::string& mascara, int n, int muestrasPresentes) {
        // The count written and the samples that follow are separate arguments, so a header can
        // disagree with its body. The size is 11 + 4 + 11 per sample present: 37 bytes for two.
        std::string s = mascara + entero(n);
        for (int i = 0; i < muestrasPresentes; ++i)
            s += std::string(1, static_cast<char>(i)) + std::string(10, '\0');
        return s;
    }
    // An empty console gives "", because back() on an empty vector is undefined.
    static std::string ultima() {
        const auto v = apoyo::consola();
        return v.empty() ? "" : v.back();
    }
    // A loaded diagram of 2 samples and its visible set, to see that refusals keep it.
    void cargaBuena() {
        escribe("BUENO.CRO",
                cronograma(std::string("\x00\x00\x00\x0F\x00\x00\x00\x00\x00\x00\x00", 11), 2, 2));
        analizador.cargaCronograma(" BUENO");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(analizador.numMuestras, 2);
    }
    static void siguenLasDeBueno() {
        // The malformed diagrams carry a zero mask and none declares 2 samples, so a header taken
        // before the refusal would show in the count or in the 0F.
        EXPECT_EQ(analizador.numMuestras, 2);
        EXPECT_EQ(analizador.muestras.cuenta(), 2);
        EXPECT_EQ(analizador.muestras.lee(1).byte(0).valor(), 1);
        EXPECT_EQ(hex(analizador.visibles), "00 00 00 0F 00 00 00 00 00 00 00");
    }
};

TEST_F(Ficheros, ReglaDelNombre) {
    escribe("TEST.CRO", cronograma(std::string(11, '\0'), 0, 0));
    struct Caso {
        const char* linea;
        const char* mensaje; // "" when the file is loaded
    };
    // Blanks and commas before the name are skipped, and .CRO may be typed or left out. " .CRO"
    // counts as a missing name, since nothing is left once the extension is taken off.
    const Caso casos[] = {
        {" TEST", ""},
        {"TEST.CRO", ""},
        {",, TEST", ""},
        {" TEST.DSP", "Nombre de fichero erróneo"},
        {" TEST.CRO.X", "Nombre de fichero erróneo"},
        {" TEST.CROX", "Nombre de fichero erróneo"},
        {" SUB/TEST", "Nombre de fichero erróneo"},
        {" ../TEST", "Nombre de fichero erróneo"},
        {"", "Falta el nombre del fichero"},
        {" ,", "Falta el nombre del fichero"},
        {" .CRO", "Falta el nombre del fichero"},
        {" NOESTA", "El fichero no se puede abrir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        pantalla = Pantalla(plantillaPantalla);
        // TEST.CRO holds 0 samples, so 7 tells the outcomes apart: a load turns it into 0, a
        // refusal leaves it at 7.
        analizador.numMuestras = 7;
        analizador.cargaCronograma(c.linea);
        if (*c.mensaje == '\0') {
            EXPECT_TRUE(apoyo::consola().empty());
            EXPECT_EQ(analizador.numMuestras, 0);
        } else {
            EXPECT_EQ(ultima(), c.mensaje);
            EXPECT_EQ(analizador.numMuestras, 7);
        }
    }
    pantalla = Pantalla(plantillaPantalla);
    analizador.cargaFiltro("");
    analizador.salvaFiltro(" ,");
    analizador.salvaDisparo("");
    analizador.cargaDisparo(" X.FIL");
    // One message per call, in call order. The filter commands have their own wording for a
    // missing name, and the trigger command refuses the filter's extension.
    EXPECT_EQ(apoyo::consola(),
              (std::vector<std::string>{"Falta el nombre del filtro", "Falta el nombre del filtro",
                                        "Falta el nombre del fichero", "Nombre de fichero erróneo"}));
}

TEST_F(Ficheros, SalvarDisparoYFiltroByteAByte) {
    // A pattern never edited is 88 zero bytes.
    analizador.salvaDisparo(" VACIO");
    EXPECT_EQ(lee("VACIO.DSP"), std::string(88, '\0') + entero(0));
    std::fill(std::begin(registrador.disparo), std::end(registrador.disparo), 'X');
    const char datos[] = "01011010";
    std::copy(datos, datos + 8, registrador.disparo + 16);
    registrador.disparo[25] = '1';
    registrador.retardo = 5;
    analizador.salvaDisparo(" B5A.DSP");
    const std::string dsp = lee("B5A.DSP");
    ASSERT_EQ(dsp.size(), 92u);
    EXPECT_EQ(dsp.substr(0, 27), std::string(16, 'X') + "01011010X1X");
    // The delay follows the 88 pattern characters, so it starts at offset 88 and ends the 92-byte
    // file.
    EXPECT_EQ(dsp.substr(88), entero(5));

    analizador.visibles = apoyo::conjunto({0, 0, 0, 0x0F});
    analizador.salvaFiltro(" CUATRO");
    EXPECT_EQ(lee("CUATRO.FIL"), std::string("\x00\x00\x00\x0F\x00\x00\x00\x00\x00\x00\x00", 11));
}

TEST_F(Ficheros, CargarUnCronogramaLoMuestraEnElPanel) {
    escribe("PRUEBA.CRO", cronograma(std::string("\x00\x00\x00\x3F\x00\x00\x00\x00\x00\x00\x00", 11), 3, 3));
    analizador.cargaCronograma(" PRUEBA");
    EXPECT_EQ(analizador.numMuestras, 3);
    EXPECT_EQ(analizador.muestras.cuenta(), 3);
    EXPECT_EQ(analizador.muestras.lee(2).byte(0).valor(), 2);
    EXPECT_EQ(hex(analizador.visibles), "00 00 00 3F 00 00 00 00 00 00 00");
    // The name and the count in the status panel's grey boxes.
    EXPECT_GT(sondas::cuenta(565, 422, 618, 432, 15), 0);
    EXPECT_GT(sondas::cuenta(589, 452, 618, 462, 15), 0);
    // A diagram of no samples loads too, and shows 0.
    escribe("CERO.CRO", cronograma(std::string(11, '\0'), 0, 0));
    // The count was 3 from PRUEBA, so the 0 shows that an empty diagram replaces the loaded one.
    analizador.cargaCronograma(" CERO");
    EXPECT_EQ(analizador.numMuestras, 0);
    EXPECT_TRUE(analizador.muestras.estaVacio());
}

TEST_F(Ficheros, CronogramasMalformadosNoCambianNada) {
    cargaBuena();
    const std::string mascara(11, '\0');
    struct Caso {
        const char* nombre;
        std::string datos;
    };
    // Each case breaks one rule. 14 bytes is one short of the 15-byte header; 1001 has all its
    // samples, so the limit alone refuses it; 5 declared with 4 present, and 3 with 4, fail on
    // size in either direction. 0x7FFFFFFF times 11 does not fit in 32 bits, so a size check done
    // in int would overflow.
    const Caso casos[] = {
        {"corto", std::string(14, '\0')},
        {"negativo", cronograma(mascara, -1, 0)},
        {"demasiadas", cronograma(mascara, 1001, 1001)},
        {"faltan", cronograma(mascara, 5, 4)},
        {"sobran", cronograma(mascara, 3, 4)},
        {"enorme", cronograma(mascara, 0x7FFFFFFF, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe("MALO.CRO", c.datos);
        pantalla = Pantalla(plantillaPantalla);
        analizador.cargaCronograma(" MALO");
        EXPECT_EQ(ultima(), "El fichero no se puede abrir");
        siguenLasDeBueno();
    }
}

TEST_F(Ficheros, LasMascarasLeidasSeCortanALasDefinidas) {
    const std::string todo(11, '\xFF');
    escribe("TODO.CRO", todo + entero(0));
    analizador.cargaCronograma(" TODO");
    // Undefined signals are dropped and the file is still accepted. Bits count from the lowest of
    // each byte, so the cleared ones are 63, 71 and 85 to 87.
    EXPECT_EQ(hex(analizador.visibles), "FF FF FF FF FF FF FF 7F 7F FF 1F");
    escribe("TODO.FIL", todo);
    // Emptied first, or the set left by the diagram would satisfy the next check by itself.
    analizador.visibles.vacia();
    analizador.cargaFiltro(" TODO");
    EXPECT_EQ(hex(analizador.visibles), "FF FF FF FF FF FF FF 7F 7F FF 1F");
}

TEST_F(Ficheros, FiltrosMalformadosNoCambianNada) {
    analizador.visibles = apoyo::conjunto({0, 0, 0, 0x0F});
    // A filter is exactly 11 bytes; one less and one more are both refused. The 01 bytes would
    // show in the set if part of the file were taken.
    for (const std::string& datos : {std::string(10, '\x01'), std::string(12, '\x01')}) {
        escribe("MALO.FIL", datos);
        pantalla = Pantalla(plantillaPantalla);
        analizador.cargaFiltro(" MALO");
        EXPECT_EQ(ultima(), "El fichero no se puede abrir");
        EXPECT_EQ(hex(analizador.visibles), "00 00 00 0F 00 00 00 00 00 00 00");
    }
    escribe("BIEN.FIL", std::string("\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00", 11));
    analizador.cargaFiltro(" BIEN.FIL");
    EXPECT_EQ(hex(analizador.visibles), "00 00 00 03 00 00 00 00 00 00 00");
}

TEST_F(Ficheros, CargarDisparo) {
    const std::string patron = std::string(26, 'X') + "1" + std::string(61, 'X');
    struct Caso {
        const char* nombre;
        std::string datos;
        const char* mensaje; // "" when taken
    };
    // The size must be exactly 92 bytes, and 999 and 1000 sit on either side of the delay's limit.
    // The good file has to stay last: the refusals expect the untouched state, with delay 0 and a
    // zero byte at 26, which a successful load overwrites.
    const Caso casos[] = {
        {"corto", patron + entero(5).substr(0, 3), "El fichero no se puede abrir"},
        {"largo", patron + entero(5) + "X", "El fichero no se puede abrir"},
        {"negativo", patron + entero(-1), "El retardo debe estar entre 0 y 999"},
        {"1000", patron + entero(1000), "El retardo debe estar entre 0 y 999"},
        {"bueno", patron + entero(999), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe("D.DSP", c.datos);
        pantalla = Pantalla(plantillaPantalla);
        analizador.cargaDisparo(" D");
        if (*c.mensaje != '\0') {
            EXPECT_EQ(ultima(), c.mensaje);
            EXPECT_EQ(estado.condicionesDisparo(), 0);
            EXPECT_EQ(registrador.retardo, 0);
            EXPECT_EQ(registrador.disparo[26], '\0');
        } else {
            EXPECT_TRUE(apoyo::consola().empty());
            // The single '1' at position 26 is enough to raise this, so the load works it out from
            // the pattern, as the file has no field for it.
            EXPECT_EQ(estado.condicionesDisparo(), 1);
            EXPECT_EQ(registrador.retardo, 999);
            EXPECT_EQ(std::string(registrador.disparo, 88), patron);
            // Loading does not arm: the lamps keep their state until S+D.
            EXPECT_EQ(estado.disparoArmado(), 0);
        }
    }
}

TEST_F(Ficheros, LoQueSeSalvaSeVuelveACargar) {
    std::fill(std::begin(registrador.disparo), std::end(registrador.disparo), '0');
    registrador.retardo = 321;
    analizador.salvaDisparo(" IDA");
    // Reset between saving and loading, so that the values compared come from the file and not
    // from what was still in memory.
    registrador.reinicia();
    analizador.cargaDisparo(" IDA.DSP");
    EXPECT_EQ(registrador.retardo, 321);
    EXPECT_EQ(std::string(registrador.disparo, 88), std::string(88, '0'));
    // A recording stored by the recorder is what the analyser loads.
    registrador.almacenaBuffer(2, "DEFAULT.CRO");
    for (int i = 0; i < 7; ++i)
        registrador.tomaMuestra(apoyo::lineas({static_cast<unsigned>(i), LINEA_BUS_DIR}, 0, 0));
    registrador.almacenaBuffer(3, "VUELTA.CRO");
    analizador.cargaCronograma(" VUELTA");
    EXPECT_EQ(analizador.numMuestras, 7);
    // Sample i was taken with line i active, so the last of the seven, index 6, must have signal 6
    // set. A shift in the order of samples or bits would fail here.
    EXPECT_NE(analizador.muestras.lee(6).prueba(6), 0);
    EXPECT_EQ(hex(analizador.visibles), hex(registrador.visibles));
}

} // namespace
