// The drawn help screens of the monitor: the command list of H, HELP and F1 with the box each key
// opens over it, and the key-help boxes of the memory and register editors. Every text is drawn in
// white, font 2, horizontal, size 5, over a raised box in colour 1 with a white border.
#pragma once

// One text at its point.
struct LineaAyuda {
    int x;
    int y;
    const char* texto;
};

// The box a key of the command list opens. A box without corners of its own is drawn inside the
// common frame; the three larger ones draw their own raised box over it.
struct CuadroAyuda {
    int tecla; // the upper-case character or the key code
    int caja[4];
    const LineaAyuda* textos;
    int numero;
    // The title screen's credit lines follow the texts (the information box of F3).
    bool creditos;
};

namespace pantallasAyuda {

// The common parts: the raised box's colour, border, pattern and depth, the text's style.
constexpr int COLOR_CAJA = 1;
constexpr int PROFUNDIDAD = 3;
constexpr int TAMANO_TEXTO = 5;

// The command list: its box, heading, lines and footer.
extern const int CAJA_LISTA[4];
extern const LineaAyuda CABECERA_LISTA;
extern const LineaAyuda* const LINEAS_LISTA;
extern const int NUMERO_LINEAS_LISTA;
extern const LineaAyuda PIE_LISTA;
// The frame every box stands on, with its Esc line.
extern const int MARCO_FORMATO[4];
extern const LineaAyuda SALIDA_FORMATO;
// The boxes by key.
extern const CuadroAyuda* const CUADROS;
extern const int NUMERO_CUADROS;
// Where the F3 box writes the title screen's credit lines: x, the first y and the step.
constexpr int X_CREDITOS = 150;
constexpr int Y_CREDITOS = 168;
constexpr int PASO_CREDITOS = 12;

// The memory editor's key-help box. Rows whose y is given for two modes carry the edit mode's y
// in `y` and the view mode's in the second table; rows from ENTER on move up 12 pixels on screen 1.
extern const int CAJA_MEMORIA[4];
extern const LineaAyuda CABECERA_MEMORIA;
extern const LineaAyuda SALIDA_MEMORIA;
constexpr int X_NOMBRE_MEMORIA = 135;
constexpr int X_DESCRIPCION_MEMORIA = 262;
struct FilaAyudaMemoria {
    int yEdicion;
    int yVista; // 0: not shown in view mode
    int soloPantalla0;
    int subeEnPantalla1;
    const char* nombre;
    const char* descripcion;
};
extern const FilaAyudaMemoria* const FILAS_MEMORIA;
extern const int NUMERO_FILAS_MEMORIA;

// The register editor's key-help box; the rows from INICIO on move up 12 pixels on screen 1.
extern const int CAJA_REGISTROS[4];
extern const LineaAyuda CABECERA_REGISTROS;
extern const LineaAyuda SALIDA_REGISTROS;
constexpr int X_NOMBRE_REGISTROS = 95;
constexpr int X_DESCRIPCION_REGISTROS = 222;
struct FilaAyudaRegistros {
    int y;
    int soloPantalla0;
    int subeEnPantalla1;
    const char* nombre;
    const char* descripcionPantalla0;
    const char* descripcionPantalla1;
};
extern const FilaAyudaRegistros* const FILAS_REGISTROS;
extern const int NUMERO_FILAS_REGISTROS;

} // namespace pantallasAyuda
