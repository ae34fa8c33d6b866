// The 137 wires of the machine picture, each built with its screen-0 record (the screen-1 wires
// with their only one), and the lists by number through which the network and the callers that
// name a wire reach them.
#include "grafico/Caminos.h"
#include "grafico/RedBuses.h"

#include <cstring>

namespace {

// Every path of the machine fits the room a bus keeps for its outline, its junctions and its
// saved boxes.
constexpr bool cabeEnUnBus(const CaminoBus& c) {
    // Counts the right-angle turns, looking only at points between the first and the last. Each is
    // compared with the one before it, so the last point's `sentido` is never read: with four
    // points, pairs 0-1 and 1-2 are compared, giving at most two turns. A path of two points or
    // fewer has none.
    int32_t giros = 0;
    for (int32_t i = 1; i + 1 < c.nPuntos; ++i)
        if (sonPerpendiculares(c.puntos[i - 1].sentido, c.puntos[i].sentido)) ++giros;
    // A turn costs two outline vertices, one for each side of the wire; an end costs five with an
    // arrow tip and two when plain. A path with three turns and a tip only at its end needs 2*3 +
    // 2 + 5 = 13, and a straight one without tips needs 4.
    const int32_t vertices =
        2 * giros + (puntaAlInicio(c.extremos) ? 5 : 2) + (puntaAlFinal(c.extremos) ? 5 : 2);
    // Saved boxes are totalled from `salva`, not from the number of junctions, so a junction whose
    // `salva` is zero takes up a junction place but no box.
    int32_t salvadas = 0;
    for (int32_t j = 0; j < c.nUniones; ++j)
        salvadas += c.uniones[j].salva;
    // The three limits are independent, and a path that meets one exactly still fits.
    return vertices <= Bus::MAXIMO_VERTICES && c.nUniones <= Bus::MAXIMO_UNIONES &&
           salvadas <= Bus::MAXIMO_SALVADAS;
}

// Checks three paths per bus, since the same Bus object must have room for whichever of them it is
// given. All three pointers are dereferenced without a test, so every entry needs them set; a null
// one reached here is not a constant expression and stops the build as well.
constexpr bool todosCabenEnUnBus() {
    for (const CaminosDeBus& c : caminosDeBuses)
        if (!cabeEnUnBus(*c.pantalla0) || !cabeEnUnBus(*c.pantalla1) || !cabeEnUnBus(*c.configuracion3))
            return false;
    return true;
}
// Evaluated by the compiler, so it costs nothing at run time. Adding turns, tips or junctions to a
// path in the tables may fail here; the path must then be shortened or the matching Bus::MAXIMO_
// constant raised.
static_assert(todosCabenEnUnBus(), "a wire path exceeds the room of a bus");

} // namespace

// The CPU's address wires (memory, the address buffer towards the peripherals, the interrupt
// controller, DMA controller, parallel port, timer, handshake port, serial port) and its data wires
// (memory, interrupt controller, handshake port, DMA controller, parallel port, timer, serial port).
// Constant-initialised, so that they exist before the wires that count themselves in them.
constinit GrupoBuses busesDireccionCpu;
// Seven wires below are given this group: bus03, bus04, bus05, bus11, bus12, bus14 and bus18. The
// address group takes eight: bus01, bus02, bus06, bus07, bus08, bus10, bus13 and bus17.
constinit GrupoBuses busesDatosCpu;

