// The window's system menu: saving the picture and printing it 2, 4.5 or 7 inches wide. It opens
// on a right click or F11 and is drawn over the picture that the window shows, never into the
// page; while it is open the keys go to it and none reaches the program. It lives on the kit
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace bgi {

class MenuSistema {
  public:
    static constexpr int ENTRADAS = 4;
    // The entries top to bottom and the width each prints at (0: the save entry).
    static const char* texto(int entrada);
    static double pulgadas(int entrada);

    enum class Tecla { ARRIBA, ABAJO, ELIGE, CIERRA, OTRA };

    MenuSistema();
    ~MenuSistema();
    MenuSistema(const MenuSistema&) = delete;
    MenuSistema& operator=(const MenuSistema&) = delete;

    bool abierto() const { return abierto_; }
    // Opens with its top left corner at the page point (x, y), moved in so that it fits.
    void abre(int x, int y);
    void cierra() { abierto_ = false; }
    int seleccionada() const { return seleccionada_; }
    // The menu's rectangle on the page, while open.
    int izquierda() const { return x_; }
    int arriba() const { return y_; }
    int ancho() const;
    int alto() const;

    // A key while open: moves the selection, closes, or answers the entry chosen (the menu
    // then closes); -1 when nothing was chosen.
    int pulsa(Tecla tecla);
    // The pointer at a page point: selects the entry under it.
    void mueve(int x, int y);
    // A left click at a page point: the entry under it (the menu closes), or -1; a click
    // outside closes the menu.
    int pincha(int x, int y);

    // Draws the open menu over the picture, 640x480 pixels 0xAARRGGBB row by row.
    void dibuja(uint32_t* pixeles) const;

    // Carries out an entry: the save or one of the prints.
    static void ejecuta(int entrada);
    // The page into the file: PNG when the name ends in ".png", BMP otherwise.
    static bool guardaEn(const std::string& fichero);
    // "Save image as...": the page as TAVIX-YYYYMMDD-HHMMSS.bmp in the working directory; the
    // name goes to standard output.
    static void guardaConFecha();
    // "Print N\" wide...": the one-page PostScript document handed to `lp -t TAVIX`; where lp is
    // missing or fails, the document stays as TAVIX-YYYYMMDD-HHMMSS.ps and its name is written.
    static void imprime(double pulgadas);

  private:
    int entradaEn(int x, int y) const;

    struct Letras;
    std::unique_ptr<Letras> letras_;
    bool abierto_ = false;
    int x_ = 0;
    int y_ = 0;
    int seleccionada_ = 0;
};

} // namespace bgi
