// The entries of the system menu, top to bottom.
#include "kit/MenuSistema.h"

namespace bgi {

namespace {

struct EntradaMenu {
    const char* texto;
    double pulgadas; // 0: save the picture
};

constexpr EntradaMenu ENTRADAS_MENU[MenuSistema::ENTRADAS] = {
    {"Save image as...", 0},
    {"Print 2\" wide...", 2},
    {"Print 4.5\" wide...", 4.5},
    {"Print 7\" wide...", 7},
};

} // namespace

const char* MenuSistema::texto(int entrada) {
    return ENTRADAS_MENU[entrada].texto;
}

double MenuSistema::pulgadas(int entrada) {
    return ENTRADAS_MENU[entrada].pulgadas;
}

} // namespace bgi
