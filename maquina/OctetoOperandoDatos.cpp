// The bytes of the operand codes, one row per code that a memory cycle reads or writes.
#include <array>

#include "grafico/Tablero.h"
#include "maquina/Alu.h"
#include "maquina/OctetoOperando.h"
#include "maquina/RegF.h"

namespace {

// The register is a template argument, so each instance is a plain function without parameters for
// it and its address fits the table's `lee` or `escribe` pointer.
template <auto& R> uint8_t alto() {
    return R.alto();
}
template <auto& R> uint8_t bajo() {
    return R.bajo();
}
// Only the high half changes; the box is painted after the store so that it shows the new value.
template <auto& R> void fijaAlto(uint8_t o) {
    R.alto() = o;
    R.pinta();
}
template <auto& R> void fijaBajo(uint8_t o) {
    R.bajo() = o;
    R.pinta();
}
// The byte as the register's whole value.
template <auto& R> void fija(uint8_t o) {
    // Unlike `fijaBajo`, this replaces the high byte too: with 1234h in the register, the byte 56h
    // gives 0056h here and 1256h there.
    R = o;
    R.pinta();
}

// Op1 and Op2 take a byte as their whole value, or only their high byte; the ALU's assignments
// repaint the box.
void fijaOp1(uint8_t o) {
    alu.fijaOp1(o);
}
void fijaOp1Alto(uint8_t o) {
    alu.fijaOp1Alto(o);
}
void fijaOp2(uint8_t o) {
    alu.fijaOp2(o);
}
void fijaOp2Alto(uint8_t o) {
    alu.fijaOp2Alto(o);
}
uint8_t resultadoBajo() {
    return alu.bajo();
}
uint8_t resultadoAlto() {
    return alu.alto();
}

constexpr std::array<OctetoOperando, OctetoOperando::NUMERO_CODIGOS> construye() {
    // The empty braces set both pointers of every row to null, so a code with no line below has
    // neither function. Whoever uses a row must test the pointer before calling it.
    std::array<OctetoOperando, OctetoOperando::NUMERO_CODIGOS> t{};
    // clang-format off
    //  code                lee                    escribe
    t[OPD_RI]       = {nullptr,                fija<registroRI>};
    t[OPD_AH]       = {alto<registroAX>,       fijaAlto<registroAX>};
    t[OPD_AL]       = {bajo<registroAX>,       fijaBajo<registroAX>};
    t[OPD_BH]       = {alto<registroBX>,       fijaAlto<registroBX>};
    t[OPD_BL]       = {bajo<registroBX>,       fijaBajo<registroBX>};
    t[OPD_CH]       = {alto<registroCX>,       fijaAlto<registroCX>};
    t[OPD_CL]       = {bajo<registroCX>,       fijaBajo<registroCX>};
    t[OPD_DH]       = {alto<registroDX>,       fijaAlto<registroDX>};
    t[OPD_DL]       = {bajo<registroDX>,       fijaBajo<registroDX>};
    t[OPD_ID_BAJO]  = {bajo<registroID>,       fijaBajo<registroID>};
    t[OPD_ID_ALTO]  = {alto<registroID>,       fijaAlto<registroID>};
    t[OPD_RI_BAJO]  = {nullptr,                fijaBajo<registroRI>};
    t[OPD_RI_ALTO]  = {nullptr,                fijaAlto<registroRI>};
    t[OPD_RF_BAJO]  = {bajo<registroF>,        fijaBajo<registroF>};
    t[OPD_RF_ALTO]  = {alto<registroF>,        fijaAlto<registroF>};
    t[OPD_IP_BAJO]  = {bajo<registroIP>,       fijaBajo<registroIP>};
    t[OPD_IP_ALTO]  = {alto<registroIP>,       fijaAlto<registroIP>};
    t[OPD_SP_BAJO]  = {bajo<registroSP>,       fijaBajo<registroSP>};
    t[OPD_SP_ALTO]  = {alto<registroSP>,       fijaAlto<registroSP>};
    t[OPD_OP1]      = {nullptr,                fijaOp1};
    // The low byte is stored as the whole value, which clears the high byte, so a 16-bit operand
    // must be loaded low byte first: 34h and then 12h gives 1234h, while the reverse order leaves
    // 0034h. Op2 follows the same rule.
    t[OPD_OP1_BAJO] = {nullptr,                fijaOp1};
    t[OPD_OP1_ALTO] = {nullptr,                fijaOp1Alto};
    t[OPD_OP2]      = {nullptr,                fijaOp2};
    t[OPD_OP2_BAJO] = {nullptr,                fijaOp2};
    t[OPD_OP2_ALTO] = {nullptr,                fijaOp2Alto};
    t[OPD_IR]       = {nullptr,                fija<registroIR>};
    // The result bytes can only be the source of a write cycle; a read cycle has nothing to store
    // here.
    t[OPD_RES_BAJO] = {resultadoBajo,          nullptr};
    t[OPD_RES_ALTO] = {resultadoAlto,          nullptr};
    // clang-format on
    return t;
}

} // namespace

// Built at compile time, so the table is ready before any run-time initialiser, and a row index
// past the end would stop the build.
constinit const std::array<OctetoOperando, OctetoOperando::NUMERO_CODIGOS> OctetoOperando::tabla =
    construye();
