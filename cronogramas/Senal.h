// One position of the signal table of the timing diagrams: its name (null for an empty position)
// and its kind: 'H' a line active high, 'L' a line active low (drawn high while inactive), 'B' a
// whole bus drawn as one line (set while the bus carries a value), 0 an empty position.
#pragma once

struct Senal {
    const char* nombre;
    char tipo;
};
