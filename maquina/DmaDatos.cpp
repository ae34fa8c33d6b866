// The DMA controller's picture on the peripherals screen, the steps of its three transfers with
// their console texts, one row per step, and the control lines of each step; the global object.
#include "maquina/Dma.h"
#include "maquina/LineasControl.h"
#include "maquina/PlantillasDispositivos.h"

namespace {

using namespace plantillas;

// clang-format off
constexpr PlantillaDma plantillaDmaDispositivo = {
    // controller box: 130 by 110, fill 1, border 15; "DMA" on a black bar
    cajaDispositivo(60, 280, 130, 110, 1, SOLIDA, 15, "DMA", 112, 285, 110, 287, 30, 16),
    //         label    x    y   width fill border
    registroB("CTRL", 92, 310, 48, 9, 7),
    registroB("DATO", 92, 370, 48, 9, 7),
    registroX("RF  ", 92, 325, 65, 9, 7),
    registroX("CONT", 92, 340, 65, 9, 7),
    registroX("RD  ", 92, 355, 65, 9, 7),
    // the bar that hides the data latch: 48 by 11 in colour 1, solid
    {1, 1, {92, 370, 1, SOLIDA, 48, 11}},
    3, // INT3
};
// clang-format on

constexpr const char* AEN = "Señal 'aen'";
constexpr const char* DACK = "Señal 'dack'";
constexpr const char* RF_A_DIRECCIONES = "(RF) -> Bus direcciones";
constexpr const char* RD_A_DIRECCIONES = "(RD) -> Bus direcciones";
constexpr const char* MRD = "Señal de lectura de memoria 'mrd'";
constexpr const char* MWR = "Señal de escritura de memoria 'mwr'";
constexpr const char* MEMORIA_A_DATOS = "(Mem) -> Bus datos";
constexpr const char* DATO_A_DATOS = "(DATO) -> Bus datos";
constexpr const char* DATOS_A_DATO = "(Bus datos) -> DATO";
constexpr const char* RF_MAS_1 = "(rf) + 1 -> rf";
constexpr const char* RD_MAS_1 = "(rd) + 1 -> rd";
constexpr const char* CONT_MENOS_1 = "(cont) - 1 -> cont";
constexpr const char* TC = "Señal tc";

constexpr uint64_t l(unsigned n) {
    return uint64_t{1} << n;
}
constexpr unsigned HRQ = 48, HLDA = 49, AEN_ = 50, DACK_ = 51, MRD_ = 52, MWR_ = 53, IOR = 54, IOW = 55;
constexpr unsigned TC_ = LINEA_INT3, DIR = LINEA_BUS_DIR, DAT = LINEA_BUS_DAT;

constexpr FilaLineasDma pone(uint64_t lineas, FuenteLineasDma direccion = FUENTE_NINGUNA,
                             FuenteLineasDma dato = FUENTE_NINGUNA) {
    return {lineas, 0, direccion, dato, false};
}
constexpr FilaLineasDma quita(uint64_t lineas, bool ultima = false) {
    return {0, lineas, FUENTE_NINGUNA, FUENTE_NINGUNA, ultima};
}
constexpr FilaLineasDma NADA = {0, 0, FUENTE_NINGUNA, FUENTE_NINGUNA, false};

} // namespace

constinit Dma dma{plantillaDmaDispositivo};

