// The signal table of the timing diagrams and the five buses.
#include "cronogramas/Cronograma.h"

// clang-format off
const Senal Cronograma::senales[ConjuntoSenales::NUMERO_SENALES] = {
    {"B_DIR0", 'H'},  {"B_DIR1", 'H'},  {"B_DIR2", 'H'},  {"B_DIR3", 'H'},       // 0 to 15: address bus lines
    {"B_DIR4", 'H'},  {"B_DIR5", 'H'},  {"B_DIR6", 'H'},  {"B_DIR7", 'H'},
    {"B_DIR8", 'H'},  {"B_DIR9", 'H'},  {"B_DIR10", 'H'}, {"B_DIR11", 'H'},
    {"B_DIR12", 'H'}, {"B_DIR13", 'H'}, {"B_DIR14", 'H'}, {"B_DIR15", 'H'},
    {"B_DAT0", 'H'},  {"B_DAT1", 'H'},  {"B_DAT2", 'H'},  {"B_DAT3", 'H'},       // 16 to 23: data bus lines
    {"B_DAT4", 'H'},  {"B_DAT5", 'H'},  {"B_DAT6", 'H'},  {"B_DAT7", 'H'},
    {"B_DIRECC", 'B'},                                                         // 24: the address bus
    {"B_DATOS", 'B'},                                                          // 25: the data bus
    {"|RD", 'L'}, {"|WR", 'L'}, {"M/|IO", 'L'}, {"|CS", 'L'},                  // 26 to 29
    {"|CS0", 'L'}, {"|CS1", 'L'}, {"|CS2", 'L'}, {"|CS3", 'L'},                // 30 to 33
    {"INT", 'H'}, {"|INTA", 'L'},                                              // 34, 35
    {"|DSR-|DTR", 'L'}, {"|RTS-|CTS", 'L'}, {"TxD", 'H'}, {"RxD", 'H'},        // 36 to 39
    {"B_MSW0", 'H'}, {"B_MSW1", 'H'}, {"B_MSW2", 'H'}, {"B_MSW3", 'H'},        // 40 to 47: micro-switch lines
    {"B_MSW4", 'H'}, {"B_MSW5", 'H'}, {"B_MSW6", 'H'}, {"B_MSW7", 'H'},
    {"B_LED0", 'H'}, {"B_LED1", 'H'}, {"B_LED2", 'H'}, {"B_LED3", 'H'},        // 48 to 55: LED lines
    {"B_LED4", 'H'}, {"B_LED5", 'H'}, {"B_LED6", 'H'}, {"B_LED7", 'H'},
    {"B_MSWS", 'B'}, {"B_LEDS", 'B'},                                          // 56, 57: the two buses
    {"INT-DREQ", 'H'}, {"HRQ-HOLD", 'H'}, {"HLDA", 'H'}, {"|DACK", 'L'}, {"AEN", 'H'}, // 58 to 62
    {nullptr, 0},                                                              // 63: empty
    {"|MRD", 'L'}, {"|MWR", 'L'}, {"|IOR", 'L'}, {"|IOW", 'L'},                // 64 to 67
    {"|STB", 'L'}, {"BUSY", 'H'}, {"B_IMPRS", 'B'},                            // 68 to 70
    {nullptr, 0},                                                              // 71: empty
    {"BUS_IMP0", 'H'}, {"BUS_IMP1", 'H'}, {"BUS_IMP2", 'H'}, {"BUS_IMP3", 'H'}, // 72 to 79: printer data lines
    {"BUS_IMP4", 'H'}, {"BUS_IMP5", 'H'}, {"BUS_IMP6", 'H'}, {"BUS_IMP7", 'H'},
    {"F10-INT0", 'H'}, {"OUT-INT1", 'H'}, {"INT2", 'H'}, {"INT3", 'H'}, {"CLK2", 'H'}, // 80 to 84
    {nullptr, 0}, {nullptr, 0}, {nullptr, 0},                                  // 85 to 87: empty
};

// bus             bus line        bytes of its lines  its last value
const DefinicionBus Cronograma::buses[NUMERO_BUSES] = {
    {SENAL_B_DIRECC, 0, 2, Cronograma::VALOR_DIRECCION}, // address, lines 0 to 15
    {SENAL_B_DATOS,  2, 1, Cronograma::VALOR_DATOS},     // data, lines 16 to 23
    {SENAL_B_MSWS,   5, 1, Cronograma::VALOR_MSWS},      // micro-switches, lines 40 to 47
    {SENAL_B_LEDS,   6, 1, Cronograma::VALOR_LEDS},      // LEDs, lines 48 to 55
    {SENAL_B_IMPRS,  9, 1, Cronograma::VALOR_IMPRESORA}, // printer data, lines 72 to 79
};
// clang-format on