// In the order in which they are built.
// clang-format off
constinit BusFlecha flecha00{*caminoDeFlecha(0, 0)};
// For the arrows, `constinit` makes the compiler reject any initialiser that it cannot evaluate
// itself, including the look-up of the path. They are therefore ready before any constructor runs
// at start-up.
constinit BusFlecha flecha01{*caminoDeFlecha(1, 0)};
// The buses carry no `constinit`, so their constructors may run at start-up, in the order of these
// definitions. Their order relative to globals of other source files is not fixed, so start-up
// code elsewhere must not count on a bus being built. The first argument has to match the number
// in the variable's name, as nothing checks it.
Bus bus00{*caminoDeBus(0, 0, 0)};
// The second argument enters the wire in a group; wires defined without it are given none.
Bus bus01{*caminoDeBus(1, 0, 0), &busesDireccionCpu};
Bus bus02{*caminoDeBus(2, 0, 0), &busesDireccionCpu};
Bus bus03{*caminoDeBus(3, 0, 0), &busesDatosCpu};
Bus bus04{*caminoDeBus(4, 0, 0), &busesDatosCpu};
Bus bus05{*caminoDeBus(5, 0, 0), &busesDatosCpu};
Bus bus06{*caminoDeBus(6, 0, 0), &busesDireccionCpu};
Bus bus07{*caminoDeBus(7, 0, 0), &busesDireccionCpu};
Bus bus08{*caminoDeBus(8, 0, 0), &busesDireccionCpu};
Bus bus09{*caminoDeBus(9, 0, 0)};
Bus bus10{*caminoDeBus(10, 0, 0), &busesDireccionCpu};
Bus bus11{*caminoDeBus(11, 0, 0), &busesDatosCpu};
Bus bus12{*caminoDeBus(12, 0, 0), &busesDatosCpu};
Bus bus13{*caminoDeBus(13, 0, 0), &busesDireccionCpu};
Bus bus14{*caminoDeBus(14, 0, 0), &busesDatosCpu};
Bus bus15{*caminoDeBus(15, 0, 0)};
Bus bus16{*caminoDeBus(16, 0, 0)};
Bus bus17{*caminoDeBus(17, 0, 0), &busesDireccionCpu};
Bus bus18{*caminoDeBus(18, 0, 0), &busesDatosCpu};
Bus bus19{*caminoDeBus(19, 0, 0)};
Bus bus20{*caminoDeBus(20, 0, 0)};
Bus bus21{*caminoDeBus(21, 0, 0)};
Bus bus22{*caminoDeBus(22, 0, 0)};
Bus bus23{*caminoDeBus(23, 0, 0)};
Bus bus24{*caminoDeBus(24, 0, 0)};
Bus bus25{*caminoDeBus(25, 0, 0)};
Bus bus26{*caminoDeBus(26, 0, 0)};
Bus bus27{*caminoDeBus(27, 0, 0)};
Bus bus28{*caminoDeBus(28, 0, 0)};
Bus bus29{*caminoDeBus(29, 0, 0)};
Bus bus30{*caminoDeBus(30, 0, 0)};
Bus bus31{*caminoDeBus(31, 0, 0)};
Bus bus32{*caminoDeBus(32, 0, 0)};
Bus bus33{*caminoDeBus(33, 0, 0)};
Bus bus34{*caminoDeBus(34, 0, 0)};
Bus bus35{*caminoDeBus(35, 0, 0)};
Bus bus36{*caminoDeBus(36, 0, 0)};
Bus bus37{*caminoDeBus(37, 0, 0)};
Bus bus38{*caminoDeBus(38, 0, 0)};
Bus bus39{*caminoDeBus(39, 0, 0)};
Bus bus40{*caminoDeBus(40, 0, 0)};
Bus bus41{*caminoDeBus(41, 0, 0)};
Bus bus42{*caminoDeBus(42, 0, 0)};
Bus bus43{*caminoDeBus(43, 0, 0)};
Bus bus44{*caminoDeBus(44, 0, 0)};
Bus bus45{*caminoDeBus(45, 0, 0)};
Bus bus46{*caminoDeBus(46, 0, 0)};
Bus bus47{*caminoDeBus(47, 0, 0)};
Bus bus48{*caminoDeBus(48, 0, 0)};
Bus bus49{*caminoDeBus(49, 0, 0)};
Bus bus50{*caminoDeBus(50, 0, 0)};
Bus bus51{*caminoDeBus(51, 0, 0)};
Bus bus52{*caminoDeBus(52, 0, 0)};
Bus bus53{*caminoDeBus(53, 0, 0)};
Bus bus54{*caminoDeBus(54, 0, 0)};
Bus bus55{*caminoDeBus(55, 0, 0)};
Bus bus56{*caminoDeBus(56, 0, 0)};
Bus bus57{*caminoDeBus(57, 0, 0)};
Bus bus58{*caminoDeBus(58, 0, 0)};
Bus bus59{*caminoDeBus(59, 0, 0)};
Bus bus60{*caminoDeBus(60, 0, 0)};
Bus bus61{*caminoDeBus(61, 0, 0)};
Bus bus62{*caminoDeBus(62, 0, 0)};
Bus bus63{*caminoDeBus(63, 0, 0)};
Bus bus64{*caminoDeBus(64, 0, 0)};
Bus bus65{*caminoDeBus(65, 0, 0)};
Bus bus66{*caminoDeBus(66, 0, 0)};
Bus bus67{*caminoDeBus(67, 0, 0)};
Bus bus68{*caminoDeBus(68, 0, 0)};
Bus bus69{*caminoDeBus(69, 0, 0)};
// The arrows from here on stand among the buses only in the text: being constant-initialised, they
// exist even before bus00 is constructed.
constinit BusFlecha flecha02{*caminoDeFlecha(2, 0)};
constinit BusFlecha flecha03{*caminoDeFlecha(3, 0)};
constinit BusFlecha flecha04{*caminoDeFlecha(4, 0)};
constinit BusFlecha flecha05{*caminoDeFlecha(5, 0)};
constinit BusFlecha flecha06{*caminoDeFlecha(6, 0)};
constinit BusFlecha flecha07{*caminoDeFlecha(7, 0)};
constinit BusFlecha flecha08{*caminoDeFlecha(8, 0)};
constinit BusFlecha flecha09{*caminoDeFlecha(9, 0)};
constinit BusFlecha flecha10{*caminoDeFlecha(10, 0)};
constinit BusFlecha flecha11{*caminoDeFlecha(11, 0)};
constinit BusFlecha flecha12{*caminoDeFlecha(12, 0)};
constinit BusFlecha flecha13{*caminoDeFlecha(13, 0)};
constinit BusFlecha flecha14{*caminoDeFlecha(14, 0)};
constinit BusFlecha flecha15{*caminoDeFlecha(15, 0)};
constinit BusFlecha flecha16{*caminoDeFlecha(16, 0)};
constinit BusFlecha flecha17{*caminoDeFlecha(17, 0)};
constinit BusFlecha flecha18{*caminoDeFlecha(18, 0)};
constinit BusFlecha flecha19{*caminoDeFlecha(19, 0)};
constinit BusFlecha flecha20{*caminoDeFlecha(20, 0)};
constinit BusFlecha flecha21{*caminoDeFlecha(21, 0)};
constinit BusFlecha flecha22{*caminoDeFlecha(22, 0)};
constinit BusFlecha flecha23{*caminoDeFlecha(23, 0)};
Bus bus70{*caminoDeBus(70, 0, 0)};
Bus bus71{*caminoDeBus(71, 0, 0)};
constinit BusFlecha flecha24{*caminoDeFlecha(24, 0)};
constinit BusFlecha flecha25{*caminoDeFlecha(25, 0)};
constinit BusFlecha flecha26{*caminoDeFlecha(26, 0)};
Bus bus72{*caminoDeBus(72, 0, 0)};
constinit BusFlecha flecha27{*caminoDeFlecha(27, 0)};
constinit BusFlecha flecha28{*caminoDeFlecha(28, 0)};
constinit BusFlecha flecha29{*caminoDeFlecha(29, 0)};
constinit BusFlecha flecha30{*caminoDeFlecha(30, 0)};
constinit BusFlecha flecha31{*caminoDeFlecha(31, 0)};
constinit BusFlecha flecha32{*caminoDeFlecha(32, 0)};
constinit BusFlecha flecha33{*caminoDeFlecha(33, 0)};
constinit BusFlecha flecha34{*caminoDeFlecha(34, 0)};
constinit BusFlecha flecha35{*caminoDeFlecha(35, 0)};
constinit BusFlecha flecha36{*caminoDeFlecha(36, 0)};
constinit BusFlecha flecha37{*caminoDeFlecha(37, 0)};
constinit BusFlecha flecha38{*caminoDeFlecha(38, 0)};
constinit BusFlecha flecha39{*caminoDeFlecha(39, 0)};
constinit BusFlecha flecha40{*caminoDeFlecha(40, 0)};
constinit BusFlecha flecha41{*caminoDeFlecha(41, 0)};
constinit BusFlecha flecha42{*caminoDeFlecha(42, 0)};
constinit BusFlecha flecha43{*caminoDeFlecha(43, 0)};
constinit BusFlecha flecha44{*caminoDeFlecha(44, 0)};
constinit BusFlecha flecha45{*caminoDeFlecha(45, 0)};
constinit BusFlecha flecha46{*caminoDeFlecha(46, 0)};
constinit BusFlecha flecha47{*caminoDeFlecha(47, 0)};
constinit BusFlecha flecha48{*caminoDeFlecha(48, 0)};
constinit BusFlecha flecha49{*caminoDeFlecha(49, 0)};
constinit BusFlecha flecha50{*caminoDeFlecha(50, 0)};
constinit BusFlecha flecha51{*caminoDeFlecha(51, 0)};
constinit BusFlecha flecha52{*caminoDeFlecha(52, 0)};
constinit BusFlecha flecha53{*caminoDeFlecha(53, 0)};
constinit BusFlecha flecha54{*caminoDeFlecha(54, 0)};
constinit BusFlecha flecha55{*caminoDeFlecha(55, 0)};
constinit BusFlecha flecha56{*caminoDeFlecha(56, 0)};
constinit BusFlecha flecha57{*caminoDeFlecha(57, 0)};
constinit BusFlecha flecha58{*caminoDeFlecha(58, 0)};
constinit BusFlecha flecha59{*caminoDeFlecha(59, 0)};
constinit BusFlecha flecha60{*caminoDeFlecha(60, 0)};
constinit BusFlecha flecha61{*caminoDeFlecha(61, 0)};
constinit BusFlecha flecha62{*caminoDeFlecha(62, 0)};
constinit BusFlecha flecha63{*caminoDeFlecha(63, 0)};
// clang-format on

