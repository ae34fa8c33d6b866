// Drawing operations of the kit (placeholder bodies until the page lands).
#include "kit/Kit.h"

#include <cstdlib>
#include <cstring>

namespace bgi {

void graphdefaults() {}
void setcolor(int) {}
void setfillstyle(int, int) {}
void setlinestyle(int, unsigned, int) {}
void line(int, int, int, int) {}
void rectangle(int, int, int, int) {}
void bar(int, int, int, int) {}
void bar3d(int, int, int, int, int, int) {}
void fillellipse(int, int, int, int) {}
void fillpoly(int, const int*) {}
int getpixel(int, int) { return 0; }
unsigned imagesize(int, int, int, int) { return 8; }
void getimage(int, int, int, int, void*) {}
void putimage(int, int, const void*, int) {}
void settextstyle(int, int, int) {}
void outtextxy(int, int, const char*) {}
int textwidth(const char*) { return 0; }
int textheight(const char*) { return 0; }
char* convierteALatin1(const char*) { return nullptr; }
void copiaPagina(uint8_t* destino) { std::memset(destino, 0, ANCHO_PAGINA * ALTO_PAGINA); }
uint64_t generacionPagina() { return 0; }
bool guardaPng(const std::string&) { return false; }
bool guardaBmp(const std::string&) { return false; }
bool guardaPostScript(const std::string&, double) { return false; }

} // namespace bgi
