/*
 * Checks at compile time that the byte class has no padding.
 */
#include "grafico/Octeto.h"

static_assert(sizeof(Octeto) == 1, "an Octeto is one byte");
