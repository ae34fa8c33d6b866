// The headless backend's script: the keys it types and the checks it makes, one command a line.
//
//   teclas "texto"          each character of the UTF-8 text typed as its Latin-1 character key
//                           (\" and \\ inside the quotes stand for a quote and a backslash)
//   tecla NOMBRE            one key by name: INTRO ESC RETROCESO TAB F1 ... F10 INICIO FIN ARRIBA
//                           ABAJO IZQUIERDA DERECHA REPAG AVPAG INS SUPR CENTRO ALT_D ALT_E ALT_G
//                           ALT_R ALT_INS CTRL_A ... CTRL_Z
//   espera MS               MS milliseconds of real time
//   inactivo [MS]           until the program waits for a key with every key taken and its
//                           drawing done; past MS (10000) the process ends with code 3
//   detenido [MS]           until a running program is held in a wait that only a key ends
//                           (the HLT wait, a stepping wait) with every key taken and acted on;
//                           past MS (10000) the process ends with code 3
//   volcado FICHERO.png     the page as an 8-bit indexed PNG whose index is the BGI colour
//   menu guardar FICHERO    the system menu's save, into that file (.png as PNG, else BMP)
//   menu imprimir N FICHERO the system menu's print N (2, 4.5 or 7) inches wide, into that file
//   pantallacompleta        the full-screen switch, as F8 asks for it
//   cerrar                  as the window's close button: the process ends with code 0
//
// '#' starts a comment (outside quotes). When the script ends with the program still running, the
// program is closed as by cerrar once it is idle. A script error ends the process with code 2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bgi {

struct OrdenGuion {
    enum Tipo {
        TECLAS,
        ESPERA,
        INACTIVO,
        DETENIDO,
        VOLCADO,
        MENU_GUARDAR,
        MENU_IMPRIMIR,
        PANTALLA_COMPLETA,
        CERRAR
    };
    Tipo tipo = TECLAS;
    int linea = 0;
    // TECLAS: the keys in order, each one's bytes (one for a character, 0 and a scan code else).
    std::vector<std::vector<uint8_t>> teclas;
    // ESPERA, INACTIVO, DETENIDO: milliseconds.
    int milisegundos = 0;
    // VOLCADO, MENU_GUARDAR, MENU_IMPRIMIR.
    std::string fichero;
    // MENU_IMPRIMIR: 2, 4.5 or 7.
    double pulgadas = 0;
};

// What a script drives; the headless backend does it with the real kit, tests with a fake.
class AccionesGuion {
  public:
    enum class Inactividad { INACTIVO, AGOTADO, PARADO };

    virtual ~AccionesGuion() = default;
    // One key's bytes into the key queue.
    virtual void teclea(const std::vector<uint8_t>& bytes) = 0;
    // Waits real milliseconds; false when the kit closes meanwhile.
    virtual bool espera(int milisegundos) = 0;
    virtual Inactividad esperaInactivo(int milisegundos) = 0;
    // The same for a running program held in a wait that only a key ends.
    virtual Inactividad esperaDetenido(int milisegundos) = 0;
    virtual bool vuelca(const std::string& fichero) = 0;
    virtual bool guardaImagen(const std::string& fichero) = 0;
    virtual bool imprime(double pulgadas, const std::string& fichero) = 0;
    virtual void conmutaPantallaCompleta() = 0;
    // True once the kit is closing: the script stops.
    virtual bool parado() = 0;
    // As the close button (the real one does not return).
    virtual void cierraPrograma() = 0;
    // Ends the process with the code after one line on standard error (the real one does not
    // return).
    virtual void termina(int codigo, const std::string& mensaje) = 0;
};

class Guion {
  public:
    static constexpr int INACTIVO_POR_DEFECTO = 10000;

    Guion() = default;
    explicit Guion(std::string nombre) : nombre_(std::move(nombre)) {}

    // Reads the whole script; on an error `error` holds one line naming the script and the line,
    // and the script is left empty.
    bool analiza(std::string_view texto, std::string& error);
    // The same from a file; a file that cannot be read is an error too.
    bool lee(const std::string& fichero, std::string& error);

    const std::string& nombre() const { return nombre_; }
    const std::vector<OrdenGuion>& ordenes() const { return ordenes_; }

    // Runs the commands in order until the script ends, the kit closes or a command ends the
    // process. At the end, with `cierraAlAcabar`, waits for the program to be idle and closes it.
    void ejecuta(AccionesGuion& acciones, bool cierraAlAcabar) const;

  private:
    std::string nombre_ = "guion";
    std::vector<OrdenGuion> ordenes_;
};

// The bytes of a key by its script name (INTRO, F1, ALT_G, CTRL_A ...); empty when unknown.
std::vector<uint8_t> bytesDeTecla(std::string_view nombre);

} // namespace bgi
