// The logic analyser's tables: the order of the signal list of its editors, and the texts of its
// help boxes with their places.
#pragma once

namespace datosAnalizador {

// A text of a help box at its place.
struct TextoEn {
    int x;
    int y;
    const char* texto;
};

// The signal list of the trigger and filter editors: the 83 named signals in index order, list
// position k shown in column k div 9 and row k mod 9.
constexpr int POSICIONES_LISTA = 83;
constexpr int FILAS_LISTA = 9;
extern const int SENAL_EN_POSICION[POSICIONES_LISTA];
// The list position of a signal; -1 for an empty position of the signal table.
int posicionDeSenal(int senal);

// The command list of the help: its title, the eleven command lines and the footer.
constexpr int LINEAS_LISTA_COMANDOS = 13;
extern const TextoEn LISTA_COMANDOS[LINEAS_LISTA_COMANDOS];

// The format box of one command letter: "FORMATO", "(Esc -> salir)" and up to three lines.
constexpr int LINEAS_FORMATO = 3;
struct FormatoComando {
    char letra;
    TextoEn lineas[LINEAS_FORMATO];
};
constexpr int NUMERO_FORMATOS = 8;
extern const FormatoComando FORMATOS[NUMERO_FORMATOS];
extern const TextoEn TITULO_FORMATO;
extern const TextoEn SALIDA_FORMATO;

// The key help of the viewer and of the trigger editor: title, lines and footer.
constexpr int LINEAS_AYUDA_VISOR = 13;
extern const TextoEn AYUDA_VISOR[LINEAS_AYUDA_VISOR];
constexpr int LINEAS_AYUDA_DISPARO = 11;
extern const TextoEn AYUDA_DISPARO[LINEAS_AYUDA_DISPARO];

} // namespace datosAnalizador