// clang-format off
const PasosDma Dma::pasos[NUMERO_MODOS_DMA] = {
    // memory to peripheral: count step 10, terminal count 11 and 12, closing step 13
    {10, 11, 12, 13, {
        nullptr, nullptr,
        AEN,                                        // 2  path (1, 0) / (10, 18)
        DACK,                                       // 3  path (12, 18) on screen 1
        RF_A_DIRECCIONES,                           // 4  bus00 reversed; memory window 1 at RF
        MRD,                                        // 5  path (1, 2) / (2, 18)
        MEMORIA_A_DATOS,                            // 6  bus16 forward
        "Señal de escritura del periférico 'iow'",  // 7  path (18, 5)
        DATOS_A_DATO,                               // 8  memory at RF to the handshake port
        RF_MAS_1,                                   // 9
        CONT_MENOS_1,                               // 10
        TC,                                         // 11 INT3; path (7, 18) on screen 1
        nullptr,                                    // 12 path (7, 18) off
        nullptr, nullptr, nullptr, nullptr}},
    // memory to memory: count step 13, terminal count 14 and 15, closing step 16
    {13, 14, 15, 16, {
        nullptr, nullptr,
        AEN,                                        // 2  path (1, 0) / (10, 18)
        RF_A_DIRECCIONES,                           // 3  bus00 reversed; memory window 1 at RF
        MRD,                                        // 4  path (1, 2) / (2, 18)
        MEMORIA_A_DATOS,                            // 5  bus15 forward
        DATOS_A_DATO,                               // 6  DATO = memory at RF
        RD_A_DIRECCIONES,                           // 7  bus00 reversed; memory window 1 at RD
        DATO_A_DATOS,                               // 8  bus15 reversed
        MWR,                                        // 9  path (1, 3) / (3, 18)
        DATOS_A_DATO,                               // 10 memory at RD = DATO
        RF_MAS_1,                                   // 11
        RD_MAS_1,                                   // 12
        CONT_MENOS_1,                               // 13
        TC,                                         // 14 INT3; path (7, 18) on screen 1
        nullptr,                                    // 15 path (7, 18) off
        nullptr}},
    // peripheral to memory: count step 10, terminal count 11 and 12, closing step 13
    {10, 11, 12, 13, {
        nullptr, nullptr,
        AEN,                                        // 2  path (1, 0) / (10, 18)
        DACK,                                       // 3  path (12, 18) on screen 1
        RF_A_DIRECCIONES,                           // 4  bus00 reversed; memory window 1 at RF
        "Señal de lectura del periférico 'ior'",    // 5  path (18, 4)
        DATO_A_DATOS,                               // 6  bus16 reversed
        MWR,                                        // 7  path (1, 3) / (3, 18)
        DATOS_A_DATO,                               // 8  memory at RF = the handshake port's data
        RF_MAS_1,                                   // 9
        CONT_MENOS_1,                               // 10
        TC,                                         // 11 INT3; path (7, 18) on screen 1
        nullptr,                                    // 12 path (7, 18) off
        nullptr, nullptr, nullptr, nullptr}},
};

const FilaLineasDma Dma::lineas[NUMERO_MODOS_DMA][NUMERO_PASOS] = {
    {   // memory to peripheral
        NADA,                                            // 0
        pone(l(HRQ)),                                    // 1
        pone(l(AEN_)),                                   // 2
        pone(l(DACK_)),                                  // 3
        pone(l(DIR), FUENTE_RF),                         // 4
        pone(l(MRD_)),                                   // 5
        pone(l(DAT), FUENTE_NINGUNA, FUENTE_MEMORIA_RF), // 6
        pone(l(IOW)),                                    // 7
        quita(l(IOW) | l(MRD_) | l(DIR) | l(DAT)),       // 8
        NADA,                                            // 9
        NADA,                                            // 10
        pone(l(TC_)),                                    // 11
        quita(l(TC_)),                                   // 12
        quita(l(TC_) | l(DACK_) | l(AEN_) | l(HRQ) | l(HLDA), true), // 13
        NADA, NADA, NADA},
    {   // memory to memory
        NADA,                                            // 0
        pone(l(HRQ)),                                    // 1
        pone(l(AEN_)),                                   // 2
        pone(l(DIR), FUENTE_RF),                         // 3
        pone(l(MRD_)),                                   // 4
        pone(l(DAT), FUENTE_NINGUNA, FUENTE_MEMORIA_RF), // 5
        quita(l(MRD_) | l(DIR) | l(DAT)),                // 6
        pone(l(DIR), FUENTE_RD),                         // 7
        pone(l(DAT), FUENTE_NINGUNA, FUENTE_DATO),       // 8
        pone(l(MWR_)),                                   // 9
        quita(l(MWR_) | l(DIR) | l(DAT)),                // 10
        NADA,                                            // 11
        NADA,                                            // 12
        NADA,                                            // 13
        pone(l(TC_)),                                    // 14
        quita(l(TC_)),                                   // 15
        quita(l(TC_) | l(AEN_) | l(HRQ) | l(HLDA), true), // 16
    },
    {   // peripheral to memory
        NADA,                                            // 0
        pone(l(HRQ)),                                    // 1
        pone(l(AEN_)),                                   // 2
        pone(l(DACK_)),                                  // 3
        pone(l(DIR), FUENTE_RF),                         // 4
        pone(l(IOR)),                                    // 5
        pone(l(DAT), FUENTE_NINGUNA, FUENTE_HAND),       // 6
        pone(l(MWR_)),                                   // 7
        quita(l(MWR_) | l(IOR) | l(DIR) | l(DAT)),       // 8
        NADA,                                            // 9
        NADA,                                            // 10
        pone(l(TC_)),                                    // 11
        quita(l(TC_)),                                   // 12
        quita(l(TC_) | l(DACK_) | l(AEN_) | l(HRQ) | l(HLDA), true), // 13
        NADA, NADA, NADA},
};
// clang-format on
