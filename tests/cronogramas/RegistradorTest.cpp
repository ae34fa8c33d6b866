// The recorder: masks and the visible set, the line-to-signal mapping, the situations and the
// trigger, and the stored diagrams it writes.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Apoyo.h"
#include "Entorno.h"
#include "cronogramas/FicheroCronograma.h"
#include "cronogramas/Registrador.h"

namespace {

using apoyo::hex;
using apoyo::lineas;

// Samples go in through graba or straight into the recorder, and the results are read back from
// its buffer, the console and the files in the test's own folder. Those files are named without a
// path, so they depend on the temporary folder that the base class sets up.
class Registro : public EntornoCronograma {
  protected:
    // n samples of a read of 5Ah from 2000h, the n-th (from 1) with |RD active only when
    // `conLectura` names it.
    static void graba(int n, int conLectura = 0) {
        for (int i = 1; i <= n; ++i)
            registrador.tomaMuestra(i == conLectura ? lineas({13, LINEA_RD, LINEA_BUS_DIR}, 1, 0)
                                                    : lineas({13, LINEA_BUS_DIR}, 1, 0));
    }
    // The sample count follows the 11 mask bytes, low byte first. Two of its four bytes are enough
    // for the ring's maximum of 1000 (E8h 03h), and the casts keep E8h from being sign-extended.
    // The file must hold at least 13 bytes.
    static int numeroEnFichero(const std::string& datos) {
        return static_cast<unsigned char>(datos[11]) | static_cast<unsigned char>(datos[12]) << 8;
    }
    // The whole console line must match, including any trailing blanks.
    static bool impreso(const std::string& texto) {
        for (const std::string& l : apoyo::consola())
            if (l == texto) return true;
        return false;
    }
};

// Compressed buses select the single bus signals 24, 25, 56, 57 and 70 and drop their separate
// lines; expanding does the reverse. That is why byte 3 goes from FFh to FCh, and why compressing
// only the data bus gives 00h in byte 2 and FEh in byte 3.
TEST_F(Registro, AlEmpezarEstanTodosLosBusesComprimidos) {
    EXPECT_EQ(hex(registrador.seleccion), "00 00 00 FF FF 00 00 7F 7F 00 1F");
    EXPECT_EQ(hex(registrador.visibles), "00 00 00 3F 00 00 00 00 00 00 00");
    registrador.fijaBuses(BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO);
    EXPECT_EQ(hex(registrador.seleccion), "FF FF FF FC FF FF FF 7C 3F FF 1F");
    // Only the data bus back; the others stay.
    registrador.fijaBuses(BUS_IGUAL, BUS_COMPRIMIDO, BUS_IGUAL, BUS_IGUAL, BUS_IGUAL);
    EXPECT_EQ(hex(registrador.seleccion), "FF FF 00 FE FF FF FF 7C 3F FF 1F");
}

TEST_F(Registro, VisiblesPorPantallaYConfiguracion) {
    struct Caso {
        int pantalla, configuracion;
        const char* visibles;
        int cuantas;
    };
    // The masks follow from the screen and configuration bits in the sample. Screen 0 shows
    // signals 24 to 29 in both rows; screen 1 drops 29 and adds others by configuration. The last
    // row must stay {1, 4}, because the checks after the loop use the view it leaves behind.
    const Caso casos[] = {
        {0, 0, "00 00 00 3F 00 00 00 00 00 00 00", 6},  {0, 3, "00 00 00 3F 00 00 00 00 00 00 00", 6},
        {1, 0, "00 00 00 DF 0D 00 00 03 00 00 13", 15}, {1, 1, "00 00 00 DF 0D 00 00 00 70 00 13", 16},
        {1, 2, "00 00 00 DF 0D 00 00 00 70 00 17", 17}, {1, 3, "00 00 00 DF 0F 00 00 7C 7F 00 1B", 27},
        {1, 4, "00 00 00 DF FD 00 00 00 00 00 1F", 19},
    };
    for (const Caso& c : casos) {
        registrador.convierteMuestra(lineas({}, c.pantalla, c.configuracion));
        EXPECT_EQ(hex(registrador.visibles), c.visibles) << c.pantalla << "," << c.configuracion;
        EXPECT_EQ(registrador.visibles.cuenta(), c.cuantas);
    }
    // With every bus expanded, screen 1 in configuration 4 shows the serial lines 36 to 39 and no
    // printer line.
    registrador.fijaBuses(BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO);
    // No sample is converted after fijaBuses, so this also shows that a new bus choice updates the
    // visible set at once.
    for (int s = 36; s <= 39; ++s)
        EXPECT_NE(registrador.visibles.prueba(s), 0) << s;
    for (int s = 68; s <= 79; ++s)
        EXPECT_EQ(registrador.visibles.prueba(s), 0) << s;
}

TEST_F(Registro, VisiblesPorModo) {
    registrador.convierteMuestra(lineas({}, 1, 3));
    registrador.fijaBuses(BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO);
    struct Caso {
        int modo;
        const char* visibles;
    };
    // Each mode shows a subset of the one before it, down to nothing in modes 3 and 4. Mode 1, for
    // example, keeps only signals 34 and 35 of bytes 0 to 4. No sample comes between the rows, so
    // fijaModoEjecucion has to recompute the set itself.
    const Caso casos[] = {
        {0, "FF FF FF DC 0F 00 00 7C 3F FF 1B"}, {1, "00 00 00 00 0C 00 00 7C 3F FF 1B"},
        {2, "00 00 00 00 00 00 00 7C 3C FF 08"}, {3, "00 00 00 00 00 00 00 00 00 00 00"},
        {4, "00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const Caso& c : casos) {
        registrador.fijaModoEjecucion(c.modo);
        EXPECT_EQ(hex(registrador.visibles), c.visibles) << c.modo;
    }
}

TEST_F(Registro, LineasASenalesPorConfiguracion) {
    struct Caso {
        int configuracion;
        unsigned linea;
        std::vector<int> senales;
    };
    const Caso casos[] = {
        {0, 0, {0}},   {0, 23, {23}},     {3, 16, {16}},     {0, 24, {26}},     {4, 25, {27}},
        {2, 26, {28}}, {1, 27, {84}},     {0, 28, {34}},     {0, 29, {35}},     {0, 30, {80}},
        {3, 31, {81}}, {0, 32, {29, 30}}, {4, 33, {29, 31}}, {1, 34, {29, 32}}, {0, 35, {}},
        {2, 35, {}},   {3, 35, {29, 33}}, {4, 35, {36}},     {0, 36, {}},       {1, 36, {68}},
        {4, 36, {37}}, {2, 37, {69}},     {4, 37, {}},       {1, 38, {}},       {2, 38, {82}},
        {3, 38, {58}}, {4, 38, {82}},     {2, 39, {}},       {3, 39, {83}},     {4, 39, {83}},
        {0, 40, {40}}, {1, 40, {72}},     {4, 40, {38}},     {4, 41, {39}},     {0, 47, {47}},
        {2, 47, {79}}, {4, 42, {}},       {0, 48, {48}},     {0, 55, {55}},     {1, 48, {}},
        {3, 48, {59}}, {3, 49, {60}},     {3, 50, {62}},     {3, 51, {61}},     {3, 52, {64}},
        {3, 55, {67}}, {4, 50, {}},       {0, 56, {24}},     {4, 56, {24}},     {1, 57, {25}},
        {0, 58, {56}}, {1, 58, {70}},     {3, 58, {70}},     {4, 58, {}},       {0, 59, {57}},
        {1, 59, {}},
    };
    for (const Caso& c : casos) {
        // One line at a time, with the whole set compared, so a stray extra signal fails, and so
        // does one left over from the previous row.
        registrador.convierteMuestra(lineas({c.linea}, 1, c.configuracion));
        ConjuntoSenales esperado;
        for (int s : c.senales)
            esperado.pone(s);
        EXPECT_EQ(hex(registrador.actual), hex(esperado))
            << "configuration " << c.configuracion << " line " << c.linea;
    }
    // The screen and configuration bits (lines 60 to 63) feed no signal.
    registrador.convierteMuestra(lineas({}, 1, 4));
    EXPECT_EQ(hex(registrador.actual), hex(ConjuntoSenales()));
}

TEST_F(Registro, LosValoresDeBusSeCopianSoloConSuLineaDeBus) {
    // Each bus line gates the copy of its own bytes. The address joins byte 1 as the high half and
    // byte 0 as the low half, giving 1234h; byte 5 feeds the switches here, so the printer value
    // stays 0.
    LineasControl l = lineas({LINEA_BUS_DIR, LINEA_BUS_DAT, LINEA_BUS_PERIF, LINEA_BUS_LEDS}, 0, 0);
    l.octeto(0).fija(0x34);
    l.octeto(1).fija(0x12);
    l.octeto(2).fija(0x5A);
    l.octeto(5).fija(0x81);
    l.octeto(6).fija(0x42);
    registrador.convierteMuestra(l);
    EXPECT_EQ(registrador.valorBus(SENAL_B_DIRECC), 0x1234);
    EXPECT_EQ(registrador.valorBus(SENAL_B_DATOS), 0x5A);
    EXPECT_EQ(registrador.valorBus(SENAL_B_MSWS), 0x81);
    EXPECT_EQ(registrador.valorBus(SENAL_B_LEDS), 0x42);
    EXPECT_EQ(registrador.valorBus(SENAL_B_IMPRS), 0);
    // Without their bus lines the values stay, whatever the lines carry.
    LineasControl sin = lineas({}, 0, 0);
    sin.octeto(0).fija(0xFF);
    sin.octeto(2).fija(0xFF);
    registrador.convierteMuestra(sin);
    EXPECT_EQ(registrador.valorBus(SENAL_B_DIRECC), 0x1234);
    EXPECT_EQ(registrador.valorBus(SENAL_B_DATOS), 0x5A);
    // In configuration 1 byte 5 is the printer's and line 59 copies nothing.
    LineasControl imp = lineas({LINEA_BUS_PERIF, LINEA_BUS_LEDS}, 1, 1);
    imp.octeto(5).fija(0x33);
    imp.octeto(6).fija(0x99);
    // Changing the configuration does not clear the values already held: 81h and 42h survive from
    // the first sample.
    registrador.convierteMuestra(imp);
    EXPECT_EQ(registrador.valorBus(SENAL_B_IMPRS), 0x33);
    EXPECT_EQ(registrador.valorBus(SENAL_B_MSWS), 0x81);
    EXPECT_EQ(registrador.valorBus(SENAL_B_LEDS), 0x42);
}

TEST_F(Registro, PausaPorVelocidad) {
    // The three points lie on 33 * (31 - v) milliseconds: speed 15 gives 33 * 16 = 528, and speed
    // 31 gives no pause.
    for (auto [v, ms] : {std::pair{0, 1023}, {15, 528}, {31, 0}}) {
        registrador.fijaVelocidad(v);
        EXPECT_EQ(registrador.retardoCiclo.load(), ms) << v;
    }
}

// ---- Situations -------------------------------------------------------------------------------

TEST_F(Registro, TablaDeSituaciones) {
    // Each name is the starting situation followed by the event: +C and -C are cambiaModo(0) and
    // cambiaModo(1), S+ and S- are almacenaBuffer(2) and almacenaBuffer(3), and muestra is one
    // more sample. Situation 0 is timing-diagram mode, 1 idle, 2 recording and 3 already stored.
    struct Caso {
        const char* nombre;
        std::function<void()> prepara; // leaves the recorder in a situation with 3 samples
        std::function<void()> suceso;
        int despues;
        const char* fichero; // written by the event, with 3 samples; null: none
        int quedan;          // samples in the buffer afterwards
    };
    const auto enCronogramas = [] {
        registrador.cambiaModo(0);
        graba(3);
    };
    const auto grabando = [] {
        registrador.almacenaBuffer(2, "DEFAULT.CRO");
        graba(3);
    };
    // The first store goes to PRIMERO.CRO, a name the loop does not look for, so an X.CRO or
    // DEFAULT.CRO found later can only come from the event. The three samples taken after it are
    // not kept, as the zero counts of the "3" rows show.
    const auto almacenado = [] {
        registrador.almacenaBuffer(2, "DEFAULT.CRO");
        graba(3);
        registrador.almacenaBuffer(3, "PRIMERO.CRO");
        graba(3);
    };
    // An idle recorder keeps no samples, so these three leave the buffer empty.
    const auto inactivo = [] { graba(3); };
    const Caso casos[] = {
        {"1 +C", inactivo, [] { registrador.cambiaModo(0); }, 0, nullptr, 0},
        {"1 S+", inactivo, [] { registrador.almacenaBuffer(2, "DEFAULT.CRO"); }, 2, nullptr, 0},
        {"1 S-", inactivo, [] { registrador.almacenaBuffer(3, "X.CRO"); }, 1, nullptr, 0},
        {"2 muestra", grabando, [] { graba(1); }, 2, nullptr, 4},
        {"2 S-", grabando, [] { registrador.almacenaBuffer(3, "X.CRO"); }, 3, "X.CRO", 0},
        {"2 +C", grabando, [] { registrador.cambiaModo(0); }, 0, "DEFAULT.CRO", 0},
        {"0 muestra", enCronogramas, [] { graba(1); }, 0, nullptr, 4},
        {"0 S+", enCronogramas, [] { registrador.almacenaBuffer(2, "DEFAULT.CRO"); }, 0, nullptr, 0},
        {"0 S-", enCronogramas, [] { registrador.almacenaBuffer(3, "X.CRO"); }, 0, "X.CRO", 0},
        {"0 -C", enCronogramas, [] { registrador.cambiaModo(1); }, 1, "DEFAULT.CRO", 0},
        {"0 +C", enCronogramas, [] { registrador.cambiaModo(0); }, 0, nullptr, 0},
        {"3 +C", almacenado, [] { registrador.cambiaModo(0); }, 0, nullptr, 0},
        {"3 S+", almacenado, [] { registrador.almacenaBuffer(2, "DEFAULT.CRO"); }, 2, nullptr, 0},
        {"3 S-", almacenado, [] { registrador.almacenaBuffer(3, "X.CRO"); }, 3, nullptr, 0},
        {"3 -C", almacenado, [] { registrador.cambiaModo(1); }, 3, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // All rows share one recorder and one folder, so both must be cleared first or a file from
        // an earlier row would count as written by this one.
        registrador.reinicia();
        std::filesystem::remove("X.CRO");
        std::filesystem::remove("DEFAULT.CRO");
        c.prepara();
        c.suceso();
        EXPECT_EQ(registrador.situacion, c.despues);
        EXPECT_EQ(registrador.muestras.cuenta(), c.quedan);
        // Both names are checked in every row, so a file written under the wrong name fails as
        // well.
        for (const char* f : {"X.CRO", "DEFAULT.CRO"}) {
            const bool debe = c.fichero != nullptr && std::string(c.fichero) == f;
            EXPECT_EQ(existe(f), debe) << f;
            if (debe) {
                // 11 mask bytes, 4 count bytes and 11 bytes for each of the 3 samples: 48 in all.
                EXPECT_EQ(lee(f).size(), 15u + 11 * 3);
                EXPECT_EQ(registrador.fichero(), f);
            }
        }
    }
}

// Of 1500 samples the ring keeps the last 1000, which makes a file of 11015 bytes. Storing empties
// the buffer and ends the recording, so the second store has nothing to write and the remembered
// file name does not change.
TEST_F(Registro, LaGrabacionGuardaLasUltimas1000YUnSegundoAlmacenNoEscribe) {
    registrador.almacenaBuffer(2, "DEFAULT.CRO");
    graba(1500);
    EXPECT_TRUE(registrador.almacenaBuffer(3, "LARGA.CRO"));
    const std::string datos = lee("LARGA.CRO");
    EXPECT_EQ(datos.size(), 15u + 11 * 1000);
    EXPECT_EQ(numeroEnFichero(datos), 1000);
    EXPECT_TRUE(registrador.muestras.estaVacio());
    EXPECT_EQ(registrador.fichero(), "LARGA.CRO");
    registrador.almacenaBuffer(3, "OTRA.CRO");
    EXPECT_FALSE(existe("OTRA.CRO"));
    EXPECT_EQ(registrador.fichero(), "LARGA.CRO");
}

TEST_F(Registro, ElFicheroLlevaLaMascaraYLasMuestrasByteAByte) {
    registrador.almacenaBuffer(2, "DEFAULT.CRO");
    LineasControl a = lineas({13, LINEA_BUS_DIR, LINEA_CLK}, 1, 0);
    LineasControl b = lineas({13, 17, 19, 20, 22, LINEA_RD, LINEA_BUS_DIR, LINEA_BUS_DAT}, 1, 0);
    LineasControl c = lineas({13, 17, 19, 20, 22, LINEA_CLK}, 1, 0);
    for (const LineasControl& l : {a, b, c})
        registrador.tomaMuestra(l);
    registrador.almacenaBuffer(3, "TRES.CRO");
    // The explicit length of 48 is needed because the data starts with a zero byte, where a plain
    // C string would end. The samples keep signals that the mask hides: the mask has 00h in bytes
    // 1 and 2, but the 20h and 5Ah are still written.
    const std::string esperado("\x00\x00\x00\xDF\x0D\x00\x00\x03\x00\x00\x13"
                               "\x03\x00\x00\x00"
                               "\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x10"
                               "\x00\x20\x5A\x07\x00\x00\x00\x00\x00\x00\x00"
                               "\x00\x20\x5A\x00\x00\x00\x00\x00\x00\x00\x10",
                               48);
    EXPECT_EQ(lee("TRES.CRO"), esperado);
}

TEST_F(Registro, SinSenalesVisiblesElFicheroLlevaLasDefinidasConLosBusesComprimidos) {
    // Expanding the buses first makes the selection differ from the expected mask, so the
    // compressed form in the file cannot simply be a copy of it.
    registrador.fijaBuses(BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO, BUS_EXPANDIDO);
    registrador.fijaModoEjecucion(MODO_REGISTROS);
    registrador.almacenaBuffer(2, "DEFAULT.CRO");
    graba(2);
    registrador.almacenaBuffer(3, "OCULTO.CRO");
    EXPECT_EQ(lee("OCULTO.CRO").substr(0, 11),
              std::string("\x00\x00\x00\xFF\xFF\x00\x00\x7F\x7F\x00\x1F", 11));
    // The choice itself stays as it was.
    EXPECT_EQ(hex(registrador.seleccion), "FF FF FF FC FF FF FF 7C 3F FF 1F");
    EXPECT_EQ(hex(registrador.visibles), hex(ConjuntoSenales()));
}

TEST_F(Registro, UnAlmacenFallidoConservaLasMuestrasYElSiguienteLasGuarda) {
    // A directory with the file's name makes opening it for writing fail.
    std::filesystem::create_directory("MALO.CRO");
    registrador.almacenaBuffer(2, "DEFAULT.CRO");
    graba(5);
    EXPECT_FALSE(registrador.almacenaBuffer(3, "MALO.CRO"));
    EXPECT_TRUE(impreso("El fichero no se puede abrir"));
    EXPECT_EQ(registrador.muestras.cuenta(), 5);
    // The name is recorded only by a store that succeeds.
    EXPECT_EQ(registrador.fichero(), "");
    // The recording has ended; the samples wait for a store that works.
    graba(2);
    EXPECT_EQ(registrador.muestras.cuenta(), 5);
    EXPECT_TRUE(registrador.almacenaBuffer(3, "BUENO.CRO"));
    EXPECT_EQ(lee("BUENO.CRO").size(), 15u + 11 * 5);
    EXPECT_EQ(registrador.fichero(), "BUENO.CRO");
    EXPECT_TRUE(registrador.muestras.estaVacio());
}

// Entering timing-diagram mode while recording first stores the samples in DEFAULT.CRO. If that
// fails, the change is refused, the mode's message is not printed and the 4 samples stay; once the
// directory is gone, the same call stores them and enters the mode.
TEST_F(Registro, EntrarEnCronogramasSinPoderGuardarNoPierdeLaGrabacion) {
    std::filesystem::create_directory("DEFAULT.CRO");
    registrador.almacenaBuffer(2, "DEFAULT.CRO");
    graba(4);
    EXPECT_FALSE(registrador.cambiaModo(0));
    EXPECT_NE(registrador.situacion, SITUACION_CRONOGRAMAS);
    EXPECT_EQ(registrador.muestras.cuenta(), 4);
    EXPECT_FALSE(impreso("+C: Iniciamos modo Cronogramas"));
    std::filesystem::remove("DEFAULT.CRO");
    EXPECT_TRUE(registrador.cambiaModo(0));
    EXPECT_EQ(lee("DEFAULT.CRO").size(), 15u + 11 * 4);
    EXPECT_EQ(registrador.situacion, SITUACION_CRONOGRAMAS);
}

// ---- Trigger ----------------------------------------------------------------------------------

TEST_F(Registro, ElDisparoGuardaHastaElRetardo) {
    // The pairs are the delay and the samples expected. The trigger comes at sample 10, so a delay
    // of 5 keeps 15 and a delay of 0 stops on the trigger sample itself; the rest of the 40 are
    // ignored.
    for (auto [retardo, esperadas] : {std::pair{5, 15}, {0, 10}}) {
        SCOPED_TRACE(retardo);
        registrador.reinicia();
        // Without this flag activaDisparo refuses to arm, whatever the pattern holds.
        estado.condicionesDisparo() = 1;
        std::fill(std::begin(registrador.disparo), std::end(registrador.disparo), 'X');
        registrador.disparo[SENAL_RD] = '1';
        registrador.retardo = retardo;
        ASSERT_EQ(registrador.activaDisparo(1), 1);
        registrador.almacenaBuffer(2, "DEFAULT.CRO");
        graba(40, 10);
        EXPECT_EQ(estado.disparado(), 1);
        EXPECT_EQ(estado.capturaFinalizada(), 1);
        EXPECT_EQ(registrador.muestras.cuenta(), esperadas);
        // The 10th sample is the trigger sample.
        EXPECT_NE(registrador.muestras.lee(9).prueba(SENAL_RD), 0);
        EXPECT_EQ(registrador.muestras.lee(8).prueba(SENAL_RD), 0);
        registrador.almacenaBuffer(3, "DISPARO.CRO");
        EXPECT_EQ(estado.disparoArmado(), 0);
        EXPECT_EQ(numeroEnFichero(lee("DISPARO.CRO")), esperadas);
    }
}

TEST_F(Registro, CumpleDisparoCompruebaUnosYCerosYLoDemasEsIndiferente) {
    // Only signals 0 and 26 (|RD) are active. cumpleDisparo compares the pattern with this
    // converted sample, so nothing needs to be recorded.
    registrador.convierteMuestra(lineas({LINEA_RD, 0}, 0, 0));
    // An X matches either level, so a pattern made only of X is met by any sample.
    std::fill(std::begin(registrador.disparo), std::end(registrador.disparo), 'X');
    EXPECT_EQ(registrador.cumpleDisparo(), 1);
    registrador.disparo[SENAL_RD] = '1';
    registrador.disparo[1] = '0';
    registrador.disparo[5] = 'Q'; // any other byte counts as X
    registrador.disparo[6] = '\0';
    EXPECT_EQ(registrador.cumpleDisparo(), 1);
    registrador.disparo[0] = '0';
    EXPECT_EQ(registrador.cumpleDisparo(), 0);
    // Signal 0 goes back to X so that the next mismatch can come only from signal 27, which is off
    // while the pattern asks for 1.
    registrador.disparo[0] = 'X';
    registrador.disparo[27] = '1';
    EXPECT_EQ(registrador.cumpleDisparo(), 0);
}

TEST_F(Registro, ArmarSinCondicionesSeRechaza) {
    EXPECT_EQ(registrador.activaDisparo(1), 0);
    // The full console is compared, so the blank at the end of the first message matters.
    EXPECT_EQ(apoyo::consola(), (std::vector<std::string>{"No existen condiciones de disparo ",
                                                          "Active el Analizador y editelas"}));
    EXPECT_EQ(estado.disparoArmado(), 0);
    EXPECT_EQ(registrador.situacion, SITUACION_INACTIVO);
}

// ---- The instruction box ----------------------------------------------------------------------

TEST_F(Registro, LaCajaInstEnModoRapidoSeMuestraAlAcabar) {
    struct Caso {
        int modoActual, cronogramas, opcion;
        bool durante, despues;
    };
    // Mode 4 holds the box back until muestraInstruccionPendiente, except in timing-diagram mode,
    // where it is drawn at once. With the option off it is not drawn at either point.
    // EntornoCronograma::SetUp assigns neither modoActual nor modoCronogramas, so keep a row with
    // both at 0 last.
    const Caso casos[] = {
        {0, 0, 1, true, true},
        {4, 0, 1, false, true},
        {4, 1, 1, true, true},
        {0, 0, 0, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modoActual * 100 + c.cronogramas * 10 + c.opcion);
        sondas::limpia();
        registrador.reinicia();
        estado.modoActual() = c.modoActual;
        estado.modoCronogramas() = c.cronogramas;
        estado.muestraInstruccion() = c.opcion;
        registrador.tomaMuestra(lineas({}, 0, 0, "MOV [BX],AL"));
        EXPECT_EQ(sondas::cuenta(600, 404, 633, 414, 8) > 0, c.durante);
        registrador.muestraInstruccionPendiente();
        EXPECT_EQ(sondas::cuenta(600, 404, 633, 414, 8) > 0, c.despues);
        // The text is kept in every row, even when no box is drawn.
        EXPECT_STREQ(registrador.instruccion, "MOV [BX],AL");
    }
}

// The idle recorder skips a sample whose text version it already holds: every new text, from either
// setter, from a copy of another line set or after RESET, still reaches the text it keeps.
TEST_F(Registro, ElMuestreoInactivoSigueCadaTextoNuevo) {
    const auto muestrea = [](const LineasControl& l) {
        // As the installed sampler does.
        if (!registrador.muestraSinEfecto(l)) registrador.tomaMuestra(l);
    };
    // With the box switched off, only the stored text can show whether a sample was taken or
    // skipped.
    estado.muestraInstruccion() = 0;
    registrador.reinicia();
    LineasControl primera = lineas({}, 0, 0, "MOV AX,BX");
    muestrea(primera);
    EXPECT_STREQ(registrador.instruccion, "MOV AX,BX");
    muestrea(primera);
    EXPECT_STREQ(registrador.instruccion, "MOV AX,BX");

    LineasControl segunda = primera; // the same text and version
    muestrea(segunda);
    EXPECT_STREQ(registrador.instruccion, "MOV AX,BX");
    // The buffer has the full LONGITUD_MNEMONICO size and the initializer fills the rest with
    // zeros.
    char texto[LineasControl::LONGITUD_MNEMONICO] = "INC CX";
    segunda.tomaMnemonico(texto);
    muestrea(segunda);
    EXPECT_STREQ(registrador.instruccion, "INC CX");
    // Any version other than the held one counts as new, not just a later one; otherwise this
    // older text would be skipped.
    muestrea(primera); // an older text comes back
    EXPECT_STREQ(registrador.instruccion, "MOV AX,BX");
    // copiaMnemonico stores the text in capitals, so jnz is read back as JNZ.
    segunda.copiaMnemonico("jnz");
    muestrea(segunda);
    EXPECT_STREQ(registrador.instruccion, "JNZ");

    registrador.reinicia();
    EXPECT_STREQ(registrador.instruccion, "");
    muestrea(segunda); // a version seen before RESET counts as new
    EXPECT_STREQ(registrador.instruccion, "JNZ");
    muestrea(LineasControl{});
    EXPECT_STREQ(registrador.instruccion, "????");
}

} // namespace
