#include "montador/LineaOrden.h"

namespace vorlen {

// Rows by state, columns by character class: ',' ';' other.
constexpr EntradaEstado tablaEstados[NUM_ESTADOS][NUM_CLASES] = {
    /* 0 start              */ {{ACCION_MANTIENE, 2, 2}, {ACCION_MANTIENE, 2, 3}, {ACCION_MANTIENE, 1, 1}},
    /* 1 inside a name      */ {{ACCION_MANTIENE, 1, 2}, {ACCION_MANTIENE, 1, 3}, {ACCION_MANTIENE, 0, 1}},
    /* 2 after ','          */ {{ACCION_MANTIENE, 1, 2}, {ACCION_MANTIENE, 1, 3}, {ACCION_MANTIENE, 0, 1}},
    /* 3 after ';'          */ {{ACCION_INVALIDA, 0, 0}, {ACCION_INVALIDA, 0, 0}, {ACCION_INVALIDA, 0, 0}},
    /* 4 blank after a name */ {{ACCION_MANTIENE, 1, 2}, {ACCION_MANTIENE, 1, 3}, {ACCION_INVALIDA, 0, 0}},
};

} // namespace vorlen
