#include "maquina/RelojPerifericos.h"

constinit RelojPerifericos relojPerifericos;

void RelojPerifericos::avanza() {
    ++avances_;
}