static_assert(RedBuses::TOTAL_BUSES == NUMERO_BUSES && RedBuses::TOTAL_FLECHAS == NUMERO_FLECHAS);

// The index is the wire's number, so buses_[7] must be &bus07, whatever the order of definition
// above. There are 73 entries, 00 to 72. An entry left out would shift those after it and leave a
// null at the end without a compile error, because the size is fixed by TOTAL_BUSES. The addresses
// are valid from the start, even while the buses themselves are still to be constructed.
constinit Bus* const RedBuses::buses_[TOTAL_BUSES] = {
    &bus00, &bus01, &bus02, &bus03, &bus04, &bus05, &bus06, &bus07, &bus08, &bus09, &bus10, &bus11, &bus12,
    &bus13, &bus14, &bus15, &bus16, &bus17, &bus18, &bus19, &bus20, &bus21, &bus22, &bus23, &bus24, &bus25,
    &bus26, &bus27, &bus28, &bus29, &bus30, &bus31, &bus32, &bus33, &bus34, &bus35, &bus36, &bus37, &bus38,
    &bus39, &bus40, &bus41, &bus42, &bus43, &bus44, &bus45, &bus46, &bus47, &bus48, &bus49, &bus50, &bus51,
    &bus52, &bus53, &bus54, &bus55, &bus56, &bus57, &bus58, &bus59, &bus60, &bus61, &bus62, &bus63, &bus64,
    &bus65, &bus66, &bus67, &bus68, &bus69, &bus70, &bus71, &bus72};

