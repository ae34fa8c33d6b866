// The micro-operation codes' rows: each code's handler, called with the code's argument, and the
// control lines it writes in the step after it. The port of a port cycle is ri's low byte; a
// device can decode it when it came as an immediate byte or ri's high byte is 0.
#include "grafico/EstadoSimulacion.h"
#include "grafico/Tablero.h"
#include "maquina/EnganchesMaquina.h"
#include "maquina/LineasControl.h"
#include "maquina/MapaPuertos.h"
#include "maquina/Memoria.h"
#include "maquina/MicroOperacion.h"
#include "maquina/Pic.h"
#include "maquina/Procesador.h"

namespace {

// The DMA group's HLDA line (configuration 3).
constexpr unsigned LINEA_HLDA = LINEA_OCTETO6 + 1;

} // namespace

// clang-format off
constinit const std::array<Procesador::FilaMicrooperacion, ULTIMA_MICROOPERACION + 1> Procesador::microoperaciones_ = [] {
    using P = Procesador;
    using L = LineasControl;
    std::array<FilaMicrooperacion, ULTIMA_MICROOPERACION + 1> t{};

    // The memory bus cycle.
    t[MO_DIRECCION] = {[](P& p, uint32_t a) { p.cargaDireccion(a); },
                       [](const P& p, L& l) {
                           l.octeto(0) = p.bufferDirecciones_ & 0xFFu;
                           l.octeto(1) = static_cast<unsigned>(p.bufferDirecciones_ >> 8);
                       }};
    t[MO_LECTURA] = {[](P& p, uint32_t a) { p.activaLectura(a); },
                     [](const P&, L& l) { l.pone(LINEA_RD); }};
    t[MO_LEE_MEMORIA] = {[](P& p, uint32_t) { p.leeMemoria(); },
                         [](const P& p, L& l) { l.octeto(2) = memoria.octeto(p.bufferDirecciones_); }};
    t[MO_DESDE_BUFFER] = {[](P& p, uint32_t a) { p.descargaBuffer(a); },
                          [](const P&, L& l) { l.quita(LINEA_RD); }};
    t[MO_A_BUFFER] = {[](P& p, uint32_t a) { p.cargaBuffer(a); },
                      [](const P& p, L& l) { l.octeto(2) = memoria.octeto(p.bufferDirecciones_); }};
    t[MO_ESCRITURA] = {[](P& p, uint32_t a) { p.activaEscritura(a); },
                       [](const P&, L& l) { l.pone(LINEA_WR); }};
    t[MO_ESCRIBE_MEMORIA] = {[](P& p, uint32_t) { p.escribeMemoria(); },
                             [](const P&, L& l) { l.quita(LINEA_WR); }};

    // The input/output bus cycle.
    t[MO_IOM] = {[](P& p, uint32_t) { p.activaES(); },
                 [](const P&, L& l) { l.pone(LINEA_IOM); }};
    t[MO_DIRECCION_PUERTO] = {[](P& p, uint32_t) { p.cargaDireccionPuerto(); },
                              [](const P&, L& l) {
                                  l.octeto(0) = registroRI.bajo();
                                  l.octeto(1) = estado.direccionDirecta() == 1 ? 0u : registroRI.alto();
                              }};
    t[MO_SELECCION] = {[](P& p, uint32_t) { p.seleccionaChip(); },
                       [](const P&, L&) {
                           if (puertoValido()) lineaSeleccion(registroRI.bajo(), true);
                       }};
    t[MO_LEE_PUERTO] = {[](P& p, uint32_t a) { p.leeDePuerto(a); },
                        [](const P&, L& l) { acumuladorEnLineas(l); }};
    t[MO_BUFFER_A_AL] = {[](P& p, uint32_t) { p.bufferAAcumulador(); },
                         [](const P&, L& l) {
                             l.quita(LINEA_RD);
                             l.quita(LINEA_IOM);
                             lineaSeleccion(registroRI.bajo(), false);
                         }};
    t[MO_AL_A_BUFFER] = {[](P& p, uint32_t) { p.acumuladorABuffer(); },
                         [](const P&, L& l) { acumuladorEnLineas(l); }};
    t[MO_ESCRIBE_PUERTO] = {[](P& p, uint32_t a) { p.escribeEnPuerto(a); },
                            [](const P&, L& l) {
                                l.quita(LINEA_WR);
                                l.quita(LINEA_IOM);
                                lineaSeleccion(registroRI.bajo(), false);
                            }};

    // Registers and ALU: no line of their own.
    t[MO_DECODIFICA] = {[](P& p, uint32_t) { p.decodificaCodigo(); }, nullptr};
    t[MO_INCREMENTA] = {[](P& p, uint32_t a) { p.incrementa(a); }, nullptr};
    t[MO_DECREMENTA] = {[](P& p, uint32_t a) { p.decrementa(a); }, nullptr};
    t[MO_ALU] = {[](P& p, uint32_t a) { p.operaAlu(a); }, nullptr};
    t[MO_A_RI] = {[](P& p, uint32_t a) { p.cargaRi(a); }, nullptr};
    t[MO_A_AX] = {[](P& p, uint32_t a) { p.cargaAX(a); }, nullptr};
    t[MO_A_BX] = {[](P& p, uint32_t a) { p.cargaBX(a); }, nullptr};
    t[MO_A_CX] = {[](P& p, uint32_t a) { p.cargaCX(a); }, nullptr};
    t[MO_A_DX] = {[](P& p, uint32_t a) { p.cargaDX(a); }, nullptr};
    t[MO_A_SP] = {[](P& p, uint32_t a) { p.cargaSP(a); }, nullptr};
    t[MO_A_OP1] = {[](P& p, uint32_t a) { p.cargaOp1(a); }, nullptr};
    t[MO_A_OP2] = {[](P& p, uint32_t a) { p.cargaOp2(a); }, nullptr};

    // The interrupt-acknowledge cycle.
    t[MO_INTA1] = {[](P& p, uint32_t) { p.inta1(); },
                   [](const P&, L& l) { l.pone(LINEA_INTA); }};
    // The second acknowledge cycle carries the vector of the line in service.
    t[MO_INTA2] = {[](P& p, uint32_t) { p.inta2(); },
                   [](const P&, L& l) {
                       if (estado.cicloInta() == INTA_SEGUNDO) l.octeto(2) = pic.vectorEnServicio();
                   }};
    t[MO_INTA3] = {[](P& p, uint32_t) { p.inta3(); },
                   [](const P&, L& l) { l.quita(LINEA_INTA); }};

    // A bus cycle of the DMA controller: nothing of the CPU's own. HLDA only while the bus is
    // really granted, not in the bus cycle that closes each interrupt-acknowledge cycle.
    t[MO_DMA] = {nullptr, [](const P& p, L& l) {
                     if (p.busConcedido_ && enganchesMaquina.pasoTransferencia() < 2) l.pone(LINEA_HLDA);
                 }};
    // An idle bus cycle: one clock count, and micro-operation stepping ends.
    t[MO_OCIOSO] = {[](P&, uint32_t) { cicloOcioso(); }, nullptr};
    for (FilaMicrooperacion& f : t)
        if (f.ejecuta == nullptr) f.ejecuta = sinEfecto;
    return t;
}();
// clang-format on
