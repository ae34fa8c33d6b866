// Window and key functions of the kit (placeholder bodies until the backends land).
#include "kit/Kit.h"

namespace bgi {

int initgraph(int, int, const char*) { return 0; }
void closegraph(int) {}
bool conmutaPantallaCompleta() { return true; }
int getch() { return 0; }
void despiertaLector() {}
void empujaTeclas(const uint8_t*, std::size_t) {}
void avisaOcioso(bool) {}

} // namespace bgi