// Same rule for the 64 arrows, 00 to 63; with the 73 buses they make up the 137 wires.
constinit BusFlecha* const RedBuses::flechas_[TOTAL_FLECHAS] = {
    &flecha00, &flecha01, &flecha02, &flecha03, &flecha04, &flecha05, &flecha06, &flecha07,
    &flecha08, &flecha09, &flecha10, &flecha11, &flecha12, &flecha13, &flecha14, &flecha15,
    &flecha16, &flecha17, &flecha18, &flecha19, &flecha20, &flecha21, &flecha22, &flecha23,
    &flecha24, &flecha25, &flecha26, &flecha27, &flecha28, &flecha29, &flecha30, &flecha31,
    &flecha32, &flecha33, &flecha34, &flecha35, &flecha36, &flecha37, &flecha38, &flecha39,
    &flecha40, &flecha41, &flecha42, &flecha43, &flecha44, &flecha45, &flecha46, &flecha47,
    &flecha48, &flecha49, &flecha50, &flecha51, &flecha52, &flecha53, &flecha54, &flecha55,
    &flecha56, &flecha57, &flecha58, &flecha59, &flecha60, &flecha61, &flecha62, &flecha63};

namespace {

// The number of a name made of `prefijo` and two digits, or -1.
int numeroDeNombre(const char* nombre, const char* prefijo) {
    // A null name counts as no match and must be caught before the string functions, which cannot
    // take one.
    if (nombre == nullptr) return -1;
    const std::size_t n = std::strlen(prefijo);
    // The comparison is case-sensitive and covers only the prefix; a name shorter than the prefix
    // differs at its terminator.
    if (std::strncmp(nombre, prefijo, n) != 0) return -1;
    const char* d = nombre + n;
    // The order of the tests keeps the reads inside the string: "bus" stops at d[0] and "bus1" at
    // d[1], each on the terminator. The last test rejects longer names such as "bus123", so
    // single-digit numbers need their leading zero.
    if (d[0] < '0' || d[0] > '9' || d[1] < '0' || d[1] > '9' || d[2] != '\0') return -1;
    // "flecha07" gives 0 * 10 + 7 = 7. The result runs from 0 to 99, which is wider than either
    // list.
    return (d[0] - '0') * 10 + (d[1] - '0');
}

} // namespace

// No range check is made here: `bus` gets -1 for a malformed name and may get 73 to 99 for a
// well-formed one such as "bus85", and its answer is returned as it is.
Bus* RedBuses::busPorNombre(const char* nombre) {
    return bus(numeroDeNombre(nombre, "bus"));
}

// Works like busPorNombre with the other prefix, so "bus05" yields -1 here, and well-formed
// numbers above 63 are passed on to `flecha` too.
BusFlecha* RedBuses::flechaPorNombre(const char* nombre) {
    return flecha(numeroDeNombre(nombre, "flecha"));
}
